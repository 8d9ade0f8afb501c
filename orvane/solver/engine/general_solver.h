// Operating point of a two-fluid heat exchanger for the 21 general problems (effectiveness-NTU
// method), and the result tables its labels are written through. Plain C++; the window reads its
// boxes, calls SolveGeneralProblem and writes GeneralResults (or GeneralFailureTexts) into its labels.
#pragma once

#include "common/core/number_text.h"
#include "common/core/outcome.h"
#include "common/core/result_table.h"
#include "orvane/solver/engine/exchanger_relations.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

inline constexpr int kFirstGeneralProblem = 1;
inline constexpr int kLastGeneralProblem = 21;

// The problem number read as the window reads it (single precision); nothing unless 1..21.
std::optional<int> GeneralProblemFromNumber(float number);

// The seven quantities of a two-fluid exchanger: an operating point's, a problem's givens (the two
// sought ones 0) or a row of test data.
struct ExchangerQuantities {
    double wh = 0, wc = 0;                           // kW/K
    double thIn = 0, thOut = 0, tcIn = 0, tcOut = 0; // degC
    double ua = 0;                                   // kW/K
};

// The seven quantities as read from the entry boxes; the two sought ones are absent (and ignored
// if present), and a row filled by name leaves them out.
struct GeneralInputs {
    std::optional<double> wh{};    // Text1, kW/K
    std::optional<double> wc{};    // Text2, kW/K
    std::optional<double> thIn{};  // Text3, degC
    std::optional<double> thOut{}; // Text4, degC
    std::optional<double> tcIn{};  // Text5, degC
    std::optional<double> tcOut{}; // Text6, degC
    std::optional<double> ua{};    // Text7, kW/K
};

// A quantity of the general problems: the member of GeneralInputs that holds it.
using GeneralQuantity = std::optional<double> GeneralInputs::*;

// A quantity as read and as a number.
struct QuantityMembers {
    GeneralQuantity read;
    double ExchangerQuantities::*value;
};

// The seven quantities, each once.
inline constexpr std::array<QuantityMembers, 7> kGeneralQuantities{{
    {&GeneralInputs::wh, &ExchangerQuantities::wh},
    {&GeneralInputs::wc, &ExchangerQuantities::wc},
    {&GeneralInputs::thIn, &ExchangerQuantities::thIn},
    {&GeneralInputs::thOut, &ExchangerQuantities::thOut},
    {&GeneralInputs::tcIn, &ExchangerQuantities::tcIn},
    {&GeneralInputs::tcOut, &ExchangerQuantities::tcOut},
    {&GeneralInputs::ua, &ExchangerQuantities::ua},
}};
static_assert(sizeof(GeneralInputs) == kGeneralQuantities.size() * sizeof(std::optional<double>) &&
                  sizeof(ExchangerQuantities) == kGeneralQuantities.size() * sizeof(double),
              "every member of GeneralInputs and ExchangerQuantities is one of kGeneralQuantities");

// Each pair names two members, and no member stands in two pairs.
constexpr bool eachQuantityOnce() {
    for (std::size_t i = 0; i < kGeneralQuantities.size(); ++i) {
        if (!kGeneralQuantities[i].read || !kGeneralQuantities[i].value) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kGeneralQuantities[i].read == kGeneralQuantities[j].read ||
                kGeneralQuantities[i].value == kGeneralQuantities[j].value)
                return false;
    }
    return true;
}
static_assert(eachQuantityOnce());

// The number member of a quantity.
constexpr double ExchangerQuantities::*valueOf(GeneralQuantity q) {
    for (const QuantityMembers& m : kGeneralQuantities)
        if (m.read == q) return m.value;
    return nullptr;
}

// The quantities as numbers, an absent one 0.
ExchangerQuantities GivenValues(const GeneralInputs& in);

// The two sought quantities of problems 1 to 21 (problem P at P - 1): the window covers their
// boxes, the solver reads the other five.
inline constexpr std::array<std::array<GeneralQuantity, 2>, 21> kSoughtQuantities{{
    {&GeneralInputs::ua, &GeneralInputs::thIn},     // 1
    {&GeneralInputs::ua, &GeneralInputs::thOut},    // 2
    {&GeneralInputs::ua, &GeneralInputs::tcIn},     // 3
    {&GeneralInputs::ua, &GeneralInputs::tcOut},    // 4
    {&GeneralInputs::ua, &GeneralInputs::wh},       // 5
    {&GeneralInputs::ua, &GeneralInputs::wc},       // 6
    {&GeneralInputs::wh, &GeneralInputs::wc},       // 7
    {&GeneralInputs::thIn, &GeneralInputs::thOut},  // 8
    {&GeneralInputs::thIn, &GeneralInputs::tcIn},   // 9
    {&GeneralInputs::thIn, &GeneralInputs::tcOut},  // 10
    {&GeneralInputs::thOut, &GeneralInputs::tcIn},  // 11
    {&GeneralInputs::thOut, &GeneralInputs::tcOut}, // 12
    {&GeneralInputs::tcIn, &GeneralInputs::tcOut},  // 13
    {&GeneralInputs::wh, &GeneralInputs::thIn},     // 14
    {&GeneralInputs::wh, &GeneralInputs::thOut},    // 15
    {&GeneralInputs::wc, &GeneralInputs::tcIn},     // 16
    {&GeneralInputs::wc, &GeneralInputs::tcOut},    // 17
    {&GeneralInputs::wc, &GeneralInputs::thIn},     // 18
    {&GeneralInputs::wc, &GeneralInputs::thOut},    // 19
    {&GeneralInputs::wh, &GeneralInputs::tcIn},     // 20
    {&GeneralInputs::wh, &GeneralInputs::tcOut},    // 21
}};
static_assert(kSoughtQuantities.size() == kLastGeneralProblem - kFirstGeneralProblem + 1);

// One operating point with everything the result labels show. All values finite.
struct OperatingPoint : ExchangerQuantities {
    double q = 0;                                 // kW
    double ntu = 0, omega = 0, effectiveness = 0; // -
    double thAve = 0, tcAve = 0;                  // degC
    double dTfluids = 0;                          // Q/UA, K
    double lmtd = 0;                              // K
};

// How the searches went, for checks against hand calculations.
struct SearchDiagnostics {
    // Problems 1-7: the whole NTU where the scan stopped (past 20 where its continuation would), 0
    // where no whole NTU reached the target and the answer lies below a maximum between whole NTUs;
    // 14-17, 19, 21: trial index i.
    long long scanStop = 0;
    // Chord steps after the scan, counted to the chord's stop where a crawl is finished in one
    // stride (halvings below a maximum).
    long long chordSteps = 0;
    int k1 = 0, k2 = 0; // problems 18 and 20: table entries of the two sign changes (0: none)
};

struct GeneralSolution {
    FlowArrangement arrangement = FlowArrangement::ParallelFlow;
    int problem = 0;
    GeneralInputs givens;
    // The first result column. Problems 18 and 20: the solution at k1, absent when only k2 exists.
    std::optional<OperatingPoint> first;
    // Problems 18 and 20 only: the solution at k2, absent when there is none.
    std::optional<OperatingPoint> second;
    SearchDiagnostics diagnostics;
};

// The entry box a calculation without a solution empties and focuses: "Text1" in problem 18,
// "Text2" in problem 20 when the scan found no solution at all; else none.
struct BoxToEmpty {
    std::string name;
    bool operator==(const BoxToEmpty&) const = default;
};

struct GeneralResult {
    std::optional<GeneralSolution> solution; // set when solved
    common::Outcome<BoxToEmpty> outcome;
};

inline constexpr const char* kIncompleteInputsMessage = "Please input all values!";

// Solves general problem 1..21 for an arrangement from its five givens. Without a solution (also for
// inputs that divide by zero or leave a search without a bracket, and for an answer with a
// temperature below absolute zero or without a positive duty that cools the hot stream and heats the
// cold one, whatever order the boxes were typed in) it fails with "There is no solution"; an absent
// given is refused with "Please input all values!".
GeneralResult SolveGeneralProblem(FlowArrangement arrangement, int problem, const GeneralInputs& inputs);

// Display patterns of the result labels.
inline constexpr std::string_view kRateGiven = "##0.00";    // Wh, Wc
inline constexpr std::string_view kRateSought = "###0.00";  // the sought rate of problems 18 and 20
inline constexpr std::string_view kConductance = "###0.00"; // UA
inline constexpr std::string_view kTemperature = "###0.0";  // temperatures, dTfluids, LMTD
inline constexpr std::string_view kDutyOne = "###0.0";      // Q
inline constexpr std::string_view kDutyTwo = "###0.00";     // Q of the first column of problems 18 and 20
inline constexpr std::string_view kNtu = "#0.00";
inline constexpr std::string_view kRatio = "0.0000";   // Omega, effectiveness
inline constexpr std::string_view kOmegaTwo = "#0.00"; // Omega of problems 18 and 20

using GeneralResultRow = common::ResultRow<OperatingPoint>;

// The first column of a problem with one solution.
inline constexpr std::array<GeneralResultRow, 15> kSingleSolutionResults{{
    {"Label10", kRateGiven, &OperatingPoint::wh},
    {"Label11", kTemperature, &OperatingPoint::thIn},
    {"Label13", kTemperature, &OperatingPoint::thAve},
    {"Label21", kRateGiven, &OperatingPoint::wc},
    {"Label22", kTemperature, &OperatingPoint::tcIn},
    {"Label24", kTemperature, &OperatingPoint::tcAve},
    {"Label15", kDutyOne, &OperatingPoint::q},
    {"Label16", kNtu, &OperatingPoint::ntu},
    {"Label17", kRatio, &OperatingPoint::omega},
    {"Label18", kRatio, &OperatingPoint::effectiveness},
    {"Label19", kTemperature, &OperatingPoint::dTfluids},
    {"Label20", kTemperature, &OperatingPoint::lmtd},
    {"Label12", kTemperature, &OperatingPoint::thOut},
    {"Label14", kConductance, &OperatingPoint::ua},
    {"Label23", kTemperature, &OperatingPoint::tcOut},
}};

// Problems 18 and 20 show their givens (with the mean temperatures of the fluid whose temperatures
// are both given) in the first column, and each of their two solutions in a column of its own.
struct TwoColumnResults {
    std::array<GeneralResultRow, 6> givens;
    std::array<GeneralResultRow, 9> first;  // the solution at k1
    std::array<GeneralResultRow, 9> second; // the solution at k2
};

// Problem 18: Wc and Th,in sought, Wh given.
inline constexpr TwoColumnResults kProblem18Results{
    {{
        {"Label10", kRateGiven, &OperatingPoint::wh},
        {"Label22", kTemperature, &OperatingPoint::tcIn},
        {"Label24", kTemperature, &OperatingPoint::tcAve},
        {"Label12", kTemperature, &OperatingPoint::thOut},
        {"Label14", kConductance, &OperatingPoint::ua},
        {"Label23", kTemperature, &OperatingPoint::tcOut},
    }},
    {{
        {"Label11", kTemperature, &OperatingPoint::thIn},
        {"Label13", kTemperature, &OperatingPoint::thAve},
        {"Label15", kDutyTwo, &OperatingPoint::q},
        {"Label16", kNtu, &OperatingPoint::ntu},
        {"Label17", kOmegaTwo, &OperatingPoint::omega},
        {"Label18", kRatio, &OperatingPoint::effectiveness},
        {"Label19", kTemperature, &OperatingPoint::dTfluids},
        {"Label20", kTemperature, &OperatingPoint::lmtd},
        {"Label21", kRateSought, &OperatingPoint::wc},
    }},
    {{
        {"Label33", kTemperature, &OperatingPoint::thIn},
        {"Label34", kTemperature, &OperatingPoint::thAve},
        {"Label35", kDutyOne, &OperatingPoint::q},
        {"Label36", kNtu, &OperatingPoint::ntu},
        {"Label37", kOmegaTwo, &OperatingPoint::omega},
        {"Label38", kRatio, &OperatingPoint::effectiveness},
        {"Label39", kTemperature, &OperatingPoint::dTfluids},
        {"Label40", kTemperature, &OperatingPoint::lmtd},
        {"Label41", kRateSought, &OperatingPoint::wc},
    }},
};

// Problem 20: Wh and Tc,in sought, Wc given.
inline constexpr TwoColumnResults kProblem20Results{
    {{
        {"Label11", kTemperature, &OperatingPoint::thIn},
        {"Label13", kTemperature, &OperatingPoint::thAve},
        {"Label21", kRateGiven, &OperatingPoint::wc},
        {"Label12", kTemperature, &OperatingPoint::thOut},
        {"Label14", kConductance, &OperatingPoint::ua},
        {"Label23", kTemperature, &OperatingPoint::tcOut},
    }},
    {{
        {"Label10", kRateSought, &OperatingPoint::wh},
        {"Label15", kDutyTwo, &OperatingPoint::q},
        {"Label16", kNtu, &OperatingPoint::ntu},
        {"Label17", kOmegaTwo, &OperatingPoint::omega},
        {"Label18", kRatio, &OperatingPoint::effectiveness},
        {"Label19", kTemperature, &OperatingPoint::dTfluids},
        {"Label20", kTemperature, &OperatingPoint::lmtd},
        {"Label22", kTemperature, &OperatingPoint::tcIn},
        {"Label24", kTemperature, &OperatingPoint::tcAve},
    }},
    {{
        {"Label32", kRateSought, &OperatingPoint::wh},
        {"Label35", kDutyOne, &OperatingPoint::q},
        {"Label36", kNtu, &OperatingPoint::ntu},
        {"Label37", kOmegaTwo, &OperatingPoint::omega},
        {"Label38", kRatio, &OperatingPoint::effectiveness},
        {"Label39", kTemperature, &OperatingPoint::dTfluids},
        {"Label40", kTemperature, &OperatingPoint::lmtd},
        {"Label42", kTemperature, &OperatingPoint::tcIn},
        {"Label43", kTemperature, &OperatingPoint::tcAve},
    }},
};

// The result labels a calculation writes: those it shows with their texts, and those it empties
// and hides. Labels in neither stay as they are.
struct GeneralResultTexts {
    std::vector<common::ResultText> shown;
    std::vector<std::string_view> hidden;
};

// The result labels of a solution ("Label10" ... "Label24"; in problems 18 and 20 also "Label32" ...
// "Label43"), formatted through the tables above. In problems 18 and 20 a missing solution leaves
// its labels empty and hidden, as are the second-column labels the problem does not use.
GeneralResultTexts GeneralResults(const GeneralSolution& solution, const common::NumberSeparators& seps);

// The result labels after a failed calculation of a problem: the first column emptied, and in
// problems 18 and 20 the second column hidden.
GeneralResultTexts GeneralFailureTexts(int problem);

} // namespace orvane
