#include "brumel/problems/form6_cross_acceptance.h"

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form6",
            TowerType::CrossFlow,
            2,
            "Problem 2: COMPARISON THE COOLING TOWER PERFORMANCE INDICATORS  WITH DESIGN DATA (ACCEPTANCE TEST)",
            "lblHeading",
            "lblTower",
            {
            {"Command1", "CALCULATE", 7800},
            {"Command2", "BACK", 9800},
            {"Command3", "GoTo Problem 3", 11800},
            },
            "Command3"};
}

} // namespace

Form6::Form6(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 3000));
    Text16 = InputFrame->findChild<InputField*>("Text16");
    Text17 = InputFrame->findChild<InputField*>("Text17");
    Text14 = InputFrame->findChild<InputField*>("Text14");
    Text15 = InputFrame->findChild<InputField*>("Text15");
    Text18 = InputFrame->findChild<InputField*>("Text18");
    Text19 = InputFrame->findChild<InputField*>("Text19");
    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
}

} // namespace brumel
