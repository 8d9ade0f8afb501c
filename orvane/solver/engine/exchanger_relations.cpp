// Effectiveness-NTU relations, the modified Bessel function I_n and the mean temperature differences.
#include "exchanger_relations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace orvane {

namespace {

constexpr double kBesselSumTolerance = 1e-13;  // power series of I_n ends when the sum changes less
constexpr double kSeriesTermTolerance = 1e-10; // cross-flow series ends after a term below this
constexpr int kMaxFactorialOrder = 170;        // 171! exceeds the double range
constexpr int kMaxPowerSeriesTerms = 100000;   // pass limit of the power series
constexpr double kMaxRecurrenceArgument = 1e8; // backward recurrence: at most ~1e5 steps
constexpr int kMaxRecurrenceOrder = 1000000;
constexpr double kRescaleAbove = 1e250; // recurrence values are scaled down past this
constexpr double kRescaleFactor = 1e-250;
constexpr double kUnderflowExponent = 746.0; // exp(-746) is below the smallest double

// n! as the product 1 x 2 x ... x n (1 for n = 0).
double factorial(int n) {
    double f = 1.0;
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

// The power series of I_n(y), with f = n!: t = (y/2)^n / f, then t *= (y/2)^2 / (k (n + k)) until
// the sum changes by less than 1e-13. Nothing once a value leaves the double range or the pass
// limit is reached.
std::optional<double> besselPowerSeries(double y, int n, double f) {
    if (!std::isfinite(f)) return std::nullopt;
    const double half = y / 2.0;
    double t = std::pow(half, n) / f; // pow(0, 0) = 1
    if (!std::isfinite(t)) return std::nullopt;
    double s = t;
    const double halfSquared = half * half;
    for (int k = 1; k <= kMaxPowerSeriesTerms; ++k) {
        t = t * halfSquared / (static_cast<double>(k) * (static_cast<double>(n) + k));
        const double sNew = s + t;
        if (!std::isfinite(sNew)) return std::nullopt;
        const double d = std::abs(s - sNew);
        s = sNew;
        if (d < kBesselSumTolerance) return s;
    }
    return std::nullopt;
}

std::optional<double> besselPowerSeries(double y, int n) {
    return besselPowerSeries(y, n, factorial(n));
}

// Number of backward-recurrence steps for orders up to n at argument y: beyond it I_k/I_n is
// negligible (below exp(-50) for large y, (1/2)^60 for small y).
int recurrenceTop(double y, int n) {
    return n + 60 + static_cast<int>(std::ceil(10.0 * std::sqrt(y + n)));
}

// ln(e^-y I_n(y)) for y >= 1 by backward recurrence I_(k-1) = (2k/y) I_k + I_(k+1), normalised by
// I_0 + 2 sum I_k = e^y. Values are rescaled on the way so that nothing overflows.
double logScaledBesselRecurrence(double y, int n) {
    const int top = recurrenceTop(y, n);
    double next = 0.0; // f_(k+1)
    double cur = 1.0;  // f_k
    double norm = 0.0;
    double logFn = 0.0;
    bool captured = false;
    for (int k = top; k >= 1; --k) {
        if (k == n) {
            logFn = std::log(cur);
            captured = true;
        }
        norm += 2.0 * cur;
        const double prev = (2.0 * k / y) * cur + next;
        next = cur;
        cur = prev;
        if (cur > kRescaleAbove) {
            cur *= kRescaleFactor;
            next *= kRescaleFactor;
            norm *= kRescaleFactor;
            if (captured) logFn += std::log(kRescaleFactor);
        }
    }
    norm += cur;
    if (n == 0) logFn = std::log(cur);
    return logFn - std::log(norm);
}

// ln I_n(y) from the power series in logarithmic form, for y^2/4 <= n + 1 where its terms fall
// from the first on: ln I_n = n ln(y/2) - ln n! + ln(1 + u_1 + u_2 + ...).
double logBesselSmallArgument(double y, int n) {
    const double halfSquared = (y / 2.0) * (y / 2.0);
    double u = 1.0;
    double sum = 1.0;
    for (int k = 1; k <= kMaxPowerSeriesTerms; ++k) {
        u *= halfSquared / (static_cast<double>(k) * (static_cast<double>(n) + k));
        const double next = sum + u;
        if (next == sum) break;
        sum = next;
    }
    return n * std::log(y / 2.0) - std::lgamma(n + 1.0) + std::log(sum);
}

// Relation of arrangement 3 (one shell pass, two or more tube passes).
double oneShellPass(double ntu, double omega) {
    const double s = std::sqrt(1.0 + omega * omega);
    const double x = std::exp(-ntu * s);
    return 2.0 / (1.0 + omega + s * (1.0 + x) / (1.0 - x));
}

// Counter flow, written with expm1 so that it keeps its accuracy as Omega approaches 1:
// (1 - x)/(1 - W x) with x = exp(-N (1 - W)).
double counterFlow(double ntu, double omega) {
    if (omega == 1.0) return ntu / (1.0 + ntu);
    const double em1 = std::expm1(-ntu * (1.0 - omega)); // x - 1
    return -em1 / ((1.0 - omega) - omega * em1);
}

// Two shell passes from the one-shell relation e1 at half the NTU: (r^2 - 1)/(r^2 - W) with
// r = (1 - e1 W)/(1 - e1) = 1 + q, rearranged to e1 (2 + q)/(1 + e1 (1 + q)), free of cancellation
// near Omega = 1 (where it becomes 2 e1/(1 + e1)).
double twoShellPasses(double ntu, double omega) {
    const double e1 = oneShellPass(ntu / 2.0, omega);
    if (omega == 1.0) return 2.0 * e1 / (1.0 + e1);
    const double q = e1 * (1.0 - omega) / (1.0 - e1);
    return e1 * (2.0 + q) / (1.0 + e1 * (1.0 + q));
}

// Cross flow, both fluids unmixed, by its Bessel series:
// 1 - exp(-(1 + W) N) [I_0(y) + sqrt(W) I_1(y) - ((1 - W)/W) T], y = 2 N sqrt(W),
// T = sum over n >= 2 of W^(n/2) I_n(y), ended after the first term below 1e-10.
// Nothing when a value would leave the double range (large y).
std::optional<double> crossFlowUnmixedSeries(double ntu, double omega) {
    if (omega == 1.0) {
        const auto i0 = besselPowerSeries(2.0 * ntu, 0);
        const auto i1 = besselPowerSeries(2.0 * ntu, 1);
        if (!i0 || !i1) return std::nullopt;
        const double e = 1.0 - std::exp(-2.0 * ntu) * (*i0 + *i1);
        if (!std::isfinite(e)) return std::nullopt;
        return e;
    }
    const double y = 2.0 * ntu * std::sqrt(omega);
    // The terms fall with n, so the series ends within the range of n! exactly when the term of
    // the highest order there is already below the tolerance.
    const auto last = besselPowerSeries(y, kMaxFactorialOrder);
    if (!last || std::pow(omega, kMaxFactorialOrder / 2.0) * *last >= kSeriesTermTolerance)
        return std::nullopt;
    double t = 0.0;
    bool ended = false;
    double f = 1.0; // n!, carried from order to order
    for (int n = 2; n <= kMaxFactorialOrder && !ended; ++n) {
        f *= n;
        const auto in = besselPowerSeries(y, n, f);
        if (!in) return std::nullopt;
        const double term = std::pow(omega, n / 2.0) * *in;
        t += term;
        ended = std::abs(term) < kSeriesTermTolerance;
    }
    if (!ended) return std::nullopt;
    const auto i0 = besselPowerSeries(y, 0);
    const auto i1 = besselPowerSeries(y, 1);
    if (!i0 || !i1) return std::nullopt;
    const double e =
        1.0 - std::exp(-(1.0 + omega) * ntu) * (*i0 + std::sqrt(omega) * *i1 - ((1.0 - omega) / omega) * t);
    if (!std::isfinite(e)) return std::nullopt;
    return e;
}

// 1 - effectiveness of cross flow with both fluids unmixed, for large y, without overflow.
// The same series rearranged (k I_k = (y/2)(I_(k-1) - I_(k+1))) into positive terms:
// 1 - e = exp(-N (1 - sqrt W)^2) / (W N) * sum over k >= 1 of k W^(k/2) e^-y I_k(y),
// with e^-y I_k(y) by backward recurrence. Far out (y > 1e8) the sum is the positive-part mean
// of a difference of Poisson counts (means W N and N), taken in its normal limit.
double crossFlowUnmixedComplement(double ntu, double omega) {
    const double r = std::sqrt(omega);
    const double y = 2.0 * ntu * r;
    const double gap = ntu * (1.0 - r) * (1.0 - r); // (1 + W) N - y >= 0
    // The sum / (W N) is at most 1/sqrt(W).
    if (gap + 0.5 * std::log(omega) > kUnderflowExponent) return 0.0;
    if (y > kMaxRecurrenceArgument) {
        const double mean = (omega - 1.0) * ntu;
        const double sigma = std::sqrt((1.0 + omega) * ntu);
        const double z = mean / sigma;
        const double density = std::exp(-0.5 * z * z) / std::sqrt(2.0 * std::numbers::pi);
        const double tail = 0.5 * std::erfc(-z / std::numbers::sqrt2);
        return std::max(0.0, (sigma * density + mean * tail) / (omega * ntu));
    }
    // The series itself covers small arguments; here each step grows by at most 2 top / y.
    if (!(y >= 1.0)) return std::numeric_limits<double>::quiet_NaN();
    const int top = recurrenceTop(y, 0);
    double next = 0.0;   // f_(k+1)
    double cur = 1.0;    // f_k, proportional to e^-y I_k(y)
    double norm = 0.0;   // f_0 + 2 sum f_k
    double horner = 0.0; // sum over j >= k of j f_j r^(j - k)
    for (int k = top; k >= 1; --k) {
        norm += 2.0 * cur;
        horner = k * cur + r * horner;
        const double prev = (2.0 * k / y) * cur + next;
        next = cur;
        cur = prev;
        if (cur > kRescaleAbove) {
            cur *= kRescaleFactor;
            next *= kRescaleFactor;
            norm *= kRescaleFactor;
            horner *= kRescaleFactor;
        }
    }
    norm += cur;
    const double sum = r * horner / norm;
    return std::exp(-gap) * sum / (omega * ntu);
}

double crossFlowBothUnmixed(double ntu, double omega) {
    if (const auto e = crossFlowUnmixedSeries(ntu, omega)) return *e;
    return 1.0 - crossFlowUnmixedComplement(ntu, omega);
}

// Cross flow, both fluids mixed (expm1 keeps it exact for a tiny Omega N).
double crossFlowBothMixed(double ntu, double omega) {
    return 1.0 / (1.0 / -std::expm1(-ntu) + omega / -std::expm1(-omega * ntu) - 1.0 / ntu);
}

// Relation A, the fluid with the larger capacity rate mixed: (1 - exp(-W (1 - exp(-N))))/W.
double crossFlowMixedWmax(double ntu, double omega) {
    return -std::expm1(-omega * -std::expm1(-ntu)) / omega;
}

// Relation B, the fluid with the smaller capacity rate mixed: 1 - exp(-(1 - exp(-W N))/W).
double crossFlowMixedWmin(double ntu, double omega) {
    return -std::expm1(-(-std::expm1(-omega * ntu)) / omega);
}

// The relation of an arrangement for NTU > 0 and 0 < Omega <= 1.
double relation(double ntu, double omega, FlowArrangement arrangement, WminSide wminSide) {
    switch (arrangement) {
    case FlowArrangement::ParallelFlow:
        return (1.0 - std::exp(-ntu * (1.0 + omega))) / (1.0 + omega);
    case FlowArrangement::CounterFlow:
        return counterFlow(ntu, omega);
    case FlowArrangement::OneShellPass:
        return oneShellPass(ntu, omega);
    case FlowArrangement::TwoShellPasses:
        return twoShellPasses(ntu, omega);
    case FlowArrangement::CrossFlowBothUnmixed:
        return crossFlowBothUnmixed(ntu, omega);
    case FlowArrangement::CrossFlowBothMixed:
        return crossFlowBothMixed(ntu, omega);
    case FlowArrangement::CrossFlowColdMixed: // mixed cold fluid on the Wmin side: relation B
        return wminSide == WminSide::Cold ? crossFlowMixedWmin(ntu, omega) : crossFlowMixedWmax(ntu, omega);
    case FlowArrangement::CrossFlowHotMixed:
        return wminSide == WminSide::Hot ? crossFlowMixedWmin(ntu, omega) : crossFlowMixedWmax(ntu, omega);
    }
    return 0.0; // no relation for this number
}

} // namespace

std::optional<FlowArrangement> FlowArrangementFromNumber(float number) {
    for (int a = 1; a <= 8; ++a)
        if (number == static_cast<float>(a)) return static_cast<FlowArrangement>(a);
    return std::nullopt;
}

std::optional<double> EffectivenessFromNtu(double ntu, double omega, FlowArrangement arrangement,
                                           WminSide wminSide) {
    if (!std::isfinite(ntu) || ntu < 0.0 || !(omega >= 0.0 && omega <= 1.0)) return std::nullopt;
    if (ntu == 0.0) return 0.0;
    if (omega == 0.0) return 1.0 - std::exp(-ntu);
    const double e = relation(ntu, omega, arrangement, wminSide);
    if (!std::isfinite(e)) return std::nullopt;
    return e;
}

std::optional<double> BesselI(double y, int n) {
    if (!(y >= 0.0 && y <= kMaxRecurrenceArgument) || n < 0 || n > kMaxRecurrenceOrder) return std::nullopt;
    if (n <= kMaxFactorialOrder)
        if (const auto s = besselPowerSeries(y, n)) return s;
    if (y == 0.0) return n == 0 ? 1.0 : 0.0;
    const double logValue =
        y * y / 4.0 <= n + 1.0 ? logBesselSmallArgument(y, n) : y + logScaledBesselRecurrence(y, n);
    const double value = std::exp(logValue);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> Lmtd(double a, double b, double c, double d) {
    const double d1 = a - d;
    const double d2 = b - c;
    if (!std::isfinite(d1) || !std::isfinite(d2)) return std::nullopt;
    if (d1 == d2) return d1;
    if (d1 == 0.0 || d2 == 0.0) return 0.0;
    // ln|D1/D2| from the difference of the magnitudes, exact when they are close.
    const double lnRatio = std::log1p((std::abs(d1) - std::abs(d2)) / std::abs(d2));
    if (lnRatio == 0.0) return std::nullopt;
    const double mean = std::abs(d1 - d2) / std::abs(lnRatio);
    if (!std::isfinite(mean)) return std::nullopt;
    return mean;
}

double MeanTemperature(double a, double b) {
    return (a + b) / 2.0;
}

} // namespace orvane
