#include "form13_excel_report.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/printing.h"
#include "common/ui/sheet_view.h"
#include "common/workbook/workbook.h"
#include "orvane/orvane_app.h"

#include <QHeaderView>
#include <QScreen>
#include <QTextDocument>

namespace {
common::SingleWindow<Form13>& slot() {
    static common::SingleWindow<Form13> s;
    return s;
}

constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) {
    return twips / kTwipsPerPixel;
}
// Room for the second column of a two-solution report, in twips.
constexpr int kWiderTwips = 1750;
constexpr int kTallerTwips = 350;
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

Form13::Form13(QWidget* parent) : QDialog(parent) {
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
    const int dx = enlarged ? kWiderTwips : 0;
    const int dy = enlarged ? kTallerTwips : 0;
    setFixedSize(px(8835 + dx), px(10170 + dy));
    OLE1->setGeometry(px(120), px(120), px(6315 + dx), px(9855 + dy));
    Command1->setGeometry(px(6600 + dx), px(8040 + dy), px(2040), px(500));
    Command3->setGeometry(px(6600 + dx), px(8760 + dy), px(2040), px(500));
    Command2->setGeometry(px(6600 + dx), px(9480 + dy), px(2040), px(500));
}

void Form13::setVisible(bool visible) {
    if (visible && !isVisible()) {
        if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::setVisible(visible);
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
