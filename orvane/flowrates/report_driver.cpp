#include "report_driver.h"

#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/modal.h"
#include "common/ui/program_folder.h"
#include "common/workbook/workbook.h"
#include "orvane/flowrates/form13_excel_report.h"
#include "orvane/orvane_app.h"

#include <QApplication>
#include <QDialog>
#include <QDir>

namespace orvane {

std::optional<QString> fillReport(const ReportJob& job, QString* error) {
    const QString templatePath = QDir(common::programFolder()).filePath(job.templateName);
    const QString workingPath = QDir(common::reportWorkingFolder()).filePath(job.templateName);
    auto fail = [error](const QString& cause) -> std::optional<QString> {
        if (error) *error = cause;
        return std::nullopt;
    };
    auto book = common::Workbook::open(templatePath.toStdString());
    if (!book) return fail(QString::fromStdString(book.error()));
    auto sheet = book->firstWorksheet();
    if (!sheet) return fail(QString::fromStdString(sheet.error()));
    const common::NumberSeparators seps = common::localeSeparators();
    for (const ReportCell& cell : job.cells) {
        if (auto written = sheet->setCellDisplayText(cell.address, cell.text.toStdString(), seps); !written)
            return fail(QString::fromStdString(written.error()));
    }
    if (auto saved = book->saveAs(workingPath.toStdString()); !saved)
        return fail(QString::fromStdString(saved.error()));
    return workingPath;
}

bool runReport(const ReportJob& job, QDialog& caller, QWidget* waitNotice, bool discardReportWindow) {
    std::optional<QString> path;
    QString error;
    {
        common::WaitCursor hourglass;
        if (waitNotice) {
            waitNotice->show();
            waitNotice->raise();
            waitNotice->repaint();
        }
        path = fillReport(job, &error);
        if (waitNotice) waitNotice->hide();
    }
    if (!path) {
        common::showMessage("The report could not be written.\n" + error, "Error", common::MsgIcon::Critical);
        return false;
    }
    Form13& report = form13();
    report.prepare(*path, job.twoSolutions);
    common::runModal(report, &caller);
    if (discardReportWindow) discardForm13();
    return true;
}

} // namespace orvane
