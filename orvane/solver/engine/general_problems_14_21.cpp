// General problems 14 to 21: one capacity rate and one temperature sought. Problems 14 to 17, 19 and
// 21 scan the capacity rate and refine it by a chord iteration; 18 and 20 take up to two operating
// points from a table of trial capacity rates.
#include "orvane/solver/engine/general_problems.h"

#include "orvane/solver/engine/chord_landing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace orvane::detail {

namespace {

constexpr int kScanTrials = 250; // trials W = Wg i/10, i = 1..250
constexpr double kScanDivisor = 10.0;
constexpr double kCapacityResidualTolerance = 1e-9; // chord iteration ends below this residual
// The chord runs this many steps one by one (a chord on a real operating point ends within about
// 40); where the residual stays just above the stop it crawls (an effectiveness within 1e-7 of 1
// needs over 100 000 steps, and cross flow with both fluids unmixed at an NTU in the millions takes
// up to 0.2 ms a step), and its stop is then found in one stride (finishCrawl).
constexpr int kCapacityChordStepsKept = 100;
constexpr double kSteppedRemainder = 20; // a crawl's last steps, stepped as the chord steps
// Beyond the scan the rate is halved below 0.1 Wg, or doubled above 25 Wg, at most this many times
// (a factor of 1e60 either way).
constexpr int kMaxWideningSteps = 200;
constexpr double kWideningFactor = 2.0;
constexpr int kBracketDivisions = 10; // a bracket found beyond the scan is scanned in tenths

constexpr int kTableHalf = 1000; // entries 1..1000: sought rate as Wmin; 1001..1999: as Wmax
constexpr int kTableEntries = 1999;
constexpr int kMaxHalvingPasses = 200; // halvings of a bracket; ~60 reach adjacent numbers
// A table mean, or the root between its entries, is an operating point where its three duties agree
// within this share of Q.
constexpr double kDutyAgreement = 0.005;

// One evaluation of problems 14 to 17, 19 and 21 at a trial capacity rate W [kW/K].
struct Trial {
    double w = 0, wmin = 0, wmax = 0, omega = 0, ntu = 0;
    WminSide side = WminSide::Cold;
    double q = 0;      // kW
    double eps = 0;    // effectiveness of the relation
    double target = 0; // effectiveness the energy balance requires
    double residual = 0;
};

// Beyond the scan a residual ends the search for a sign change only outside the rounding of its two
// effectivenesses: where the sought rate tends to 0 both tend to 1, and a difference in their last
// digits is no root.
constexpr double kRoundingUlps = 16.0;
bool clearlyPositive(const Trial& t) {
    return t.residual > kRoundingUlps * std::numeric_limits<double>::epsilon() *
                            std::max(std::abs(t.eps), std::abs(t.target));
}
bool clearlyNegative(const Trial& t) {
    return t.residual < -kRoundingUlps * std::numeric_limits<double>::epsilon() *
                            std::max(std::abs(t.eps), std::abs(t.target));
}

class CapacityScan {
  public:
    CapacityScan(FlowArrangement arrangement, int problem, const Givens& g)
        : arrangement_(arrangement), problem_(problem), g_(g) {
        soughtIsHot_ = problem == 14 || problem == 15 || problem == 21;
        wg_ = soughtIsHot_ ? g.wc : g.wh;
        if (problem == 14 || problem == 15) fixedQ_ = g.wc * (g.tcOut - g.tcIn);
        if (problem == 16 || problem == 17) fixedQ_ = g.wh * (g.thIn - g.thOut);
    }

    double givenRate() const { return wg_; }

    // The residual whose sign change the scan looks for; nothing where a value is not finite.
    std::optional<Trial> evaluate(double w) const {
        Trial t;
        t.w = w;
        if (w > wg_) {
            t.wmin = wg_;
            t.wmax = w;
            t.side = soughtIsHot_ ? WminSide::Cold : WminSide::Hot;
        } else {
            t.wmin = w;
            t.wmax = wg_;
            t.side = soughtIsHot_ ? WminSide::Hot : WminSide::Cold;
        }
        t.omega = t.wmin / t.wmax;
        t.ntu = g_.ua / t.wmin;
        double thIn = g_.thIn;
        double tcIn = g_.tcIn;
        switch (problem_) {
        case 19:
            t.q = w * (g_.tcOut - g_.tcIn);
            break;
        case 21:
            t.q = w * (g_.thIn - g_.thOut);
            break;
        case 14:
            t.q = fixedQ_;
            thIn = t.q / w + g_.thOut;
            break;
        case 16:
            t.q = fixedQ_;
            tcIn = g_.tcOut - t.q / w;
            break;
        default:
            t.q = fixedQ_;
            break;
        }
        if (!AllFinite({t.omega, t.ntu, t.q, thIn, tcIn})) return std::nullopt;
        const auto eps = EffectivenessFromNtu(t.ntu, t.omega, arrangement_, t.side);
        if (!eps) return std::nullopt;
        t.eps = *eps;
        t.target = t.q / (t.wmin * (thIn - tcIn));
        t.residual = (problem_ == 15 || problem_ == 17) ? t.eps - t.target : t.target - t.eps;
        if (!std::isfinite(t.residual)) return std::nullopt;
        return t;
    }

    // The operating point of the last trial: the sought rate, its temperature by the energy balance.
    std::optional<OperatingPoint> finish(const Trial& t) const {
        OperatingPoint p{g_};
        p.q = t.q;
        p.ntu = t.ntu;
        p.omega = t.omega;
        if (soughtIsHot_)
            p.wh = t.w;
        else
            p.wc = t.w;
        switch (problem_) {
        case 14:
            p.thIn = p.q / p.wh + g_.thOut;
            break;
        case 15:
        case 19:
            p.thOut = g_.thIn - p.q / p.wh;
            break;
        case 16:
            p.tcIn = g_.tcOut - p.q / p.wc;
            break;
        default: // 17, 21
            p.tcOut = g_.tcIn + p.q / p.wc;
            break;
        }
        const auto eps = EffectivenessFromNtu(p.ntu, p.omega, arrangement_, t.side);
        if (!eps) return std::nullopt;
        p.effectiveness = *eps;
        if (!AllFinite({p.wh, p.wc, p.thIn, p.thOut, p.tcIn, p.tcOut})) return std::nullopt;
        return p;
    }

  private:
    FlowArrangement arrangement_;
    int problem_;
    Givens g_;
    bool soughtIsHot_ = false;
    double wg_ = 0;
    double fixedQ_ = 0;
};

// The two ends of a chord: the fixed end's residual is not above 0, the moving end's is.
struct Bracket {
    Trial fixed;
    Trial moving;
};

// A bracket found beyond the scan spans a factor of 2: it is scanned upwards in tenths of its width
// up to the first positive residual, as the scan steps in tenths of Wg, so that the chord starts as
// close to the root as it does within the scan.
std::optional<Bracket> narrowed(const CapacityScan& scan, Bracket b) {
    const double lo = b.fixed.w;
    const double width = b.moving.w - lo;
    for (int j = 1; j < kBracketDivisions; ++j) {
        const auto t = scan.evaluate(lo + width * j / kBracketDivisions);
        if (!t) return std::nullopt;
        if (t->residual > 0.0) {
            b.moving = *t;
            return b;
        }
        b.fixed = *t;
    }
    return b;
}

// The scan W = Wg i/10, i = 1..250, up to the first positive residual (a zero does not stop it), the
// trial before it the chord's fixed end. Where the first trial is already positive, the rate is
// halved towards 0 until the residual is clearly negative, the last positive trial the moving end;
// where no trial is positive, it is doubled above 25 Wg until the residual is clearly positive, the
// last trial not above 0 the fixed end, and the search ends where the residual no longer changes.
// scanStop: the trial i; 0 below the first trial, 250 + k at the k-th doubling. Nothing where no
// residual changes sign, or one is not finite.
std::optional<Bracket> findBracket(const CapacityScan& scan, SearchDiagnostics& d) {
    const double wg = scan.givenRate();
    std::optional<Trial> previous;
    for (int i = 1; i <= kScanTrials; ++i) {
        const auto t = scan.evaluate(wg * i / kScanDivisor);
        if (!t) return std::nullopt;
        if (t->residual > 0.0) {
            d.scanStop = i;
            if (previous) return Bracket{.fixed = *previous, .moving = *t};
            // Positive at 0.1 Wg: the root, if any, lies below.
            Trial above = *t;
            double w = above.w;
            for (int k = 1; k <= kMaxWideningSteps; ++k) {
                w /= kWideningFactor;
                if (!(w > 0.0)) return std::nullopt;
                const auto below = scan.evaluate(w);
                if (!below) return std::nullopt;
                if (clearlyNegative(*below)) {
                    d.scanStop = 0;
                    return narrowed(scan, Bracket{.fixed = *below, .moving = above});
                }
                if (below->residual > 0.0) above = *below;
            }
            return std::nullopt;
        }
        previous = t;
    }
    // No positive residual up to 25 Wg: the root, if any, lies above.
    double w = previous->w;
    double lastResidual = previous->residual;
    for (int k = 1; k <= kMaxWideningSteps; ++k) {
        w *= kWideningFactor;
        if (!std::isfinite(w)) return std::nullopt;
        const auto above = scan.evaluate(w);
        if (!above) return std::nullopt;
        if (clearlyPositive(*above)) {
            d.scanStop = kScanTrials + k;
            return narrowed(scan, Bracket{.fixed = *previous, .moving = *above});
        }
        if (above->residual == lastResidual) return std::nullopt;
        lastResidual = above->residual;
        if (!(above->residual > 0.0)) previous = above;
    }
    return std::nullopt;
}

// One step of the chord from the rate w (residual r > 0) towards the fixed end.
double chordStep(const Trial& fixed, double w, double r) {
    const double a = std::abs(fixed.residual / r);
    return (a * w + fixed.w) / (a + 1.0);
}

// A chord that has not stopped after kCapacityChordStepsKept steps, at the bracket's moving end, is
// finished where it would stop (LandFallingChord: the same rate and step count); where that cannot
// be found, at the highest rate found by halving with a residual below 1e-9 (HalveToStop), above
// the chord's own last rate by at most one of its steps.
std::optional<Trial> finishCrawl(const CapacityScan& scan, const Bracket& b, SearchDiagnostics& d) {
    const Trial fixed = b.fixed;
    const FallingChord chord{.residual = [&scan](double w) -> std::optional<double> {
                                 const auto t = scan.evaluate(w);
                                 if (!t) return std::nullopt;
                                 return t->residual;
                             },
                             .next = [fixed](double w, double r) { return chordStep(fixed, w, r); },
                             .fixedEnd = fixed.w,
                             .fixedMagnitude = std::abs(fixed.residual),
                             .stop = kCapacityResidualTolerance,
                             .steppedRemainder = kSteppedRemainder};
    if (const auto landing = LandFallingChord(chord, fixed.w, b.moving.w)) {
        d.chordSteps += landing->steps;
        return scan.evaluate(landing->x);
    }
    const auto place = HalveToStop(chord, fixed.w, b.moving.w);
    if (!place) return std::nullopt;
    return scan.evaluate(place->below);
}

// Chord iteration with the bracket's fixed end: any residual below 1e-9 ends it. A chord that has
// not ended after kCapacityChordStepsKept steps, or whose step no longer moves, is finished by
// finishCrawl.
std::optional<Trial> chordFrom(const CapacityScan& scan, Bracket b, SearchDiagnostics& d) {
    do {
        if (d.chordSteps == kCapacityChordStepsKept) return finishCrawl(scan, b, d);
        const double w = chordStep(b.fixed, b.moving.w, b.moving.residual);
        if (!std::isfinite(w)) return std::nullopt;
        if (w == b.moving.w) return finishCrawl(scan, b, d);
        ++d.chordSteps;
        const auto t = scan.evaluate(w);
        if (!t) return std::nullopt;
        b.moving = *t;
    } while (b.moving.residual >= kCapacityResidualTolerance);
    return b.moving;
}

// Where the sought rate is a few percent of the given one, or the given stream's temperature change
// is small, the rate and NTU change by a large factor between two table entries, and their mean can
// lie far from the root: the duty of the given stream, that of the other stream and that of the
// relation at the point's NTU and Omega then disagree.
bool DutiesAgree(const OperatingPoint& p, FlowArrangement arrangement) {
    const auto order = OrderGivenRates(p.wh, p.wc);
    if (!order) return false;
    const auto eps = EffectivenessFromNtu(p.ntu, p.omega, arrangement, order->side);
    if (!eps) return false;
    const double tolerance = kDutyAgreement * std::abs(p.q);
    for (const double duty :
         {p.wh * (p.thIn - p.thOut), p.wc * (p.tcOut - p.tcIn), *eps * order->wmin * (p.thIn - p.tcIn)})
        if (!(std::abs(duty - p.q) <= tolerance)) return false;
    return true;
}

// The trial table of problems 18 and 20 and the quantities of one entry.
struct Entry {
    double w = 0, omega = 0, ntu = 0, eps = 0, residual = 0, t = 0;
};

} // namespace

std::optional<StepResult> SolveCapacityScanProblem(FlowArrangement arrangement, int problem,
                                                   const Givens& g) {
    if (problem != 14 && problem != 15 && problem != 16 && problem != 17 && problem != 19 && problem != 21)
        return std::nullopt;
    const CapacityScan scan(arrangement, problem, g);
    const double wg = scan.givenRate();
    if (!(wg > 0.0) || !(g.ua > 0.0)) return std::nullopt;

    StepResult out;
    const auto bracket = findBracket(scan, out.diagnostics);
    if (!bracket) return std::nullopt;
    const auto root = chordFrom(scan, *bracket, out.diagnostics);
    if (!root) return std::nullopt;
    const auto point = scan.finish(*root);
    if (!point) return std::nullopt;
    out.point = *point;
    return out;
}

std::optional<TwoSolutionResult> SolveTwoSolutionProblem(FlowArrangement arrangement, int problem,
                                                         const Givens& g, bool* noSignChange) {
    if (noSignChange) *noSignChange = false;
    if (problem != 18 && problem != 20) return std::nullopt;
    const bool p18 = problem == 18;
    const double wg = p18 ? g.wh : g.wc;
    if (!(wg > 0.0) || !(g.ua > 0.0)) return std::nullopt;
    // Target temperature ratio of the givens.
    const double pNumerator = p18 ? g.tcOut - g.tcIn : g.thIn - g.thOut;
    const double pDenominator = p18 ? g.thOut - g.tcIn : g.thIn - g.tcOut;
    if (pDenominator == 0.0) return std::nullopt;
    const double target = pNumerator / pDenominator;
    if (!std::isfinite(target)) return std::nullopt;

    // The sought rate is Wc in problem 18, Wh in problem 20: on entries 1..1000 it is Wmin.
    const WminSide soughtSide = p18 ? WminSide::Cold : WminSide::Hot;
    const WminSide givenSide = p18 ? WminSide::Hot : WminSide::Cold;

    // The quantities of entry x; a fractional x lies between two entries on the same formulas.
    const auto entryAt = [&](double x) {
        constexpr double kNotComputed = std::numeric_limits<double>::quiet_NaN();
        Entry e;
        double ratio = 0.0;
        if (x <= kTableHalf) {
            e.w = (x / kTableHalf) * wg;
            e.omega = e.w / wg;
            e.ntu = g.ua / e.w;
            e.eps = EffectivenessFromNtu(e.ntu, e.omega, arrangement, soughtSide).value_or(kNotComputed);
            ratio = e.eps / (1.0 - e.eps * e.omega);
            e.t = p18 ? g.tcIn + (g.tcOut - g.tcIn) / e.eps : g.thIn - (g.thIn - g.thOut) / e.eps;
        } else {
            e.w = wg / (1.0 - (x - kTableHalf) / kTableHalf);
            e.omega = wg / e.w;
            e.ntu = g.ua / wg;
            e.eps = EffectivenessFromNtu(e.ntu, e.omega, arrangement, givenSide).value_or(kNotComputed);
            ratio = e.eps * e.omega / (1.0 - e.eps);
            e.t = p18 ? g.thOut + (g.thOut - g.tcIn) * e.eps / (1.0 - e.eps)
                      : g.tcOut - (g.thIn - g.tcOut) * e.eps / (1.0 - e.eps);
        }
        // A NaN residual counts as neither sign, like a zero.
        e.residual = target - ratio;
        return e;
    };

    std::vector<Entry> table(kTableEntries + 1); // entry 0 unused
    for (int i = 1; i <= kTableEntries; ++i)
        table[static_cast<std::size_t>(i)] = entryAt(i);

    // Sign changes with strict comparisons: the last from + to -, then the last from - to + after it.
    TwoSolutionResult out;
    for (int i = 1; i < kTableEntries; ++i)
        if (table[static_cast<std::size_t>(i)].residual > 0.0 &&
            table[static_cast<std::size_t>(i) + 1].residual < 0.0)
            out.k1 = i;
    for (int i = out.k1 + 1; i < kTableEntries; ++i)
        if (table[static_cast<std::size_t>(i)].residual < 0.0 &&
            table[static_cast<std::size_t>(i) + 1].residual > 0.0)
            out.k2 = i;
    if (out.k1 == 0 && out.k2 == 0) {
        if (noSignChange) *noSignChange = true;
        return std::nullopt;
    }

    // The operating point of a sought rate W and temperature T with the other quantities given.
    const auto pointOf = [&](double w, double t, double eps, double omega,
                             double ntu) -> std::optional<OperatingPoint> {
        OperatingPoint p{g};
        p.effectiveness = eps;
        p.omega = omega;
        p.ntu = ntu;
        if (p18) {
            p.wc = w;
            p.thIn = t;
            p.q = g.wh * (p.thIn - g.thOut);
        } else {
            p.wh = w;
            p.tcIn = t;
            p.q = g.wc * (g.tcOut - p.tcIn);
        }
        p.dTfluids = p.q / g.ua;
        p.thAve = MeanTemperature(p.thIn, p.thOut);
        p.tcAve = MeanTemperature(p.tcIn, p.tcOut);
        const auto lmtd = Lmtd(p.thIn, p.thOut, p.tcIn, p.tcOut);
        if (!lmtd) return std::nullopt;
        p.lmtd = *lmtd;
        if (!AllFinite({p.wh, p.wc, p.thIn, p.tcIn, p.q, p.ntu, p.omega, p.effectiveness, p.dTfluids, p.thAve,
                        p.tcAve}))
            return std::nullopt;
        return p;
    };

    // Where the sought rate changes fast between two entries, the mean of the two can fall on the
    // wrong side of a given outlet or far from the root: the root between them is then found by
    // halving the entry interval down to adjacent numbers (the target ratio can be as small as 1e-4,
    // so no fixed residual is small enough to stop at), and answered where it is a physical state
    // whose duties agree within 0.5 % of Q.
    const auto rootBetween = [&](int s) -> std::optional<OperatingPoint> {
        double lo = s;
        double hi = s + 1.0;
        const bool fallingAtLo = table[static_cast<std::size_t>(s)].residual > 0.0;
        std::optional<Entry> best;
        for (int pass = 0; pass < kMaxHalvingPasses; ++pass) {
            const double x = lo + (hi - lo) / 2.0;
            if (!(x > lo && x < hi)) break;
            const Entry e = entryAt(x);
            if (!std::isfinite(e.residual)) return std::nullopt;
            if (!best || std::abs(e.residual) < std::abs(best->residual)) best = e;
            if (e.residual == 0.0) break;
            if ((e.residual > 0.0) == fallingAtLo)
                lo = x;
            else
                hi = x;
        }
        if (!best) return std::nullopt;
        const auto p = pointOf(best->w, best->t, best->eps, best->omega, best->ntu);
        if (!p || !PhysicalState(*p) || !DutiesAgree(*p, arrangement)) return std::nullopt;
        return p;
    };

    // The solution between entries s and s + 1: the means of the two entries, none recomputed, where
    // they form an operating point; otherwise the root between the two entries.
    const auto solutionAt = [&](int s) -> std::optional<OperatingPoint> {
        const Entry& a = table[static_cast<std::size_t>(s)];
        const Entry& b = table[static_cast<std::size_t>(s) + 1];
        auto p = pointOf((a.w + b.w) / 2.0, (a.t + b.t) / 2.0, (a.eps + b.eps) / 2.0,
                         (a.omega + b.omega) / 2.0, (a.ntu + b.ntu) / 2.0);
        if (!p || !PhysicalState(*p) || !DutiesAgree(*p, arrangement)) p = rootBetween(s);
        if (!p || StreamBelowAbsoluteZero(*p)) return std::nullopt;
        return p;
    };
    if (out.k1 > 0) out.first = solutionAt(out.k1);
    if (out.k2 > 0) out.second = solutionAt(out.k2);
    if (!out.first && !out.second) return std::nullopt;
    return out;
}

} // namespace orvane::detail
