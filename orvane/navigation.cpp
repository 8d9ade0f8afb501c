/*
 * Moves the user from window to window. Menu commands open the flow-arrangement window or a fresh
 * problem list, and picks in the lists open problem windows modally. "Next" opens a flow-rate
 * window modally over its problem window. Every window is reached through the single-instance
 * accessors, and discarding one makes the next access build it anew, which is how "Back" resets a
 * window. A modal child reports "Close" by leaving "1" in a Text8 field, and the caller reads that
 * flag after the modal run returns, then closes itself or its list as well.
 */
#include "orvane/navigation.h"

#include "common/ui/modal.h"
#include "common/ui/window_kit.h"
#include "orvane/flowrates/form13_excel_report.h"
#include "orvane/flowrates/form2_general_flow_rates.h"
#include "orvane/flowrates/form3_condenser_flow_rates.h"
#include "orvane/flowrates/form9_evaporator_flow_rates.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/form10_general_problems.h"
#include "orvane/solver/form11_phase_change_problems.h"
#include "orvane/solver/form5_flow_arrangement.h"
#include "orvane/solver/form6_condenser.h"
#include "orvane/solver/form7_evaporator.h"
#include "orvane/solver/form8_general_problem.h"
#include "orvane/solver/mdiform1_main_frame.h"

#include <QMdiArea>
#include <QPointer>

namespace orvane {

namespace {

// Where each mode's problem list opens in the frame's area.
constexpr int kChildOffsetCondenserTwips = 100;
constexpr int kChildOffsetEvaporatorTwips = 300;

// A child window's "Close" leaves this text in a Text8 field; any other text leaves the caller
// open.
const QString kCloseFlagSet = QStringLiteral("1");

// The flow-rate window of a condenser or evaporator window, modal over it; a fresh one each time.
template <class FlowRates>
void openPhaseChangeFlowRates(PhaseChangeWindow& from, FlowRates& (*open)(), void (*discard)()) {
    // The QPointer turns null if the window is destroyed during the modal run, so Text8 is read
    // only from a window that still exists.
    QPointer<FlowRates> flowRates = &open();
    common::runModal(*flowRates, &from);
    // With the flag set, the problem window's Command7 handler is invoked, so the problem window
    // follows the flow-rate window's "Close".
    if (flowRates && flowRates->Text8->text() == kCloseFlagSet) from.Command7_Click();
    // Discarded on either outcome, so the next "Next" builds the flow-rate window afresh.
    discard();
}

} // namespace

void openFlowArrangements() {
    Form5& f = form5(); // a fresh one places itself at the top left
    f.showNormal();
    mdiForm1().mdiArea()->setActiveSubWindow(&f);
}

// The old list is discarded first, so each menu choice gets a new list even while one is open in
// the other mode.
void openPhaseChangeProblems(PhaseChangeMode mode) {
    discardForm11();
    Form11& f = form11();
    const bool condenser = mode == PhaseChangeMode::Condenser;
    const int offset =
        common::twipsToPx(condenser ? kChildOffsetCondenserTwips : kChildOffsetEvaporatorTwips);
    f.move(offset, offset);
    f.setWindowTitle(condenser ? "Problem Selection - Condenser" : "Problem Selection - Evaporator");
    f.setWindowState(Qt::WindowNoState);
    // Text1 carries the mode to openPhaseChangeProblem: "1" means condenser, "2" means evaporator.
    f.Text1->setText(condenser ? "1" : "2");
    f.show();
    mdiForm1().mdiArea()->setActiveSubWindow(&f);
}

void openGeneralProblemList(Form5& from, int arrangement) {
    const QString n = QString::number(arrangement);
    // The arrangement number is stored on both windows; the list's Text1 is later copied into the
    // problem window's Label9.
    from.Text1->setText(n);
    Form10& list = form10();
    list.Text1->setText(n);
    common::runModal(list, &mdiForm1());
}

void openGeneralProblem(Form10& from, int problem) {
    QPointer<Form8> window = &form8();
    // Label9 receives the arrangement number and Label1 receives the problem number.
    window->Label9->setText(from.Text1->text());
    window->Label1->setCaption(QString::number(problem));
    common::runModal(*window, &from);
    // CloseFlag: back to the flow-arrangement window; otherwise the list stays for another choice.
    if (window && window->Text8->text() == kCloseFlagSet) {
        // Without the flag, Form8 is neither hidden nor discarded here; unloadWindow deals with it
        // on "Back".
        from.hide();
        discardForm8();
    }
}

void openPhaseChangeProblem(Form11& from, int problem) {
    const QString p = QString::number(problem);
    // Any text other than "1" selects the evaporator window.
    if (from.Text1->text() != "1") {
        Form7& evaporator = form7();
        evaporator.Label7->setCaption(p);
        common::runModal(evaporator, &mdiForm1());
    } else {
        Form6& condenser = form6();
        condenser.Label7->setCaption(p);
        common::runModal(condenser, &mdiForm1());
    }
}

void openGeneralFlowRates(Form8& from) {
    Form2& flowRates = form2();
    // Problems 18 and 20 may have two solutions: the flow-rate window then shows two columns.
    const QString problem = from.Label1->text();
    if (problem == "18" || problem == "20") {
        flowRates.Text6->setText("1");
        flowRates.Text7->setText(problem);
    } else {
        flowRates.Text6->setText("0");
    }
    common::runModal(flowRates, &from);
    // This flag sits on the problem window and is set by closeGeneralFlowRates, which has already
    // unloaded the flow-rate window, so only the problem window's Command4 handler runs. Without
    // the flag the flow-rate window is discarded here.
    if (from.Text8->text() != kCloseFlagSet)
        discardForm2();
    else
        from.Command4_Click();
}

void openCondenserFlowRates(Form6& from) {
    openPhaseChangeFlowRates(from, form3, discardForm3);
}

void openEvaporatorFlowRates(Form7& from) {
    openPhaseChangeFlowRates(from, form9, discardForm9);
}

void unloadWindow(Form8& window) {
    // Only the registered instance is discarded; any other Form8 object is just hidden.
    if (existingForm8() == &window)
        discardForm8();
    else
        window.hide();
}

// One window type serves both modes, so the address is compared against each mode's registry in
// turn.
void unloadWindow(PhaseChangeWindow& window) {
    if (existingForm6() == &window)
        discardForm6();
    else if (existingForm7() == &window)
        discardForm7();
    else
        window.hide();
}

void unloadWindow(Form2& window) {
    if (existingForm2() == &window)
        discardForm2();
    else
        window.hide();
}

void unloadWindow(PhaseChangeFlowWindow& window) {
    if (existingForm3() == &window)
        discardForm3();
    else if (existingForm9() == &window)
        discardForm9();
    else
        window.hide();
}

void closeGeneralFlowRates(Form2& window) {
    unloadWindow(window);
    // The flag is set only if a problem window exists; openGeneralFlowRates reads it once the
    // modal run returns.
    if (Form8* f8 = existingForm8()) f8->Text8->setText(kCloseFlagSet);
}

bool runReport(const ReportJob& job, QDialog& caller, QWidget* waitNotice, bool discardReportWindow) {
    // An empty result means the workbook was not filled, so the report window is never opened.
    const std::optional<QString> path = common::fillReportWithNotice(job, waitNotice);
    if (!path) return false;
    const bool shown = form13().runOver(&caller, *path, job.twoSolutions);
    // The window is discarded whether or not it was shown, but only if the caller asked for that.
    if (discardReportWindow) discardForm13();
    return shown;
}

} // namespace orvane
