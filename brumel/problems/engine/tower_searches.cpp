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

    GridInputs grid{.G_kg_s = in.G_kg_s,
                    .L_kg_s = in.L_kg_s,
                    .NTU = 0,
                    .p_bar = in.p_bar,
                    .hIn_kJ_kg = in.hIn_kJ_kg,
                    .twIn_degC = in.twIn_degC,
                    .tLow_degC = in.twbIn_degC,
                    .withAirTemperature = false,
                    .taIn_degC = 0};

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
    // A bracket ended by a failing grid holds a root only once a valid run in it has reached the
    // measured outlet: until then a run within the tolerance from above only raises the lower end,
    // and where the bracket closes on the failure first, no valid NTU reaches tw,out.
    grid.withAirTemperature = true;
    grid.taIn_degC = in.taIn_degC;
    bool reached = !r.bracketHighFailed; // a valid run in the bracket at or below the measured tw,out
    SearchStatus end = SearchStatus::NoConvergence;
    while (r.narrowingRuns < kSearchPassLimit) {
        const double ntu = (lo + hi) / 2;
        grid.NTU = ntu;
        const GridResult g = CrossFlowCellGrid(grid);
        ++r.narrowingRuns;
        if (!g.valid()) {
            r.gridStatus = g.status;
            end = SearchStatus::ModelFailed;
            reached = false;
            // The dry bulb alone fails whatever the NTU.
            if (g.status == GridStatus::DryBulbNotFinite || !narrow(hi, ntu)) break;
            continue;
        }
        r.NTU = ntu;
        r.twOutGrid_degC = g.twOut_degC;
        r.hOut_kJ_kg = g.hOut_kJ_kg;
        r.taOut_degC = g.taOut_degC;
        if (g.twOut_degC <= in.twOut_degC) reached = true;
        // Water that leaves as warm as it came has NTU 0, however far the cells' tolerance lets a
        // small water flow cool at NTU 0.
        const bool noCooling = ntu == 0 && in.twOut_degC == in.twIn_degC;
        if (reached && (noCooling || std::abs(g.twOut_degC - in.twOut_degC) < kNtuSearchTolerance_K)) {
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

// One trial of a bisection on a Merkel sum.
struct Trial {
    bool raisesLower = false; // the specified comparison moves the lower end
    double residual = 0;      // the sum less its target
    bool valid = false;       // the sum is valid
    bool failed = false;      // the trial has no value at all
};

struct BisectionEnd {
    SearchStatus status = SearchStatus::NoConvergence;
    // Stopped narrowing between two trials with valid sums on either side of the target: the
    // sum jumps over it there (where a step's mean water temperature passes 0 degC).
    bool closedOnJump = false;
    double jumpUpper = 0; // the upper of those two trials
};

// Bisection on x in [lo, hi]; `trialAt(x)` sums at x and keeps its values in the caller's result.
// Stops on |residual| < tolerance with a valid sum; `passes` counts the trials.
template <class TrialAt>
BisectionEnd bisect(double lo, double hi, double tolerance, Steering steering, int& passes,
                    TrialAt&& trialAt) {
    BisectionEnd end;
    bool metOnlyWhereInvalid = false;
    bool lowerValid = false; // the bounds were set by trials with valid sums
    bool upperValid = false;
    while (passes < kSearchPassLimit) {
        const double x = (lo + hi) / 2;
        ++passes;
        const Trial t = trialAt(x);
        if (t.failed || (steering == Steering::AsSpecified && std::isnan(t.residual))) {
            end.status = SearchStatus::ModelFailed;
            return end;
        }
        if (std::abs(t.residual) < tolerance) {
            if (t.valid) {
                end.status = SearchStatus::Found;
                return end;
            }
            metOnlyWhereInvalid = true;
        }
        const bool belowPole = steering == Steering::ValidBranch && !t.valid;
        const bool lower = belowPole || t.raisesLower;
        if (!narrow(lower ? lo : hi, x)) {
            end.closedOnJump = lowerValid && upperValid;
            end.jumpUpper = hi;
            break;
        }
        (lower ? lowerValid : upperValid) = t.valid;
    }
    end.status = metOnlyWhereInvalid ? SearchStatus::RootNotValid : SearchStatus::NoConvergence;
    return end;
}

inline constexpr int kRootScanIntervals = 100;

// A true root anywhere in the search interval: the sums at kRootScanIntervals + 1 points from
// `pointAt(0)` at the upper end down to the lower end; each sign change between two valid sums
// is bisected with the same stop, towards the end whose side a trial lies on. True with the
// root's values kept by `trialAt`.
template <class PointAt, class TrialAt>
bool trueRootByScan(double tolerance, int& passes, PointAt&& pointAt, TrialAt&& trialAt) {
    const auto accepted = [tolerance](const Trial& t) {
        return !t.failed && t.valid && std::abs(t.residual) < tolerance;
    };
    double upper = pointAt(0);
    Trial atUpper = trialAt(upper);
    ++passes;
    if (accepted(atUpper)) return true;
    for (int k = 1; k <= kRootScanIntervals; ++k) {
        const double lower = pointAt(k);
        const Trial atLower = trialAt(lower);
        ++passes;
        if (accepted(atLower)) return true;
        if (!atLower.failed && atLower.valid && !atUpper.failed && atUpper.valid &&
            atLower.raisesLower != atUpper.raisesLower) {
            double lo = lower;
            double hi = upper;
            for (int pass = 0; pass < kSearchPassLimit; ++pass) {
                const double x = (lo + hi) / 2;
                ++passes;
                const Trial t = trialAt(x);
                if (t.failed || !t.valid) break; // a pole between: no root of a valid sum
                if (std::abs(t.residual) < tolerance) return true;
                if (!narrow(t.raisesLower == atLower.raisesLower ? lo : hi, x)) break; // another jump
            }
        }
        upper = lower;
        atUpper = atLower;
    }
    return false;
}

// After the bisections as specified and on the valid branch ended without a root: where one of
// them closed on a jump of the sum, a true root elsewhere in the interval is the answer, else the
// jump's upper side. True when answered; the answer's values are kept by `trialAt`.
template <class PointAt, class TrialAt>
bool answerBesideJump(const BisectionEnd& specified, const BisectionEnd& validBranch, double tolerance,
                      int& passes, bool& atJump, PointAt&& pointAt, TrialAt&& trialAt) {
    const BisectionEnd* jump =
        specified.closedOnJump ? &specified : (validBranch.closedOnJump ? &validBranch : nullptr);
    if (!jump) return false;
    if (trueRootByScan(tolerance, passes, pointAt, trialAt)) return true;
    trialAt(jump->jumpUpper);
    ++passes;
    atJump = true;
    return true;
}

} // namespace

OutletSearchResult OutletTemperatureForNtu(const OutletSearchInputs& in) {
    OutletSearchResult r;
    if (!(in.L_kg_s > 0) || !(in.G_kg_s > 0) || !(in.tLower_degC < in.twIn_degC) || !(in.tolerance > 0) ||
        !allFinite({in.targetNTU, in.tLower_degC, in.twIn_degC, in.p_bar, in.hIn_kJ_kg, in.taIn_degC}))
        return r;

    const auto trialAt = [&](double t) {
        r.twOut_degC = t;
        r.sum = MerkelSum({.L_kg_s = in.L_kg_s,
                           .G_kg_s = in.G_kg_s,
                           .twIn_degC = in.twIn_degC,
                           .twOut_degC = t,
                           .p_bar = in.p_bar,
                           .h0_kJ_kg = in.hIn_kJ_kg,
                           .ta0_degC = in.taIn_degC});
        return Trial{.raisesLower = r.sum.NTU > in.targetNTU,
                     .residual = r.sum.NTU - in.targetNTU,
                     .valid = r.sum.valid(),
                     .failed = false};
    };
    const BisectionEnd specified =
        bisect(in.tLower_degC, in.twIn_degC, in.tolerance, Steering::AsSpecified, r.passes, trialAt);
    r.status = specified.status;
    if (r.found()) return r;
    // The specified steering can start below the pole and stay there: solve again on the valid branch.
    const BisectionEnd validBranch = bisect(in.tLower_degC, in.twIn_degC, in.tolerance, Steering::ValidBranch,
                                            r.validBranchPasses, trialAt);
    if (validBranch.status == SearchStatus::Found) {
        r.status = SearchStatus::Found;
        return r;
    }
    // Outlet temperatures evenly spaced from tw,in down to the lower end.
    const auto pointAt = [&](int k) {
        return in.twIn_degC - (in.twIn_degC - in.tLower_degC) * k / kRootScanIntervals;
    };
    if (answerBesideJump(specified, validBranch, in.tolerance, r.scanPasses, r.atFreezingJump, pointAt,
                         trialAt))
        r.status = SearchStatus::Found;
    return r;
}

namespace {

// Cross flow: one bisection on L in [lo, hi] with one grid run per trial. A trial whose grid
// fails (its cells find no balance at so large a flow) is an upper end; a bracket ended so holds a
// root only once a valid run in it has reached Q: until then a run within the tolerance from
// below only raises the lower end, and where the bracket closes on the failure, no valid flow
// rejects Q.
SearchStatus crossWaterFlowBisection(const WaterFlowInputs& in, double lo, double hi, WaterFlowResult& r) {
    const double cw = kWaterSpecificHeat_kJ_kgK;
    bool reached = true; // a valid run in the bracket at or above Q, or the bracket as given
    SearchStatus end = SearchStatus::NoConvergence;
    while (r.passes < kSearchPassLimit) {
        const double L = (lo + hi) / 2;
        const double G = L / in.LoverG3;
        ++r.passes;
        const ScaledNtu scaled = NtuForFlowRates(in.NTU3, in.L3_kg_s, in.G3_kg_s, L, G);
        r.L_kg_s = L;
        r.G_kg_s = G;
        r.NTU = scaled.NTU;
        if (!scaled.valid) return SearchStatus::ModelFailed;
        const GridResult g = CrossFlowCellGrid({.G_kg_s = G,
                                                .L_kg_s = L,
                                                .NTU = scaled.NTU,
                                                .p_bar = in.p_bar,
                                                .hIn_kJ_kg = in.hIn_kJ_kg,
                                                .twIn_degC = in.twIn_degC,
                                                .tLow_degC = in.twb_degC,
                                                .withAirTemperature = true,
                                                .taIn_degC = in.tdb_degC});
        if (!g.valid()) {
            ++r.failedTrials;
            end = SearchStatus::ModelFailed;
            reached = false;
            // The dry bulb alone fails whatever the flow.
            if (g.status == GridStatus::DryBulbNotFinite || !narrow(hi, L)) break;
            continue;
        }
        const double Qc = (in.twIn_degC - g.twOut_degC) * (L * cw);
        r.twOut_degC = g.twOut_degC;
        r.haOut_kJ_kg = g.hOut_kJ_kg;
        r.taOut_degC = g.taOut_degC;
        r.Qc_kW = Qc;
        if (Qc >= in.Q_kW) reached = true;
        if (reached && std::abs(Qc - in.Q_kW) < kWaterFlowCrossTolerance_kW) return SearchStatus::Found;
        if (!narrow(Qc > in.Q_kW ? hi : lo, L)) break;
    }
    return end;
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
    // Counter flow: one Merkel sum per trial.
    const auto trialAt = [&](double L) {
        const double G = L / in.LoverG3;
        const ScaledNtu scaled = NtuForFlowRates(in.NTU3, in.L3_kg_s, in.G3_kg_s, L, G);
        r.L_kg_s = L;
        r.G_kg_s = G;
        r.NTU = scaled.NTU;
        if (!scaled.valid) return Trial{.raisesLower = false, .residual = 0, .valid = false, .failed = true};
        const double twOut = in.twIn_degC - in.Q_kW / (cw * L);
        const MerkelResult s = MerkelSum({.L_kg_s = L,
                                          .G_kg_s = G,
                                          .twIn_degC = in.twIn_degC,
                                          .twOut_degC = twOut,
                                          .p_bar = in.p_bar,
                                          .h0_kJ_kg = in.hIn_kJ_kg,
                                          .ta0_degC = in.tdb_degC});
        r.twOut_degC = twOut;
        r.sumNTU = s.NTU;
        r.haOut_kJ_kg = s.haOut_kJ_kg;
        r.taOut_degC = s.taOut_degC;
        // Too little water for Q takes the air line over the saturation curve.
        return Trial{.raisesLower = !(s.NTU < scaled.NTU),
                     .residual = s.NTU - scaled.NTU,
                     .valid = s.valid(),
                     .failed = false};
    };
    const BisectionEnd specified =
        bisect(lo, hi, kWaterFlowCounterTolerance, Steering::AsSpecified, r.passes, trialAt);
    r.status = specified.status;
    if (r.found()) return r;
    // As with the outlet temperature: solve again on the valid branch.
    const BisectionEnd validBranch =
        bisect(lo, hi, kWaterFlowCounterTolerance, Steering::ValidBranch, r.validBranchPasses, trialAt);
    if (validBranch.status == SearchStatus::Found) {
        r.status = SearchStatus::Found;
        return r;
    }
    // Flows whose outlet water temperatures are evenly spaced from a range of 0.1 K to the wet bulb.
    const auto pointAt = [&](int k) {
        const double range =
            kSmallestRange_K + (in.twIn_degC - in.twb_degC - kSmallestRange_K) * k / kRootScanIntervals;
        return in.Q_kW / (cw * range);
    };
    if (answerBesideJump(specified, validBranch, kWaterFlowCounterTolerance, r.scanPasses, r.atFreezingJump,
                         pointAt, trialAt))
        r.status = SearchStatus::Found;
    return r;
}

} // namespace brumel
