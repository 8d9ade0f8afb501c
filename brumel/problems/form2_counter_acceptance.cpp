/*
 * Builds the counter-flow Problem 2 window, which compares the tower with its name-plate design
 * data. The layout comes from the shared acceptance rows, with this window's labels placed into
 * the design, inlet, outlet and acceptance groups. On CALCULATE it first checks the name-plate
 * fields. It then reads Problem 1's results as Form5 shows them and builds Problem2Inputs from
 * both. It runs CounterFlowProblem2 and shows the result. Missing input gives the missing-data
 * message, and a failed display gives the no-solution message.
 */
#include "brumel/problems/form2_counter_acceptance.h"

#include "brumel/brumel_app.h"
#include "brumel/problems/field_tables.h"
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

std::vector<Row> windowRows() {
    using W = Form2;
    // The acceptance group lists its labels in display order, which is not numeric order: l3 (t2)
    // and l4 (Qa) come before l1 and l2.
    return acceptanceRows<W>({
        .fields = kForm2Fields,
        .Qd = KEPT(W, l5),
        .design = {{KEPT(W, l25), KEPT(W, l26), KEPT(W, l27)}},
        .inlet = {{KEPT(W, l17), KEPT(W, l18), KEPT(W, l19), KEPT(W, l20), KEPT(W, l21)}},
        .outlet = {{KEPT(W, l6), KEPT(W, l7), KEPT(W, l8), KEPT(W, l9), KEPT(W, l10)}},
        .acceptance = {{KEPT(W, l3), KEPT(W, l4), KEPT(W, l1), KEPT(W, l2), KEPT(W, l22), KEPT(W, l23),
                        KEPT(W, l24)}},
        .airTitle = "AMBIENT AIR PARAMETERS",
        .inletTdbCaption = "tdb,in  [oC]",
        .inletRHCaption = "RH,in  [%]",
        .acceptanceTitle = "ACCEPTANCE TEST",
        .acceptanceTop = 4170,
        .QaCaption = " Heat capacity, Qa [kW]",
        .approachCaption = "Approach, [oC]",
        .beforeAcceptance = {common::aligned(
            Row{&W::Note,
                common::ControlKind::Caption,
                "",
                "Cooling Tower Heat Capacity for Design Wet Bulb Temperature and Design Water Temperature In",
                {5880, 3600, 7980, 510}},
            Qt::AlignCenter)},
    });
}

} // namespace

Form2::Form2(QWidget* parent) : ProblemWindow(problemLayout(), parent) {
    buildProblemControls(*this, windowRows());
    // The note text is longer than its 7980-twip width, so it needs word wrap to be shown in full.
    Note->setWordWrap(true);
    keepButtons(Command1, Command3);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
}

void Form2::activated() {
    focusField(Text13);
    setStatusText(kFlowRateHint);
}

void Form2::Command1_Click() {
    // On failure the check has already given its own feedback, so the click only returns.
    if (!namePlateAccepted(*this, fieldBoxes(*this, kForm2Fields))) return;
    // Problem 1 values come from what Form5 currently displays, so Problem 1 must have been
    // calculated first.
    const Problem1Shown problem1 = problem1Shown(form5(), kForm5Fields, kForm5Results);
    const std::optional<Problem2Inputs> in = acceptanceInputs(*this, kForm2Fields, problem1);
    if (!in) return refuseMissingData(*this);
    // The calculation runs inline. Only a false return from the display step counts as no
    // solution.
    if (!showAcceptanceTest(*this, {}, kForm2Results, problem1, *in, CounterFlowProblem2(*in)))
        refuseNoSolution(*this);
}

} // namespace brumel
