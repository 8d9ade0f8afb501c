#include "form6_condenser.h"

#include "common/ui/locale_numbers.h"
#include "common/ui/modal.h"
#include "common/ui/shown_results.h"
#include "orvane/navigation.h"
#include "orvane/orvane_app.h"
#include "orvane/solver/engine/phase_change_problems.h"

namespace orvane {

namespace {

using namespace orvane;
using namespace orvane::solver;

// Tc,out's own check: not below Tc,in while Tc,in is shown (a blank one counts as 0); otherwise
// (problem 4) not above a Tcon that is shown and numeric. Which partner counts depends on the boxes
// the problem shows.
std::optional<std::string_view> tcOutOrder(PhaseChangeWindow& w, double tcOut) {
    if (common::isShown(w.Text5))
        return CondenserTcOutOrderMessage(tcOut, common::toNumberOr0(w.Text5->text()), std::nullopt);
    const std::optional<double> tcon =
        common::isShown(w.Text3) ? common::toNumber(w.Text3->text()) : std::nullopt;
    return CondenserTcOutOrderMessage(tcOut, std::nullopt, tcon);
}

common::Outcome<> calculate(PhaseChangeWindow& w, int problem) {
    const CondenserResult result =
        SolveCondenser(static_cast<CondenserProblem>(problem), w.givens(kCondenserSought));
    if (result.outcome.solved()) common::showResults(w.controls(), kCondenserResults, *result.point);
    return result.outcome;
}

// A box of the condenser's quantity, with its problem and test value from the engine's tables.
constexpr PhaseChangeBoxWriter<CondenserInputs> box{kCondenserSought, kCondenserTestData};

// Column by column, as they stand: Tcon and UA, then Wc, Tc,in and Tc,out; InputsComplete visits
// them from Tc,out back to Tcon.
constexpr std::array<PhaseChangeBox, 5> kBoxes{{
    box(KEPT(PhaseChangeWindow, Text3), "Tcon  [oC] =", {0, 0}, KEPT(PhaseChangeWindow, Label8),
        &CondenserInputs::tcon, 5),
    box(KEPT(PhaseChangeWindow, Text7), "UA  [kW/K] =", {0, 2}, KEPT(PhaseChangeWindow, Label9),
        &CondenserInputs::ua, 4),
    box(KEPT(PhaseChangeWindow, Text2), "Wc [kW/K] =", {1, 0}, KEPT(PhaseChangeWindow, Label10),
        &CondenserInputs::wc, 3),
    box(KEPT(PhaseChangeWindow, Text5), "Tc,in  [oC] =", {1, 1}, KEPT(PhaseChangeWindow, Label11),
        &CondenserInputs::tcIn, 2),
    box(KEPT(PhaseChangeWindow, Text6), "Tc,out  [oC] =", {1, 2}, KEPT(PhaseChangeWindow, Label12),
        &CondenserInputs::tcOut, 1, {common::numbersOnly(), tcOutOrder}),
}};
static_assert(eachQuantityAndVisitOnce(kBoxes));

const PhaseChangeWindowTable& table() {
    static const PhaseChangeWindowTable t{
        .windowCaption = "Condenser",
        .inputHeadings = {"CONDENSING FLUID", "COLD FLUID"},
        .hints = {"(Tc,out<Tcon)", "(Tc,out>Tc,in)"},
        .outputHeadings = {"CONDENSING FLUID", "COLD FLUID"},
        .boxes = kBoxes,
        .results = {{
            {KEPT(PhaseChangeWindow, Label13), "Tcon  [oC] =", {0, 0}},
            {KEPT(PhaseChangeWindow, Label14), "UA  [kW/K] =", {0, 1}},
            {KEPT(PhaseChangeWindow, Label15), "Q  [kW] =", {0, 2}},
            {KEPT(PhaseChangeWindow, Label16), "NTU =", {0, 3}},
            {KEPT(PhaseChangeWindow, Label17), "Omega  =", {0, 4}},
            {KEPT(PhaseChangeWindow, Label18), "Effectiveness =", {0, 5}},
            {KEPT(PhaseChangeWindow, Label19), "LMTD = dTfluids [oC] =", {0, 6}},
            {KEPT(PhaseChangeWindow, Label20), "Wc [kW/K] =", {1, 0}},
            {KEPT(PhaseChangeWindow, Label21), "Tc,in  [oC] =", {1, 1}},
            {KEPT(PhaseChangeWindow, Label22), "Tc,out  [oC] =", {1, 2}},
            {KEPT(PhaseChangeWindow, Label23), "Tc,ave  [oC] =", {1, 3}},
        }},
        .testDataEmptiesResults = true,
        .clearEmptiesResults = false,
        .centredOnScreen = true,
        .calculate = calculate,
    };
    return t;
}

} // namespace

Form6::Form6(QWidget* parent) : PhaseChangeWindow(table(), parent) {
    setObjectName("Form6");
    buildTwinControls(*this, KEPT(Form6, Label1), KEPT(Form6, Label5), KEPT(Form6, Command3));
    connect(Command3, &QPushButton::clicked, this, &Form6::Command3_Click);
}

void Form6::Command3_Click() {
    Command1_Click(); // "Next" goes on whatever the outcome
    openCondenserFlowRates(*this);
}

} // namespace orvane
