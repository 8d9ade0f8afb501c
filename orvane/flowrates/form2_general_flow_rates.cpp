#include "form2_general_flow_rates.h"

#include "common/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<Form2>& slot()
{
    static common::SingleWindow<Form2> s;
    return s;
}
} // namespace

Form2& form2() { return slot().get(); }
Form2* existingForm2() { return slot().existing(); }
void discardForm2() { slot().discard(); }

Form2::Form2(QWidget* parent) : QDialog(parent)
{
    Text6 = new QLineEdit(this);
    Text6->setObjectName("Text6");
    Text6->hide();
    Text7 = new QLineEdit(this);
    Text7->setObjectName("Text7");
    Text7->hide();
}
