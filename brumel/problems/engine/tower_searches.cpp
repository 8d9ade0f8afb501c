#include "brumel/problems/engine/tower_searches.h"

#include <cmath>
#include <initializer_list>

namespace brumel {

namespace {

bool allFinite(std::initializer_list<double> values) {
    for (const double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Moves the bound and tells whether the interval changed: a bisection that no longer
// narrows cannot reach its tolerance.
bool narrow(double& bound, double to) {
    if (bound == to) return false;
    bound = to;
    return true;
}

} // namespace

NtuSearchResult NtuSearch(const NtuSearchInputs& in) {
    NtuSearchResult r;
    if (!(in.G_kg_s > 0) || !(in.L_kg_s > 0) ||
        !allFinite({in.twIn_degC, in.twOut_degC, in.p_bar, in.hIn_kJ_kg, in.twbIn_degC, in.taIn_degC}))
        return r;
    // No cell leaves water below the lower end of its search, the inlet wet bulb.
    if (!(in.twOut_degC > in.twbIn_degC)) {
        r.status = SearchStatus::NoBracket;
        return r;
    }

    GridInputs grid{in.G_kg_s, in.L_kg_s, 0, in.p_bar, in.hIn_kJ_kg, in.twIn_degC, in.twbIn_degC, false, 0};

    // Bracketing without the air temperature over NTU = 0, 5, ..., 495, then with steps that
    // double while the grid still cools. The first step below the measured tw,out, or whose grid
    // fails, is the upper end of the bracket, the step before it the lower end.
    bool bracketed = false;
    double previousNtu = 0;
    double previousTw = 0;
    double growingStep = kNtuStep;
    for (int i = 1; i <= kNtuSteps + kNtuGrowingSteps && !bracketed; ++i) {
        const bool growing = i > kNtuSteps;
        if (growing) growingStep = 2 * growingStep;
        grid.NTU = growing ? previousNtu + growingStep : kNtuStep * (i - 1);
        const GridResult g = CrossFlowCellGrid(grid);
        ++r.bracketRuns;
        if (!g.valid()) {
            r.gridStatus = g.status;
            // Without a valid step below it there is nothing to narrow.
            if (i == 1) {
                r.status = SearchStatus::ModelFailed;
                return r;
            }
            r.bracketHighFailed = true;
            bracketed = true;
        } else if (g.twOut_degC < in.twOut_degC) {
            bracketed = true;
        } else if (growing && !(g.twOut_degC < previousTw)) {
            break; // the grid no longer cools: no larger NTU reaches tw,out
        }
        if (bracketed) {
            r.bracketLow = previousNtu;
            r.bracketHigh = grid.NTU;
        }
        previousNtu = grid.NTU;
        previousTw = g.twOut_degC;
    }
    if (!bracketed) {
        r.status = SearchStatus::NoBracket;
        return r;
    }
    double lo = r.bracketLow;
    double hi = r.bracketHigh;

    // Narrowing with the air temperature; a midpoint whose grid fails is an upper end as well.
    grid.withAirTemperature = true;
    grid.taIn_degC = in.taIn_degC;
    SearchStatus end = SearchStatus::NoConvergence;
    while (r.narrowingRuns < kSearchPassLimit) {
        const double ntu = (lo + hi) / 2;
        grid.NTU = ntu;
        const GridResult g = CrossFlowCellGrid(grid);
        ++r.narrowingRuns;
        if (!g.valid()) {
            r.gridStatus = g.status;
            end = SearchStatus::ModelFailed;
            // The dry bulb alone fails whatever the NTU.
            if (g.status == GridStatus::DryBulbNotFinite || !narrow(hi, ntu)) break;
            continue;
        }
        r.NTU = ntu;
        r.twOutGrid_degC = g.twOut_degC;
        r.hOut_kJ_kg = g.hOut_kJ_kg;
        r.taOut_degC = g.taOut_degC;
        if (std::abs(g.twOut_degC - in.twOut_degC) < kNtuSearchTolerance_K) {
            r.status = SearchStatus::Found;
            return r;
        }
        if (!narrow(g.twOut_degC < in.twOut_degC ? hi : lo, ntu)) break;
    }
    r.status = end;
    return r;
}

namespace {

// How a bisection on a Merkel sum reads a trial whose sum is not valid.
enum class Steering {
    AsSpecified, // every trial steers by its sum; only a valid sum is accepted
    ValidBranch, // an invalid sum lies below the pole of the sum: the lower end rises
};

// One bisection on t in [tLower, twIn]; `passes` counts its trials.
SearchStatus outletBisection(const OutletSearchInputs& in, Steering steering, OutletSearchResult& r,
                             int& passes) {
    double lo = in.tLower_degC;
    double hi = in.twIn_degC;
    bool metOnlyWhereInvalid = false;
    while (passes < kSearchPassLimit) {
        const double t = (lo + hi) / 2;
        ++passes;
        r.twOut_degC = t;
        r.sum = MerkelSum({in.L_kg_s, in.G_kg_s, in.twIn_degC, t, in.p_bar, in.hIn_kJ_kg, in.taIn_degC});
        if (steering == Steering::AsSpecified && std::isnan(r.sum.NTU)) return SearchStatus::ModelFailed;
        if (std::abs(r.sum.NTU - in.targetNTU) < in.tolerance) {
            if (r.sum.valid()) return SearchStatus::Found;
            metOnlyWhereInvalid = true;
        }
        const bool belowPole = steering == Steering::ValidBranch && !r.sum.valid();
        if (!narrow(belowPole || r.sum.NTU > in.targetNTU ? lo : hi, t)) break;
    }
    return metOnlyWhereInvalid ? SearchStatus::RootNotValid : SearchStatus::NoConvergence;
}

} // namespace

OutletSearchResult OutletTemperatureForNtu(const OutletSearchInputs& in) {
    OutletSearchResult r;
    if (!(in.L_kg_s > 0) || !(in.G_kg_s > 0) || !(in.tLower_degC < in.twIn_degC) || !(in.tolerance > 0) ||
        !allFinite({in.targetNTU, in.tLower_degC, in.twIn_degC, in.p_bar, in.hIn_kJ_kg, in.taIn_degC}))
        return r;

    r.status = outletBisection(in, Steering::AsSpecified, r, r.passes);
    if (r.found()) return r;
    // The specified steering can start below the pole and stay there: solve again on the valid branch.
    const SearchStatus specified = r.status;
    if (outletBisection(in, Steering::ValidBranch, r, r.validBranchPasses) == SearchStatus::Found)
        r.status = SearchStatus::Found;
    else
        r.status = specified;
    return r;
}

namespace {

// Counter flow: one bisection on L in [lo, hi] with one MerkelSum per trial; `passes` counts its trials.
SearchStatus counterWaterFlowBisection(const WaterFlowInputs& in, Steering steering, double lo, double hi,
                                       WaterFlowResult& r, int& passes) {
    const double cw = kWaterSpecificHeat_kJ_kgK;
    bool metOnlyWhereInvalid = false;
    while (passes < kSearchPassLimit) {
        const double L = (lo + hi) / 2;
        const double G = L / in.LoverG3;
        ++passes;
        const ScaledNtu scaled = NtuForFlowRates(in.NTU3, in.L3_kg_s, in.G3_kg_s, L, G);
        r.L_kg_s = L;
        r.G_kg_s = G;
        r.NTU = scaled.NTU;
        if (!scaled.valid) return SearchStatus::ModelFailed;
        const double twOut = in.twIn_degC - in.Q_kW / (cw * L);
        const MerkelResult s = MerkelSum({L, G, in.twIn_degC, twOut, in.p_bar, in.hIn_kJ_kg, in.tdb_degC});
        r.twOut_degC = twOut;
        r.sumNTU = s.NTU;
        r.haOut_kJ_kg = s.haOut_kJ_kg;
        r.taOut_degC = s.taOut_degC;
        if (steering == Steering::AsSpecified && std::isnan(s.NTU)) return SearchStatus::ModelFailed;
        if (std::abs(s.NTU - scaled.NTU) < kWaterFlowCounterTolerance) {
            if (s.valid()) return SearchStatus::Found;
            metOnlyWhereInvalid = true;
        }
        // Too little water for Q takes the air line over the saturation curve.
        const bool belowPole = steering == Steering::ValidBranch && !s.valid();
        if (!narrow(belowPole || !(s.NTU < scaled.NTU) ? lo : hi, L)) break;
    }
    return metOnlyWhereInvalid ? SearchStatus::RootNotValid : SearchStatus::NoConvergence;
}

// Cross flow: one bisection on L in [lo, hi] with one grid run per trial.
SearchStatus crossWaterFlowBisection(const WaterFlowInputs& in, double lo, double hi, WaterFlowResult& r) {
    const double cw = kWaterSpecificHeat_kJ_kgK;
    while (r.passes < kSearchPassLimit) {
        const double L = (lo + hi) / 2;
        const double G = L / in.LoverG3;
        ++r.passes;
        const ScaledNtu scaled = NtuForFlowRates(in.NTU3, in.L3_kg_s, in.G3_kg_s, L, G);
        r.L_kg_s = L;
        r.G_kg_s = G;
        r.NTU = scaled.NTU;
        if (!scaled.valid) return SearchStatus::ModelFailed;
        const GridResult g = CrossFlowCellGrid(
            {G, L, scaled.NTU, in.p_bar, in.hIn_kJ_kg, in.twIn_degC, in.twb_degC, true, in.tdb_degC});
        if (!g.valid()) return SearchStatus::ModelFailed;
        const double Qc = (in.twIn_degC - g.twOut_degC) * (L * cw);
        r.twOut_degC = g.twOut_degC;
        r.haOut_kJ_kg = g.hOut_kJ_kg;
        r.taOut_degC = g.taOut_degC;
        r.Qc_kW = Qc;
        if (std::abs(Qc - in.Q_kW) < kWaterFlowCrossTolerance_kW) return SearchStatus::Found;
        if (!narrow(Qc > in.Q_kW ? hi : lo, L)) break;
    }
    return SearchStatus::NoConvergence;
}

} // namespace

WaterFlowResult WaterFlowForHeatCapacity(const WaterFlowInputs& in) {
    WaterFlowResult r;
    if (!(in.Q_kW > 0) || !(in.twIn_degC > in.twb_degC) || !(in.NTU3 > 0) || !(in.L3_kg_s > 0) ||
        !(in.G3_kg_s > 0) || !(in.LoverG3 > 0) || !allFinite({in.tdb_degC, in.p_bar, in.hIn_kJ_kg}))
        return r;

    const double cw = kWaterSpecificHeat_kJ_kgK;
    const double lo = in.Q_kW / (cw * (in.twIn_degC - in.twb_degC));
    const double hi = in.Q_kW / (cw * kSmallestRange_K);
    r.lowerBound_kg_s = lo;
    if (!allFinite({lo, hi})) return r;

    if (in.tower == TowerType::CrossFlow) {
        r.status = crossWaterFlowBisection(in, lo, hi, r);
        return r;
    }
    r.status = counterWaterFlowBisection(in, Steering::AsSpecified, lo, hi, r, r.passes);
    if (r.found()) return r;
    // As with the outlet temperature: solve again on the valid branch.
    const SearchStatus specified = r.status;
    if (counterWaterFlowBisection(in, Steering::ValidBranch, lo, hi, r, r.validBranchPasses) ==
        SearchStatus::Found)
        r.status = SearchStatus::Found;
    else
        r.status = specified;
    return r;
}

} // namespace brumel
