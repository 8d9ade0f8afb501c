#include "form13_excel_report.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/printing.h"
#include "common/ui/sheet_view.h"
#include "common/workbook/workbook.h"
#include "orvane/orvane_app.h"

#include <QHeaderView>
#include <QTextDocument>

namespace {
common::SingleWindow<Form13>& slot() {
    static common::SingleWindow<Form13> s;
    return s;
}

// Room for the second column of a two-solution report: 1750 x 350 twips in whole pixels.
constexpr int kWiderPx = 116;
constexpr int kTallerPx = 23;
} // namespace

Form13& form13() {
    return slot().get();
}
Form13* existingForm13() {
    return slot().existing();
}
void discardForm13() {
    slot().discard();
}

Form13::Form13(QWidget* parent) : common::Dialog(parent) {
    setObjectName("Form13");
    setWindowTitle("Excel report");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    OLE1 = new QTableWidget(this);
    OLE1->setObjectName("OLE1");
    OLE1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OLE1->verticalHeader()->setDefaultSectionSize(20);

    QFont buttonFont = font();
    buttonFont.setPointSize(12);
    buttonFont.setBold(true);
    auto makeButton = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFont(buttonFont);
        return b;
    };
    Command1 = makeButton("Command1", "Save to EXCEL");
    Command3 = makeButton("Command3", "Print");
    Command2 = makeButton("Command2", "Back");
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->hide();

    connect(Command1, &QPushButton::clicked, this, &Form13::saveToExcel);
    connect(Command3, &QPushButton::clicked, this, &Form13::print);
    connect(Command2, &QPushButton::clicked, this, &QDialog::hide);
    placeControls(false);
}

void Form13::placeControls(bool enlarged) {
    using common::twipsRect;
    const QPoint grow = enlarged ? QPoint(kWiderPx, kTallerPx) : QPoint();
    setFixedSize(QSize(common::twipsToPx(8835) + grow.x(), common::twipsToPx(10170) + grow.y()));
    OLE1->setGeometry(twipsRect(120, 120, 6315, 9855).adjusted(0, 0, grow.x(), grow.y()));
    Command1->setGeometry(twipsRect(6600, 8040, 2040, 500).translated(grow));
    Command3->setGeometry(twipsRect(6600, 8760, 2040, 500).translated(grow));
    Command2->setGeometry(twipsRect(6600, 9480, 2040, 500).translated(grow));
}

void Form13::setVisible(bool visible) {
    if (visible && !isVisible()) common::centreOnScreen(this);
    common::Dialog::setVisible(visible);
}

void Form13::prepare(const QString& path, bool twoSolutions) {
    Text1->setText(path);
    placeControls(twoSolutions);
    OLE1->clear();
    auto book = common::Workbook::open(path.toStdString());
    if (!book) return;
    auto sheet = book->firstWorksheet();
    if (!sheet) return;
    common::showWorksheet(OLE1, *sheet);
}

void Form13::saveToExcel() {
    const auto target =
        common::askSaveFileName({"Save to file", "Tesk9_Report.xlsx", "Excel workbook (*.xlsx)", "xlsx"});
    if (!target) return;
    QString error;
    if (!common::copyReplacing(Text1->text(), *target, &error)) {
        common::showMessage("The report could not be saved.\n" + error, "Error", common::MsgIcon::Critical);
        return;
    }
    common::showMessage("Report successfuly saved fo file!", "Information", common::MsgIcon::Information);
}

void Form13::print() {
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
