/*
 * Builds the cross-flow Problem 2 window, an acceptance test against name-plate data, and its
 * CALCULATE handler. The constructor lays out the shared acceptance rows plus three carrier labels
 * placed outside the visible area. A click checks the name-plate fields, then reads the NTU, L, G
 * and p texts that the cross-flow Problem 1 window shows at that moment. It merges them with this
 * window's fields and runs CrossFlowProblem2. The carriers then keep Problem 1's L1, G1 and p
 * texts, and the result or a refusal box is shown.
 */
#include "brumel/problems/form6_cross_acceptance.h"

#include "brumel/brumel_app.h"
#include "brumel/navigation.h"
#include "brumel/problems/field_tables.h"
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
constexpr int kCarrierLeftTwips = kChildWidthTwips + 300;

// A left-aligned 1200 x 300 twips label at height `top`, starting 300 twips past the child width
// so it stays out of view; the three carriers sit at 0, 360 and 720.
Row carrier(const Kept<Form6, QLabel>& label, int top) {
    return common::aligned(
        Row{label.member, ControlKind::Label, label.name, "Label5", {kCarrierLeftTwips, top, 1200, 300}},
        Qt::AlignLeft | Qt::AlignVCenter);
}

std::vector<Row> windowRows() {
    using W = Form6;
    // Hands the shared acceptance builder this window's label groups; nothing goes before the
    // acceptance frame.
    std::vector<Row> rows = acceptanceRows<W>({
        .fields = kForm6Fields,
        .Qd = KEPT(W, l20),
        .design = {{KEPT(W, l6), KEPT(W, l9), KEPT(W, l3)}},
        .inlet = {{KEPT(W, l50), KEPT(W, l51), KEPT(W, l25), KEPT(W, l26), KEPT(W, l27)}},
        .outlet = {{KEPT(W, l7), KEPT(W, l21), KEPT(W, l22), KEPT(W, l23), KEPT(W, l24)}},
        .acceptance = {{KEPT(W, l4), KEPT(W, l10), KEPT(W, l28), KEPT(W, l2), KEPT(W, l11), KEPT(W, l12),
                        KEPT(W, l13)}},
        .airTitle = "Air Parameters",
        .inletTdbCaption = " tdb,in  [oC]",
        .inletRHCaption = " RH,in  [%]",
        .acceptanceTitle = "Acceptance Test",
        .acceptanceTop = 3720,
        .QaCaption = " Heat capacity, Qa [kW] ",
        .approachCaption = "Approach  [oC]",
        .beforeAcceptance = {},
    });
    // The carriers come after the shared rows, and `showAcceptanceTest` writes into them through
    // the `l1`, `l8` and `l5` members.
    append(rows, {carrier(KEPT(W, l1), 0), carrier(KEPT(W, l8), 360), carrier(KEPT(W, l5), 720)});
    return rows;
}

} // namespace

Form6::Form6(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    buildProblemControls(*this, windowRows());
    keepButtons(Command1, Command3);
    connect(Command1, &QPushButton::clicked, this, &Form6::Command1_Click);
}

// Steps run in a fixed order: name-plate check, Problem 1's shown values, this window's inputs,
// and only then the calculation.
void Form6::Command1_Click() {
    if (!namePlateAccepted(*this, fieldBoxes(*this, kForm6Fields))) return;
    // Problem 1 is read as its window shows it now, so a later change there only reaches this
    // window on the next click.
    const Problem1Shown problem1 = problem1Shown(form8(), kForm8Fields, kForm8Results);
    const std::optional<Problem2Inputs> in = acceptanceInputs(*this, kForm6Fields, problem1);
    if (!in) return refuseMissingData(*this);
    // A false result means the calculation was refused or not solved; both cases end in the
    // no-solution box.
    if (!showAcceptanceTest(*this, {.L = l1, .G = l8, .p = l5}, kForm6Results, problem1, *in,
                            CrossFlowProblem2(*in)))
        refuseNoSolution(*this);
}

} // namespace brumel
