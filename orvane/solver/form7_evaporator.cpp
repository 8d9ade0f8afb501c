#include "form7_evaporator.h"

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

// Teva: not above a Th,out that is shown and numeric.
std::optional<std::string_view> tevaOrder(const PhaseChangeWindow& w, double Teva_degC) {
    const std::optional<double> ThOut_degC =
        common::isShown(w.Text6) ? common::toNumber(w.Text6->text()) : std::nullopt;
    return EvaporatorTevaOrderMessage(Teva_degC, ThOut_degC);
}

// Th,out: not above Th,in while Th,in is shown (a blank one passes).
std::optional<std::string_view> thOutOrder(const PhaseChangeWindow& w, double ThOut_degC) {
    if (!common::isShown(w.Text5)) return std::nullopt;
    return EvaporatorThOutOrderMessage(ThOut_degC, common::toNumber(w.Text5->text()));
}

common::Outcome<> calculate(PhaseChangeWindow& w, int problem) {
    EvaporatorInputs in;
    in.Teva_degC = w.given(&PhaseChangeWindow::Text3);
    in.Wh_kW_K = w.given(&PhaseChangeWindow::Text2);
    in.ThIn_degC = w.given(&PhaseChangeWindow::Text5);
    in.ThOut_degC = w.given(&PhaseChangeWindow::Text6);
    in.UA_kW_K = w.given(&PhaseChangeWindow::Text7);
    const EvaporatorResult result = SolveEvaporator(static_cast<EvaporatorProblem>(problem), in);
    if (result.outcome.solved()) common::showResults(w.controls(), kEvaporatorResults, *result.point);
    return result.outcome;
}

const PhaseChangeWindowTable& table() {
    static const PhaseChangeWindowTable t{
        .windowCaption = "Evaporator",
        .titleLabel = "Label5",
        .problemCaptionLabel = "Label1",
        .nextButton = "Command2",
        .inputHeadings = {"HOT FLUID", "EVAPORATING  FLUID"},
        .hints = {"(Th,out < Th,in)", "(Th,out > Teva)"},
        .outputHeadings = {"HOT FLUID", "EVAPORATING  FLUID"},
        .boxes = {{
            {&PhaseChangeWindow::Text2, "Text2", &PhaseChangeWindow::Label8, "Label8", "Wh [kW/K] =", {0, 0}},
            {&PhaseChangeWindow::Text5,
             "Text5",
             &PhaseChangeWindow::Label9,
             "Label9",
             "Th,in  [oC] =",
             {0, 1}},
            {&PhaseChangeWindow::Text6,
             "Text6",
             &PhaseChangeWindow::Label10,
             "Label10",
             "Th,out  [oC] =",
             {0, 2}},
            {&PhaseChangeWindow::Text3,
             "Text3",
             &PhaseChangeWindow::Label12,
             "Label12",
             "Teva  [oC] =",
             {1, 0}},
            {&PhaseChangeWindow::Text7,
             "Text7",
             &PhaseChangeWindow::Label11,
             "Label11",
             "UA  [kW/K] =",
             {1, 2}},
        }},
        // Sought in problems 1 to 5: UA, Wh, Teva, Th,in, Th,out.
        .soughtBox = {&PhaseChangeWindow::Text7, &PhaseChangeWindow::Text2, &PhaseChangeWindow::Text3,
                      &PhaseChangeWindow::Text5, &PhaseChangeWindow::Text6},
        .checks = {{{&PhaseChangeWindow::Text2},
                    {&PhaseChangeWindow::Text5},
                    {&PhaseChangeWindow::Text7},
                    {&PhaseChangeWindow::Text3, tevaOrder},
                    {&PhaseChangeWindow::Text6, thOutOrder}}},
        .completeness = {&PhaseChangeWindow::Text3, &PhaseChangeWindow::Text7, &PhaseChangeWindow::Text6,
                         &PhaseChangeWindow::Text5, &PhaseChangeWindow::Text2},
        .results = {{
            {&PhaseChangeWindow::Label13, "Label13", "Wh [kW/K] =", {0, 0}},
            {&PhaseChangeWindow::Label14, "Label14", "Th,in  [oC] =", {0, 1}},
            {&PhaseChangeWindow::Label15, "Label15", "Th,out  [oC] =", {0, 2}},
            {&PhaseChangeWindow::Label16, "Label16", "Th,ave  [oC] =", {0, 3}},
            {&PhaseChangeWindow::Label23, "Label23", "Teva  [oC] =", {1, 0}},
            {&PhaseChangeWindow::Label17, "Label17", "UA  [kW/K] =", {1, 1}},
            {&PhaseChangeWindow::Label18, "Label18", "Q  [kW] =", {1, 2}},
            {&PhaseChangeWindow::Label19, "Label19", "NTU =", {1, 3}},
            {&PhaseChangeWindow::Label20, "Label20", "Omega  =", {1, 4}},
            {&PhaseChangeWindow::Label21, "Label21", "Effectiveness =", {1, 5}},
            {&PhaseChangeWindow::Label22, "Label22", "LMTD = dTfluids [K] =", {1, 6}},
        }},
        .testData = {{{&PhaseChangeWindow::Text2, 3.5},
                      {&PhaseChangeWindow::Text3, 3.0},
                      {&PhaseChangeWindow::Text5, 17.5},
                      {&PhaseChangeWindow::Text6, 7.0},
                      {&PhaseChangeWindow::Text7, 4.5}}},
        .testDataEmptiesResults = false,
        .clearEmptiesResults = true,
        .centredOnScreen = false,
        .calculate = calculate,
    };
    return t;
}

} // namespace

Form7::Form7(QWidget* parent) : PhaseChangeWindow(table(), parent) {
    setObjectName("Form7");
    Label5 = titleLabel_;
    Label1 = problemCaptionLabel_;
    Command2 = nextButton_;
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
}

void Form7::Command2_Click() {
    Command1_Click(); // "Next" goes on whatever the outcome
    openEvaporatorFlowRates(*this);
}

} // namespace orvane
