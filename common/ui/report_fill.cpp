/*
 * Fills a report: opens the template beside the executable, writes the cells into one worksheet,
 * saves the workbook under the template's name in the working folder and returns that path.
 * fillReportWithNotice wraps this in a ReportWait, which shows the notice and the wait pointer. It
 * shows a failure only after the guard has ended, so the message box appears with no notice and no
 * wait pointer.
 */
#include "report_fill.h"

#include "common/ui/locale_numbers.h"
#include "common/ui/program_folder.h"
#include "common/workbook/workbook.h"

#include <QDir>
#include <QWidget>

namespace common {

std::optional<QString> fillReport(const ReportFill& fill, QString* error) {
    // Copies the cause into error when asked and yields nothing, so a failing step ends the fill
    // at once.
    auto fail = [error](const std::string& cause) -> std::optional<QString> {
        if (error) *error = QString::fromStdString(cause);
        return std::nullopt;
    };
    const QString templatePath = QDir(programFolder()).filePath(fill.templateName);
    // The working copy keeps the template's base name, so each fill of a template targets the same
    // working path.
    const QString workingPath = QDir(reportWorkingFolder()).filePath(fill.templateName);
    auto book = Workbook::open(templatePath.toStdString());
    if (!book) return fail(book.error());
    auto sheet = fill.worksheet.isEmpty() ? book->firstWorksheet()
                                          : book->worksheetNamed(fill.worksheet.toStdString());
    if (!sheet) return fail(sheet.error());
    // Separators are read once for all cells.
    const NumberSeparators seps = localeSeparators();
    for (const ReportCell& cell : fill.cells) {
        const WorkbookStatus written =
            std::holds_alternative<double>(cell.value)
                ? sheet->setNumber(cell.address, std::get<double>(cell.value))
                : sheet->setCellDisplayText(cell.address, std::get<QString>(cell.value).toStdString(), seps);
        if (!written) return fail(written.error());
    }
    if (auto saved = book->saveAs(workingPath.toStdString()); !saved) return fail(saved.error());
    return workingPath;
}

void showReportFailure(const QString& cause, const QString& firstLine) {
    showMessage(firstLine + "\n" + cause, kErrorTitle, MsgIcon::Critical);
}

ReportWait::ReportWait(QWidget* notice) : notice_(notice) {
    if (!notice_) return;
    notice_->show();
    notice_->raise();
    // repaint paints at once, because the fill that follows does not return to the event loop
    // before it ends.
    notice_->repaint();
}

ReportWait::~ReportWait() {
    if (notice_) notice_->hide();
}

std::optional<QString> fillReportWithNotice(const ReportFill& fill, QWidget* waitNotice,
                                            const QString& failureFirstLine) {
    std::optional<QString> path;
    QString error;
    {
        ReportWait wait(waitNotice);
        path = fillReport(fill, &error);
    }
    if (!path) showReportFailure(error, failureFirstLine);
    return path;
}

} // namespace common
