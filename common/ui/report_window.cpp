/*
 * A dialog that shows a filled report. The constructor builds the grid, three buttons and a hidden
 * path box, and it adjusts the grid's height when rowsShown is set. prepare stores the path in the
 * box, places the controls and reads the workbook's first worksheet into the grid. runOver adds
 * the modal run, or the failure message in its place. Save and print both read the path from the
 * hidden box, so they act on the file last passed to prepare. print reads the workbook again from
 * disk, not from the grid.
 */
#include "report_window.h"

#include "common/ui/file_dialogs.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/printing.h"
#include "common/ui/report_fill.h"
#include "common/ui/sheet_view.h"
#include "common/workbook/workbook.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <algorithm>

namespace common {
namespace {

constexpr int kGridRowHeightPx = 20;

// The first worksheet of the workbook at `path`, or nothing with the cause.
std::optional<Worksheet> firstSheet(std::optional<Workbook>& book, const QString& path, QString* error) {
    auto opened = Workbook::open(path.toStdString());
    if (!opened) {
        if (error) *error = QString::fromStdString(opened.error());
        return std::nullopt;
    }
    book.emplace(std::move(*opened));
    auto sheet = book->firstWorksheet();
    if (!sheet) {
        if (error) *error = QString::fromStdString(sheet.error());
        return std::nullopt;
    }
    return std::move(*sheet);
}

} // namespace

ReportWindow::ReportWindow(const ReportWindowLayout& layout, const ReportSaveTexts& save, QWidget* parent)
    : Dialog(parent), layout_(layout), save_(save) {
    setObjectName(layout.objectName);
    setWindowTitle(layout.title);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    view = new QTableWidget(this);
    view->setObjectName(layout.viewName);
    // No edit trigger, so the cells are read-only.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(kGridRowHeightPx);
    if (layout_.rowsShown > 0) {
        // The header is not polished yet: its height from its font and section margins.
        const int header = std::max(view->horizontalHeader()->sizeHint().height(),
                                    view->horizontalHeader()->fontMetrics().height() + 8);
        const int height = 2 * view->frameWidth() + header + layout_.rowsShown * kGridRowHeightPx;
        // The window changes by the same amount as the grid, so the space around the grid stays as
        // designed.
        layout_.size.rheight() += height - layout_.view.height();
        layout_.view.setHeight(height);
    }

    saveButton =
        makeButton(this, layout.save.objectName, layout.save.caption, layout.save.place, layout.buttonFont);
    printButton = makeButton(this, layout.print.objectName, layout.print.caption, layout.print.place,
                             layout.buttonFont);
    backButton =
        makeButton(this, layout.back.objectName, layout.back.caption, layout.back.place, layout.buttonFont);
    pathBox = new QLineEdit(this);
    pathBox->setObjectName(layout.pathName);
    // The box is never shown; it only carries the working copy's path to saveCopy and print.
    pathBox->hide();

    connect(saveButton, &QPushButton::clicked, this, &ReportWindow::saveCopy);
    connect(printButton, &QPushButton::clicked, this, &ReportWindow::print);
    // Hiding ends the modal exec started by runModal.
    connect(backButton, &QPushButton::clicked, this, &QDialog::hide);
    // The design size applies until prepare is called with enlarged set.
    place(false);
}

void ReportWindow::place(bool enlarged) {
    // The window and grid grow by the enlargement, and the buttons shift by both of its
    // components: with (100, 50), a button at (10, 300) moves to (110, 350), keeping its distance
    // to the bottom-right corner.
    const QSize grow = enlarged ? layout_.enlargement : QSize(0, 0);
    const QPoint shift(grow.width(), grow.height());
    setFixedSize(layout_.size + grow);
    view->setGeometry(layout_.view.adjusted(0, 0, grow.width(), grow.height()));
    saveButton->setGeometry(layout_.save.place.translated(shift));
    printButton->setGeometry(layout_.print.place.translated(shift));
    backButton->setGeometry(layout_.back.place.translated(shift));
}

void ReportWindow::setVisible(bool visible) {
    // Centring happens only when going from hidden to shown, so a repeated show does not move the
    // window, and it overrides the placement on the owner made by runModal.
    if (visible && !isVisible()) centreOnScreen(this);
    Dialog::setVisible(visible);
}

bool ReportWindow::prepare(const QString& path, bool enlarged, QString* error) {
    pathBox->setText(path);
    place(enlarged);
    // Cleared before reading, so a failure leaves the grid empty.
    view->clear();
    std::optional<Workbook> book;
    // The local book stays alive until showWorksheet has copied the cell texts into the grid.
    const std::optional<Worksheet> sheet = firstSheet(book, path, error);
    if (!sheet) return false;
    showWorksheet(view, *sheet);
    return true;
}

bool ReportWindow::runOver(QWidget* owner, const QString& path, bool enlarged) {
    QString error;
    if (!prepare(path, enlarged, &error)) {
        showReportFailure(error);
        return false;
    }
    runModal(*this, owner);
    return true;
}

void ReportWindow::saveCopy() {
    const auto target = askSaveFileName({save_.dialogTitle, save_.defaultName, save_.filter, "xlsx"});
    if (!target) return;
    QString error;
    // The working copy is copied, not moved, so it stays available for printing.
    if (!copyReplacing(pathBox->text(), *target, &error)) {
        showMessage("The report could not be saved.\n" + error, kErrorTitle, MsgIcon::Critical);
        return;
    }
    showMessage(save_.successMessage, "Information", MsgIcon::Information);
}

void ReportWindow::print() {
    QString error;
    std::optional<Workbook> book;
    // The sheet is read again from the saved path, so what is printed is the file's content.
    if (const std::optional<Worksheet> sheet = firstSheet(book, pathBox->text(), &error)) {
        QTextDocument document;
        document.setHtml(worksheetHtml(*sheet));
        // Any failure, whether in opening, finding the sheet or printing, falls through to one
        // message carrying that step's error text.
        if (printDocument(document, &error)) return;
    }
    showMessage("The report could not be printed.\n" + error, kErrorTitle, MsgIcon::Critical);
}

} // namespace common
