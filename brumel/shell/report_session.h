// The "Excel" command: the report session of one program run. The run's workbook stays in
// memory (from the template at the first report, report area cleared); every report fills the
// next free column B..U from the four problem windows of the chosen tower type, is saved as a
// new file "templete2 (n).xlsx" in the per-user working folder and opened with the desktop.
#pragma once

#include "brumel/shell/report_column_map.h"

#include "common/workbook/workbook.h"

#include <QString>
#include <optional>

namespace brumel {

class frmMain;
class ProblemWindow;

inline constexpr const char* kReportTemplateName = "templete2.xlsx";
inline constexpr const char* kReportWorksheet = "Problem";

class ReportSession {
  public:
    explicit ReportSession(frmMain& main) : main_(main) {}

    // One click of "Excel".
    void run();
    // Reports saved in this run.
    int reportCount() const { return reports_; }

  private:
    bool startFromTemplate();
    void restoreAfterFailedSave();

    frmMain& main_;
    std::optional<common::Workbook> book_;
    QString lastSaved_;
    int reports_ = 0;
};

// Gives the main window's "Excel" command a report session of its own.
void installReportSession(frmMain& main);

// The problem window of that name, created hidden with its initial texts when not open yet.
ProblemWindow* reportWindow(const char* name);
// The displayed text of a report source: a field's text or a label's caption; nothing when the
// window's tables keep no control of that name.
std::optional<QString> reportSourceText(const ReportSource& source);
// "templete2 (n).xlsx"
QString reportFileName(int reportNumber);

} // namespace brumel
