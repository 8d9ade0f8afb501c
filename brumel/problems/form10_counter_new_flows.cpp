#include "brumel/problems/form10_counter_new_flows.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/form5_counter_performance.h"
#include "brumel/problems/problem3_parts.h"
#include "brumel/problems/problem_rows.h"
#include "common/ui/locale_numbers.h"
#include "common/ui/messages.h"
#include "common/ui/window_kit.h"

#include <QGroupBox>
#include <iterator>
#include <optional>

namespace brumel {

namespace {

ProblemWindowLayout problemLayout() {
    return {"Form10",
            TowerType::CounterFlow,
            3,
            "Problem 3: INFLUENCE OF MASS FLOW RATES OF AIR AND WATER VARIATION ON PERFORMANCE INDICATORS",
            "lblHeading",
            "lblTower"};
}

using Row = ProblemRow<Form10>;
using common::ControlKind;
constexpr int kRowTopPx = 22;
constexpr int kRowHeightPx = 20;
constexpr int kRowPitchPx = 23;

std::vector<Row> controls() {
    std::vector<Row> rows{
        {&Form10::Command1, ControlKind::Button, "Command1", "CALCULATE", problemButtonPlace(7800)},
        {&Form10::Command2, ControlKind::Button, "Command2", "BACK", problemButtonPlace(9800)},
        {&Form10::Command3, ControlKind::Button, "Command3", "GoTo Problem 4", problemButtonPlace(11800)},
        {&Form10::MeasuredFrame, ControlKind::Frame, "", "Measured Values (Problem 1)",
         pxPlace(16, 58, 440, 186)},
    };
    append(rows, labelRows<Form10>(&Form10::MeasuredFrame,
                                   {{&Form10::l1, "l1", "Water mass flow rate (1), [kg/s]"},
                                    {&Form10::l3, "l3", "Water temperature IN (1), [oC]"},
                                    {&Form10::l4, "l4", "Water temperature OUT (1), [oC]"},
                                    {&Form10::l8, "l8", "Air mass flow rate (1), [kg/s]"},
                                    {&Form10::l5, "l5", "Ambient air pressure (1), [bar]"},
                                    {&Form10::l6, "l6", "Ambient dry bulb temperature IN (1), [oC]"},
                                    {&Form10::l7, "l7", "Ambient air relative humidity IN (1), [%]"}},
                                   8, 310, 100, kRowTopPx, kRowHeightPx, kRowPitchPx));
    rows.push_back({&Form10::CalculatedFrame, ControlKind::Frame, "", "Calculated  Values (Problem 1)",
                    pxPlace(16, 250, 440, 140)});
    append(rows, labelRows<Form10>(&Form10::CalculatedFrame,
                                   {{&Form10::l2, "l2", "Number of transfer units (1), [kW/(kJ/kg)]"},
                                    {&Form10::l10, "l10", "Heat capacity (1), [kW]"},
                                    {&Form10::l11, "l11", "Enthalpy of air IN (1), [kJ/kg]"},
                                    {&Form10::l12, "l12", "Absolut humidity IN (1),  [-]"},
                                    {&Form10::l9, "l9", "Wet bulb temperature IN (1), [oC]"}},
                                   8, 310, 100, kRowTopPx, kRowHeightPx, kRowPitchPx));
    append(rows, {
                     {&Form10::AirFrame, ControlKind::Frame, "", "Ambient Air Parameters",
                      pxPlace(16, 396, 440, 160)},
                     {{},
                      ControlKind::Caption,
                      "",
                      "Outlet (1)",
                      pxPlace(196, 18, 100, 18),
                      &Form10::AirFrame,
                      nullptr,
                      nullptr,
                      false,
                      nullptr,
                      Qt::AlignCenter},
                     {{},
                      ControlKind::Caption,
                      "",
                      "Outlet (3)",
                      pxPlace(310, 18, 100, 18),
                      &Form10::AirFrame,
                      nullptr,
                      nullptr,
                      false,
                      nullptr,
                      Qt::AlignCenter},
                 });
    append(rows, labelRows<Form10>(&Form10::AirFrame,
                                   {{&Form10::l29, "l29", " tdb,out  [oC]"},
                                    {&Form10::l30, "l30", " twb,out  [oC]"},
                                    {&Form10::l31, "l31", "h,out  [kJ/kg]"},
                                    {&Form10::l32, "l32", " RH,out  [%]"},
                                    {&Form10::l33, "l33", "x,out  [-]"}},
                                   8, 184, 100, 40, kRowHeightPx, kRowPitchPx));
    append(rows, labelColumn<Form10>(&Form10::AirFrame,
                                     {{&Form10::l24, "l24", ""},
                                      {&Form10::l25, "l25", ""},
                                      {&Form10::l26, "l26", ""},
                                      {&Form10::l28, "l28", ""},
                                      {&Form10::l27, "l27", ""}},
                                     310, 100, 40, kRowHeightPx, kRowPitchPx));
    append(rows, inputRows<Form10>("Form10", &Form10::InputFrame, QRect(7080, 870, 5400, 1320),
                                   {&Form10::Text18, &Form10::Text19}));
    rows.push_back({&Form10::IndicatorFrame, ControlKind::Frame, "", "Performance Indicators",
                    pxPlace(472, 156, 452, 190)});
    append(rows, labelRows<Form10>(&Form10::IndicatorFrame,
                                   {{&Form10::l20, "l20", "Ratio  L(3) / G(3),  [-]"},
                                    {&Form10::l21, "l21", "Number of transfer units (3), [kW/(kJ/kg)]"},
                                    {&Form10::l22, "l22", "Heat capacity (3), [kW]"},
                                    {&Form10::l23, "l23", "Water temperature OUT, [oC]"},
                                    {&Form10::l13, "l13", "Cooling degree [-]"},
                                    {&Form10::l14, "l14", "Range  [oC]"},
                                    {&Form10::l15, "l15", "Approach [oC]"}},
                                   8, 320, 100, kRowTopPx, kRowHeightPx, kRowPitchPx));
    return rows;
}

const NewFlowLabels labelsOf(const Form10& w) {
    return {{w.l20, "#0.00"}, {w.l21, "###0.00"}, {w.l22, "###0.00"}, {w.l23, "##0.00"},  {w.l13, "0.000"},
            {w.l14, "#0.0"},  {w.l15, "#0.0"},    {w.l24, "##0.00"},  {w.l25, "##0.00"},  {w.l26, "##00.00"},
            {w.l28, "##0.0"}, {w.l27, "0.00000"}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}};
}

} // namespace

Form10::Form10(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    const std::vector<Row> rows = controls();
    buildProblemControls(*this, rows);
    labels_ = labelsByName(*this, rows);
    keepButtons({Command1, Command2, Command3}, Command3);
    connect(Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
}

void Form10::activated() {
    {
        common::LeaveGuard::Suspend noCheck;
        Text18->setFocus(Qt::OtherFocusReason);
    }
    setStatusText(kFlowRateHint);
}

void Form10::copyProblem1Blocks() {
    const Form5& p1 = form5();
    const std::pair<QLabel*, QString> copies[] = {
        {l1, p1.Text1->text()},  {l3, p1.Text3->text()},  {l4, p1.Text4->text()},  {l8, p1.Text8->text()},
        {l5, p1.Text5->text()},  {l6, p1.Text6->text()},  {l7, p1.Text7->text()},  {l2, p1.lbl2->text()},
        {l10, p1.lbl10->text()}, {l11, p1.lbl11->text()}, {l12, p1.lbl12->text()}, {l9, p1.lbl9->text()},
        {l29, p1.lbl13->text()}, {l30, p1.lbl14->text()}, {l31, p1.lbl15->text()}, {l32, p1.lbl16->text()},
        {l33, p1.lbl17->text()},
    };
    for (const auto& [label, text] : copies)
        label->setText(text);
}

void Form10::Command1_Click() {
    // Everything the calculation reads must hold a number: the two fields, the Problem 1 blocks
    // and Problem 1's own inlet enthalpy.
    const QString pressureText = l5->text();
    const QString texts[] = {Text18->text(), Text19->text(), l2->text(), l1->text(), l8->text(),
                             l3->text(),     l5->text(),     l6->text(), l9->text()};
    double v[std::size(texts)] = {};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const std::optional<double> n = common::toNumber(texts[i]);
        if (!n) return refuseMissingData(*this);
        v[i] = *n;
    }
    const std::optional<double> hIn1 = common::toNumber(form5().lbl11->text());
    if (!hIn1) return refuseMissingData(*this);
    Problem3Inputs in;
    in.L3_kg_s = v[0];
    in.G3_kg_s = v[1];
    in.NTU1 = v[2];
    in.L1_kg_s = v[3];
    in.G1_kg_s = v[4];
    in.twIn1_degC = v[5];
    in.p_bar = v[6];
    in.tdb1_degC = v[7];
    in.twb1_degC = v[8];
    in.hIn1_kJ_kg = *hIn1;
    const Problem3Result r = CounterFlowProblem3(in);
    if (r.status == ProblemStatus::Refused) return refuseNewFlowRates(*this);

    // The new flows are rewritten, air first; the calculation used them so.
    Text19->setText(common::fmt(in.G3_kg_s, "###0.00"));
    Text18->setText(common::fmt(in.L3_kg_s, "###0.00"));
    // No completion text here.
    showNewFlowRates(*this, labelsOf(*this), r, pressureText, nullptr);
}

} // namespace brumel
