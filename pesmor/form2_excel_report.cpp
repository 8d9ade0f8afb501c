#include "form2_excel_report.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/printing.h"
#include "common/ui/sheet_view.h"
#include "common/ui/window_kit.h"
#include "common/workbook/workbook.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

namespace pesmor {
using common::twipsRect;
using common::twipsToPx;

Form2::Form2(QWidget* parent) : common::Dialog(parent) {
    setObjectName("Form2");
    setWindowTitle("EXCEL");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPx(8900), twipsToPx(7340));
    OLE1 = new QTableWidget(this);
    OLE1->setObjectName("OLE1");
    OLE1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OLE1->verticalHeader()->setDefaultSectionSize(19);
    OLE1->setGeometry(twipsRect(120, 120, 6430, 7100));
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->hide();
    auto makeButton = [this](const char* name, const char* caption, int topTwips) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(twipsRect(6700, topTwips, 2040, 500));
        return b;
    };
    Command1 = makeButton("Command1", "Save to excel file", 120);
    Command2 = makeButton("Command2", "Print", 780);
    Command3 = makeButton("Command3", "Back", 1440);
    connect(Command1, &QPushButton::clicked, this, &Form2::saveToExcelFile);
    connect(Command2, &QPushButton::clicked, this, &Form2::print);
    connect(Command3, &QPushButton::clicked, this, &QDialog::hide);
}

void Form2::prepare(const QString& path) {
    Text1->setText(path);
    OLE1->clear();
    auto book = common::Workbook::open(path.toStdString());
    if (!book) return;
    auto sheet = book->firstWorksheet();
    if (!sheet) return;
    common::showWorksheet(OLE1, *sheet);
}

void Form2::saveToExcelFile() {
    const auto target =
        common::askSaveFileName({"Save to file", "Tesk5_Pesmor.xlsx", "Excel workbook (*.xlsx)", "xlsx"});
    if (!target) return;
    QString error;
    if (!common::copyReplacing(Text1->text(), *target, &error)) {
        common::showMessage("The report could not be saved.\n" + error, "Error", common::MsgIcon::Critical);
        return;
    }
    common::showMessage("Report successfuly saved fo file!", "Information", common::MsgIcon::Information);
}

void Form2::print() {
    auto book = common::Workbook::open(Text1->text().toStdString());
    QString error;
    if (book) {
        auto sheet = book->firstWorksheet();
        if (sheet) {
            QTextDocument document;
            document.setHtml(common::worksheetHtml(*sheet));
            if (common::printDocument(document, &error)) return;
        } else {
            error = QString::fromStdString(sheet.error());
        }
    } else {
        error = QString::fromStdString(book.error());
    }
    common::showMessage("The report could not be printed.\n" + error, "Error", common::MsgIcon::Critical);
}

} // namespace pesmor
