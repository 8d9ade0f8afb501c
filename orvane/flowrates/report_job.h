// The report behind "EXCEL": the cells of a report template filled with the displayed texts.
#pragma once

#include "common/ui/report_fill.h"

namespace orvane {

using common::ReportCell;

struct ReportJob : common::ReportFill {
    bool twoSolutions = false; // report window enlarged for the second column
};

} // namespace orvane
