#include "brumel/problems/form2_counter_acceptance.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/label_rows.h"
#include "brumel/problems/problem2_parts.h"
#include "brumel/shell/frmmain_main_window.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/window_kit.h"

#include <QGroupBox>
#include <optional>

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {
        "Form2",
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

constexpr int kFrameRowTop = 22;
constexpr int kRowHeight = 22;
constexpr int kRowPitch = 26;
constexpr LabelRows kRows{kRowHeight, kRowPitch};

const AcceptanceLabels kLabels = {
    {"l5", "####0.00"},  {"l25", "##0.00"},
    {"l26", "##0.00"},   {"l27", "##0.00"},
    {"l17", "###0.00"},  {"l18", "###0.00"},
    {"l19", "####0.00"}, {"l20", "##0.0"},
    {"l21", "0.00000"},  {"l6", "##0.00"},
    {"l7", "##0.00"},    {"l8", "##00.00"},
    {"l9", "##0.0"},     {"l10", "0.00000"},
    {"l3", "###0.00"},   {"l4", "###0.00"},
    {"l1", "###0.0"},    {"l2", "###0.00"},
    {"l22", "0.000"},    {"l23", "#0.0"},
    {"l24", "#0.0"},     nullptr,
};

} // namespace

Form2::Form2(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    QWidget* c = client();
    common::makeCaption(c, "COOLING TOWER SPECIFICATION", QRect(16, 58, 360, 18), Qt::AlignCenter);
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 3000));
    InputFrame->setGeometry(16, 78, 360, 200);
    Text13 = InputFrame->findChild<InputField*>("Text13");
    Text15 = InputFrame->findChild<InputField*>("Text15");
    Text11 = InputFrame->findChild<InputField*>("Text11");
    Text12 = InputFrame->findChild<InputField*>("Text12");
    Text14 = InputFrame->findChild<InputField*>("Text14");
    Text16 = InputFrame->findChild<InputField*>("Text16");

    common::makeCaption(c, "DESIGN DATA USE FOR CALCULATION", QRect(16, 286, 360, 18), Qt::AlignCenter);
    kRows.add(makeFrame(c, "To be Calculated", QRect(16, 306, 360, 54)),
              {{"l5", "Design heat capacity, Qd [kW]"}}, 8, 240, 96, kFrameRowTop, results_);
    kRows.add(makeFrame(c, "Design Air and Water Inlet Data", QRect(16, 366, 360, 106)),
              {{"l25", "Ambient dry bulb temperature IN, [oC]"},
               {"l26", "Ambient wet bulb temp. IN, [oC]"},
               {"l27", "Water temperature IN, [oC]"}},
              8, 240, 96, kFrameRowTop, results_);

    QGroupBox* air = makeFrame(c, "AMBIENT AIR PARAMETERS", QRect(392, 58, 532, 178));
    common::makeCaption(air, "Inlet Air (2)", QRect(8, 20, 252, 18), Qt::AlignCenter);
    common::makeCaption(air, "Outlet Air (2)", QRect(272, 20, 252, 18), Qt::AlignCenter);
    kRows.add(air,
              {{"l17", "tdb,in  [oC]"},
               {"l18", "twb,in  [oC]"},
               {"l19", "h,in  [kJ/kg]"},
               {"l20", "RH,in  [%]"},
               {"l21", "x,in  [-]"}},
              8, 146, 100, 42, results_);
    kRows.add(air,
              {{"l6", "tdb,out  [oC]"},
               {"l7", "twb,out  [oC]"},
               {"l8", "h,out  [kJ/kg]"},
               {"l9", "RH,out  [%]"},
               {"l10", "x,out  [-]"}},
              272, 146, 100, 42, results_);

    auto* note = common::makeCaption(
        c, "Cooling Tower Heat Capacity for Design Wet Bulb Temperature and Design Water Temperature In",
        QRect(392, 240, 532, 34), Qt::AlignCenter);
    note->setWordWrap(true);
    kRows.add(makeFrame(c, "ACCEPTANCE TEST", QRect(392, 278, 532, 212)),
              {{"l3", "Water temperature OUT for NTU (2) = const., [oC]"},
               {"l4", " Heat capacity, Qa [kW]"},
               {"l1", "( Qa - Qd ) / Qd * 100,  [%]"},
               {"l2", "Number of transfer units - NTU (2), [kW/(kJ/kg)]"},
               {"l22", "Cooling degree [-]"},
               {"l23", "Range  [oC]"},
               {"l24", "Approach, [oC]"}},
              8, 380, 110, kFrameRowTop, results_);

    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
}

void Form2::activated() {
    focusField(Text13);
    setStatusText(kFlowRateHint);
}

void Form2::Command1_Click() {
    calculateAcceptanceTest(
        *this, {Text13, Text15, Text11, Text12, Text14, Text16, &form5(), &kLabels, CounterFlowProblem2});
}

} // namespace brumel
