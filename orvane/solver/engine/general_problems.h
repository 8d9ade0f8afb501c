// The problem steps of the general solver (internal to the solver engine).
#pragma once

#include "orvane/solver/engine/absolute_zero.h"
#include "orvane/solver/engine/general_solver.h"

#include <optional>

namespace orvane::detail {

// The five givens of a problem as numbers; the two sought quantities are 0.
using Givens = ExchangerQuantities;

// What a problem step leaves for the common tail: the seven quantities, Q, NTU, Omega and the
// effectiveness (mean temperatures, dTfluids and LMTD are the tail's).
struct StepResult {
    OperatingPoint point;
    SearchDiagnostics diagnostics;
};

// One of the four stream temperatures of a point below absolute zero: the point is no state.
inline bool StreamBelowAbsoluteZero(const OperatingPoint& p) {
    return AnyBelowAbsoluteZero({p.thIn, p.thOut, p.tcIn, p.tcOut});
}

// A state the exchanger can run at: a positive duty, the hot stream cooled and the cold one heated.
// The relations are also satisfied by the mirror image (the "hot" fluid heated by a negative duty),
// which is no operating point.
inline bool PhysicalState(const OperatingPoint& p) {
    return p.q > 0.0 && p.thIn > p.thOut && p.tcOut > p.tcIn;
}

// Problems 1 to 7: UA and one temperature or capacity rate, or both capacity rates, by the NTU search.
std::optional<StepResult> SolveNtuSearchProblem(FlowArrangement arrangement, int problem, const Givens& g);

// Problems 8 to 13: two temperatures in closed form.
std::optional<StepResult> SolveClosedFormProblem(FlowArrangement arrangement, int problem, const Givens& g);

// Problems 14 to 17, 19 and 21: a capacity rate by a scan and a chord iteration, then a temperature.
// Where the scan from 0.1 to 25 times the given rate finds no bracket, the rate is halved below it or
// doubled above it; a crawling chord is finished where it stops, found in one stride.
// diagnostics.scanStop is the scan's trial i, 0 for a root below its first trial and 250 + k for one
// found at the k-th doubling; diagnostics.chordSteps counts the chord's steps to its stop.
std::optional<StepResult> SolveCapacityScanProblem(FlowArrangement arrangement, int problem, const Givens& g);

// Problems 18 and 20: up to two operating points from a table of trial capacity rates. The points
// are complete (mean temperatures, dTfluids and LMTD included). A solution is the mean of its two
// table entries; where that mean is no physical state, or its two energy balances and the relation
// at its NTU disagree by more than 0.5 % of Q, the root between the two entries is sought instead,
// down to adjacent numbers, and held to the same two rules. A column without such a solution there,
// or with one whose temperature lies below absolute zero, is absent. Without a result, *noSignChange
// tells whether the scan ran and found no sign change at all (the givens were usable but there is no
// solution) rather than refusing the givens.
struct TwoSolutionResult {
    std::optional<OperatingPoint> first;
    std::optional<OperatingPoint> second;
    int k1 = 0, k2 = 0;
};
std::optional<TwoSolutionResult> SolveTwoSolutionProblem(FlowArrangement arrangement, int problem,
                                                         const Givens& g, bool* noSignChange = nullptr);

// Which fluid has the smaller capacity rate, Omega and Wmin for two capacity rates [kW/K] ordered by
// the Omega rule (Wh not smaller than Wc: the cold fluid is the Wmin side). Nothing unless both > 0.
struct CapacityOrder {
    double omega = 0, wmin = 0, wmax = 0;
    WminSide side = WminSide::Cold;
};
std::optional<CapacityOrder> OrderGivenRates(double wh, double wc);

// All values finite.
bool AllFinite(std::initializer_list<double> values);

} // namespace orvane::detail
