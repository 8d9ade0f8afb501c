/*
 * Builds the cross-flow Problem 4 window, which finds the water flow rate for a desired heat
 * capacity. It uses the same shared water-flow rows and routines as Form3, with the differences
 * held in kForm4Table. It also adds a hidden bold "please wait" caption. CALCULATE checks the
 * fields and then works inside a scope that holds a WaitNotice on that caption. In that scope it
 * reads Problem 3 and Problem 1 values from Form9 and Form8, builds the inputs and runs
 * CrossFlowProblem4. Any message box is shown only after that scope ends.
 */
#include "brumel/problems/form4_cross_water_flow.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/engine/problem4.h"
#include "brumel/problems/field_tables.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/form9_cross_new_flows.h"
#include "brumel/problems/problem4_parts.h"
#include "common/ui/window_kit.h"

#include <optional>

namespace brumel {

namespace {

// Where the cross-flow window differs from Form3.
const WaterFlowWindowTable kForm4Table = {
    .airOrderFocus = &Problem4Inputs::twb_degC,
    .transferFrameTitle = "Data Transfered from Problem 3",
    .ntu3Pattern = "#0.00",
    .l5Pattern = "#0.00",
    .pressureTextAsShown = false,
    .inletColumn = "Inlet air(4)",
    .outletColumn = "Outlet air(4)",
    .airRows = {"tdb  [oC]", "twb  [oC] ", "h [kJ/kg] ", "RH [%] ", "x [-] "},
    .completionText = "Calculation has successfully complited",
    .results = kForm4Results,
};

ProblemWindowLayout problemLayout() {
    return {
        "Form4",   TowerType::CrossFlow,
        4,         "Problem 4: CALCULATION OF WATER FLOW RATE FOR DESIRED HEAT CAPACITY AND (L/G = const.)",
        "Label19", "Label20"};
}

std::vector<ProblemRow<Form4>> windowRows() {
    using common::ControlKind;
    using W = Form4;
    using Row = ProblemRow<W>;
    std::vector<Row> rows{
        common::row(KEPT(W, Command1), ControlKind::Button, "CALCULATE", problemButtonPlace(7800)),
        common::row(KEPT(W, Command3), ControlKind::Button, "BACK", problemButtonPlace(9800)),
        common::row(KEPT(W, Command4), ControlKind::Button, "GoTo MENU", problemButtonPlace(11800)),
    };
    append(rows, inputRows<W, Problem4Inputs>("INPUT DATA", kWaterFlowInputTwips, kForm4Fields));
    append(rows, waterFlowRows<W>(kForm4Table, KEPT(W, Label11)));
    // The caption starts hidden; the WaitNotice in Command1_Click takes it as its label for the
    // calculation.
    rows.push_back(common::hidden(common::row(KEPT(W, Label1), ControlKind::Caption,
                                              "Please wait while calculation is in progress ...",
                                              {240, 6840, 6600, 330})));
    return rows;
}

} // namespace

Form4::Form4(QWidget* parent) : WaterFlowWindow(problemLayout(), parent) {
    buildProblemControls(*this, windowRows());
    keepButtons(Command1, nullptr);
    // Bold is set after the build because the row table carries no font for this caption.
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
}

void Form4::Command1_Click() {
    if (!waterFlowAccepted(*this, kForm4Table, fieldBoxes<Problem4Inputs>(*this, kForm4Fields))) return;
    // Declared outside the wait scope so the outcome is still known after the notice has been
    // released.
    std::optional<Problem4Inputs> in;
    bool solved = false;
    {
        // The notice covers reading Problem 3, building the inputs and the whole calculation; it
        // is released at the closing brace.
        WaitNotice wait(*Label1);
        const Problem3Shown shown = problem3Shown(form9(), kForm9Fields, form8(), kForm8Fields);
        in = problem4Inputs(*this, kForm4Fields, shown);
        if (in) solved = showWaterFlow(*this, kForm4Table, Label11, shown, *in, CrossFlowProblem4(*in));
    }
    // The box comes after the wait notice and the pointer are gone.
    if (!in) return showMissingData();
    // Reached only when the inputs were built; a false result from showWaterFlow means no
    // solution.
    if (!solved) refuseNoSolution(*this);
}

} // namespace brumel
