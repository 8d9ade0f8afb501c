// The steps every problem calculation shares: air states as the moist-air calculator shows them,
// numbers handed over as texts, and the cooling indicators. Units as in air_state.h.
#pragma once

#include "brumel/problems/engine/air_state.h"
#include "common/core/outcome.h"
#include "common/core/shared_texts.h"

#include <initializer_list>
#include <optional>

namespace brumel {

// How a problem calculation ended: solved, refused from the given values before anything changes,
// or failed after computing started (the window empties this calculation's results). Either way
// not solved, the window says "There is no solution".
using ProblemOutcome = common::Outcome<>;

// `r` refused from the given values.
template <class Result> Result Refused(Result r) {
    r.outcome = ProblemOutcome::refusal(common::kNoSolutionMessage);
    return r;
}

// A typed value its field lets through: from `lowest` up to the field's bound (each itself passes).
// The bounds stand in each problem's table (Problem2Bounds ...), whose upper bounds the fields read
// too; the lowest is 0, since no field's typing filter keeps a minus sign.
constexpr bool withinBounds(double value, double lowest, double bound) {
    return value >= lowest && value <= bound;
}

// A value as it reads back from a text written with `pattern` ("##0.00").
double AsShown(double value, const char* pattern);
// A value handed over unrounded: written with up to 15 significant digits and read back.
double HandedOver(double value);

// Numbers a result label can show: finite and below 1e15 in size. A text holds 15 significant
// digits, so beyond that a fixed pattern would show padding (a deviation from a design heat
// capacity of 1e-300 kW), not digits of the value.
bool Showable(std::initializer_list<double> values);
bool Showable(const AirState& state);

// The calculator's air state as the numbers of its texts: twb "###0.00", x "##0.00000",
// h "####0.0000", RH "##0.0". Nothing where the calculator has no state.
std::optional<AirState> CalculatorAirState(AirStateOption option, double p_bar, double tdb_degC,
                                           double second);
// The air leaving a tower: its dry bulb and enthalpy handed over unrounded at p_bar.
std::optional<AirState> OutletAirState(double p_bar, double taOut_degC, double hOut_kJ_kg);

struct CoolingIndicators {
    double coolingDegree = 0; // range / (tw,in - twb), a fraction
    double range_K = 0;       // tw,in - tw,out
    double approach_K = 0;    // tw,out - twb
};

CoolingIndicators Indicators(double twIn_degC, double twOut_degC, double twb_degC);
bool Showable(const CoolingIndicators& indicators);

// Heat rejected by the water: (4.19 L) (tw,in - tw,out) in kW.
double HeatCapacity_kW(double L_kg_s, double twIn_degC, double twOut_degC);

} // namespace brumel
