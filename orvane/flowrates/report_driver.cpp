/*
 * Runs an "EXCEL" report: the workbook is filled behind a wait notice, then shown in the report
 * window over the caller and, when asked, discarded.
 */
#include "report_driver.h"

#include "orvane/flowrates/form13_excel_report.h"
#include "orvane/orvane_app.h"

#include <QDialog>

namespace orvane {

bool runReport(const ReportJob& job, QDialog& caller, QWidget* waitNotice, bool discardReportWindow) {
    const std::optional<QString> path = common::fillReportWithNotice(job, waitNotice);
    if (!path) return false;
    const bool shown = form13().runOver(&caller, *path, job.twoSolutions);
    if (discardReportWindow) discardForm13();
    return shown;
}

} // namespace orvane
