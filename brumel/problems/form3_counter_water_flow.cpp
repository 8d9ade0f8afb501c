/*
 * Builds the counter-flow Problem 4 window, which finds the water flow rate for a desired heat
 * capacity. kForm3Table holds the settings this window passes to the shared water-flow rows and
 * routines, including display patterns and column captions. CALCULATE checks the input fields,
 * then gathers Problem 3's values from Form10 and Problem 1's values from Form5. It builds
 * Problem4Inputs, runs CounterFlowProblem4 and shows the result, with l4 as the NTU label.
 */
#include "brumel/problems/form3_counter_water_flow.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/engine/problem4.h"
#include "brumel/problems/field_tables.h"
#include "brumel/problems/form10_counter_new_flows.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/problem4_parts.h"

#include <optional>

namespace brumel {

namespace {

// A null ntu3Pattern and completionText mean this window sets no NTU pattern and no completion
// text, where Form4 sets both.
const WaterFlowWindowTable kForm3Table = {
    .airOrderFocus = &Problem4Inputs::tdb_degC,
    .transferFrameTitle = "DATA TRANSFERRED FROM Problem 3",
    .ntu3Pattern = nullptr,
    .l5Pattern = "###0.00",
    .pressureTextAsShown = true,
    .inletColumn = "Inlet air (4)",
    .outletColumn = "Outlet air (4)",
    .airRows = {"tdb  [oC]", "twb  [oC]", "h [kJ/kg]", "RH [%]", "x [-]"},
    .completionText = nullptr,
    .results = kForm3Results,
};

ProblemWindowLayout problemLayout() {
    return {"Form3",
            TowerType::CounterFlow,
            4,
            "Problem 4: CALCULATION OF WATER FLOW RATE FOR DESIRED HEAT CAPACITY AND ( L / G = const. )",
            "Label19",
            "Label20"};
}

std::vector<ProblemRow<Form3>> windowRows() {
    using common::ControlKind;
    using W = Form3;
    // The three buttons sit 2000 twips apart, at x = 7800, 9800 and 11800.
    std::vector<ProblemRow<W>> rows{
        common::row(KEPT(W, Command1), ControlKind::Button, "CALCULATE", problemButtonPlace(7800)),
        common::row(KEPT(W, Command2), ControlKind::Button, "BACK", problemButtonPlace(9800)),
        common::row(KEPT(W, Command3), ControlKind::Button, "GoTo MENU", problemButtonPlace(11800)),
    };
    append(rows, inputRows<W, Problem4Inputs>("INPUT DATA", kWaterFlowInputTwips, kForm3Fields));
    append(rows, waterFlowRows<W>(kForm3Table, KEPT(W, l4)));
    return rows;
}

} // namespace

Form3::Form3(QWidget* parent) : WaterFlowWindow(problemLayout(), parent) {
    buildProblemControls(*this, windowRows());
    keepButtons(Command1, nullptr);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
}

void Form3::Command1_Click() {
    // When the check fails, the click returns without calculating.
    if (!waterFlowAccepted(*this, kForm3Table, fieldBoxes<Problem4Inputs>(*this, kForm3Fields))) return;
    const Problem3Shown shown = problem3Shown(form10(), kForm10Fields, form5(), kForm5Fields);
    const std::optional<Problem4Inputs> in = problem4Inputs(*this, kForm3Fields, shown);
    // Missing data goes through this window's own showMissingData, while a failed solution uses
    // the shared refuseNoSolution.
    if (!in) return showMissingData();
    if (!showWaterFlow(*this, kForm3Table, l4, shown, *in, CounterFlowProblem4(*in))) refuseNoSolution(*this);
}

} // namespace brumel
