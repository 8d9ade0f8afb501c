/*
 * Builds the counter-flow Problem 3 window and works out tower performance at new air and water
 * flow rates from Problem 1's results. copyProblem1Blocks copies the texts Form5 currently shows
 * into this window's labels. Command1_Click reads two input fields, then parses those copied
 * labels plus Form5's inlet enthalpy into one Problem3Inputs. It runs CounterFlowProblem3 on it
 * and hands the result to showNewFlowRates. The copy must happen before CALCULATE; if a copied
 * label does not hold a number, the click stops with the missing-data message.
 */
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

const NewFlowTexts<Form10> kTexts = {"New Flow Rate",
                                     {KEPT(Form10, Command1), KEPT(Form10, Command2), KEPT(Form10, Command3)},
                                     "Measured Values (Problem 1)",
                                     "Calculated  Values (Problem 1)",
                                     "Ambient Air Parameters",
                                     "Outlet (1)",
                                     "Outlet (3)"};

} // namespace

// Rows come from the shared new-flow layout, filled with this window's captions and field table;
// only Command1 is wired here.
Form10::Form10(QWidget* parent) : NewFlowWindow(problemLayout(), parent) {
    buildProblemControls(*this, newFlowRows<Form10>(kTexts, kForm10Fields));
    keepButtons(Command1, Command3);
    connect(Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
}

void Form10::activated() {
    {
        // The Suspend object lives only inside the braces, so the leave check is off just while
        // focus moves into Text18 and is back on before the status text is set.
        common::LeaveGuard::Suspend noCheck;
        Text18->setFocus(Qt::OtherFocusReason);
    }
    setStatusText(kFlowRateHint);
}

void Form10::copyProblem1Blocks() {
    const Form5& p1 = form5();
    // Each label on the left receives the Form5 text on the right exactly as displayed, without
    // reparsing. So Command1_Click later parses Form5's formatting. Note l29 to l33 take Form5's
    // outlet-air labels lbl13 to lbl17.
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
    Problem3Inputs in;
    if (!readFields(*this, kForm10Fields, in)) return refuseMissingData(*this);
    // Pairs each input member with the label holding its value. The inlet enthalpy is read
    // straight from Form5's lbl11 rather than from its copy in l11.
    const std::pair<double Problem3Inputs::*, const QLabel*> problem1[] = {
        {&Problem3Inputs::NTU1, l2},      {&Problem3Inputs::L1_kg_s, l1},
        {&Problem3Inputs::G1_kg_s, l8},   {&Problem3Inputs::twIn1_degC, l3},
        {&Problem3Inputs::p_bar, l5},     {&Problem3Inputs::tdb1_degC, l6},
        {&Problem3Inputs::twb1_degC, l9}, {&Problem3Inputs::hIn1_kJ_kg, form5().lbl11},
    };
    // The first label that does not parse ends the click with the missing-data message; nothing is
    // calculated or shown.
    for (const auto& [member, label] : problem1) {
        const std::optional<double> n = common::toNumber(label->text());
        if (!n) return refuseMissingData(*this);
        in.*member = *n;
    }
    const Problem3Result r = CounterFlowProblem3(in);
    // A refused outcome shows the no-solution message and leaves every result label unchanged.
    if (r.outcome.refused()) return refuseNoSolution(*this);
    // The new flows are rewritten as the calculation used them; no completion text here.
    showNewFlowRates(*this, kForm10Results, in, r, pressureText, nullptr);
}

} // namespace brumel
