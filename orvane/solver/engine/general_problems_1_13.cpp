// General problems 1 to 13: the NTU search (1 to 7) and the closed forms (8 to 13).
#include "orvane/solver/engine/general_problems.h"

#include "orvane/solver/engine/chord_landing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvane::detail {

namespace {

constexpr int kNtuScanLast = 20;               // the NTU scan runs over 0, 1, ..., 20
constexpr double kNtuResidualTolerance = 1e-7; // chord iteration ends below this residual
// The chord runs this many steps one by one; where the relation is flat it crawls (cross flow with
// both fluids unmixed near its limit needs over 100 000), and its stop is then found in one stride.
constexpr int kChordStepsKept = 10000;
constexpr double kSteppedRemainder = 2000; // a crawl's last steps, stepped as the chord steps
// Past NTU 20 no chord as written stands beside ours, and each residual may cost more (the Bessel
// series of cross flow with both fluids unmixed): fewer steps one by one.
constexpr int kChordStepsKeptPastScan = 100;
constexpr double kSteppedRemainderPastScan = 20;
constexpr int kMaxRefinementPasses = 200; // golden-section and halving passes; ~80 reach adjacent numbers
// Past NTU 20 the search steps to 20 + 2, 20 + 4, 20 + 8, ..., 20 + 2^52: up to there whole NTUs are
// numbers apart.
constexpr int kLastGrowthStep = 52;

struct NtuSearch {
    double ntu = 0;
    long long scanStop = 0;
    long long chordSteps = 0;
};

// A point of the relation: NTU and residual.
struct Peak {
    double ntu = 0;
    double residual = 0;
};

// The residual of the NTU search: effectiveness at an NTU minus the target; nothing where the
// relation has no finite value.
class NtuResidual {
  public:
    NtuResidual(double target, double omega, FlowArrangement arrangement, WminSide side)
        : target_(target), omega_(omega), arrangement_(arrangement), side_(side) {}

    std::optional<double> operator()(double ntu) const {
        const auto e = EffectivenessFromNtu(ntu, omega_, arrangement_, side_);
        if (!e) return std::nullopt;
        return *e - target_;
    }

  private:
    double target_;
    double omega_;
    FlowArrangement arrangement_;
    WminSide side_;
};

// The highest effectiveness between NTU lo and hi, by golden-section search on the residual: the
// best point evaluated, `best` included. Nothing where a value is not finite.
std::optional<Peak> peakBetween(const NtuResidual& residual, double lo, double hi, const Peak& best) {
    const double invPhi = (std::sqrt(5.0) - 1.0) / 2.0;
    Peak peak = best;
    double a = lo;
    double b = hi;
    double x1 = b - invPhi * (b - a);
    double x2 = a + invPhi * (b - a);
    auto r1 = residual(x1);
    auto r2 = residual(x2);
    for (int pass = 0; pass < kMaxRefinementPasses; ++pass) {
        if (!r1 || !r2) return std::nullopt;
        for (const auto& [x, r] : {std::pair{x1, *r1}, std::pair{x2, *r2}})
            if (r > peak.residual) peak = {.ntu = x, .residual = r};
        if (*r1 < *r2) {
            a = x1;
            x1 = x2;
            r1 = r2;
            x2 = a + invPhi * (b - a);
            if (!(x2 > x1 && x2 < b)) break;
            r2 = residual(x2);
        } else {
            b = x2;
            x2 = x1;
            r2 = r1;
            x1 = b - invPhi * (b - a);
            if (!(x1 > a && x1 < x2)) break;
            r1 = residual(x1);
        }
    }
    return peak;
}

// The smallest NTU that reaches the target below a maximum that does (no whole NTU does): halving
// the rising side from the whole NTU below the maximum (residual below 0, or exactly 0 and then the
// answer itself) up to the maximum, ended by the chord's stop rule: a residual from 0 to below 1e-7.
// The scan stop 0 tells that no whole NTU reached the target.
std::optional<NtuSearch> risingSideBelow(const NtuResidual& residual, const Peak& peak) {
    NtuSearch s;
    double below = std::floor(peak.ntu);
    const auto atBelow = residual(below);
    if (!atBelow) return std::nullopt;
    if (*atBelow == 0.0) {
        s.ntu = below;
        return s;
    }
    double above = peak.ntu;
    double aboveResidual = peak.residual;
    for (int pass = 0; pass < kMaxRefinementPasses; ++pass) {
        if (aboveResidual < kNtuResidualTolerance) break;
        const double middle = below + (above - below) / 2.0;
        if (!(middle > below && middle < above)) break;
        ++s.chordSteps;
        const auto r = residual(middle);
        if (!r) return std::nullopt;
        if (*r >= 0.0) {
            above = middle;
            aboveResidual = *r;
        } else {
            below = middle;
        }
    }
    if (!(aboveResidual < kNtuResidualTolerance)) return std::nullopt;
    s.ntu = above;
    return s;
}

// Where no whole NTU reaches the target, a relation with a maximum between two whole NTUs (cross
// flow with both fluids mixed) may still reach it there. The maximum is sought between the whole
// NTUs beside the best one (within the scan's range); a target at or below it gets the smallest NTU
// that reaches it (risingSideBelow). Nothing where the maximum stays below the target.
std::optional<NtuSearch> searchBelowPeak(const NtuResidual& residual, int bestWhole, double bestResidual) {
    const double lo = std::max(0, bestWhole - 1);
    const double hi = std::min(kNtuScanLast, bestWhole + 1);
    const auto peak =
        peakBetween(residual, lo, hi, Peak{.ntu = static_cast<double>(bestWhole), .residual = bestResidual});
    if (!peak || !(peak->residual >= 0.0)) return std::nullopt;
    return risingSideBelow(residual, *peak);
}

// How the chord of the NTU search goes on from its steps one by one.
struct ChordPace {
    int kept = kChordStepsKept;                  // steps taken one by one
    double steppedRemainder = kSteppedRemainder; // the last steps, stepped as the chord steps
};

// The chord anchored at NTU 0 from the whole NTU `n` (residual r > 0): NTU := NTU / (residual /
// |start residual| + 1) until the first residual below 1e-7. Past `pace.kept` steps a crawling chord
// is finished where it would stop (LandFallingChord: the same point and step count), or where that
// cannot be found, by halving to the stop's place (HalveToStop). Nothing where a value is not finite or a
// step no longer moves.
std::optional<NtuSearch> chordFrom(const NtuResidual& residual, double startMagnitude, double n, double r,
                                   const ChordPace& pace, NtuSearch s) {
    const auto next = [startMagnitude](double ntu, double rNtu) {
        return ntu / (rNtu / startMagnitude + 1.0);
    };
    double ntu = n;
    do {
        if (s.chordSteps == pace.kept) {
            const FallingChord chord{.residual = [&residual](double x) { return residual(x); },
                                     .next = next,
                                     .fixedEnd = 0.0,
                                     .fixedMagnitude = startMagnitude,
                                     .stop = kNtuResidualTolerance,
                                     .steppedRemainder = pace.steppedRemainder};
            if (const auto landing = LandFallingChord(chord, n - 1.0, ntu)) {
                s.ntu = landing->x;
                s.chordSteps += landing->steps;
                return s;
            }
            // The highest NTU found with a residual under 1e-7, above the chord's own last point by
            // at most one of its steps (about NTU x 1e-7).
            const auto place = HalveToStop(chord, n - 1.0, ntu);
            if (!place) return std::nullopt;
            s.ntu = place->below;
            return s;
        }
        ++s.chordSteps;
        const double stepped = next(ntu, r);
        if (!std::isfinite(stepped) || stepped == ntu) return std::nullopt;
        ntu = stepped;
        const auto rNext = residual(ntu);
        if (!rNext) return std::nullopt;
        r = *rNext;
    } while (r >= kNtuResidualTolerance);
    s.ntu = ntu;
    return s;
}

// The first whole NTU in (lo, hi] whose residual is above 0, where lo's is not and hi's (rHi) is
// and the residual rises between them, by halving over whole NTUs; the chord runs from there as it
// does from the scan's stop.
std::optional<NtuSearch> chordFromFirstWhole(const NtuResidual& residual, double startMagnitude, double lo,
                                             double hi, double rHi) {
    for (int pass = 0; pass < kMaxRefinementPasses && hi - lo > 1.0; ++pass) {
        const double middle = std::floor(lo + (hi - lo) / 2.0);
        if (!(middle > lo && middle < hi)) break;
        const auto r = residual(middle);
        if (!r) return std::nullopt;
        if (*r > 0.0) {
            hi = middle;
            rHi = *r;
        } else {
            lo = middle;
        }
    }
    NtuSearch s;
    s.scanStop = static_cast<long long>(hi);
    return chordFrom(residual, startMagnitude, hi, rHi, {kChordStepsKeptPastScan, kSteppedRemainderPastScan},
                     s);
}

// Past NTU 20, where no whole NTU up to 20 reaches the target and the relation still rises at 20:
// steps to 20 + 2, 20 + 4, 20 + 8, ... while the residual rises. A step that reaches the target
// brackets the first whole NTU that does, and the chord runs from there as from the scan's stop.
// Where the residual stops rising first, the maximum between the last steps (cross flow with both
// fluids mixed at a small Omega has one past 20) is looked at as within the scan: a whole NTU beside
// it that reaches the target is the scan's stop, else a target at or below it is answered on its
// rising side. Nothing where the residual stops rising below the target (the relation's limit lies
// below it), or no step reaches it.
std::optional<NtuSearch> searchPastScan(const NtuResidual& residual, double startMagnitude, double r20) {
    double before = kNtuScanLast - 1;
    double previous = kNtuScanLast;
    double rPrevious = r20;
    for (int k = 1; k <= kLastGrowthStep; ++k) {
        const double ntu = kNtuScanLast + std::ldexp(1.0, k);
        const auto r = residual(ntu);
        if (!r) return std::nullopt;
        if (*r > 0.0) return chordFromFirstWhole(residual, startMagnitude, previous, ntu, *r);
        if (!(*r > rPrevious)) {
            // A maximum that only reaches the target is the relation's limit itself (its value in
            // floating point from some NTU on), which no finite NTU reaches.
            const auto peak =
                peakBetween(residual, before, ntu, Peak{.ntu = previous, .residual = rPrevious});
            if (!peak || !(peak->residual > 0.0)) return std::nullopt;
            for (const double whole : {std::floor(peak->ntu), std::ceil(peak->ntu)}) {
                if (!(whole > before && whole <= ntu)) continue;
                const auto atWhole = residual(whole);
                if (!atWhole) return std::nullopt;
                if (*atWhole > 0.0)
                    return chordFromFirstWhole(residual, startMagnitude, before, whole, *atWhole);
            }
            return risingSideBelow(residual, *peak);
        }
        before = previous;
        previous = ntu;
        rPrevious = *r;
    }
    return std::nullopt;
}

// NTU at which the relation reaches the target effectiveness: a scan over whole NTU values up to the
// first positive residual, then a chord iteration whose end at NTU = 0 stays fixed, ended by the
// first residual below 1e-7 (chordFrom). Without a positive residual at a whole NTU up to 20, the
// maximum between whole NTUs (searchBelowPeak), then past NTU 20 (searchPastScan). Nothing for a
// target that is not positive, a target the relation does not reach, a non-finite value, or a step
// that no longer moves.
std::optional<NtuSearch> searchNtu(double target, double omega, FlowArrangement arrangement, WminSide side) {
    if (!std::isfinite(target) || !(target > 0.0)) return std::nullopt;
    const NtuResidual residual(target, omega, arrangement, side);
    const auto start = residual(0.0);
    if (!start || !(*start < 0.0)) return std::nullopt;
    const double startMagnitude = std::abs(*start);

    int bestWhole = 0;
    double bestResidual = *start;
    double r = *start;
    for (int n = 0; n <= kNtuScanLast; ++n) {
        const auto rn = residual(n);
        if (!rn) return std::nullopt;
        r = *rn;
        if (r > 0.0) {
            NtuSearch s;
            s.scanStop = n;
            return chordFrom(residual, startMagnitude, n, r, ChordPace{}, s);
        }
        if (r > bestResidual) {
            bestWhole = n;
            bestResidual = r;
        }
    }
    if (const auto below = searchBelowPeak(residual, bestWhole, bestResidual)) return below;
    // Still rising at NTU 20: the target may lie further on.
    if (r >= bestResidual) return searchPastScan(residual, startMagnitude, r);
    return std::nullopt;
}

struct TemperatureSide {
    double omega = 0;
    bool coldIsWmin = false;
};

// Capacity-rate side from the temperature changes (problems 5 to 7): R = (Tc,out - Tc,in)/(Th,in - Th,out)
// equals Wh/Wc; R > 1 puts the cold fluid on the Wmin side with Omega = 1/R, otherwise Omega = R.
std::optional<TemperatureSide> sideFromTemperatures(const Givens& g) {
    const double hotChange = g.thIn - g.thOut;
    const double coldChange = g.tcOut - g.tcIn;
    if (hotChange == 0.0 || coldChange == 0.0) return std::nullopt;
    const double r = coldChange / hotChange;
    TemperatureSide s;
    if (r > 1.0) {
        s.coldIsWmin = true;
        s.omega = hotChange / coldChange;
    } else {
        s.omega = r;
    }
    if (!std::isfinite(s.omega) || !(s.omega > 0.0 && s.omega <= 1.0)) return std::nullopt;
    return s;
}

WminSide sideOf(bool coldIsWmin) {
    return coldIsWmin ? WminSide::Cold : WminSide::Hot;
}

} // namespace

std::optional<CapacityOrder> OrderGivenRates(double wh, double wc) {
    if (!(wh > 0.0 && wc > 0.0)) return std::nullopt;
    CapacityOrder o;
    if (!(wh < wc)) {
        o.omega = wc / wh;
        o.wmin = wc;
        o.wmax = wh;
        o.side = WminSide::Cold;
    } else {
        o.omega = wh / wc;
        o.wmin = wh;
        o.wmax = wc;
        o.side = WminSide::Hot;
    }
    return o;
}

bool AllFinite(std::initializer_list<double> values) {
    for (const double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

std::optional<StepResult> SolveNtuSearchProblem(FlowArrangement arrangement, int problem, const Givens& g) {
    StepResult out;
    out.point = OperatingPoint{g};
    OperatingPoint& p = out.point;

    double wmin = 0.0;
    double target = 0.0;
    WminSide side = WminSide::Cold;

    if (problem >= 1 && problem <= 4) {
        const auto order = OrderGivenRates(g.wh, g.wc);
        if (!order) return std::nullopt;
        p.omega = order->omega;
        wmin = order->wmin;
        side = order->side;
        switch (problem) {
        case 1:
            p.q = g.wc * (g.tcOut - g.tcIn);
            p.thIn = p.q / g.wh + g.thOut;
            break;
        case 2:
            p.q = g.wc * (g.tcOut - g.tcIn);
            p.thOut = g.thIn - p.q / g.wh;
            break;
        case 3:
            p.q = g.wh * (g.thIn - g.thOut);
            p.tcIn = g.tcOut - p.q / g.wc;
            break;
        default:
            p.q = g.wh * (g.thIn - g.thOut);
            p.tcOut = p.q / g.wc + g.tcIn;
            break;
        }
        target = p.q / (wmin * (p.thIn - p.tcIn));
    } else if (problem == 5 || problem == 6 || problem == 7) {
        const auto ts = sideFromTemperatures(g);
        if (!ts) return std::nullopt;
        p.omega = ts->omega;
        side = sideOf(ts->coldIsWmin);
        if (problem == 5) {
            if (!(g.wc > 0.0)) return std::nullopt;
            if (ts->coldIsWmin) {
                wmin = g.wc;
                p.wh = g.wc / p.omega;
            } else {
                p.wh = g.wc * p.omega;
                wmin = p.wh;
            }
            p.q = g.wc * (g.tcOut - g.tcIn);
            target = p.q / (wmin * (g.thIn - g.tcIn));
        } else if (problem == 6) {
            if (!(g.wh > 0.0)) return std::nullopt;
            if (ts->coldIsWmin) {
                p.wc = g.wh * p.omega;
                wmin = p.wc;
            } else {
                wmin = g.wh;
                p.wc = g.wh / p.omega;
            }
            p.q = g.wh * (g.thIn - g.thOut);
            target = p.q / (wmin * (g.thIn - g.tcIn));
        } else {
            if (!(g.ua > 0.0)) return std::nullopt;
            target = ts->coldIsWmin ? (g.tcOut - g.tcIn) / (g.thIn - g.tcIn)
                                    : (g.thIn - g.thOut) / (g.thIn - g.tcIn);
        }
    } else {
        return std::nullopt;
    }

    const auto search = searchNtu(target, p.omega, arrangement, side);
    if (!search) return std::nullopt;
    p.ntu = search->ntu;
    p.effectiveness = target;
    out.diagnostics.scanStop = search->scanStop;
    out.diagnostics.chordSteps = search->chordSteps;

    if (problem == 7) {
        wmin = g.ua / p.ntu;
        if (side == WminSide::Cold) {
            p.wc = wmin;
            p.wh = wmin / p.omega;
        } else {
            p.wh = wmin;
            p.wc = wmin / p.omega;
        }
        p.q = p.wh * (g.thIn - g.thOut);
    } else {
        p.ua = p.ntu * wmin;
    }
    if (!AllFinite({p.wh, p.wc, p.thIn, p.thOut, p.tcIn, p.tcOut, p.ua, p.q})) return std::nullopt;
    return out;
}

std::optional<StepResult> SolveClosedFormProblem(FlowArrangement arrangement, int problem, const Givens& g) {
    const auto order = OrderGivenRates(g.wh, g.wc);
    if (!order || !(g.ua > 0.0)) return std::nullopt;
    StepResult out;
    out.point = OperatingPoint{g};
    OperatingPoint& p = out.point;
    p.omega = order->omega;
    const double wmin = order->wmin;
    p.ntu = g.ua / wmin;
    const auto e = EffectivenessFromNtu(p.ntu, p.omega, arrangement, order->side);
    if (!e || !(*e > 0.0)) return std::nullopt;
    const double eff = *e;
    p.effectiveness = eff;

    double denominator = 1.0;
    switch (problem) {
    case 8:
        p.q = g.wc * (g.tcOut - g.tcIn);
        p.thIn = p.q / (eff * wmin) + g.tcIn;
        p.thOut = p.thIn - p.q / g.wh;
        break;
    case 9:
        denominator = 1.0 / (eff * wmin) - 1.0 / g.wh - 1.0 / g.wc;
        p.q = (g.thOut - g.tcOut) / denominator;
        p.thIn = p.q / g.wh + g.thOut;
        p.tcIn = g.tcOut - p.q / g.wc;
        break;
    case 10:
        denominator = 1.0 / (eff * wmin) - 1.0 / g.wh;
        p.q = (g.thOut - g.tcIn) / denominator;
        p.thIn = p.q / g.wh + g.thOut;
        p.tcOut = p.q / g.wc + g.tcIn;
        break;
    case 11:
        denominator = 1.0 / (eff * wmin) - 1.0 / g.wc;
        p.q = (g.thIn - g.tcOut) / denominator;
        p.thOut = g.thIn - p.q / g.wh;
        p.tcIn = g.tcOut - p.q / g.wc;
        break;
    case 12:
        p.q = eff * wmin * (g.thIn - g.tcIn);
        p.thOut = g.thIn - p.q / g.wh;
        p.tcOut = p.q / g.wc + g.tcIn;
        break;
    case 13:
        p.q = g.wh * (g.thIn - g.thOut);
        p.tcIn = g.thIn - p.q / (eff * wmin);
        p.tcOut = p.q / g.wc + p.tcIn;
        break;
    default:
        return std::nullopt;
    }
    if (denominator == 0.0) return std::nullopt;
    if (!AllFinite({p.thIn, p.thOut, p.tcIn, p.tcOut, p.q, p.ntu})) return std::nullopt;
    return out;
}

} // namespace orvane::detail
