// General solver: givens per problem, dispatch to the problem steps, the common tail (mean
// temperatures, LMTD, dTfluids) and the display texts of the result labels.
#include "orvane/solver/engine/general_solver.h"

#include "orvane/solver/engine/general_problems.h"

#include <array>
#include <cmath>

namespace orvane {

namespace {

using detail::Givens;

enum Quantity { Wh, Wc, ThIn, ThOut, TcIn, TcOut, UA };

// The two sought quantities of each problem.
constexpr std::array<std::array<Quantity, 2>, kLastGeneralProblem + 1> kSought = {{
    {UA, UA}, // no problem 0
    {UA, ThIn},    {UA, ThOut},  {UA, TcIn},    {UA, TcOut},   {UA, Wh},       {UA, Wc},      {Wh, Wc},
    {ThIn, ThOut}, {ThIn, TcIn}, {ThIn, TcOut}, {ThOut, TcIn}, {ThOut, TcOut}, {TcIn, TcOut}, {Wh, ThIn},
    {Wh, ThOut},   {Wc, TcIn},   {Wc, TcOut},   {Wc, ThIn},    {Wc, ThOut},    {Wh, TcIn},    {Wh, TcOut},
}};

bool isSought(int problem, Quantity q) {
    const auto& s = kSought[static_cast<std::size_t>(problem)];
    return s[0] == q || s[1] == q;
}

bool isTwoSolutionProblem(int problem) {
    return problem == 18 || problem == 20;
}

// Display patterns of the result labels.
constexpr const char* kRateGiven = "##0.00";    // Wh, Wc
constexpr const char* kRateSought = "###0.00";  // the sought rate of problems 18 and 20
constexpr const char* kConductance = "###0.00"; // UA
constexpr const char* kTemperature = "###0.0";  // temperatures, dTfluids, LMTD
constexpr const char* kDutyOne = "###0.0";      // Q
constexpr const char* kDutyTwo = "###0.00";     // Q of the first column of problems 18 and 20
constexpr const char* kNtu = "#0.00";
constexpr const char* kRatio = "0.0000";   // Omega, effectiveness
constexpr const char* kOmegaTwo = "#0.00"; // Omega of problems 18 and 20

GeneralOutcome failure() {
    GeneralOutcome o;
    o.message = kNoSolutionMessage;
    return o;
}

// The scan of problems 18 and 20 found no solution at all: the box of the given capacity rate is
// emptied and focused. Refused givens and non-finite points leave the boxes alone.
GeneralOutcome noSolutionAtAll(int problem) {
    GeneralOutcome o = failure();
    o.fieldToClear = problem == 18 ? "Text1" : "Text2";
    return o;
}

GeneralOutcome incomplete() {
    GeneralOutcome o;
    o.message = kIncompleteInputsMessage;
    return o;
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

class LabelWriter {
  public:
    explicit LabelWriter(const common::NumberSeparators& seps) : seps_(seps) {}

    void write(const char* name, double value, const char* pattern) {
        labels_[name] = ResultLabel{common::formatPattern(value, pattern, seps_), true};
    }
    void hide(const char* name) { labels_[name] = ResultLabel{std::string(), false}; }

    std::map<std::string, ResultLabel> take() { return std::move(labels_); }

  private:
    const common::NumberSeparators& seps_;
    std::map<std::string, ResultLabel> labels_;
};

// The fifteen labels of the first column in the result output's formats.
void writeSingleSolution(LabelWriter& out, const OperatingPoint& p) {
    out.write("Label10", p.wh, kRateGiven);
    out.write("Label11", p.thIn, kTemperature);
    out.write("Label13", p.thAve, kTemperature);
    out.write("Label21", p.wc, kRateGiven);
    out.write("Label22", p.tcIn, kTemperature);
    out.write("Label24", p.tcAve, kTemperature);
    out.write("Label15", p.q, kDutyOne);
    out.write("Label16", p.ntu, kNtu);
    out.write("Label17", p.omega, kRatio);
    out.write("Label18", p.effectiveness, kRatio);
    out.write("Label19", p.dTfluids, kTemperature);
    out.write("Label20", p.lmtd, kTemperature);
}

// One quantity of the two-column output of problems 18 and 20. A given has no second label and
// shows in the first column whatever the search found; a solution quantity shows the solution at k1
// in the first column and the one at k2 in the second, a missing solution leaving its label empty
// and hidden.
struct TwoColumnRow {
    const char* first;
    const char* second; // nullptr: a given
    double OperatingPoint::*value;
    const char* firstPattern;
    const char* secondPattern;
};

using TwoColumnRows = std::array<TwoColumnRow, 12>;

// Problem 18: Wc and Th,in sought, Wh given.
constexpr TwoColumnRows kProblem18Rows = {{
    {"Label10", nullptr, &OperatingPoint::wh, kRateGiven, nullptr},
    {"Label11", "Label33", &OperatingPoint::thIn, kTemperature, kTemperature},
    {"Label13", "Label34", &OperatingPoint::thAve, kTemperature, kTemperature},
    {"Label15", "Label35", &OperatingPoint::q, kDutyTwo, kDutyOne},
    {"Label16", "Label36", &OperatingPoint::ntu, kNtu, kNtu},
    {"Label17", "Label37", &OperatingPoint::omega, kOmegaTwo, kOmegaTwo},
    {"Label18", "Label38", &OperatingPoint::effectiveness, kRatio, kRatio},
    {"Label19", "Label39", &OperatingPoint::dTfluids, kTemperature, kTemperature},
    {"Label20", "Label40", &OperatingPoint::lmtd, kTemperature, kTemperature},
    {"Label21", "Label41", &OperatingPoint::wc, kRateSought, kRateSought},
    {"Label22", nullptr, &OperatingPoint::tcIn, kTemperature, nullptr},
    {"Label24", nullptr, &OperatingPoint::tcAve, kTemperature, nullptr},
}};

// Problem 20: Wh and Tc,in sought, Wc given.
constexpr TwoColumnRows kProblem20Rows = {{
    {"Label10", "Label32", &OperatingPoint::wh, kRateSought, kRateSought},
    {"Label11", nullptr, &OperatingPoint::thIn, kTemperature, nullptr},
    {"Label13", nullptr, &OperatingPoint::thAve, kTemperature, nullptr},
    {"Label15", "Label35", &OperatingPoint::q, kDutyTwo, kDutyOne},
    {"Label16", "Label36", &OperatingPoint::ntu, kNtu, kNtu},
    {"Label17", "Label37", &OperatingPoint::omega, kOmegaTwo, kOmegaTwo},
    {"Label18", "Label38", &OperatingPoint::effectiveness, kRatio, kRatio},
    {"Label19", "Label39", &OperatingPoint::dTfluids, kTemperature, kTemperature},
    {"Label20", "Label40", &OperatingPoint::lmtd, kTemperature, kTemperature},
    {"Label21", nullptr, &OperatingPoint::wc, kRateGiven, nullptr},
    {"Label22", "Label42", &OperatingPoint::tcIn, kTemperature, kTemperature},
    {"Label24", "Label43", &OperatingPoint::tcAve, kTemperature, kTemperature},
}};

constexpr std::array<const char*, 12> kSecondColumn = {"Label32", "Label33", "Label34", "Label35",
                                                       "Label36", "Label37", "Label38", "Label39",
                                                       "Label40", "Label41", "Label42", "Label43"};

// Problems 18 and 20 in two columns; the second-column labels the problem does not use stay hidden.
void writeTwoColumns(LabelWriter& out, const TwoColumnRows& rows, const GeneralSolution& s,
                     const OperatingPoint& given) {
    for (const char* name : kSecondColumn)
        out.hide(name);
    const auto put = [&out](const char* name, const std::optional<OperatingPoint>& p,
                            double OperatingPoint::*value, const char* pattern) {
        if (p)
            out.write(name, (*p).*value, pattern);
        else
            out.hide(name);
    };
    for (const TwoColumnRow& r : rows) {
        if (!r.second) {
            out.write(r.first, given.*r.value, r.firstPattern);
            continue;
        }
        put(r.first, s.first, r.value, r.firstPattern);
        put(r.second, s.second, r.value, r.secondPattern);
    }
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

GeneralOutcome SolveGeneralProblem(FlowArrangement arrangement, int problem, const GeneralInputs& inputs) {
    if (problem < kFirstGeneralProblem || problem > kLastGeneralProblem) return failure();

    // Only the five givens are read; the sought ones stay absent.
    GeneralInputs givens;
    struct Field {
        Quantity quantity;
        const std::optional<double>& read;
        std::optional<double>& given;
    };
    const std::array<Field, 7> fields = {{
        {Wh, inputs.wh, givens.wh},
        {Wc, inputs.wc, givens.wc},
        {ThIn, inputs.thIn, givens.thIn},
        {ThOut, inputs.thOut, givens.thOut},
        {TcIn, inputs.tcIn, givens.tcIn},
        {TcOut, inputs.tcOut, givens.tcOut},
        {UA, inputs.ua, givens.ua},
    }};
    for (const Field& f : fields) {
        if (isSought(problem, f.quantity)) continue;
        if (!f.read) return incomplete();
        if (!std::isfinite(*f.read)) return failure();
        f.given = f.read;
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
        if (!step || !completeTail(step->point) || detail::StreamBelowAbsoluteZero(step->point))
            return failure();
        s.first = step->point;
        s.diagnostics = step->diagnostics;
    }
    GeneralOutcome o;
    o.solution = std::move(s);
    return o;
}

std::map<std::string, ResultLabel> GeneralResultTexts(const GeneralSolution& solution,
                                                      const common::NumberSeparators& seps) {
    LabelWriter out(seps);
    const Givens g = givensOf(solution.givens);
    if (solution.problem == 18) {
        writeTwoColumns(out, kProblem18Rows, solution, givenPoint(g));
    } else if (solution.problem == 20) {
        writeTwoColumns(out, kProblem20Rows, solution, givenPoint(g));
    } else if (solution.first) {
        writeSingleSolution(out, *solution.first);
    } else {
        return GeneralFailureTexts(solution.problem);
    }
    // Th,out, UA and Tc,out are written in every case (givens in problems 18 and 20).
    const bool single = !isTwoSolutionProblem(solution.problem);
    out.write("Label12", single ? solution.first->thOut : g.thOut, kTemperature);
    out.write("Label14", single ? solution.first->ua : g.ua, kConductance);
    out.write("Label23", single ? solution.first->tcOut : g.tcOut, kTemperature);
    return out.take();
}

std::map<std::string, ResultLabel> GeneralFailureTexts(int problem) {
    std::map<std::string, ResultLabel> labels;
    for (int n = 10; n <= 24; ++n)
        labels["Label" + std::to_string(n)] = ResultLabel{std::string(), true};
    if (isTwoSolutionProblem(problem))
        for (int n = 32; n <= 43; ++n)
            labels["Label" + std::to_string(n)] = ResultLabel{std::string(), false};
    return labels;
}

} // namespace orvane
