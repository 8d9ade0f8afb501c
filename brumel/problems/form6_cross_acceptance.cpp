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

// The carriers of Problem 1's L1, G1 and p stand right of the visible area.
constexpr int kCarrierLeftPx = common::twipsToPx(kChildWidthTwips) + 20;

Row carrier(QLabel* Form6::*member, const char* name, int topPx) {
    return {member,
            ControlKind::Label,
            name,
            "Label5",
            pxPlace(kCarrierLeftPx, topPx, 80, 20),
            nullptr,
            {},
            nullptr,
            false,
            nullptr,
            Qt::AlignLeft | Qt::AlignVCenter};
}

std::vector<Row> controls() {
    using W = Form6;
    std::vector<Row> rows = acceptanceRows<W>({
        "Form6",
        {&W::Text16, &W::Text17, &W::Text14, &W::Text15, &W::Text18, &W::Text19},
        {&W::l20, "l20"},
        {{{&W::l6, "l6"}, {&W::l9, "l9"}, {&W::l3, "l3"}}},
        {{{&W::l50, "l50"}, {&W::l51, "l51"}, {&W::l25, "l25"}, {&W::l26, "l26"}, {&W::l27, "l27"}}},
        {{{&W::l7, "l7"}, {&W::l21, "l21"}, {&W::l22, "l22"}, {&W::l23, "l23"}, {&W::l24, "l24"}}},
        {{{&W::l4, "l4"},
          {&W::l10, "l10"},
          {&W::l28, "l28"},
          {&W::l2, "l2"},
          {&W::l11, "l11"},
          {&W::l12, "l12"},
          {&W::l13, "l13"}}},
        "Air Parameters",
        " tdb,in  [oC]",
        " RH,in  [%]",
        "Acceptance Test",
        248,
        " Heat capacity, Qa [kW] ",
        "Approach  [oC]",
        {},
    });
    append(rows, {carrier(&W::l1, "l1", 0), carrier(&W::l8, "l8", 24), carrier(&W::l5, "l5", 48)});
    return rows;
}

} // namespace

Form6::Form6(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    buildProblemControls(*this, controls());
    keepButtons(Command1, Command3);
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
