#include "brumel/problems/form4_cross_water_flow.h"

#include "brumel/problems/form3_counter_water_flow.h"
#include "common/ui/window_kit.h"

namespace brumel {

namespace {

// Where the cross-flow window differs from Form3.
const WaterFlowWindowTable kForm4Table = {
    "####0.00",
    "Data Transfered from Problem 3",
    "Label11",
    "#0.00",
    "#0.00",
    false,
    "###0.00",
    "###0.00",
    "#0.00",
    "##0.0",
    "###0.00",
    "###0.00",
    "Inlet air(4)",
    "Outlet air(4)",
    {"tdb  [oC]", "twb  [oC] ", "h [kJ/kg] ", "RH [%] ", "x [-] "},
    "Calculation has successfully complited",
};

ProblemWindowLayout problemLayout() {
    return {
        "Form4",   TowerType::CrossFlow,
        4,         "Problem 4: CALCULATION OF WATER FLOW RATE FOR DESIRED HEAT CAPACITY AND (L/G = const.)",
        "Label19", "Label20"};
}

std::vector<ProblemRow<Form4>> controls() {
    using common::ControlKind;
    std::vector<ProblemRow<Form4>> rows{
        {&Form4::Command1, ControlKind::Button, "Command1", "CALCULATE", problemButtonPlace(7800)},
        {&Form4::Command3, ControlKind::Button, "Command3", "BACK", problemButtonPlace(9800)},
        {&Form4::Command4, ControlKind::Button, "Command4", "GoTo MENU", problemButtonPlace(11800)},
    };
    append(rows, inputRows<Form4>("Form4", &Form4::InputFrame, kWaterFlowInputTwips,
                                  {&Form4::Text7, &Form4::Text4, &Form4::Text6, &Form4::Text5}));
    append(rows, waterFlowRows<Form4>(kForm4Table, &Form4::Label11));
    rows.push_back({&Form4::Label1,
                    ControlKind::Caption,
                    "Label1",
                    "Please wait while calculation is in progress ...",
                    {240, 6840, 6600, 330},
                    nullptr,
                    {},
                    nullptr,
                    true});
    return rows;
}

} // namespace

Form4::Form4(QWidget* parent) : WaterFlowWindow(problemLayout(), parent) {
    buildProblemControls(*this, controls());
    keepButtons(Command1, nullptr);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
}

void Form4::Command1_Click() {
    calculateWaterFlow(*this, kForm4Table,
                       waterFlowControls(*this, Text7, Text4, Text6, Text5, Text5, Label11, Label1));
}

} // namespace brumel
