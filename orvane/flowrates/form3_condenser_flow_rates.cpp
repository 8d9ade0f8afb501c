#include "form3_condenser_flow_rates.h"

#include "common/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<Form3>& slot()
{
    static common::SingleWindow<Form3> s;
    return s;
}
} // namespace

Form3& form3() { return slot().get(); }
Form3* existingForm3() { return slot().existing(); }
void discardForm3() { slot().discard(); }

Form3::Form3(QWidget* parent) : QDialog(parent)
{
    Text8 = new QLineEdit(this);
    Text8->setObjectName("Text8");
    Text8->hide();
}
