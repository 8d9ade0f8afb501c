#include "brumel/problems/form6_cross_acceptance.h"

#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/form8_cross_performance.h"
#include "brumel/problems/problem2_parts.h"
#include "brumel/problems/problem_rows.h"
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
        "lblTower"};
}

using Row = ProblemRow<Form6>;
using common::ControlKind;
constexpr Qt::Alignment kCentred = Qt::AlignCenter;
// The carriers of Problem 1's L1, G1 and p stand right of the visible area.
constexpr int kCarrierLeftPx = common::twipsToPx(kChildWidthTwips) + 20;

std::vector<Row> controls() {
    std::vector<Row> rows{
        {&Form6::Command1, ControlKind::Button, "Command1", "CALCULATE", problemButtonPlace(7800)},
        {&Form6::Command2, ControlKind::Button, "Command2", "BACK", problemButtonPlace(9800)},
        {&Form6::Command3, ControlKind::Button, "Command3", "GoTo Problem 3", problemButtonPlace(11800)},
        {{},
         ControlKind::Caption,
         "",
         "COOLING TOWER SPECIFICATION",
         pxPlace(16, 58, 360, 18),
         nullptr,
         {},
         nullptr,
         false,
         nullptr,
         kCentred},
    };
    append(rows, inputRows<Form6>("Form6", &Form6::InputFrame, QRect(240, 1170, 5400, 3000),
                                  {&Form6::Text16, &Form6::Text17, &Form6::Text14, &Form6::Text15,
                                   &Form6::Text18, &Form6::Text19}));
    append(rows, {
                     {{},
                      ControlKind::Caption,
                      "",
                      "DESIGN DATA USE FOR CALCULATION",
                      pxPlace(16, 286, 360, 18),
                      nullptr,
                      {},
                      nullptr,
                      false,
                      nullptr,
                      kCentred},
                     {&Form6::CalculatedFrame, ControlKind::Frame, "", "To be Calculated",
                      pxPlace(16, 306, 360, 54)},
                 });
    append(rows, labelRows<Form6>(&Form6::CalculatedFrame,
                                  {{&Form6::l20, "l20", "Design heat capacity, Qd [kW]"}}, 8, 240, 96, 22));
    rows.push_back({&Form6::DesignFrame, ControlKind::Frame, "", "Design Air and Water Inlet Data",
                    pxPlace(16, 366, 360, 106)});
    append(rows, labelRows<Form6>(&Form6::DesignFrame,
                                  {{&Form6::l6, "l6", "Ambient dry bulb temperature IN, [oC]"},
                                   {&Form6::l9, "l9", "Ambient wet bulb temp. IN, [oC]"},
                                   {&Form6::l3, "l3", "Water temperature IN, [oC]"}},
                                  8, 240, 96, 22));
    append(rows, {
                     {&Form6::AirFrame, ControlKind::Frame, "", "Air Parameters", pxPlace(392, 58, 532, 178)},
                     {{},
                      ControlKind::Caption,
                      "",
                      "Inlet Air (2)",
                      pxPlace(8, 20, 252, 18),
                      &Form6::AirFrame,
                      {},
                      nullptr,
                      false,
                      nullptr,
                      kCentred},
                     {{},
                      ControlKind::Caption,
                      "",
                      "Outlet Air (2)",
                      pxPlace(272, 20, 252, 18),
                      &Form6::AirFrame,
                      {},
                      nullptr,
                      false,
                      nullptr,
                      kCentred},
                 });
    append(rows, labelRows<Form6>(&Form6::AirFrame,
                                  {{&Form6::l50, "l50", " tdb,in  [oC]"},
                                   {&Form6::l51, "l51", "twb,in  [oC]"},
                                   {&Form6::l25, "l25", "h,in  [kJ/kg]"},
                                   {&Form6::l26, "l26", " RH,in  [%]"},
                                   {&Form6::l27, "l27", "x,in  [-]"}},
                                  8, 146, 100, 42));
    append(rows, labelRows<Form6>(&Form6::AirFrame,
                                  {{&Form6::l7, "l7", "tdb,out  [oC]"},
                                   {&Form6::l21, "l21", "twb,out  [oC]"},
                                   {&Form6::l22, "l22", "h,out  [kJ/kg]"},
                                   {&Form6::l23, "l23", "RH,out  [%]"},
                                   {&Form6::l24, "l24", "x,out  [-]"}},
                                  272, 146, 100, 42));
    rows.push_back(
        {&Form6::AcceptanceFrame, ControlKind::Frame, "", "Acceptance Test", pxPlace(392, 248, 532, 212)});
    append(rows, labelRows<Form6>(&Form6::AcceptanceFrame,
                                  {{&Form6::l4, "l4", "Water temperature OUT for NTU (2) = const., [oC]"},
                                   {&Form6::l10, "l10", " Heat capacity, Qa [kW] "},
                                   {&Form6::l28, "l28", "( Qa - Qd ) / Qd * 100,  [%]"},
                                   {&Form6::l2, "l2", "Number of transfer units - NTU (2), [kW/(kJ/kg)]"},
                                   {&Form6::l11, "l11", "Cooling degree [-]"},
                                   {&Form6::l12, "l12", "Range  [oC]"},
                                   {&Form6::l13, "l13", "Approach  [oC]"}},
                                  8, 380, 110, 22));
    append(rows, {
                     {&Form6::l1,
                      ControlKind::Label,
                      "l1",
                      "Label5",
                      pxPlace(kCarrierLeftPx, 0, 80, 20),
                      nullptr,
                      {},
                      nullptr,
                      false,
                      nullptr,
                      Qt::AlignLeft | Qt::AlignVCenter},
                     {&Form6::l8,
                      ControlKind::Label,
                      "l8",
                      "Label5",
                      pxPlace(kCarrierLeftPx, 24, 80, 20),
                      nullptr,
                      {},
                      nullptr,
                      false,
                      nullptr,
                      Qt::AlignLeft | Qt::AlignVCenter},
                     {&Form6::l5,
                      ControlKind::Label,
                      "l5",
                      "Label5",
                      pxPlace(kCarrierLeftPx, 48, 80, 20),
                      nullptr,
                      {},
                      nullptr,
                      false,
                      nullptr,
                      Qt::AlignLeft | Qt::AlignVCenter},
                 });
    return rows;
}

} // namespace

Form6::Form6(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    const std::vector<Row> rows = controls();
    buildProblemControls(*this, rows);
    labels_ = labelsByName(*this, rows);
    keepButtons({Command1, Command2, Command3}, Command3);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
}

void Form6::Command1_Click() {
    const Form8& problem1 = form8();
    calculateAcceptanceTest(
        *this, {Text16,
                Text17,
                Text14,
                Text15,
                Text18,
                Text19,
                {problem1.lbl2, problem1.Text1, problem1.Text8, problem1.Text5},
                {{l20, nullptr},   {l6, "##0.00"},   {l9, "##0.00"},  {l3, "##0.00"},   {l50, "##0.00"},
                 {l51, "##0.00"},  {l25, "###0.00"}, {l26, "##0.0"},  {l27, "0.00000"}, {l7, "##0.00"},
                 {l21, "##0.00"},  {l22, "###0.00"}, {l23, "##0.0"},  {l24, "0.00000"}, {l4, "##0.00"},
                 {l10, "###0.00"}, {l28, "##0.0"},   {l2, "###0.00"}, {l11, "0.000"},   {l12, "#0.0"},
                 {l13, "#0.0"},    {l1, l8, l5}},
                CrossFlowProblem2});
}

} // namespace brumel
