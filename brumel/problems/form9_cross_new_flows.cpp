#include "brumel/problems/form9_cross_new_flows.h"

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form9",
            TowerType::CrossFlow,
            3,
            "Problem 3: INFLUENCE OF MASS FLOW RATES OF AIR AND WATER VARIATION ON PERFORMANCE INDICATORS",
            "lblHeading",
            "lblTower",
            {
            {"Command1", "CALCULATE", 7800},
            {"Command3", "BACK", 9800},
            {"Command2", "GoTo Problem 4", 11800},
            },
            "Command2"};
}

} // namespace

Form9::Form9(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 1320));
    Text18 = InputFrame->findChild<InputField*>("Text18");
    Text19 = InputFrame->findChild<InputField*>("Text19");
    Command1 = button("Command1");
    Command3 = button("Command3");
    Command2 = button("Command2");
}

} // namespace brumel
