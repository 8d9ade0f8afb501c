// The report driver behind "EXCEL": fills a working copy of a report template with the
// displayed texts and shows it in the report window.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

class QDialog;
class QWidget;

namespace orvane {

struct ReportCell {
    std::string address; // "B4"
    QString text;        // as displayed
};

struct ReportJob {
    QString templateName;          // "Report.xlsx", beside the executable
    std::vector<ReportCell> cells; // in the order of writing
    bool twoSolutions = false;     // report window enlarged for the second column
};

// The filled working copy's path, or nothing with the cause in `error`.
std::optional<QString> fillReport(const ReportJob& job, QString* error);

// Hourglass and wait notice while the workbook is filled; then the report window modally over
// `caller`. Form2 discards the report window afterwards, Form3 and Form9 keep it hidden.
// A failure shows one message and leaves the window as it was.
bool runReport(const ReportJob& job, QDialog& caller, QWidget* waitNotice, bool discardReportWindow);

} // namespace orvane
