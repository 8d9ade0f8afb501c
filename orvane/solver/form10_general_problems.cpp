#include "form10_general_problems.h"

#include "common/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<Form10>& slot()
{
    static common::SingleWindow<Form10> s;
    return s;
}
} // namespace

Form10& form10() { return slot().get(); }
Form10* existingForm10() { return slot().existing(); }
void discardForm10() { slot().discard(); }

Form10::Form10(QWidget* parent) : QDialog(parent) {}
