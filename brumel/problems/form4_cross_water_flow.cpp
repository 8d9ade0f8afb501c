#include "brumel/problems/form4_cross_water_flow.h"

namespace brumel {

namespace {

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
}

} // namespace brumel
