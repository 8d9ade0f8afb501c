// The report behind "EXCEL": fills a working copy of a report template with the displayed texts
// and shows it in the report window.
#pragma once

#include "common/ui/report_fill.h"

class QDialog;
class QWidget;

namespace orvane {

using common::ReportCell;

struct ReportJob : common::ReportFill {
    bool twoSolutions = false; // report window enlarged for the second column
};

// Wait notice and pointer while the workbook is filled; then the report window modally over
// `caller`. Form2 discards the report window afterwards, Form3 and Form9 keep it hidden.
// A failure shows one message with its cause and leaves the window as it was.
bool runReport(const ReportJob& job, QDialog& caller, QWidget* waitNotice, bool discardReportWindow);

} // namespace orvane
