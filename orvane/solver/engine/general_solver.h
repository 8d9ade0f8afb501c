// Operating point of a two-fluid heat exchanger for the 21 general problems (effectiveness-NTU
// method), and the display texts of the result labels. Plain C++; the window reads its boxes,
// calls SolveGeneralProblem and writes GeneralResultTexts (or GeneralFailureTexts) into its labels.
#pragma once

#include "common/core/number_text.h"
#include "orvane/solver/engine/exchanger_relations.h"

#include <map>
#include <optional>
#include <string>

namespace orvane {

inline constexpr int kFirstGeneralProblem = 1;
inline constexpr int kLastGeneralProblem = 21;

// The problem number read as the window reads it (single precision); nothing unless 1..21.
std::optional<int> GeneralProblemFromNumber(float number);

// The seven quantities as read from the entry boxes; the two sought ones are absent (and ignored
// if present). Capacity rates and UA in kW/K, temperatures in degC.
struct GeneralInputs {
    std::optional<double> wh;    // Text1
    std::optional<double> wc;    // Text2
    std::optional<double> thIn;  // Text3
    std::optional<double> thOut; // Text4
    std::optional<double> tcIn;  // Text5
    std::optional<double> tcOut; // Text6
    std::optional<double> ua;    // Text7
};

// One operating point with everything the result labels show. All values finite.
struct OperatingPoint {
    double wh = 0, wc = 0;                           // kW/K
    double thIn = 0, thOut = 0, tcIn = 0, tcOut = 0; // degC
    double ua = 0;                                   // kW/K
    double q = 0;                                    // kW
    double ntu = 0, omega = 0, effectiveness = 0;    // -
    double thAve = 0, tcAve = 0;                     // degC
    double dTfluids = 0;                             // Q/UA, K
    double lmtd = 0;                                 // K
};

// How the searches went, for checks against hand calculations.
struct SearchDiagnostics {
    // Problems 1-7: NTU where the scan stopped, 21 where no whole NTU reached the target and the
    // answer lies below a maximum between whole NTUs; 14-17, 19, 21: trial index i.
    int scanStop = 0;
    int chordSteps = 0; // chord steps after the scan (halvings below a maximum)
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

struct GeneralOutcome {
    std::optional<GeneralSolution> solution;
    // Without a solution: the message to show (title "Error", critical icon) ...
    std::string message;
    // ... and the entry box to empty and focus afterwards ("Text1" in problem 18, "Text2" in
    // problem 20 when there is no solution; else empty).
    std::string fieldToClear;

    bool ok() const { return solution.has_value(); }
};

inline constexpr const char* kNoSolutionMessage = "There is no solution";
inline constexpr const char* kIncompleteInputsMessage = "Please input all values!";

// Solves general problem 1..21 for an arrangement from its five givens. Without a solution (also for
// inputs that divide by zero or leave a search without a bracket, and for an answer with a
// temperature below absolute zero) the message is "There is no solution"; an absent given gives
// "Please input all values!".
GeneralOutcome SolveGeneralProblem(FlowArrangement arrangement, int problem, const GeneralInputs& inputs);

// Caption and visibility of one result label.
struct ResultLabel {
    std::string text;
    bool visible = true;
};

// The result labels of a solution by control name ("Label10" ... "Label24"; in problems 18 and 20
// also "Label32" ... "Label43"), formatted with the locale's separators. Labels not listed stay as
// they are.
std::map<std::string, ResultLabel> GeneralResultTexts(const GeneralSolution& solution,
                                                      const common::NumberSeparators& seps);

// The result labels after a failed calculation of a problem: the first column emptied, and in
// problems 18 and 20 the second column hidden.
std::map<std::string, ResultLabel> GeneralFailureTexts(int problem);

} // namespace orvane
