/*
 * Solves Problem 1 for both tower types through one routine, with each type passing its tower
 * model as a lambda. solve refuses out-of-range inputs and builds the inlet air from tdb and RH as
 * the calculator shows it. It then runs the model and derives heat capacity, outlet air and
 * indicators. Success is set only after every figure proves showable. Any earlier return leaves
 * the outcome at its default, not solved, with the fields filled so far kept in the result.
 */
#include "brumel/problems/engine/problem1.h"

#include "brumel/problems/engine/tower_models.h"
#include "brumel/problems/engine/tower_searches.h"

#include <functional>

namespace brumel {

namespace {

// What a tower model gives Problem 1: the characteristic and the air leaving the tower.
struct TowerAnswer {
    double NTU = 0;
    double hOut_kJ_kg = 0;
    double taOut_degC = 0;
};
using TowerModel = std::function<std::optional<TowerAnswer>(const Problem1Inputs&, const AirState& inlet)>;

// What the window refuses: its fields' checks on leaving and water leaving warmer than it came.
bool windowRefuses(const Problem1Inputs& in, const Problem1Bounds& b) {
    // Only tw,out above tw,in is refused, so equal temperatures pass here. The pressure uses its
    // own range, not the lowest bound of 0.
    return !withinBounds(in.L_kg_s, b.lowest, b.L_kg_s) || !withinBounds(in.G_kg_s, b.lowest, b.G_kg_s) ||
           !withinBounds(in.twIn_degC, b.lowest, b.twIn_degC) ||
           !withinBounds(in.twOut_degC, b.lowest, b.twOut_degC) ||
           !withinBounds(in.p_bar, kPressureMin_bar, kPressureMax_bar) ||
           !withinBounds(in.tdb_degC, b.lowest, b.tdb_degC) ||
           !withinBounds(in.RH_percent, b.lowest, b.RH_percent) || in.twOut_degC > in.twIn_degC;
}

Problem1Result solve(const Problem1Inputs& in, const Problem1Bounds& bounds, const TowerModel& model) {
    Problem1Result r;
    // A flow of zero has no tower characteristic.
    if (windowRefuses(in, bounds) || !(in.L_kg_s > 0) || !(in.G_kg_s > 0)) return Refused(r);
    const std::optional<AirState> inlet =
        CalculatorAirState(AirStateOption::DryBulbRelativeHumidity, in.p_bar, in.tdb_degC, in.RH_percent);
    // Water that is not warmer than the inlet wet bulb cannot be cooled by this air.
    if (!inlet || !(in.twIn_degC > inlet->twb_degC)) return r;
    r.inlet = *inlet;
    // The model sees the inlet state after display rounding, so its enthalpy has four decimals.
    const std::optional<TowerAnswer> tower = model(in, *inlet);
    if (!tower) return r;
    r.NTU = tower->NTU;
    r.hOut_kJ_kg = tower->hOut_kJ_kg;
    r.taOut_degC = tower->taOut_degC;
    // Computed from the measured temperatures, whatever the model returns.
    r.Q_kW = HeatCapacity_kW(in.L_kg_s, in.twIn_degC, in.twOut_degC);
    const std::optional<AirState> outlet = OutletAirState(in.p_bar, r.taOut_degC, r.hOut_kJ_kg);
    if (!outlet) return r;
    r.outlet = *outlet;
    // Uses the inlet wet bulb as shown, rounded to two decimals. For example, tw,in 40, tw,out 30
    // and twb 20.00 give a cooling degree of 0.5.
    r.indicators = Indicators(in.twIn_degC, in.twOut_degC, inlet->twb_degC);
    // Every number the window displays is checked together, so one unshowable value makes the
    // whole calculation fail.
    if (!Showable({r.NTU, r.Q_kW, r.hOut_kJ_kg, r.taOut_degC}) || !Showable(r.inlet) || !Showable(r.outlet) ||
        !Showable(r.indicators))
        return r;
    r.outcome = ProblemOutcome::success();
    return r;
}

} // namespace

// Counter flow uses the Merkel sum with the inlet enthalpy of the rounded air state and the typed
// dry bulb as the inlet air temperature.
Problem1Result CounterFlowProblem1(const Problem1Inputs& in) {
    return solve(in, kCounterProblem1Bounds,
                 [](const Problem1Inputs& m, const AirState& inlet) -> std::optional<TowerAnswer> {
                     const MerkelResult sum = MerkelSum({.L_kg_s = m.L_kg_s,
                                                         .G_kg_s = m.G_kg_s,
                                                         .twIn_degC = m.twIn_degC,
                                                         .twOut_degC = m.twOut_degC,
                                                         .p_bar = m.p_bar,
                                                         .h0_kJ_kg = inlet.h_kJ_kg,
                                                         .ta0_degC = m.tdb_degC});
                     if (!sum.valid()) return std::nullopt;
                     return TowerAnswer{
                         .NTU = sum.NTU, .hOut_kJ_kg = sum.haOut_kJ_kg, .taOut_degC = sum.taOut_degC};
                 });
}

// Cross flow searches for the NTU and also needs the inlet wet bulb, which it takes from the
// rounded air state.
Problem1Result CrossFlowProblem1(const Problem1Inputs& in) {
    return solve(in, kCrossProblem1Bounds,
                 [](const Problem1Inputs& m, const AirState& inlet) -> std::optional<TowerAnswer> {
                     const NtuSearchResult search = NtuSearch({.G_kg_s = m.G_kg_s,
                                                               .L_kg_s = m.L_kg_s,
                                                               .twIn_degC = m.twIn_degC,
                                                               .twOut_degC = m.twOut_degC,
                                                               .p_bar = m.p_bar,
                                                               .hIn_kJ_kg = inlet.h_kJ_kg,
                                                               .twbIn_degC = inlet.twb_degC,
                                                               .taIn_degC = m.tdb_degC});
                     if (!search.found()) return std::nullopt;
                     return TowerAnswer{
                         .NTU = search.NTU, .hOut_kJ_kg = search.hOut_kJ_kg, .taOut_degC = search.taOut_degC};
                 });
}

} // namespace brumel
