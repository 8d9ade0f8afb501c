#include "properties/wet_bulb.h"

#include "properties/moist_air.h"

#include <cmath>

namespace properties {

namespace {

// Halvings of a bracket: enough to shrink any double interval down to adjacent numbers.
constexpr int kBisectionLimit = 4000;
// Doubling steps when an end of the bracket has to be moved.
constexpr int kStepLimit = 64;
// First step in K when a lower end is moved down or an upper end found above the dry bulb.
constexpr double kFirstStepDown_K = 0.01;
constexpr double kFirstStepUp_K = 1.0;
// Below this temperature the dry-air enthalpy polynomial no longer falls with t: no search goes there.
constexpr double kLowestTemperature_C = -9000.0;

struct Bracket {
    double a = 0;  // lower end, e(a) < 0
    double G = 0;  // upper end, e(G) > 0 (or = 0)
    double d0 = 0; // e at the first lower end
    double d9 = 0; // e at the first upper end
};

double e(double t, double p, double h) {
    return Enthalpy(t, AbsoluteHumidity(t, 100, p)) - h;
}

// Largest temperature found below hi at which pvsateis is still below p; hi has pvsateis(hi) >= p.
// There AbsoluteHumidity(t, 100, p) is still positive (and huge).
bool BelowBoilingEnd(double p, double hi, double& end) {
    double step = kFirstStepUp_K;
    double lo = hi - step;
    for (int k = 0; !(pvsateis(lo) < p); ++k) {
        if (k >= kStepLimit || lo < kLowestTemperature_C) return false;
        hi = lo;
        step *= 2;
        lo -= step;
    }
    for (int k = 0; k < kBisectionLimit; ++k) {
        const double mid = lo + (hi - lo) / 2;
        if (!(mid > lo && mid < hi)) break;
        if (pvsateis(mid) < p) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    end = lo;
    return true;
}

// Halves [a, G] until |e| < tolerance or the ends are adjacent numbers.
WetBulbResult Bisection(double p, double h, double tolerance, double a, double G, int passes) {
    double ea = e(a, p, h);
    double eG = e(G, p, h);
    for (int k = 0; k < kBisectionLimit; ++k) {
        const double mid = a + (G - a) / 2;
        if (!(mid > a && mid < G)) break;
        const double r = e(mid, p, h);
        ++passes;
        if (!std::isfinite(r)) return {0, passes, WetBulbEnd::Failed};
        if (std::fabs(r) < tolerance) return {mid, passes, WetBulbEnd::Bisected};
        if (r > 0) {
            G = mid;
            eG = r;
        } else {
            a = mid;
            ea = r;
        }
    }
    // The saturated enthalpy jumps at 0 degC (ice below, water from 0): no root, twb = 0.
    if (a < 0 && G >= 0) return {0.0, passes, WetBulbEnd::EnthalpyGap};
    const double twb = std::fabs(ea) <= std::fabs(eG) ? a : G;
    if (!std::isfinite(twb)) return {0, passes, WetBulbEnd::Failed};
    return {twb, passes, WetBulbEnd::Bisected};
}

enum class Step { FixedFraction, Illinois };

// The false position on [a, G]. FixedFraction is the specified search: the values d0 and d9 at the
// first ends are never renewed, so each pass cuts the current bracket at the same fraction.
// Illinois renews the value at the end a pass moves and halves the one at an end kept twice in a
// row. Either hands over to the bisection when a pass makes no progress, the ends cross or the pass
// limit is reached.
WetBulbResult FalsePosition(double p, double h, double tolerance, Bracket b, Step step) {
    double a = b.a;
    double G = b.G;
    double ea = b.d0;
    double eG = b.d9;
    int kept = 0; // Illinois: +1 a kept in the last pass, -1 G kept
    int passes = 0;
    for (;;) {
        const double M = a - ea * (G - a) / (eG - ea);
        const double r = e(M, p, h);
        ++passes;
        if (!std::isfinite(M) || !std::isfinite(r)) return Bisection(p, h, tolerance, a, G, passes);
        const double aBefore = a;
        const double GBefore = G;
        if (r > 0) {
            G = M;
            if (step == Step::Illinois) {
                eG = r;
                if (kept == 1) ea /= 2;
                kept = 1;
            }
        } else {
            a = M;
            if (step == Step::Illinois) {
                ea = r;
                if (kept == -1) eG /= 2;
                kept = -1;
            }
        }
        if (std::fabs(r) < tolerance) return {M, passes, WetBulbEnd::Converged};
        if ((a == aBefore && G == GBefore) || !(a < G) || passes >= kWetBulbPassLimit) {
            return Bisection(p, h, tolerance, std::fmin(a, G), std::fmax(a, G), passes);
        }
    }
}

WetBulbResult Guarded(double p, double tdb, double h, double lowerEnd, double tolerance,
                      BeyondSaturation rule, Step step) {
    const WetBulbResult failed{};
    if (!(std::isfinite(p) && p > 0 && std::isfinite(tdb) && std::isfinite(h) && std::isfinite(tolerance) &&
          tolerance > 0)) {
        return failed;
    }

    // Upper end: the dry bulb, or just below the temperature where the saturation pressure reaches p
    // (there the saturated x turns negative, yet such air is not beyond saturation).
    double G = tdb;
    if (!(pvsateis(tdb) < p) && !BelowBoilingEnd(p, tdb, G)) return failed;
    double d9 = e(G, p, h);
    if (std::isnan(d9)) return failed;

    if (d9 < 0) {
        if (rule == BeyondSaturation::WetBulbIsDryBulb) return {tdb, 0, WetBulbEnd::AtOrBeyondSaturation};
        // Supersaturated air: the saturated air of the same enthalpy lies above the dry bulb.
        double a = G;
        double d0 = d9;
        double stride = kFirstStepUp_K;
        for (int k = 0;; ++k) {
            if (k >= kStepLimit) return failed;
            double t = a + stride;
            if (!(pvsateis(t) < p) && !BelowBoilingEnd(p, t, t)) return failed;
            const double d = e(t, p, h);
            if (std::isnan(d)) return failed;
            if (d >= 0) {
                G = t;
                d9 = d;
                break;
            }
            if (!(t > a)) return failed;
            a = t;
            d0 = d;
            stride *= 2;
        }
        WetBulbResult above = FalsePosition(p, h, tolerance, {.a = a, .G = G, .d0 = d0, .d9 = d9}, step);
        if (above.end == WetBulbEnd::Converged || above.end == WetBulbEnd::Bisected) {
            above.end = WetBulbEnd::AtOrBeyondSaturation;
        }
        return above;
    }

    // Lower end: the given one while it lies below the upper end with e < 0; otherwise stepped down
    // in doubling steps until e < 0 (a dew point on or above the root, or none at all).
    double a = lowerEnd;
    double d0 = (std::isfinite(a) && a < G) ? e(a, p, h) : NAN;
    if (!(d0 < 0)) {
        double stride = kFirstStepDown_K;
        double t = (std::isfinite(a) && a < G) ? a : G;
        for (int k = 0;; ++k) {
            if (k >= kStepLimit || t < kLowestTemperature_C) return failed;
            t -= stride;
            stride *= 2;
            d0 = e(t, p, h);
            if (d0 < 0) break;
        }
        a = t;
    }
    return FalsePosition(p, h, tolerance, {.a = a, .G = G, .d0 = d0, .d9 = d9}, step);
}

} // namespace

double WetBulbResidual(double t, double p, double h) {
    return e(t, p, h);
}

WetBulbResult WetBulbIteration(double p, double tdb, double h, double lowerEnd, double tolerance,
                               BeyondSaturation rule) {
    return Guarded(p, tdb, h, lowerEnd, tolerance, rule, Step::FixedFraction);
}

WetBulbResult WetBulbIllinois(double p, double tdb, double h, double lowerEnd, double tolerance,
                              BeyondSaturation rule) {
    return Guarded(p, tdb, h, lowerEnd, tolerance, rule, Step::Illinois);
}

} // namespace properties
