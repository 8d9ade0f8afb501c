#include "brumel/problems/form6_cross_acceptance.h"

#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/label_rows.h"
#include "brumel/problems/problem2_parts.h"
#include "common/ui/window_kit.h"

#include <QGroupBox>

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {
        "Form6",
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

constexpr int kFrameRowTop = 22;
constexpr int kRowHeight = 22;
constexpr int kRowPitch = 26;
constexpr LabelRows kRows{kRowHeight, kRowPitch};

// The carriers of Problem 1's L1, G1 and p, outside the visible area.
constexpr const char* kProblem1Carriers[] = {"l1", "l8", "l5"};

const AcceptanceLabels kLabels = {
    {"l20", nullptr},   {"l6", "##0.00"},   {"l9", "##0.00"},  {"l3", "##0.00"},   {"l50", "##0.00"},
    {"l51", "##0.00"},  {"l25", "###0.00"}, {"l26", "##0.0"},  {"l27", "0.00000"}, {"l7", "##0.00"},
    {"l21", "##0.00"},  {"l22", "###0.00"}, {"l23", "##0.0"},  {"l24", "0.00000"}, {"l4", "##0.00"},
    {"l10", "###0.00"}, {"l28", "##0.0"},   {"l2", "###0.00"}, {"l11", "0.000"},   {"l12", "#0.0"},
    {"l13", "#0.0"},    kProblem1Carriers,
};

} // namespace

Form6::Form6(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    QWidget* c = client();
    common::makeCaption(c, "COOLING TOWER SPECIFICATION", QRect(16, 58, 360, 18), Qt::AlignCenter);
    InputFrame = buildInputFrame(*this, QRect(240, 1200, 5400, 3000));
    InputFrame->setGeometry(16, 78, 360, 200);
    Text16 = InputFrame->findChild<InputField*>("Text16");
    Text17 = InputFrame->findChild<InputField*>("Text17");
    Text14 = InputFrame->findChild<InputField*>("Text14");
    Text15 = InputFrame->findChild<InputField*>("Text15");
    Text18 = InputFrame->findChild<InputField*>("Text18");
    Text19 = InputFrame->findChild<InputField*>("Text19");

    common::makeCaption(c, "DESIGN DATA USE FOR CALCULATION", QRect(16, 286, 360, 18), Qt::AlignCenter);
    kRows.add(makeFrame(c, "To be Calculated", QRect(16, 306, 360, 54)),
              {{"l20", "Design heat capacity, Qd [kW]"}}, 8, 240, 96, kFrameRowTop, labels_);
    kRows.add(makeFrame(c, "Design Air and Water Inlet Data", QRect(16, 366, 360, 106)),
              {{"l6", "Ambient dry bulb temperature IN, [oC]"},
               {"l9", "Ambient wet bulb temp. IN, [oC]"},
               {"l3", "Water temperature IN, [oC]"}},
              8, 240, 96, kFrameRowTop, labels_);

    QGroupBox* air = makeFrame(c, "Air Parameters", QRect(392, 58, 532, 178));
    common::makeCaption(air, "Inlet Air (2)", QRect(8, 20, 252, 18), Qt::AlignCenter);
    common::makeCaption(air, "Outlet Air (2)", QRect(272, 20, 252, 18), Qt::AlignCenter);
    kRows.add(air,
              {{"l50", " tdb,in  [oC]"},
               {"l51", "twb,in  [oC]"},
               {"l25", "h,in  [kJ/kg]"},
               {"l26", " RH,in  [%]"},
               {"l27", "x,in  [-]"}},
              8, 146, 100, 42, labels_);
    kRows.add(air,
              {{"l7", "tdb,out  [oC]"},
               {"l21", "twb,out  [oC]"},
               {"l22", "h,out  [kJ/kg]"},
               {"l23", "RH,out  [%]"},
               {"l24", "x,out  [-]"}},
              272, 146, 100, 42, labels_);

    kRows.add(makeFrame(c, "Acceptance Test", QRect(392, 248, 532, 212)),
              {{"l4", "Water temperature OUT for NTU (2) = const., [oC]"},
               {"l10", " Heat capacity, Qa [kW] "},
               {"l28", "( Qa - Qd ) / Qd * 100,  [%]"},
               {"l2", "Number of transfer units - NTU (2), [kW/(kJ/kg)]"},
               {"l11", "Cooling degree [-]"},
               {"l12", "Range  [oC]"},
               {"l13", "Approach  [oC]"}},
              8, 380, 110, kFrameRowTop, labels_);

    // Carriers of Problem 1's flows and pressure, outside the visible area.
    int carrierTop = 0;
    for (const char* name : kProblem1Carriers) {
        auto* carrier = new QLabel("Label5", c);
        carrier->setObjectName(name);
        carrier->setGeometry(common::twipsToPx(kChildWidthTwips) + 20, carrierTop, 80, 20);
        labels_[name] = carrier;
        carrierTop += 24;
    }

    Command1 = button("Command1");
    Command2 = button("Command2");
    Command3 = button("Command3");
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
}

void Form6::Command1_Click() {
    calculateAcceptanceTest(
        *this, {Text16, Text17, Text14, Text15, Text18, Text19, &form8(), &kLabels, CrossFlowProblem2});
}

} // namespace brumel
