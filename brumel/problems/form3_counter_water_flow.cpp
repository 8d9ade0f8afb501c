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

const WaterFlowWindowTable kForm3Table = {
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
    std::vector<ProblemRow<W>> rows{
        {&W::Command1, ControlKind::Button, "Command1", "CALCULATE", problemButtonPlace(7800)},
        {&W::Command2, ControlKind::Button, "Command2", "BACK", problemButtonPlace(9800)},
        {&W::Command3, ControlKind::Button, "Command3", "GoTo MENU", problemButtonPlace(11800)},
    };
    append(rows, inputRows<W>("Form3", &W::InputFrame, kWaterFlowInputTwips, kForm3Fields.topToBottom()));
    append(rows, waterFlowRows<W>(kForm3Table, KEPT(W, l4)));
    return rows;
}

WaterFlowFields fieldsOf(const Form3& w) {
    return {.Q = w.*kForm3Fields.Q.box.member,
            .twIn = w.*kForm3Fields.twIn.box.member,
            .tdb = w.*kForm3Fields.tdb.box.member,
            .twb = w.*kForm3Fields.twb.box.member,
            .focusOnOrderError = w.*kForm3Fields.tdb.box.member,
            .ntu3 = w.l4};
}

} // namespace

Form3::Form3(QWidget* parent) : WaterFlowWindow(problemLayout(), parent) {
    buildProblemControls(*this, windowRows());
    keepButtons(Command1, nullptr);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
}

void Form3::Command1_Click() {
    const WaterFlowFields fields = fieldsOf(*this);
    if (!waterFlowAccepted(*this, fields)) return;
    const Problem3Shown shown = problem3Shown(form10(), form5());
    const std::optional<Problem4Inputs> in = problem4Inputs(fields, shown);
    if (!in) return showMissingData();
    if (!showWaterFlow(*this, kForm3Table, fields, shown, *in, CounterFlowProblem4(*in)))
        refuseNoSolution(*this);
}

} // namespace brumel
