#include "brumel/problems/engine/problem4.h"

#include "brumel/problems/engine/tower_searches.h"

namespace brumel {

namespace {

// From the values as used: pAir is the calculator's pressure, G3 Problem 3's air flow as the
// search takes it.
Problem4Result solve(TowerType tower, const Problem4Inputs& typed, const Problem4Inputs& used, double G3,
                     double pAir) {
    Problem4Result r;
    r.Q_kW = used.Q_kW;
    r.twIn_degC = used.twIn_degC;
    r.tdb_degC = used.tdb_degC;
    r.twb_degC = used.twb_degC;
    r.LoverG3 = used.L3_kg_s / used.G3_kg_s;
    // The window refuses a typed value below 0 or beyond its field's bound and a wet bulb above the
    // dry bulb.
    const Problem4Bounds& b = kProblem4Bounds;
    if (!withinBounds(typed.twIn_degC, b.lowest, b.twIn_degC) ||
        !withinBounds(typed.tdb_degC, b.lowest, b.tdb_degC) ||
        !withinBounds(typed.twb_degC, b.lowest, b.twb_degC) || typed.twb_degC > typed.tdb_degC)
        return Refused(r);
    if (!(used.Q_kW > 0) || !(used.twIn_degC > used.twb_degC) || !(used.NTU3 > 0) || !(used.L3_kg_s > 0) ||
        !(used.G3_kg_s > 0) || !(used.p_bar > 0))
        return Refused(r);
    const std::optional<AirState> inlet = CalculatorAirState(
        AirStateOption::DryBulbWetBulb, pAir, HandedOver(used.tdb_degC), HandedOver(used.twb_degC));
    if (!inlet) return r;
    r.inlet = *inlet;

    WaterFlowInputs search;
    search.tower = tower;
    search.Q_kW = used.Q_kW;
    search.twIn_degC = used.twIn_degC;
    search.twb_degC = used.twb_degC;
    search.tdb_degC = used.tdb_degC;
    search.p_bar = used.p_bar;
    search.hIn_kJ_kg = inlet->h_kJ_kg;
    search.NTU3 = used.NTU3;
    search.L3_kg_s = used.L3_kg_s;
    search.G3_kg_s = G3;
    search.LoverG3 = r.LoverG3;
    const WaterFlowResult found = WaterFlowForHeatCapacity(search);
    if (!found.found()) return r;
    r.L_kg_s = found.L_kg_s;
    r.G_kg_s = found.G_kg_s;
    r.NTU = found.NTU;
    r.twOut_degC = found.twOut_degC;
    r.hOut_kJ_kg = found.haOut_kJ_kg;
    r.taOut_degC = found.taOut_degC;
    const std::optional<AirState> outlet = OutletAirState(pAir, r.taOut_degC, r.hOut_kJ_kg);
    if (!outlet) return r;
    r.outlet = *outlet;
    r.indicators = Indicators(used.twIn_degC, r.twOut_degC, used.twb_degC);
    if (!Showable({r.L_kg_s, r.G_kg_s, r.LoverG3, r.NTU, r.twOut_degC, r.hOut_kJ_kg, r.taOut_degC}) ||
        !Showable(r.inlet) || !Showable(r.outlet) || !Showable(r.indicators))
        return r;
    r.outcome = ProblemOutcome::success();
    return r;
}

} // namespace

Problem4Result CounterFlowProblem4(const Problem4Inputs& in) {
    Problem4Inputs used = in;
    used.Q_kW = AsShown(in.Q_kW, "###0.00");
    used.twIn_degC = AsShown(in.twIn_degC, "##0.00");
    used.tdb_degC = AsShown(in.tdb_degC, "##0.00");
    // Problem 4 forms G(3) back from the ratio it shows.
    return solve(TowerType::CounterFlow, in, used, in.L3_kg_s / (in.L3_kg_s / in.G3_kg_s), in.p_bar);
}

Problem4Result CrossFlowProblem4(const Problem4Inputs& in) {
    Problem4Inputs used = in;
    used.Q_kW = AsShown(in.Q_kW, "####0.00");
    used.tdb_degC = AsShown(in.tdb_degC, "##0.00");
    used.twb_degC = AsShown(in.twb_degC, "##0.00");
    // The calculator takes the pressure as a number's plain text.
    return solve(TowerType::CrossFlow, in, used, in.G3_kg_s, HandedOver(in.p_bar));
}

} // namespace brumel
