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

std::vector<Row> controls() {
    using W = Form2;
    return acceptanceRows<W>({
        "Form2",
        {&W::Text13, &W::Text15, &W::Text11, &W::Text12, &W::Text14, &W::Text16},
        {&W::l5, "l5"},
        {{{&W::l25, "l25"}, {&W::l26, "l26"}, {&W::l27, "l27"}}},
        {{{&W::l17, "l17"}, {&W::l18, "l18"}, {&W::l19, "l19"}, {&W::l20, "l20"}, {&W::l21, "l21"}}},
        {{{&W::l6, "l6"}, {&W::l7, "l7"}, {&W::l8, "l8"}, {&W::l9, "l9"}, {&W::l10, "l10"}}},
        {{{&W::l3, "l3"},
          {&W::l4, "l4"},
          {&W::l1, "l1"},
          {&W::l2, "l2"},
          {&W::l22, "l22"},
          {&W::l23, "l23"},
          {&W::l24, "l24"}}},
        "AMBIENT AIR PARAMETERS",
        "tdb,in  [oC]",
        "RH,in  [%]",
        "ACCEPTANCE TEST",
        278,
        " Heat capacity, Qa [kW]",
        "Approach, [oC]",
        {{&W::Note,
          common::ControlKind::Caption,
          "",
          "Cooling Tower Heat Capacity for Design Wet Bulb Temperature and Design Water Temperature In",
          pxPlace(392, 240, 532, 34),
          nullptr,
          {},
          nullptr,
          false,
          nullptr,
          Qt::AlignCenter}},
    });
}

} // namespace

Form2::Form2(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    buildProblemControls(*this, controls());
    Note->setWordWrap(true);
    keepButtons(Command1, Command3);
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
