// Filling a report: the template from the program's folder is copied to the per-user working
// folder with the given cells written, while a wait notice and the wait pointer show.
#pragma once

#include "common/ui/messages.h"

#include <QPointer>
#include <QString>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class QWidget;

namespace common {

struct ReportCell {
    std::string address; // "B4"
    // A display text (a number in the user's locale is stored as that number with the same
    // digits, an empty text clears the cell) or a number.
    std::variant<QString, double> value;
};

struct ReportFill {
    QString templateName;          // base name in the program's folder ("Report.xlsx")
    std::vector<ReportCell> cells; // in the order of writing
    QString worksheet = {};        // empty: the first worksheet
};

// Writes the cells into a copy of the template in reportWorkingFolder() under the template's
// name; the copy's path, or nothing with the cause in `error`. The template stays untouched.
std::optional<QString> fillReport(const ReportFill& fill, QString* error = nullptr);

inline const QString kReportFailureMessage = QStringLiteral("The report could not be written.");
// One message: `firstLine`, the cause on a second line (title "Error", critical icon).
void showReportFailure(const QString& cause, const QString& firstLine = kReportFailureMessage);

// The wait notice shown and the wait pointer set for the lifetime of the guard.
class ReportWait {
  public:
    explicit ReportWait(QWidget* notice);
    ~ReportWait();
    ReportWait(const ReportWait&) = delete;
    ReportWait& operator=(const ReportWait&) = delete;

  private:
    WaitCursor cursor_;
    QPointer<QWidget> notice_;
};

// fillReport under a ReportWait; a failure shows the report failure message.
std::optional<QString> fillReportWithNotice(const ReportFill& fill, QWidget* waitNotice,
                                            const QString& failureFirstLine = kReportFailureMessage);

} // namespace common
