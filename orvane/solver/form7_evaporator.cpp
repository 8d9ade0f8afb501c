#include "form7_evaporator.h"

#include "common/ui/locale_numbers.h"
#include "common/ui/modal.h"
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

CalculationOutcome calculate(int problem, const BoxReader& read) {
    EvaporatorInputs in;
    in.Teva_degC = read("Text3");
    in.Wh_kW_K = read("Text2");
    in.ThIn_degC = read("Text5");
    in.ThOut_degC = read("Text6");
    in.UA_kW_K = read("Text7");
    const EvaporatorResult result = SolveEvaporator(static_cast<EvaporatorProblem>(problem), in);
    CalculationOutcome outcome;
    if (!result.ok()) {
        outcome.failure = QString::fromStdString(result.message);
        return outcome;
    }
    for (const ResultLabelText& label : EvaporatorResultTexts(*result.point, common::localeSeparators()))
        outcome.labels.emplace_back(
            QString::fromUtf8(label.control.data(), static_cast<qsizetype>(label.control.size())),
            QString::fromStdString(label.text));
    return outcome;
}

// A result label with its caption; the caption and pattern live with the calculation.
ResultRow result(std::string_view label, Place place) {
    for (const auto& row : kEvaporatorResultLabels)
        if (row.control == label) return {row.control, row.caption, place};
    return {label, {}, place};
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
            {"Text2", "Label8", "Wh [kW/K] =", {0, 0}},
            {"Text5", "Label9", "Th,in  [oC] =", {0, 1}},
            {"Text6", "Label10", "Th,out  [oC] =", {0, 2}},
            {"Text3", "Label12", "Teva  [oC] =", {1, 0}},
            {"Text7", "Label11", "UA  [kW/K] =", {1, 2}},
        }},
        // Sought in problems 1 to 5: UA, Wh, Teva, Th,in, Th,out.
        .soughtBox = {"Text7", "Text2", "Text3", "Text5", "Text6"},
        .checks = {{{"Text2"}, {"Text5"}, {"Text7"}, {"Text3", tevaOrder}, {"Text6", thOutOrder}}},
        .completeness = {"Text3", "Text7", "Text6", "Text5", "Text2"},
        .results =
            {
                result("Label13", {0, 0}), // Wh
                result("Label14", {0, 1}), // Th,in
                result("Label15", {0, 2}), // Th,out
                result("Label16", {0, 3}), // Th,ave
                result("Label23", {1, 0}), // Teva
                result("Label17", {1, 1}), // UA
                result("Label18", {1, 2}), // Q
                result("Label19", {1, 3}), // NTU
                result("Label20", {1, 4}), // Omega
                result("Label21", {1, 5}), // effectiveness
                result("Label22", {1, 6}), // dTfluids
            },
        .testData = {{{"Text2", 3.5}, {"Text3", 3.0}, {"Text5", 17.5}, {"Text6", 7.0}, {"Text7", 4.5}}},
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
    Label5 = control<QLabel>("Label5");
    Label1 = control<QLabel>("Label1");
    Command2 = control<QPushButton>("Command2");
    connect(Command2, &QPushButton::clicked, this, &Form7::Command2_Click);
}

void Form7::Command2_Click() {
    Command1_Click(); // "Next" goes on whatever the outcome
    openEvaporatorFlowRates(*this);
}

} // namespace orvane
