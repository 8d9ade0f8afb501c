#include "brumel/problems/form2_counter_acceptance.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/problem2_parts.h"
#include "brumel/problems/problem_rows.h"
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
        "lblTower"};
}

using Row = ProblemRow<Form2>;
using common::ControlKind;
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

std::vector<Row> controls() {
    std::vector<Row> rows{
        {&Form2::Command1, ControlKind::Button, "Command1", "CALCULATE", problemButtonPlace(7800)},
        {&Form2::Command2, ControlKind::Button, "Command2", "BACK", problemButtonPlace(9800)},
        {&Form2::Command3, ControlKind::Button, "Command3", "GoTo Problem 3", problemButtonPlace(11800)},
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
    append(rows, inputRows<Form2>("Form2", &Form2::InputFrame, QRect(240, 1170, 5400, 3000),
                                  {&Form2::Text13, &Form2::Text15, &Form2::Text11, &Form2::Text12,
                                   &Form2::Text14, &Form2::Text16}));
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
                     {&Form2::CalculatedFrame, ControlKind::Frame, "", "To be Calculated",
                      pxPlace(16, 306, 360, 54)},
                 });
    append(rows, labelRows<Form2>(&Form2::CalculatedFrame,
                                  {{&Form2::l5, "l5", "Design heat capacity, Qd [kW]"}}, 8, 240, 96, 22));
    rows.push_back({&Form2::DesignFrame, ControlKind::Frame, "", "Design Air and Water Inlet Data",
                    pxPlace(16, 366, 360, 106)});
    append(rows, labelRows<Form2>(&Form2::DesignFrame,
                                  {{&Form2::l25, "l25", "Ambient dry bulb temperature IN, [oC]"},
                                   {&Form2::l26, "l26", "Ambient wet bulb temp. IN, [oC]"},
                                   {&Form2::l27, "l27", "Water temperature IN, [oC]"}},
                                  8, 240, 96, 22));
    append(rows, {
                     {&Form2::AirFrame, ControlKind::Frame, "", "AMBIENT AIR PARAMETERS",
                      pxPlace(392, 58, 532, 178)},
                     {{},
                      ControlKind::Caption,
                      "",
                      "Inlet Air (2)",
                      pxPlace(8, 20, 252, 18),
                      &Form2::AirFrame,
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
                      &Form2::AirFrame,
                      {},
                      nullptr,
                      false,
                      nullptr,
                      kCentred},
                 });
    append(rows, labelRows<Form2>(&Form2::AirFrame,
                                  {{&Form2::l17, "l17", "tdb,in  [oC]"},
                                   {&Form2::l18, "l18", "twb,in  [oC]"},
                                   {&Form2::l19, "l19", "h,in  [kJ/kg]"},
                                   {&Form2::l20, "l20", "RH,in  [%]"},
                                   {&Form2::l21, "l21", "x,in  [-]"}},
                                  8, 146, 100, 42));
    append(rows, labelRows<Form2>(&Form2::AirFrame,
                                  {{&Form2::l6, "l6", "tdb,out  [oC]"},
                                   {&Form2::l7, "l7", "twb,out  [oC]"},
                                   {&Form2::l8, "l8", "h,out  [kJ/kg]"},
                                   {&Form2::l9, "l9", "RH,out  [%]"},
                                   {&Form2::l10, "l10", "x,out  [-]"}},
                                  272, 146, 100, 42));
    append(
        rows,
        {
            {&Form2::Note,
             ControlKind::Caption,
             "",
             "Cooling Tower Heat Capacity for Design Wet Bulb Temperature and Design Water Temperature In",
             pxPlace(392, 240, 532, 34),
             nullptr,
             {},
             nullptr,
             false,
             nullptr,
             kCentred},
            {&Form2::AcceptanceFrame, ControlKind::Frame, "", "ACCEPTANCE TEST", pxPlace(392, 278, 532, 212)},
        });
    append(rows, labelRows<Form2>(&Form2::AcceptanceFrame,
                                  {{&Form2::l3, "l3", "Water temperature OUT for NTU (2) = const., [oC]"},
                                   {&Form2::l4, "l4", " Heat capacity, Qa [kW]"},
                                   {&Form2::l1, "l1", "( Qa - Qd ) / Qd * 100,  [%]"},
                                   {&Form2::l2, "l2", "Number of transfer units - NTU (2), [kW/(kJ/kg)]"},
                                   {&Form2::l22, "l22", "Cooling degree [-]"},
                                   {&Form2::l23, "l23", "Range  [oC]"},
                                   {&Form2::l24, "l24", "Approach, [oC]"}},
                                  8, 380, 110, 22));
    return rows;
}

} // namespace

Form2::Form2(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    const std::vector<Row> rows = controls();
    buildProblemControls(*this, rows);
    results_ = labelsByName(*this, rows);
    Note->setWordWrap(true);
    keepButtons({Command1, Command2, Command3}, Command3);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
}

void Form2::activated() {
    focusField(Text13);
    setStatusText(kFlowRateHint);
}

void Form2::Command1_Click() {
    const Form5& problem1 = form5();
    calculateAcceptanceTest(*this, {Text13,
                                    Text15,
                                    Text11,
                                    Text12,
                                    Text14,
                                    Text16,
                                    {problem1.lbl2, problem1.Text1, problem1.Text8, problem1.Text5},
                                    {{l5, "####0.00"},  {l25, "##0.00"},
                                     {l26, "##0.00"},   {l27, "##0.00"},
                                     {l17, "###0.00"},  {l18, "###0.00"},
                                     {l19, "####0.00"}, {l20, "##0.0"},
                                     {l21, "0.00000"},  {l6, "##0.00"},
                                     {l7, "##0.00"},    {l8, "##00.00"},
                                     {l9, "##0.0"},     {l10, "0.00000"},
                                     {l3, "###0.00"},   {l4, "###0.00"},
                                     {l1, "###0.0"},    {l2, "###0.00"},
                                     {l22, "0.000"},    {l23, "#0.0"},
                                     {l24, "#0.0"},     {}},
                                    CounterFlowProblem2});
}

} // namespace brumel
