/*
 * Builds the counter-flow Problem 1 window, which works out performance indicators from measured
 * data. The layout is an input frame, an ambient-air results frame, an indicator frame and a
 * shared tail that includes the regime table. CALCULATE requires every field to be filled and
 * checks the water temperature order. It then parses the inputs, runs CounterFlowProblem1 and
 * shows the results. Only after a success does it add a regime row, set the completion status and
 * enable the next problem. Form2 and Form10 read this window's displayed labels, so their results
 * depend on what this calculation last showed.
 */
#include "brumel/problems/form5_counter_performance.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/field_tables.h"
#include "brumel/problems/problem1_parts.h"
#include "brumel/problems/problem_rows.h"
#include "brumel/problems/regime_table.h"
#include "brumel/problems/tower_sketch.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form5",
            TowerType::CounterFlow,
            1,
            "Problem1: DETERMINATION OF PERFORMANCE INDICATORS",
            "lblHeading",
            "lblTower"};
}

const char* const kNote = "The following data has to be measured to calculate the Number of Transfer Units "
                          "(NTU) of existing cooling "
                          "tower ";

using Row = ProblemRow<Form5>;
using common::ControlKind;

std::vector<Row> windowRows() {
    // CALCULATE, BACK and GoTo Problem 2 are placed at x = 7800, 9800 and 11800.
    std::vector<Row> rows{
        common::row(KEPT(Form5, Command1), ControlKind::Button, "CALCULATE", problemButtonPlace(7800)),
        // The buttons stand in the order of the other problem windows: "BACK" before the next problem.
        common::row(KEPT(Form5, Command3), ControlKind::Button, "BACK", problemButtonPlace(9800)),
        common::row(KEPT(Form5, Command2), ControlKind::Button, "GoTo Problem 2", problemButtonPlace(11800)),
        {{}, ControlKind::Caption, "lblNote", kNote, problem1::kNoteTwips},
    };
    append(rows, problem1InputRows<Form5>("INPUT DATA", kForm5Fields));
    // Each entry gives column then row, so all eight air values sit in one column at rows 0 to 7.
    append(rows, resultRows<Form5>(KEPT(Form5, AirFrame), "AMBIENT AIR PARAMETERS", problem1::kAirFrameTwips,
                                   {
                                       {KEPT(Form5, lbl13), "Outlet (exhaust) dry bulb temp, [oC]", 0, 0},
                                       {KEPT(Form5, lbl14), "Outlet (exhaust) wet bulb temp, [oC]", 0, 1},
                                       {KEPT(Form5, lbl15), "Enthalpy of outlet air, [kJ/kg]", 0, 2},
                                       {KEPT(Form5, lbl16), "Relative humidity OUT, [%]", 0, 3},
                                       {KEPT(Form5, lbl17), "Absolut humidity OUT,  [-]", 0, 4},
                                       {KEPT(Form5, lbl9), "Wet bulb temperature IN, [oC]", 0, 5},
                                       {KEPT(Form5, lbl11), "Enthalpy of air. IN, [kJ/kg]", 0, 6},
                                       {KEPT(Form5, lbl12), "Absolut humidity IN,  [-]", 0, 7},
                                   },
                                   problem1::kAirCaptionTwips, 0));
    // The indicators use two columns: NTU, heat capacity and cooling degree in column 0, then
    // range and approach in column 1 at rows 0 and 1.
    append(rows, resultRows<Form5>(
                     KEPT(Form5, IndicatorFrame), "PERFORMANCE INDICATORS", problem1::kIndicatorFrameTwips,
                     {
                         {KEPT(Form5, lbl2), "Number of transfer units (1), [kW/(kJ/kg)]", 0, 0},
                         {KEPT(Form5, lbl10), "Heat capacity, [kW]", 0, 1},
                         {KEPT(Form5, lbl18), "Cooling degree, [-]", 0, 2},
                         {KEPT(Form5, lbl19), "Range, [oC]", 1, 0},
                         {KEPT(Form5, lbl20), "Approach, [oC]", 1, 1},
                     },
                     problem1::kIndicatorCaptionTwips, problem1::kIndicatorColumnTwips));
    append(rows, problem1Tail<Form5>());
    return rows;
}

} // namespace

Form5::Form5(QWidget* parent) : PerformanceWindow(problemLayout(), parent) {
    buildProblemControls(*this, windowRows());
    keepButtons(Command1, Command2);
    // The regime table takes its values from these input fields and indicator labels when
    // AppendRegimeRow runs.
    fgTable->setSources({Text8, Text1, Text3, Text4, Text6, Text7, lbl2, lbl10, lbl18, lbl19, lbl20});
    connect(Command1, &QPushButton::clicked, this, &Form5::Command1_Click);
}

void Form5::activated() {
    fgTable->writeHeader();
    setStatusText(kFlowRateHint);
}

void Form5::Command1_Click() {
    // An empty field stops the click before any parsing.
    if (!requireAllFields(inputFields())) return;
    // Checked before parsing, so an order refused by refuseWaterOrder shows no result.
    if (refuseWaterOrder(Text3, Text4)) return;
    const std::optional<Problem1Inputs> in = problem1Inputs(*this, kForm5Fields);
    // A parse failure and a failed display both end with the no-solution message; neither adds a
    // regime row.
    if (!in || !showProblem1(*this, kForm5Results, *in, CounterFlowProblem1(*in)))
        return refuseNoSolution(*this);
    // The row is added only after the results are shown, so it records the values just calculated.
    fgTable->AppendRegimeRow();
    setStatusText(QStringLiteral("Calculation has successfully complited"));
    // Problem 2 is enabled only after a successful calculation.
    enableNextProblem();
}

} // namespace brumel
