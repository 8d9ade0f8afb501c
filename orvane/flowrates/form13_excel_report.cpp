#include "form13_excel_report.h"

#include "common/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<Form13>& slot()
{
    static common::SingleWindow<Form13> s;
    return s;
}
} // namespace

Form13& form13() { return slot().get(); }
Form13* existingForm13() { return slot().existing(); }
void discardForm13() { slot().discard(); }

Form13::Form13(QWidget* parent) : QDialog(parent) {}
