#include "brumel/problems/engine/problem3.h"

#include "brumel/problems/engine/tower_models.h"
#include "brumel/problems/engine/tower_searches.h"

namespace brumel {

namespace {

// The window's own refusal, on the flows as typed.
bool windowRefuses(const Problem3Inputs& typed) {
    const Problem3Bounds& b = kProblem3Bounds;
    return !withinBounds(typed.L3_kg_s, b.lowest, b.L3_kg_s) ||
           !withinBounds(typed.G3_kg_s, b.lowest, b.G3_kg_s);
}

// The scaled characteristic at the flows as used; false when it has no value.
bool scale(const Problem3Inputs& in, double L3, double G3, Problem3Result& r) {
    r.L3_kg_s = L3;
    r.G3_kg_s = G3;
    r.LoverG3 = L3 / G3;
    const ScaledNtu scaled = NtuForFlowRates(in.NTU1, in.L1_kg_s, in.G1_kg_s, L3, G3);
    r.NTU3 = scaled.NTU;
    return scaled.valid;
}

// From the tower's answer at the inlet air (twb1) and pAir, the calculator's pressure: Q3, the
// outlet air and the indicators.
Problem3Result finish(const Problem3Inputs& in, Problem3Result r, double twb1, double pAir) {
    r.Q3_kW = HeatCapacity_kW(r.L3_kg_s, in.twIn1_degC, r.t3_degC);
    const std::optional<AirState> outlet = OutletAirState(pAir, r.taOut_degC, r.hOut_kJ_kg);
    if (!outlet) return r;
    r.outlet = *outlet;
    r.indicators = Indicators(in.twIn1_degC, r.t3_degC, twb1);
    if (!Showable({r.LoverG3, r.NTU3, r.t3_degC, r.Q3_kW, r.hOut_kJ_kg, r.taOut_degC}) ||
        !Showable(r.outlet) || !Showable(r.indicators))
        return r;
    r.outcome = ProblemOutcome::success();
    return r;
}

} // namespace

Problem3Result CounterFlowProblem3(const Problem3Inputs& in) {
    Problem3Result r;
    if (windowRefuses(in) || !scale(in, AsShown(in.L3_kg_s, "###0.00"), AsShown(in.G3_kg_s, "###0.00"), r))
        return Refused(r);
    OutletSearchInputs search;
    search.targetNTU = r.NTU3;
    search.tLower_degC = in.twb1_degC;
    search.twIn_degC = in.twIn1_degC;
    search.tolerance = kNewFlowRatesTolerance;
    search.L_kg_s = r.L3_kg_s;
    search.G_kg_s = r.G3_kg_s;
    search.p_bar = in.p_bar;
    search.hIn_kJ_kg = in.hIn1_kJ_kg;
    search.taIn_degC = in.tdb1_degC;
    const OutletSearchResult found = OutletTemperatureForNtu(search);
    if (!found.found()) return r;
    r.t3_degC = found.twOut_degC;
    r.hOut_kJ_kg = found.sum.haOut_kJ_kg;
    r.taOut_degC = found.sum.taOut_degC;
    return finish(in, r, in.twb1_degC, in.p_bar);
}

Problem3Result CrossFlowProblem3(const Problem3Inputs& in) {
    Problem3Result r;
    if (windowRefuses(in) || !scale(in, in.L3_kg_s, in.G3_kg_s, r)) return Refused(r);
    // The calculator takes the pressure as a number's plain text.
    const double pAir = HandedOver(in.p_bar);
    const std::optional<AirState> inlet =
        CalculatorAirState(AirStateOption::DryBulbRelativeHumidity, pAir, in.tdb1_degC, in.RH1_percent);
    if (!inlet) return r;
    r.inlet = *inlet;
    // Every cell searches down to the inlet wet bulb, or to that of the inlet enthalpy below it.
    if (!(inlet->twb_degC < in.twIn1_degC)) return r;
    GridInputs grid;
    grid.G_kg_s = r.G3_kg_s;
    grid.L_kg_s = r.L3_kg_s;
    grid.NTU = r.NTU3;
    grid.p_bar = in.p_bar;
    grid.hIn_kJ_kg = inlet->h_kJ_kg;
    grid.twIn_degC = in.twIn1_degC;
    grid.tLow_degC = CellSearchLowerEnd(inlet->twb_degC, inlet->h_kJ_kg, in.p_bar);
    grid.withAirTemperature = true;
    grid.taIn_degC = in.tdb1_degC;
    const GridResult run = CrossFlowCellGrid(grid);
    if (!run.valid()) return r;
    r.t3_degC = run.twOut_degC;
    r.hOut_kJ_kg = run.hOut_kJ_kg;
    r.taOut_degC = run.taOut_degC;
    return finish(in, r, inlet->twb_degC, pAir);
}

} // namespace brumel
