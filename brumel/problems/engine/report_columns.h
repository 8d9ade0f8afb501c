// Report columns of the cooling-tower report: one column per report, B to U.
#pragma once

#include <string>

namespace brumel {

inline constexpr int kReportColumns = 20;

// Report-column index 1..20 -> "B".."U"; any other index -> "".
std::string ExcelColumnLetter(int index);

} // namespace brumel
