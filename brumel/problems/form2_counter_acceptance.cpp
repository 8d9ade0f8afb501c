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
        .window = "Form2",
        .fields = {{{&W::Text13, "Text13"},
                    {&W::Text15, "Text15"},
                    {&W::Text11, "Text11"},
                    {&W::Text12, "Text12"},
                    {&W::Text14, "Text14"},
                    {&W::Text16, "Text16"}}},
        .Qd = {&W::l5, "l5"},
        .design = {{{&W::l25, "l25"}, {&W::l26, "l26"}, {&W::l27, "l27"}}},
        .inlet = {{{&W::l17, "l17"}, {&W::l18, "l18"}, {&W::l19, "l19"}, {&W::l20, "l20"}, {&W::l21, "l21"}}},
        .outlet = {{{&W::l6, "l6"}, {&W::l7, "l7"}, {&W::l8, "l8"}, {&W::l9, "l9"}, {&W::l10, "l10"}}},
        .acceptance = {{{&W::l3, "l3"},
                        {&W::l4, "l4"},
                        {&W::l1, "l1"},
                        {&W::l2, "l2"},
                        {&W::l22, "l22"},
                        {&W::l23, "l23"},
                        {&W::l24, "l24"}}},
        .airTitle = "AMBIENT AIR PARAMETERS",
        .inletTdbCaption = "tdb,in  [oC]",
        .inletRHCaption = "RH,in  [%]",
        .acceptanceTitle = "ACCEPTANCE TEST",
        .acceptanceTopPx = 278,
        .QaCaption = " Heat capacity, Qa [kW]",
        .approachCaption = "Approach, [oC]",
        .beforeAcceptance = {common::aligned(
            Row{&W::Note, common::ControlKind::Caption, "",
                "Cooling Tower Heat Capacity for Design Wet Bulb Temperature and Design Water Temperature In",
                pxPlace(392, 240, 532, 34)},
            Qt::AlignCenter)},
    });
}

} // namespace

Form2::Form2(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    table_ = controls();
    buildProblemControls(*this, controlTable());
    Note->setWordWrap(true);
    keepButtons(Command1, Command3);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
}

void Form2::activated() {
    focusField(Text13);
    setStatusText(kFlowRateHint);
}

void Form2::Command1_Click() {
    const AcceptanceFields fields{
        .Ld = Text13, .Gd = Text15, .twIn = Text11, .twOut = Text12, .twb = Text14, .tdb = Text16};
    if (!namePlateAccepted(*this, fields)) return;
    const Problem1Shown problem1 = problem1Shown(form5());
    const std::optional<Problem2Inputs> in = acceptanceInputs(fields, problem1);
    if (!in) return refuseMissingData(*this);
    if (!showAcceptanceTest(*this, fields, kForm2Results, problem1, *in, CounterFlowProblem2(*in)))
        refuseNoSolution(*this);
}

} // namespace brumel
