#include "brumel/problems/form2_counter_acceptance.h"

#include "brumel/brumel_app.h"

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form2",
            TowerType::CounterFlow,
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

Form2::Form2(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 3000));
    Text13 = InputFrame->findChild<InputField*>("Text13");
    Text15 = InputFrame->findChild<InputField*>("Text15");
    Text11 = InputFrame->findChild<InputField*>("Text11");
    Text12 = InputFrame->findChild<InputField*>("Text12");
    Text14 = InputFrame->findChild<InputField*>("Text14");
    Text16 = InputFrame->findChild<InputField*>("Text16");
    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
}

void Form2::activated() {
    {
        common::LeaveGuard::Suspend noCheck;
        Text13->setFocus(Qt::OtherFocusReason);
    }
    setStatusText(kFlowRateHint);
}

} // namespace brumel
