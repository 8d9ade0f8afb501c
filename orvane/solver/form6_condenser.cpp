#include "form6_condenser.h"

#include "common/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<Form6>& slot()
{
    static common::SingleWindow<Form6> s;
    return s;
}
} // namespace

Form6& form6() { return slot().get(); }
Form6* existingForm6() { return slot().existing(); }
void discardForm6() { slot().discard(); }

Form6::Form6(QWidget* parent) : QDialog(parent)
{
    Label7 = new common::CaptionLabel("Label7", this);
}
