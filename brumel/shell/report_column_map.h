// The rows of the cooling-tower report: for each worksheet row, the window and control whose
// displayed text fills it, for counter flow and for cross flow.
#pragma once

#include <array>

namespace brumel {

struct ReportSource {
    const char* window;  // "Form5"
    const char* control; // "Text1", "lbl2"
};

struct ReportRow {
    int row; // worksheet row, 3..82
    ReportSource counter;
    ReportSource cross;
};

inline constexpr int kReportRows = 58;

const std::array<ReportRow, kReportRows>& ReportColumnMap();

} // namespace brumel
