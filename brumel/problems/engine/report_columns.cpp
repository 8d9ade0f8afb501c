/*
 * Maps a report-column index to its single spreadsheet column letter.
 */
#include "brumel/problems/engine/report_columns.h"

namespace brumel {

std::string ExcelColumnLetter(int index) {
    if (index < 1 || index > kReportColumns) return {};
    // Offset from 'A': index 1 gives 'B', index 20 gives 'U'.
    return std::string(1, static_cast<char>('A' + index));
}

} // namespace brumel
