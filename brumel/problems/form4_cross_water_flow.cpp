#include "brumel/problems/form4_cross_water_flow.h"

#include "brumel/problems/form3_counter_water_flow.h"
#include "common/ui/window_kit.h"

namespace brumel {

namespace {

// Where the cross-flow window differs from Form3.
const WaterFlowWindowTable kForm4Table = {
    "Text7",
    "Text4",
    "Text6",
    "Text5",
    "Text5",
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
    return {"Form4",
            TowerType::CrossFlow,
            4,
            "Problem 4: CALCULATION OF WATER FLOW RATE FOR DESIRED HEAT CAPACITY AND (L/G = const.)",
            "Label19",
            "Label20",
            {
                {"Command1", "CALCULATE", 7800},
                {"Command3", "BACK", 9800},
                {"Command4", "GoTo MENU", 11800},
            },
            nullptr};
}

} // namespace

Form4::Form4(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 2160));
    Text7 = InputFrame->findChild<InputField*>("Text7");
    Text4 = InputFrame->findChild<InputField*>("Text4");
    Text6 = InputFrame->findChild<InputField*>("Text6");
    Text5 = InputFrame->findChild<InputField*>("Text5");
    Command1 = button("Command1");
    Command3 = button("Command3");
    Command4 = button("Command4");
    buildWaterFlowFrames(*this, InputFrame, kForm4Table);
    QFont bold = client()->font();
    bold.setBold(true);
    Label1 = common::makeCaption(client(), "Please wait while calculation is in progress ...",
                                 common::twipsRect(240, 6840, 6600, 330), Qt::AlignLeft | Qt::AlignVCenter);
    Label1->setObjectName("Label1");
    Label1->setFont(bold);
    Label1->hide();
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);
}

void Form4::Command1_Click() {
    calculateWaterFlow(*this, kForm4Table, Label1);
}

} // namespace brumel
