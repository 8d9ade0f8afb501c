#include "brumel/problems/form10_counter_new_flows.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/field_tables.h"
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

const NewFlowTexts kTexts = {
    "Form10",
    {KEPT(NewFlowWindow, Command1), KEPT(NewFlowWindow, Command2), KEPT(NewFlowWindow, Command3)},
    "Measured Values (Problem 1)",
    "Calculated  Values (Problem 1)",
    "Ambient Air Parameters",
    "Outlet (1)",
    "Outlet (3)"};

} // namespace

Form10::Form10(QWidget* parent) : NewFlowWindow(problemLayout(), parent) {
    buildProblemControls(*this, newFlowRows<Form10>(kTexts, kForm10Fields));
    keepButtons(Command1, Command3);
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
    if (r.outcome.refused()) return refuseNoSolution(*this);
    // The new flows are rewritten as the calculation used them; no completion text here.
    showNewFlowRates(*this, kForm10Results, in, r, pressureText, nullptr);
}

} // namespace brumel
