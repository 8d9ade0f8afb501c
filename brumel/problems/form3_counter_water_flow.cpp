#include "brumel/problems/form3_counter_water_flow.h"

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form3",
            TowerType::CounterFlow,
            4,
            "Problem 4: CALCULATION OF WATER FLOW RATE FOR DESIRED HEAT CAPACITY AND ( L / G = const. )",
            "Label19",
            "Label20",
            {
            {"Command1", "CALCULATE", 7800},
            {"Command2", "BACK", 9800},
            {"Command3", "GoTo MENU", 11800},
            },
            nullptr};
}

} // namespace

Form3::Form3(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 2160));
    Text1 = InputFrame->findChild<InputField*>("Text1");
    Text29 = InputFrame->findChild<InputField*>("Text29");
    Text2 = InputFrame->findChild<InputField*>("Text2");
    Text3 = InputFrame->findChild<InputField*>("Text3");
    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
}

} // namespace brumel
