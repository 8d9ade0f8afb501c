#include "form8_general_problem.h"

#include "common/modal.h"
#include "orvane/orvane_app.h"

namespace {
common::SingleWindow<Form8>& slot()
{
    static common::SingleWindow<Form8> s;
    return s;
}
} // namespace

Form8& form8() { return slot().get(); }
Form8* existingForm8() { return slot().existing(); }
void discardForm8() { slot().discard(); }

Form8::Form8(QWidget* parent) : QDialog(parent)
{
    Label9 = new QLabel(this);
    Label9->setObjectName("Label9");
    Label1 = new common::CaptionLabel("Label1", this);
    Text8 = new QLineEdit(this);
    Text8->setObjectName("Text8");
    Text8->hide();
}
