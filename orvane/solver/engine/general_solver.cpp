// General solver: givens per problem, dispatch to the problem steps, the common tail (mean
// temperatures, LMTD, dTfluids) and the display texts of the result labels.
#include "orvane/solver/engine/general_solver.h"

#include "orvane/solver/engine/general_problems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace orvane {

namespace {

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
    // Every value a label shows.
    for (const GeneralResultRow& r : kSingleSolutionResults)
        if (!std::isfinite(p.*r.value)) return false;
    return true;
}

// The second result column: every label problem 18 or 20 shows its second solution in.
std::vector<std::string_view> secondColumn() {
    std::vector<std::string_view> names;
    for (const TwoColumnResults* rows : {&kProblem18Results, &kProblem20Results})
        for (const GeneralResultRow& r : rows->second)
            if (std::find(names.begin(), names.end(), r.control) == names.end()) names.push_back(r.control);
    return names;
}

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
    for (std::string_view name : secondColumn())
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
OperatingPoint givenPoint(const ExchangerQuantities& g) {
    OperatingPoint p{g};
    p.thAve = MeanTemperature(g.thIn, g.thOut);
    p.tcAve = MeanTemperature(g.tcIn, g.tcOut);
    return p;
}

} // namespace

ExchangerQuantities GivenValues(const GeneralInputs& in) {
    ExchangerQuantities g;
    for (const QuantityMembers& q : kGeneralQuantities)
        g.*q.value = (in.*q.read).value_or(0.0);
    return g;
}

std::optional<int> GeneralProblemFromNumber(float number) {
    for (int p = kFirstGeneralProblem; p <= kLastGeneralProblem; ++p)
        if (number == static_cast<float>(p)) return p;
    return std::nullopt;
}

GeneralResult SolveGeneralProblem(FlowArrangement arrangement, int problem, const GeneralInputs& inputs) {
    if (problem < kFirstGeneralProblem || problem > kLastGeneralProblem) return failure();

    // Only the five givens are read; the sought ones stay absent.
    GeneralInputs givens;
    for (const QuantityMembers& m : kGeneralQuantities) {
        const GeneralQuantity q = m.read;
        if (isSought(problem, q)) continue;
        if (!(inputs.*q)) return incomplete();
        if (!std::isfinite(*(inputs.*q))) return failure();
        givens.*q = inputs.*q;
    }
    const ExchangerQuantities g = GivenValues(givens);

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
        const OperatingPoint given = givenPoint(GivenValues(solution.givens));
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
    if (isTwoSolutionProblem(problem)) out.hidden = secondColumn();
    return out;
}

} // namespace orvane
