/*
 * Solves Problem 2, the acceptance test. From design values it takes the design heat capacity Qd.
 * From the tested NTU1 with flows L1 and G1 it predicts the outlet water t2, the actual capacity
 * Qa and their deviation in per cent. The bounds checks run on the typed values and everything
 * else on the used values. Counter flow rounds Ld, tw,in and twb to their displayed patterns and
 * hands the dry bulb over for the air state; cross flow uses the typed values for both.
 */
#include "brumel/problems/engine/problem2.h"

#include "brumel/problems/engine/tower_models.h"
#include "brumel/problems/engine/tower_searches.h"

#include <functional>

namespace brumel {

namespace {

// What a tower model gives Problem 2: the outlet water temperature and the air leaving.
struct TowerAnswer {
    double twOut_degC = 0;
    double hOut_kJ_kg = 0;
    double taOut_degC = 0;
};
// Design inlet water and air (twIn, twb, tdb as used) and the inlet enthalpy.
using TowerModel = std::function<std::optional<TowerAnswer>(const Problem2Inputs& used, double hIn_kJ_kg)>;

// The window's own refusals, on the values as typed: its fields' bounds, the water must cool, the
// wet bulb may not lie above the dry bulb.
bool windowRefuses(const Problem2Inputs& typed, const Problem2Bounds& b) {
    // Unlike Problem 1, tw,out equal to tw,in is refused; a wet bulb equal to the dry bulb passes.
    return !withinBounds(typed.Ld_kg_s, b.lowest, b.Ld_kg_s) ||
           !withinBounds(typed.Gd_kg_s, b.lowest, b.Gd_kg_s) ||
           !withinBounds(typed.twIn_degC, b.lowest, b.twIn_degC) ||
           !withinBounds(typed.twOut_degC, b.lowest, b.twOut_degC) ||
           !withinBounds(typed.twb_degC, b.lowest, b.twb_degC) ||
           !withinBounds(typed.tdb_degC, b.lowest, b.tdb_degC) || !(typed.twOut_degC < typed.twIn_degC) ||
           typed.twb_degC > typed.tdb_degC;
}

// From the values as used: the design heat capacity, the air states and the acceptance figures.
Problem2Result solve(const Problem2Inputs& typed, const Problem2Bounds& bounds, const Problem2Inputs& used,
                     double tdbForAir_degC, const TowerModel& model) {
    // The result starts as not solved; only the final step marks it a success.
    Problem2Result r;
    if (windowRefuses(typed, bounds)) return Refused(r);
    // tdb and NTU1 come from the typed values, tw,in and twb from the used ones, so the result
    // echoes what each step worked with.
    r.tdb_degC = typed.tdb_degC;
    r.NTU1 = typed.NTU1;
    r.twIn_degC = used.twIn_degC;
    r.twb_degC = used.twb_degC;
    r.Qd_kW = HeatCapacity_kW(used.Ld_kg_s, used.twIn_degC, used.twOut_degC);
    // The cell and outlet searches need the wet bulb below the water inlet, the deviation a
    // design heat capacity.
    if (!(used.twb_degC < used.twIn_degC) || !(used.Ld_kg_s > 0) || r.Qd_kW == 0) return Refused(r);
    const std::optional<AirState> inlet =
        CalculatorAirState(AirStateOption::DryBulbWetBulb, used.p_bar, tdbForAir_degC, used.twb_degC);
    if (!inlet) return r;
    r.inlet = *inlet;
    const std::optional<TowerAnswer> tower = model(used, inlet->h_kJ_kg);
    if (!tower) return r;
    r.t2_degC = tower->twOut_degC;
    r.hOut_kJ_kg = tower->hOut_kJ_kg;
    r.taOut_degC = tower->taOut_degC;
    // Uses the tested flow L1 with t2. For example, Ld 100 cooled from 40 to 30 gives Qd 4190 kW,
    // and L1 100 with t2 31 gives Qa 3771 kW, a deviation of −10 per cent.
    r.Qa_kW = HeatCapacity_kW(used.L1_kg_s, used.twIn_degC, r.t2_degC);
    r.deviation_percent = (r.Qa_kW - r.Qd_kW) / r.Qd_kW * 100;
    const std::optional<AirState> outlet = OutletAirState(used.p_bar, r.taOut_degC, r.hOut_kJ_kg);
    if (!outlet) return r;
    r.outlet = *outlet;
    // The indicators use the predicted t2, not the design tw,out.
    r.indicators = Indicators(used.twIn_degC, r.t2_degC, used.twb_degC);
    // All displayed numbers are checked together before success is set.
    if (!Showable({r.Qd_kW, r.t2_degC, r.Qa_kW, r.deviation_percent, r.hOut_kJ_kg, r.taOut_degC}) ||
        !Showable(r.inlet) || !Showable(r.outlet) || !Showable(r.indicators))
        return r;
    r.outcome = ProblemOutcome::success();
    return r;
}

} // namespace

// Only Ld, tw,in and twb are rounded. The handed-over dry bulb feeds just the inlet air state,
// while the search below reads the typed tdb through used.
Problem2Result CounterFlowProblem2(const Problem2Inputs& in) {
    Problem2Inputs used = in;
    used.Ld_kg_s = AsShown(in.Ld_kg_s, "###0.00");
    used.twIn_degC = AsShown(in.twIn_degC, "##0.00");
    used.twb_degC = AsShown(in.twb_degC, "##0.00");
    return solve(in, kCounterProblem2Bounds, used, HandedOver(in.tdb_degC),
                 [](const Problem2Inputs& u, double hIn) -> std::optional<TowerAnswer> {
                     // Looks for the outlet water temperature between the wet bulb and tw,in at
                     // which the Merkel sum for L1 and G1 reaches NTU1, within the acceptance
                     // tolerance.
                     OutletSearchInputs search;
                     search.targetNTU = u.NTU1;
                     search.tLower_degC = u.twb_degC;
                     search.twIn_degC = u.twIn_degC;
                     search.tolerance = kAcceptanceTestTolerance;
                     search.L_kg_s = u.L1_kg_s;
                     search.G_kg_s = u.G1_kg_s;
                     search.p_bar = u.p_bar;
                     search.hIn_kJ_kg = hIn;
                     search.taIn_degC = u.tdb_degC;
                     const OutletSearchResult found = OutletTemperatureForNtu(search);
                     if (!found.found()) return std::nullopt;
                     return TowerAnswer{.twOut_degC = found.twOut_degC,
                                        .hOut_kJ_kg = found.sum.haOut_kJ_kg,
                                        .taOut_degC = found.sum.taOut_degC};
                 });
}

// Cross flow passes the typed inputs as both the typed and the used values, with the dry bulb
// unchanged.
Problem2Result CrossFlowProblem2(const Problem2Inputs& in) {
    return solve(in, kCrossProblem2Bounds, in, in.tdb_degC,
                 [](const Problem2Inputs& u, double hIn) -> std::optional<TowerAnswer> {
                     GridInputs grid;
                     grid.G_kg_s = u.G1_kg_s;
                     grid.L_kg_s = u.L1_kg_s;
                     grid.NTU = u.NTU1;
                     grid.p_bar = u.p_bar;
                     grid.hIn_kJ_kg = hIn;
                     grid.twIn_degC = u.twIn_degC;
                     // The lower end of the grid's cell search comes from the wet bulb, the inlet
                     // enthalpy and the pressure.
                     grid.tLow_degC = CellSearchLowerEnd(u.twb_degC, hIn, u.p_bar);
                     // Asks the grid to follow the air temperature from taIn, so the run reports
                     // an outlet air temperature for the outlet air state.
                     grid.withAirTemperature = true;
                     grid.taIn_degC = u.tdb_degC;
                     const GridResult run = CrossFlowCellGrid(grid);
                     if (!run.valid()) return std::nullopt;
                     return TowerAnswer{.twOut_degC = run.twOut_degC,
                                        .hOut_kJ_kg = run.hOut_kJ_kg,
                                        .taOut_degC = run.taOut_degC};
                 });
}

} // namespace brumel
