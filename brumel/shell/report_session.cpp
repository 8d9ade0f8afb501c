/*
 * Builds one report column per click of "Excel" in a workbook that stays in memory between clicks,
 * and saves each result under a new numbered name. On the first report, or when main_.Text1 shows
 * "0", startFromTemplate opens the template and clears every mapped cell. Otherwise run reuses
 * book_, finds the first column whose flag row is empty, and copies the displayed text of each
 * mapped control into it. The session's state is book_, lastSaved_, reports_ and the "0"/"1" in
 * Text1. Any failed write or save calls restoreAfterFailedSave, so the in-memory book matches the
 * last file on disk or is dropped.
 */
#include "brumel/shell/report_session.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/engine/report_columns.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form1_tower_type.h"
#include "brumel/problems/form2_counter_acceptance.h"
#include "brumel/problems/form3_counter_water_flow.h"
#include "brumel/problems/form4_cross_water_flow.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/form6_cross_acceptance.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/ui/desktop.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/program_folder.h"
#include "common/ui/report_fill.h"
#include "common/ui/window_table.h"

#include <QDir>
#include <cstring>
#include <memory>

namespace brumel {

namespace {

// Row 3 is the first mapped row, so any report that fills its column leaves a text here.
constexpr int kFlagRow = 3; // a column is taken when this row holds a text

// Joins the column letters from ExcelColumnLetter with the decimal row number.
std::string cellOf(int column, int row) {
    return ExcelColumnLetter(column) + std::to_string(row);
}

// Shows the cause and then returns false, so callers that return bool can write `return
// failed(...)`.
bool failed(const std::string& cause) {
    common::showReportFailure(QString::fromStdString(cause));
    return false;
}

} // namespace

// Linear, case-sensitive search over the eight problem windows. A name outside this list gives
// nullptr.
ProblemWindow* reportWindow(const char* name) {
    struct Entry {
        const char* name;
        ProblemWindow& (*open)();
    };
    // Static, so the table is built once; each entry opens its window through its own accessor.
    static const Entry windows[] = {
        {"Form5", []() -> ProblemWindow& { return form5(); }},
        {"Form2", []() -> ProblemWindow& { return form2(); }},
        {"Form10", []() -> ProblemWindow& { return form10(); }},
        {"Form3", []() -> ProblemWindow& { return form3(); }},
        {"Form8", []() -> ProblemWindow& { return form8(); }},
        {"Form6", []() -> ProblemWindow& { return form6(); }},
        {"Form9", []() -> ProblemWindow& { return form9(); }},
        {"Form4", []() -> ProblemWindow& { return form4(); }},
    };
    for (const Entry& e : windows) {
        if (std::strcmp(e.name, name) == 0) return &e.open();
    }
    return nullptr;
}

// Nothing is returned when the window name is unknown or the window has no control of that name;
// otherwise the control's shown text is returned.
std::optional<QString> reportSourceText(const ReportSource& source) {
    ProblemWindow* window = reportWindow(source.window);
    if (!window) return std::nullopt;
    const QWidget* control = common::controlOf(window->controls(), source.control);
    if (!control) return std::nullopt;
    return common::shownText(control);
}

// For example, 3 gives "templete2 (3).xlsx".
QString reportFileName(int reportNumber) {
    return QStringLiteral("templete2 (%1).xlsx").arg(reportNumber);
}

// Opens the template from the program folder and clears the mapped rows of every report column.
// Any failure returns before book_ or the counters change, so a previous workbook stays in use.
bool ReportSession::startFromTemplate() {
    const QString path = QDir(common::programFolder()).filePath(kReportTemplateName);
    auto book = common::Workbook::open(path.toStdString());
    if (!book) return failed(book.error());
    auto sheet = book->worksheetNamed(kReportWorksheet);
    if (!sheet) return failed(sheet.error());
    for (int column = 1; column <= kReportColumns; ++column) {
        for (const ReportRow& row : ReportColumnMap()) {
            if (auto cleared = sheet->clear(cellOf(column, row.row)); !cleared)
                return failed(cleared.error());
        }
    }
    // The workbook is adopted only after every clear has succeeded, so a half-cleared book is
    // never kept.
    book_.emplace(std::move(*book));
    lastSaved_.clear();
    reports_ = 0;
    return true;
}

void ReportSession::restoreAfterFailedSave() {
    // The in-memory workbook goes back to the last saved report, or to nothing at all.
    book_.reset();
    if (!lastSaved_.isEmpty()) {
        if (auto book = common::Workbook::open(lastSaved_.toStdString())) {
            book_.emplace(std::move(*book));
            return;
        }
    }
    // With no saved report to return to, "0" makes the next run start again from the template.
    main_.Text1->setText("0");
}

void ReportSession::run() {
    // A fresh start is needed when Text1 shows "0" or no workbook is held yet.
    const bool first = main_.Text1->text() == QLatin1String("0") || !book_;
    if (first && !startFromTemplate()) return;

    auto sheet = book_->worksheetNamed(kReportWorksheet);
    if (!sheet) {
        failed(sheet.error());
        return;
    }
    const common::NumberSeparators seps = common::localeSeparators();

    // The first column whose row 3 is empty (blanks count as empty); U when all are taken.
    int column = kReportColumns;
    // When every column already holds a report, column stays at kReportColumns, and the last
    // column is overwritten.
    for (int c = 1; c <= kReportColumns; ++c) {
        if (QString::fromStdString(sheet->cellText(cellOf(c, kFlagRow), seps)).trimmed().isEmpty()) {
            column = c;
            break;
        }
    }

    // Option1 selects the counter-flow sources; otherwise the cross-flow sources are used.
    const bool counter = form1().Option1->isChecked();
    for (const ReportRow& row : ReportColumnMap()) {
        const ReportSource& source = counter ? row.counter : row.cross;
        // A control missing from its window leaves the cell empty.
        const QString text = reportSourceText(source).value_or(QString());
        if (auto written = sheet->setCellDisplayText(cellOf(column, row.row), text.toStdString(), seps);
            !written) {
            failed(written.error());
            // The cells before the failing one are already changed in memory, hence the restore.
            restoreAfterFailedSave();
            return;
        }
    }

    // reports_ grows only after a successful save, so the first file is "(1)" and a failed save
    // reuses its number next time.
    const QString path = QDir(common::reportWorkingFolder()).filePath(reportFileName(reports_ + 1));
    if (auto saved = book_->saveAs(path.toStdString()); !saved) {
        failed(saved.error());
        restoreAfterFailedSave();
        return;
    }
    ++reports_;
    lastSaved_ = path;
    // "1" tells the next run to continue in this workbook instead of the template.
    main_.Text1->setText("1");
    // Without a spreadsheet program the report is still there: say where.
    common::openWithDesktop(path,
                            QStringLiteral("The report was saved as:\n") + QDir::toNativeSeparators(path));
}

// The lambda holds the shared_ptr, so the session lives as long as excelCommand. A second call
// replaces the command with a fresh session and drops the old one.
void installReportSession(frmMain& main) {
    auto session = std::make_shared<ReportSession>(main);
    main.excelCommand = [session] { session->run(); };
}

} // namespace brumel
