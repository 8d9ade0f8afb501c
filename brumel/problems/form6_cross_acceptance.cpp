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
    return common::aligned(
        Row{member, ControlKind::Label, name, "Label5", pxPlace(kCarrierLeftPx, topPx, 80, 20)},
        Qt::AlignLeft | Qt::AlignVCenter);
}

std::vector<Row> controls() {
    using W = Form6;
    std::vector<Row> rows = acceptanceRows<W>({
        .window = "Form6",
        .fields = {{{&W::Text16, "Text16"},
                    {&W::Text17, "Text17"},
                    {&W::Text14, "Text14"},
                    {&W::Text15, "Text15"},
                    {&W::Text18, "Text18"},
                    {&W::Text19, "Text19"}}},
        .Qd = {&W::l20, "l20"},
        .design = {{{&W::l6, "l6"}, {&W::l9, "l9"}, {&W::l3, "l3"}}},
        .inlet = {{{&W::l50, "l50"}, {&W::l51, "l51"}, {&W::l25, "l25"}, {&W::l26, "l26"}, {&W::l27, "l27"}}},
        .outlet = {{{&W::l7, "l7"}, {&W::l21, "l21"}, {&W::l22, "l22"}, {&W::l23, "l23"}, {&W::l24, "l24"}}},
        .acceptance = {{{&W::l4, "l4"},
                        {&W::l10, "l10"},
                        {&W::l28, "l28"},
                        {&W::l2, "l2"},
                        {&W::l11, "l11"},
                        {&W::l12, "l12"},
                        {&W::l13, "l13"}}},
        .airTitle = "Air Parameters",
        .inletTdbCaption = " tdb,in  [oC]",
        .inletRHCaption = " RH,in  [%]",
        .acceptanceTitle = "Acceptance Test",
        .acceptanceTopPx = 248,
        .QaCaption = " Heat capacity, Qa [kW] ",
        .approachCaption = "Approach  [oC]",
        .beforeAcceptance = {},
    });
    append(rows, {carrier(&W::l1, "l1", 0), carrier(&W::l8, "l8", 24), carrier(&W::l5, "l5", 48)});
    return rows;
}

} // namespace

Form6::Form6(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    table_ = controls();
    buildProblemControls(*this, controlTable());
    keepButtons(Command1, Command3);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
}

void Form6::Command1_Click() {
    const AcceptanceFields fields{.Ld = Text16,
                                  .Gd = Text17,
                                  .twIn = Text14,
                                  .twOut = Text15,
                                  .twb = Text18,
                                  .tdb = Text19,
                                  .problem1Carriers = {l1, l8, l5}};
    if (!namePlateAccepted(*this, fields)) return;
    const Problem1Shown problem1 = problem1Shown(form8());
    const std::optional<Problem2Inputs> in = acceptanceInputs(fields, problem1);
    if (!in) return refuseMissingData(*this);
    if (!showAcceptanceTest(*this, fields, kForm6Results, problem1, *in, CrossFlowProblem2(*in)))
        refuseNoSolution(*this);
}

} // namespace brumel
