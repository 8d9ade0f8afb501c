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

// Tc,out: not below Tc,in while Tc,in is shown (a blank one counts as 0); otherwise (problem 4)
// not above a Tcon that is shown and numeric.
std::optional<std::string_view> tcOutOrder(const PhaseChangeWindow& w, double TcOut_degC) {
    if (common::isShown(w.Text5))
        return CondenserTcOutOrderMessage(TcOut_degC, common::toNumberOr0(w.Text5->text()), std::nullopt);
    const std::optional<double> Tcon_degC =
        common::isShown(w.Text3) ? common::toNumber(w.Text3->text()) : std::nullopt;
    return CondenserTcOutOrderMessage(TcOut_degC, std::nullopt, Tcon_degC);
}

common::Outcome<> calculate(PhaseChangeWindow& w, int problem) {
    CondenserInputs in;
    in.Tcon_degC = w.given(&PhaseChangeWindow::Text3);
    in.Wc_kW_K = w.given(&PhaseChangeWindow::Text2);
    in.TcIn_degC = w.given(&PhaseChangeWindow::Text5);
    in.TcOut_degC = w.given(&PhaseChangeWindow::Text6);
    in.UA_kW_K = w.given(&PhaseChangeWindow::Text7);
    const CondenserResult result = SolveCondenser(static_cast<CondenserProblem>(problem), in);
    if (result.outcome.solved()) common::showResults(w.controls(), kCondenserResults, *result.point);
    return result.outcome;
}

const PhaseChangeWindowTable& table() {
    static const PhaseChangeWindowTable t{
        .windowCaption = "Condenser",
        .titleLabel = "Label1",
        .problemCaptionLabel = "Label5",
        .nextButton = "Command3",
        .inputHeadings = {"CONDENSING FLUID", "COLD FLUID"},
        .hints = {"(Tc,out<Tcon)", "(Tc,out>Tc,in)"},
        .outputHeadings = {"CONDENSING FLUID", "COLD FLUID"},
        // Column by column, as they stand: Tcon and UA, then Wc, Tc,in and Tc,out.
        .boxes = {{
            {&PhaseChangeWindow::Text3,
             "Text3",
             &PhaseChangeWindow::Label8,
             "Label8",
             "Tcon  [oC] =",
             {0, 0}},
            {&PhaseChangeWindow::Text7,
             "Text7",
             &PhaseChangeWindow::Label9,
             "Label9",
             "UA  [kW/K] =",
             {0, 2}},
            {&PhaseChangeWindow::Text2,
             "Text2",
             &PhaseChangeWindow::Label10,
             "Label10",
             "Wc [kW/K] =",
             {1, 0}},
            {&PhaseChangeWindow::Text5,
             "Text5",
             &PhaseChangeWindow::Label11,
             "Label11",
             "Tc,in  [oC] =",
             {1, 1}},
            {&PhaseChangeWindow::Text6,
             "Text6",
             &PhaseChangeWindow::Label12,
             "Label12",
             "Tc,out  [oC] =",
             {1, 2}},
        }},
        // Sought in problems 1 to 5: UA, Wc, Tcon, Tc,in, Tc,out.
        .soughtBox = {&PhaseChangeWindow::Text7, &PhaseChangeWindow::Text2, &PhaseChangeWindow::Text3,
                      &PhaseChangeWindow::Text5, &PhaseChangeWindow::Text6},
        .checks = {{{&PhaseChangeWindow::Text2},
                    {&PhaseChangeWindow::Text3},
                    {&PhaseChangeWindow::Text5},
                    {&PhaseChangeWindow::Text7},
                    {&PhaseChangeWindow::Text6, tcOutOrder}}},
        .completeness = {&PhaseChangeWindow::Text6, &PhaseChangeWindow::Text5, &PhaseChangeWindow::Text2,
                         &PhaseChangeWindow::Text7, &PhaseChangeWindow::Text3},
        .results = {{
            {&PhaseChangeWindow::Label13, "Label13", "Tcon  [oC] =", {0, 0}},
            {&PhaseChangeWindow::Label14, "Label14", "UA  [kW/K] =", {0, 1}},
            {&PhaseChangeWindow::Label15, "Label15", "Q  [kW] =", {0, 2}},
            {&PhaseChangeWindow::Label16, "Label16", "NTU =", {0, 3}},
            {&PhaseChangeWindow::Label17, "Label17", "Omega  =", {0, 4}},
            {&PhaseChangeWindow::Label18, "Label18", "Effectiveness =", {0, 5}},
            {&PhaseChangeWindow::Label19, "Label19", "LMTD = dTfluids [oC] =", {0, 6}},
            {&PhaseChangeWindow::Label20, "Label20", "Wc [kW/K] =", {1, 0}},
            {&PhaseChangeWindow::Label21, "Label21", "Tc,in  [oC] =", {1, 1}},
            {&PhaseChangeWindow::Label22, "Label22", "Tc,out  [oC] =", {1, 2}},
            {&PhaseChangeWindow::Label23, "Label23", "Tc,ave  [oC] =", {1, 3}},
        }},
        .testData = {{{&PhaseChangeWindow::Text2, 7.93},
                      {&PhaseChangeWindow::Text3, 45.0},
                      {&PhaseChangeWindow::Text5, 35.0},
                      {&PhaseChangeWindow::Text6, 40.0},
                      {&PhaseChangeWindow::Text7, 5.5}}},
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
    Label1 = titleLabel_;
    Label5 = problemCaptionLabel_;
    Command3 = nextButton_;
    connect(Command3, &QPushButton::clicked, this, &Form6::Command3_Click);
}

void Form6::Command3_Click() {
    Command1_Click(); // "Next" goes on whatever the outcome
    openCondenserFlowRates(*this);
}

} // namespace orvane
