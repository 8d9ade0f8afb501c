#include "form6_condenser.h"

#include "common/ui/locale_numbers.h"
#include "common/ui/modal.h"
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

CalculationOutcome calculate(int problem, const BoxReader& read) {
    CondenserInputs in;
    in.Tcon_degC = read("Text3");
    in.Wc_kW_K = read("Text2");
    in.TcIn_degC = read("Text5");
    in.TcOut_degC = read("Text6");
    in.UA_kW_K = read("Text7");
    const CondenserResult result = SolveCondenser(static_cast<CondenserProblem>(problem), in);
    CalculationOutcome outcome;
    if (!result.ok()) {
        outcome.failure = QString::fromStdString(result.message);
        return outcome;
    }
    for (const ResultLabelText& label : CondenserResultTexts(*result.point, common::localeSeparators()))
        outcome.labels.emplace_back(
            QString::fromUtf8(label.control.data(), static_cast<qsizetype>(label.control.size())),
            QString::fromStdString(label.text));
    return outcome;
}

// A result label with its caption; the caption and pattern live with the calculation.
ResultRow result(LabelMember label, const char* name, Place place) {
    for (const auto& row : kCondenserResultLabels)
        if (row.control == name) return {label, name, row.caption, place};
    return {label, name, {}, place};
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
        .results =
            {
                result(&PhaseChangeWindow::Label13, "Label13", {0, 0}), // Tcon
                result(&PhaseChangeWindow::Label14, "Label14", {0, 1}), // UA
                result(&PhaseChangeWindow::Label15, "Label15", {0, 2}), // Q
                result(&PhaseChangeWindow::Label16, "Label16", {0, 3}), // NTU
                result(&PhaseChangeWindow::Label17, "Label17", {0, 4}), // Omega
                result(&PhaseChangeWindow::Label18, "Label18", {0, 5}), // effectiveness
                result(&PhaseChangeWindow::Label19, "Label19", {0, 6}), // dTfluids
                result(&PhaseChangeWindow::Label20, "Label20", {1, 0}), // Wc
                result(&PhaseChangeWindow::Label21, "Label21", {1, 1}), // Tc,in
                result(&PhaseChangeWindow::Label22, "Label22", {1, 2}), // Tc,out
                result(&PhaseChangeWindow::Label23, "Label23", {1, 3}), // Tc,ave
            },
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
