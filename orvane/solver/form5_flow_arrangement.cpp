#include "form5_flow_arrangement.h"

#include "common/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<Form5>& slot()
{
    static common::SingleWindow<Form5> s;
    return s;
}
} // namespace

Form5& form5() { return slot().get(); }
Form5* existingForm5() { return slot().existing(); }
void discardForm5() { slot().discard(); }

Form5::Form5(QWidget* parent) : QWidget(parent) {}
