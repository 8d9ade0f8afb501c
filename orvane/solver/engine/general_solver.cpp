// General solver: givens per problem, dispatch to the problem steps, the common tail (mean
// temperatures, LMTD, dTfluids) and the display texts of the result labels.
#include "orvane/solver/engine/general_solver.h"

#include "orvane/solver/engine/general_problems.h"

#include <array>
#include <cmath>
#include <span>

namespace orvane {

namespace {

using detail::Givens;

bool isSought(int problem, GeneralQuantity q) {
    const auto& s = kSoughtQuantities[static_cast<std::size_t>(problem - kFirstGeneralProblem)];
    return s[0] == q || s[1] == q;
}

bool isTwoSolutionProblem(int problem) {
    return problem == 18 || problem == 20;
}

GeneralResult failure() {
    return {std::nullopt, common::Outcome<BoxToEmpty>::failure()};
}

// The scan of problems 18 and 20 found no solution at all: the box of the given capacity rate is
// emptied and focused. Refused givens and non-finite points leave the boxes alone.
GeneralResult noSolutionAtAll(int problem) {
    return {std::nullopt, common::Outcome<BoxToEmpty>::failure(common::kNoSolutionMessage,
                                                               {problem == 18 ? "Text1" : "Text2"})};
}

GeneralResult incomplete() {
    return {std::nullopt, common::Outcome<BoxToEmpty>::refusal(kIncompleteInputsMessage)};
}

// Mean temperatures, LMTD and dTfluids of a step's operating point; nothing where one is not finite.
bool completeTail(OperatingPoint& p) {
    p.tcAve = MeanTemperature(p.tcIn, p.tcOut);
    p.thAve = MeanTemperature(p.thIn, p.thOut);
    const auto lmtd = Lmtd(p.thIn, p.thOut, p.tcIn, p.tcOut);
    if (!lmtd || p.ua == 0.0) return false;
    p.lmtd = *lmtd;
    p.dTfluids = p.q / p.ua;
    return detail::AllFinite({p.wh, p.wc, p.thIn, p.thOut, p.tcIn, p.tcOut, p.ua, p.q, p.ntu, p.omega,
                              p.effectiveness, p.thAve, p.tcAve, p.dTfluids, p.lmtd});
}

// The second result column of problems 18 and 20.
constexpr std::array<std::string_view, 12> kSecondColumn = {"Label32", "Label33", "Label34", "Label35",
                                                            "Label36", "Label37", "Label38", "Label39",
                                                            "Label40", "Label41", "Label42", "Label43"};

// The two-column output of problems 18 and 20. The givens show in the first column whatever the
// search found; each solution shows in its own column, a missing one leaving its labels empty and
// hidden, as are the second-column labels the problem does not use.
void addTwoColumns(GeneralResultTexts& out, const TwoColumnResults& rows, const GeneralSolution& s,
                   const OperatingPoint& given, const common::NumberSeparators& seps) {
    const auto used = [&rows](std::string_view name) {
        for (const GeneralResultRow& r : rows.second)
            if (r.control == name) return true;
        return false;
    };
    for (std::string_view name : kSecondColumn)
        if (!used(name)) out.hidden.push_back(name);
    const auto add = [&](std::span<const GeneralResultRow> column, const std::optional<OperatingPoint>& p) {
        if (p) {
            const auto texts = common::formatResults(column, *p, seps);
            out.shown.insert(out.shown.end(), texts.begin(), texts.end());
        } else {
            for (const GeneralResultRow& r : column)
                out.hidden.push_back(r.control);
        }
    };
    add(rows.givens, given);
    add(rows.first, s.first);
    add(rows.second, s.second);
}

// The givens of a problem with the mean temperatures of the fluid whose temperatures are both given.
OperatingPoint givenPoint(const Givens& g) {
    OperatingPoint p = detail::GivenPoint(g);
    p.thAve = MeanTemperature(g.thIn, g.thOut);
    p.tcAve = MeanTemperature(g.tcIn, g.tcOut);
    return p;
}

Givens givensOf(const GeneralInputs& in) {
    Givens g;
    g.wh = in.wh.value_or(0.0);
    g.wc = in.wc.value_or(0.0);
    g.thIn = in.thIn.value_or(0.0);
    g.thOut = in.thOut.value_or(0.0);
    g.tcIn = in.tcIn.value_or(0.0);
    g.tcOut = in.tcOut.value_or(0.0);
    g.ua = in.ua.value_or(0.0);
    return g;
}

} // namespace

std::optional<int> GeneralProblemFromNumber(float number) {
    for (int p = kFirstGeneralProblem; p <= kLastGeneralProblem; ++p)
        if (number == static_cast<float>(p)) return p;
    return std::nullopt;
}

GeneralResult SolveGeneralProblem(FlowArrangement arrangement, int problem, const GeneralInputs& inputs) {
    if (problem < kFirstGeneralProblem || problem > kLastGeneralProblem) return failure();

    // Only the five givens are read; the sought ones stay absent.
    GeneralInputs givens;
    for (GeneralQuantity q : kGeneralQuantities) {
        if (isSought(problem, q)) continue;
        if (!(inputs.*q)) return incomplete();
        if (!std::isfinite(*(inputs.*q))) return failure();
        givens.*q = inputs.*q;
    }
    const Givens g = givensOf(givens);

    GeneralSolution s;
    s.arrangement = arrangement;
    s.problem = problem;
    s.givens = givens;

    if (isTwoSolutionProblem(problem)) {
        bool noSignChange = false;
        const auto r = detail::SolveTwoSolutionProblem(arrangement, problem, g, &noSignChange);
        if (!r) return noSignChange ? noSolutionAtAll(problem) : failure();
        s.first = r->first;
        s.second = r->second;
        s.diagnostics.k1 = r->k1;
        s.diagnostics.k2 = r->k2;
    } else {
        std::optional<detail::StepResult> step;
        if (problem <= 7)
            step = detail::SolveNtuSearchProblem(arrangement, problem, g);
        else if (problem <= 13)
            step = detail::SolveClosedFormProblem(arrangement, problem, g);
        else
            step = detail::SolveCapacityScanProblem(arrangement, problem, g);
        if (!step || !completeTail(step->point) || detail::StreamBelowAbsoluteZero(step->point) ||
            !detail::PhysicalState(step->point))
            return failure();
        s.first = step->point;
        s.diagnostics = step->diagnostics;
    }
    return {std::move(s), common::Outcome<BoxToEmpty>::success()};
}

GeneralResultTexts GeneralResults(const GeneralSolution& solution, const common::NumberSeparators& seps) {
    GeneralResultTexts out;
    if (solution.problem == 18 || solution.problem == 20) {
        const OperatingPoint given = givenPoint(givensOf(solution.givens));
        addTwoColumns(out, solution.problem == 18 ? kProblem18Results : kProblem20Results, solution, given,
                      seps);
    } else if (solution.first) {
        out.shown = common::formatResults(kSingleSolutionResults, *solution.first, seps);
    } else {
        return GeneralFailureTexts(solution.problem);
    }
    return out;
}

GeneralResultTexts GeneralFailureTexts(int problem) {
    GeneralResultTexts out;
    for (const GeneralResultRow& r : kSingleSolutionResults)
        out.shown.push_back({r.control, std::string()});
    if (isTwoSolutionProblem(problem)) out.hidden.assign(kSecondColumn.begin(), kSecondColumn.end());
    return out;
}

} // namespace orvane
