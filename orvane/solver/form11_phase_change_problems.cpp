#include "form11_phase_change_problems.h"

#include "common/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<Form11>& slot()
{
    static common::SingleWindow<Form11> s;
    return s;
}
} // namespace

Form11& form11() { return slot().get(); }
Form11* existingForm11() { return slot().existing(); }
void discardForm11() { slot().discard(); }

Form11::Form11(QWidget* parent) : QWidget(parent) {}
