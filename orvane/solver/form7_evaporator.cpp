#include "form7_evaporator.h"

#include "common/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<Form7>& slot()
{
    static common::SingleWindow<Form7> s;
    return s;
}
} // namespace

Form7& form7() { return slot().get(); }
Form7* existingForm7() { return slot().existing(); }
void discardForm7() { slot().discard(); }

Form7::Form7(QWidget* parent) : QDialog(parent)
{
    Label7 = new common::CaptionLabel("Label7", this);
}
