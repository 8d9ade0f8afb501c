#include "brumel/problems/form5_counter_performance.h"

#include "brumel/brumel_app.h"

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form5",
            TowerType::CounterFlow,
            1,
            "Problem1: DETERMINATION OF PERFORMANCE INDICATORS",
            "lblHeading",
            "lblTower",
            {
            {"Command1", "CALCULATE", 7800},
            {"Command2", "GoTo Problem 2", 9800},
            {"Command3", "BACK", 11800},
            },
            "Command2"};
}

} // namespace

Form5::Form5(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 3420));
    Text1 = InputFrame->findChild<InputField*>("Text1");
    Text8 = InputFrame->findChild<InputField*>("Text8");
    Text3 = InputFrame->findChild<InputField*>("Text3");
    Text4 = InputFrame->findChild<InputField*>("Text4");
    Text5 = InputFrame->findChild<InputField*>("Text5");
    Text6 = InputFrame->findChild<InputField*>("Text6");
    Text7 = InputFrame->findChild<InputField*>("Text7");
    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
}

void Form5::activated() {
    setStatusText(kFlowRateHint);
}

} // namespace brumel
