// Cell maps of the condenser report ("Report-Con.xlsx") and the evaporator report
// ("Report-Eva.xlsx"), read from the displayed texts of the flow-rate window and of the
// condenser or evaporator window.
#pragma once

#include "orvane/flowrates/report_job.h"

namespace orvane {

class PhaseChangeFlowWindow;

// Name written for a phase-change fluid list position; nothing outside 0..6.
// The condenser report names the first fluid "Steam", the evaporator report "Water".
std::optional<QString> CondenserFluidName(int phaseChangeFluid);
std::optional<QString> EvaporatorFluidName(int phaseChangeFluid);

// Formula written for a single-phase fluid list position; nothing outside 0..10.
// The condenser report writes water as "H2O", the evaporator report as "Water".
std::optional<QString> CondenserColdFormula(int fluidIndex);
std::optional<QString> EvaporatorHotFormula(int fluidIndex);

// The cells of the condenser flow-rate window `form3` and the condenser window's results.
ReportJob CondenserReportJob(const PhaseChangeFlowWindow& form3);
// The cells of the evaporator flow-rate window `form9` and the evaporator window's results.
ReportJob EvaporatorReportJob(const PhaseChangeFlowWindow& form9);

} // namespace orvane
