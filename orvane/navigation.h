// Hand-overs between Orvane's windows: the menu commands, the picks in the selection windows,
// "Next", "Back" and "Close" of the problem and flow-rate windows, and the report window.
#pragma once

#include "orvane/flowrates/report_job.h"

class QDialog;
class QWidget;

namespace orvane {

enum class PhaseChangeMode;
class Form2;
class Form5;
class Form6;
class Form7;
class Form8;
class Form10;
class Form11;
class PhaseChangeWindow;
class PhaseChangeFlowWindow;

// Mode > General: the flow-arrangement window, restored or created afresh at the top left.
void openFlowArrangements();
// Mode > Condenser / Evaporator: a fresh problem list in that mode.
void openPhaseChangeProblems(PhaseChangeMode mode);

// A picture of the flow-arrangement window: the general problem list for that arrangement.
void openGeneralProblemList(Form5& from, int arrangement);
// A problem of the general list: the general problem window; after its "Close" the list goes too.
void openGeneralProblem(Form10& from, int problem);
// A problem of the condenser/evaporator list: the window of the list's mode.
void openPhaseChangeProblem(Form11& from, int problem);

// "Next" after the Calculation: the flow-rate window of the problem window, modal over it.
// After the flow-rate window's "Close" the problem window closes too; after "Back" it stays.
void openGeneralFlowRates(Form8& from);
void openCondenserFlowRates(Form6& from);
void openEvaporatorFlowRates(Form7& from);

// "Back", and the close box where it acts as "Back": the window is unloaded, so its next use
// starts afresh; a window not addressed by name is only hidden.
void unloadWindow(Form8& window);
void unloadWindow(PhaseChangeWindow& window);
void unloadWindow(Form2& window);
void unloadWindow(PhaseChangeFlowWindow& window);
// "Close" of the general flow-rate window: unloaded, and the general problem window is told to close.
void closeGeneralFlowRates(Form2& window);

// "EXCEL": wait notice and pointer while the workbook is filled; then the report window modally
// over `caller`. The general flow-rate window discards the report window afterwards, the
// condenser and evaporator ones keep it hidden. A failure shows one message with its cause and
// leaves the window as it was.
bool runReport(const ReportJob& job, QDialog& caller, QWidget* waitNotice, bool discardReportWindow);

} // namespace orvane
