#include "form9_evaporator_flow_rates.h"

#include "common/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<Form9>& slot()
{
    static common::SingleWindow<Form9> s;
    return s;
}
} // namespace

Form9& form9() { return slot().get(); }
Form9* existingForm9() { return slot().existing(); }
void discardForm9() { slot().discard(); }

Form9::Form9(QWidget* parent) : QDialog(parent)
{
    Text8 = new QLineEdit(this);
    Text8->setObjectName("Text8");
    Text8->hide();
}
