#include "form2_excel_report.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace pesmor {

Form2::Form2(QWidget* parent) : QDialog(parent) {
    setObjectName("Form2");
    setWindowTitle("EXCEL");
    OLE1 = new QTableWidget(this);
    OLE1->setObjectName("OLE1");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->hide();
    Command1 = new QPushButton("Save to excel file", this);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Print", this);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton("Back", this);
    Command3->setObjectName("Command3");
}

void Form2::prepare(const QString& path) {
    Text1->setText(path);
}

} // namespace pesmor
