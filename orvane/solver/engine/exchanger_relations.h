// Effectiveness-NTU relations of two-fluid heat exchangers, the modified Bessel function they need,
// and the mean temperature differences (plain C++, no state).
#pragma once

#include <optional>

namespace orvane {

// Flow arrangements as the arrangement window numbers them.
enum class FlowArrangement : int {
    ParallelFlow = 1,
    CounterFlow = 2,
    OneShellPass = 3,
    TwoShellPasses = 4,
    CrossFlowBothUnmixed = 5,
    CrossFlowBothMixed = 6,
    CrossFlowColdMixed = 7,
    CrossFlowHotMixed = 8,
};

// The arrangement for a number read as the window reads it (single precision); nothing unless 1..8.
std::optional<FlowArrangement> FlowArrangementFromNumber(float number);

// Which fluid has the smaller capacity rate (Wmin). Only cross flow with one fluid mixed depends on it:
// the mixed fluid on the Wmax side takes relation A, on the Wmin side relation B. With equal rates
// (Omega = 1) both relations agree.
enum class WminSide { Hot, Cold };

// Effectiveness [-] from NTU = UA/Wmin [-] and Omega = Wmin/Wmax [-].
// NTU = 0 gives 0; Omega = 0 gives 1 - exp(-NTU) for every arrangement; an arrangement value outside
// 1..8 gives 0. Nothing for NTU < 0, Omega outside 0..1, or non-finite arguments.
std::optional<double> EffectivenessFromNtu(double ntu, double omega, FlowArrangement arrangement,
                                           WminSide wminSide);

// I_n(y), modified Bessel function of the first kind of whole order n >= 0 for y >= 0.
// Summed as its power series while that stays in the double range, else by backward recurrence.
// Nothing when the value exceeds the double range, or for y outside 0..1e8 or n outside 0..1e6.
std::optional<double> BesselI(double y, int n);

// Logarithmic mean [K] of the end differences D1 = a - d and D2 = b - c (degC); the solver passes
// Th,in, Th,out, Tc,in, Tc,out, the counter-flow form. D1 = D2 gives D1; one end difference of 0
// gives 0, the limit of the mean. Nothing for D1 = -D2 (non-zero) or non-finite arguments.
std::optional<double> Lmtd(double a, double b, double c, double d);

// Arithmetic mean [degC] of two temperatures [degC].
double MeanTemperature(double a, double b);

} // namespace orvane
