/*
 * Configures the shared phase-change problem window as the evaporator. The table in table() gives
 * the caption, headings, hints, the five entry boxes with the EvaporatorInputs member each holds
 * and their order checks, and the eleven result labels. PhaseChangeWindow builds and runs the
 * window from that table. calculate is its callback: it turns the problem number and the givens
 * into SolveEvaporator's result, and it fills the result labels only when that result is solved.
 * The constructor adds the title, the selected-problem label and a Next button.
 */
#include "form7_evaporator.h"

#include "common/ui/locale_numbers.h"
#include "common/ui/modal.h"
#include "common/ui/shown_results.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/engine/phase_change_problems.h"

namespace orvane {

namespace {

using namespace orvane;
using namespace orvane::solver;

// The problem number is cast straight to EvaporatorProblem. The outcome is returned solved or not,
// so reporting a failure is left to the caller; on failure no label is written here.
common::Outcome<> calculate(PhaseChangeWindow& w, int problem) {
    const EvaporatorResult result =
        SolveEvaporator(static_cast<EvaporatorProblem>(problem), w.givens(kEvaporatorSought));
    if (result.outcome.solved()) common::showResults(w.controls(), kEvaporatorResults, *result.point);
    return result.outcome;
}

// A box of the evaporator's quantity, with its problem and test value from the engine's tables.
constexpr PhaseChangeBoxWriter<EvaporatorInputs> box{kEvaporatorSought, kEvaporatorTestData};

// Column by column, as they stand: Wh, Th,in and Th,out, then Teva and UA; InputsComplete visits
// Teva, UA, Th,out, Th,in, Wh. Th,out is not above Th,in, and Teva not above Th,out, while the
// partner is shown and holds a number.
constexpr std::array<PhaseChangeBox, 5> kBoxes{{
    box(KEPT(PhaseChangeWindow, Text2), "Wh [kW/K] =", {0, 0}, KEPT(PhaseChangeWindow, Label8),
        &EvaporatorInputs::wh, 5),
    box(KEPT(PhaseChangeWindow, Text5), "Th,in  [oC] =", {0, 1}, KEPT(PhaseChangeWindow, Label9),
        &EvaporatorInputs::thIn, 4),
    box(KEPT(PhaseChangeWindow, Text6), "Th,out  [oC] =", {0, 2}, KEPT(PhaseChangeWindow, Label10),
        &EvaporatorInputs::thOut, 3,
        common::order(&PhaseChangeWindow::Text5, common::Relation::NotAbove, kThOutOrderMessage)),
    box(KEPT(PhaseChangeWindow, Text3), "Teva  [oC] =", {1, 0}, KEPT(PhaseChangeWindow, Label12),
        &EvaporatorInputs::teva, 1,
        common::order(&PhaseChangeWindow::Text6, common::Relation::NotAbove, kTevaOrderMessage)),
    box(KEPT(PhaseChangeWindow, Text7), "UA  [kW/K] =", {1, 2}, KEPT(PhaseChangeWindow, Label11),
        &EvaporatorInputs::ua, 2),
}};
// Checks at compile time that the five rows use each quantity once and each visit number once
// (here 5, 4, 3, 1, 2).
static_assert(eachQuantityAndVisitOnce(kBoxes));

// A function-local static built on the first call and shared by every Form7. Unlike the
// condenser's table, "Test data" leaves the results alone, "Clear" empties them, and the window is
// not centred. Results are matched by member, not by number: Label23 holds Teva in the first row
// of the second column.
const PhaseChangeWindowTable& table() {
    static const PhaseChangeWindowTable t{
        .windowCaption = "Evaporator",
        .inputHeadings = {"HOT FLUID", "EVAPORATING  FLUID"},
        .hints = {"(Th,out < Th,in)", "(Th,out > Teva)"},
        .outputHeadings = {"HOT FLUID", "EVAPORATING  FLUID"},
        .boxes = kBoxes,
        .results = {{
            {KEPT(PhaseChangeWindow, Label13), "Wh [kW/K] =", {0, 0}},
            {KEPT(PhaseChangeWindow, Label14), "Th,in  [oC] =", {0, 1}},
            {KEPT(PhaseChangeWindow, Label15), "Th,out  [oC] =", {0, 2}},
            {KEPT(PhaseChangeWindow, Label16), "Th,ave  [oC] =", {0, 3}},
            {KEPT(PhaseChangeWindow, Label23), "Teva  [oC] =", {1, 0}},
            {KEPT(PhaseChangeWindow, Label17), "UA  [kW/K] =", {1, 1}},
            {KEPT(PhaseChangeWindow, Label18), "Q  [kW] =", {1, 2}},
            {KEPT(PhaseChangeWindow, Label19), "NTU =", {1, 3}},
            {KEPT(PhaseChangeWindow, Label20), "Omega  =", {1, 4}},
            {KEPT(PhaseChangeWindow, Label21), "Effectiveness =", {1, 5}},
            {KEPT(PhaseChangeWindow, Label22), "LMTD = dTfluids [K] =", {1, 6}},
        }},
        .testDataEmptiesResults = false,
        .clearEmptiesResults = true,
        .centredOnScreen = false,
        .calculate = calculate,
    };
    return t;
}

} // namespace

// table() returns a static, so whatever the base keeps of it lives as long as the program.
Form7::Form7(QWidget* parent) : PhaseChangeWindow(table(), parent) {
    setObjectName("Form7");
    // Argument position, not member name, decides the role: Label5 is the title, Label1 the
    // selected-problem label, Command2 the Next button.
    buildTwinControls(*this, KEPT(Form7, Label5), KEPT(Form7, Label1), KEPT(Form7, Command2));
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
}

// The calculation's outcome is not checked, so the flow-rate window opens even after a failed or
// incomplete calculation.
void Form7::Command2_Click() {
    Command1_Click(); // "Next" goes on whatever the outcome
    openEvaporatorFlowRates(*this);
}

} // namespace orvane
