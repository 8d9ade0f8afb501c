#include "brumel/problems/form10_counter_new_flows.h"

#include "brumel/brumel_app.h"

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form10",
            TowerType::CounterFlow,
            3,
            "Problem 3: INFLUENCE OF MASS FLOW RATES OF AIR AND WATER VARIATION ON PERFORMANCE INDICATORS",
            "lblHeading",
            "lblTower",
            {
            {"Command1", "CALCULATE", 7800},
            {"Command2", "BACK", 9800},
            {"Command3", "GoTo Problem 4", 11800},
            },
            "Command3"};
}

} // namespace

Form10::Form10(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 1320));
    Text18 = InputFrame->findChild<InputField*>("Text18");
    Text19 = InputFrame->findChild<InputField*>("Text19");
    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
}

void Form10::activated() {
    {
        common::LeaveGuard::Suspend noCheck;
        Text18->setFocus(Qt::OtherFocusReason);
    }
    setStatusText(kFlowRateHint);
}

} // namespace brumel
