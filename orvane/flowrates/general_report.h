// Cell maps of the general-mode reports: one solution ("Report.xlsx") and problems 18 and 20
// ("Report18and20.xlsx"), read from the displayed texts of Form2, Form8 and Form5.
#pragma once

#include "orvane/flowrates/report_job.h"

namespace orvane {

// Chemical formula written for a fluid list position; nothing outside 0..10.
std::optional<QString> FluidFormula(int fluidIndex);

// Sets Form2.Text1 to the flow arrangement and collects the cells of WriteReport,
// WriteReport18 or WriteReport20, chosen by TwoSolutionFlag and TwoSolutionProblem.
ReportJob GeneralReportJob();

} // namespace orvane
