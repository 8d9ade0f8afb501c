// Where a crawling chord stops: a Chebyshev fit of its residual, the flow that the chord's step is the
// time-one map of, and the flow time to the stop.
#include "orvane/solver/engine/chord_landing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace orvane::detail {

namespace {

constexpr int kMaxHalvings = 2200;       // halving reaches adjacent numbers well within this
constexpr int kFirstFitPoints = 16;      // Chebyshev points of the first fit, doubled until it fits
constexpr int kLastFitPoints = 512;      // and no further
constexpr double kFitShare = 1e-8;       // a coefficient below this share of the stop is negligible,
constexpr double kFitLevel = 1e-15;      // and one below this is rounding (the residual is ~1 or less)
constexpr double kTailFall = 4.0;        // a tail that falls less from one fit to the next is rounding
constexpr double kFitCheck = 1e-3;       // a fit that misses the stop's residual by this share of the
                                         // stop has missed a feature
constexpr int kLastPanels = 4096;        // quadrature panels at most
constexpr double kTimeAgreement = 1e-13; // relative agreement of two quadratures
constexpr double kTimeRounding = 1e-9;   // or absolute, in steps
constexpr double kNarrow = 1e-3;         // an interval this narrow beside its distance to the pole: in x
constexpr int kLandingPasses = 20;       // Newton passes for the point the chord steps on from

// The step x -> x + f(x) of the chord and its first two derivatives, from the residual r and its
// derivatives r1, r2 at x: with y = x - fixedEnd, S the fixed end's magnitude and d = S + r,
// f = -y r/d, f' = -g/d^2 with g = r d + y r1 S, and g' = 2 r1 d + y r2 S.
struct StepSlope {
    double f = 0, f1 = 0, f2 = 0;
};

StepSlope stepSlope(const FallingChord& chord, double x, double r, double r1, double r2) {
    const double s = chord.fixedMagnitude;
    const double y = x - chord.fixedEnd;
    const double d = s + r;
    const double g = r * d + y * r1 * s;
    const double gSlope = 2.0 * r1 * d + y * r2 * s;
    StepSlope st;
    st.f = -y * r / d;
    st.f1 = -g / (d * d);
    st.f2 = -(gSlope / (d * d) - 2.0 * g * r1 / (d * d * d));
    return st;
}

// 16-point Gauss-Legendre nodes and weights on [-1, 1], by Newton's method on P_16.
struct GaussRule {
    std::array<double, 16> x{}, w{};
};

const GaussRule& gaussRule() {
    static const GaussRule rule = [] {
        GaussRule g;
        constexpr int n = 16;
        for (int i = 0; i < n; ++i) {
            double z = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
            double dp = 0;
            for (int pass = 0; pass < 100; ++pass) {
                double p0 = 1, p1 = 0;
                for (int k = 1; k <= n; ++k) {
                    const double p2 = p1;
                    p1 = p0;
                    p0 = ((2.0 * k - 1.0) * z * p1 - (k - 1.0) * p2) / k;
                }
                dp = n * (z * p0 - p1) / (z * z - 1.0);
                const double dz = p0 / dp;
                z -= dz;
                if (std::abs(dz) < 1e-16) break;
            }
            g.x[i] = z;
            g.w[i] = 2.0 / ((1.0 - z * z) * dp * dp);
        }
        return g;
    }();
    return rule;
}

// A Chebyshev series on [a, b] (first coefficient counted half) with its first two derivatives.
class Chebyshev {
  public:
    // Fits `values` taken at the n Chebyshev points of [a, b] (cos(pi (k + 1/2)/n) mapped).
    Chebyshev(double a, double b, const std::vector<double>& values) : a_(a), b_(b) {
        const int n = static_cast<int>(values.size());
        std::vector<double> cosines(static_cast<std::size_t>(4 * n));
        for (int m = 0; m < 4 * n; ++m)
            cosines[static_cast<std::size_t>(m)] = std::cos(std::numbers::pi * m / (2.0 * n));
        c_.assign(static_cast<std::size_t>(n), 0.0);
        for (int j = 0; j < n; ++j) {
            double sum = 0;
            for (int k = 0; k < n; ++k)
                sum += values[static_cast<std::size_t>(k)] *
                       cosines[static_cast<std::size_t>((j * (2 * k + 1)) % (4 * n))];
            c_[static_cast<std::size_t>(j)] = 2.0 * sum / n;
        }
    }

    double a() const { return a_; }
    double b() const { return b_; }
    const std::vector<double>& coefficients() const { return c_; }

    // Keeps the first `m` coefficients and forms the derivative series.
    void truncate(std::size_t m) {
        c_.resize(m);
        d1_ = derivative(c_);
        d2_ = derivative(d1_);
    }

    double value(double x) const { return evaluate(c_, x); }
    double first(double x) const { return evaluate(d1_, x); }
    double second(double x) const { return evaluate(d2_, x); }

  private:
    std::vector<double> derivative(const std::vector<double>& c) const {
        const std::size_t n = c.size();
        std::vector<double> d(n, 0.0);
        if (n < 2) return d;
        d[n - 2] = 2.0 * (n - 1) * c[n - 1];
        for (std::size_t j = n - 2; j >= 1; --j)
            d[j - 1] = (j + 1 < n ? d[j + 1] : 0.0) + 2.0 * j * c[j];
        const double scale = 2.0 / (b_ - a_);
        for (double& v : d)
            v *= scale;
        return d;
    }

    double evaluate(const std::vector<double>& c, double x) const {
        const double y = (2.0 * x - a_ - b_) / (b_ - a_);
        double d = 0, dd = 0;
        for (std::size_t j = c.size(); j-- > 1;) {
            const double saved = d;
            d = 2.0 * y * d - dd + c[j];
            dd = saved;
        }
        return y * d - dd + 0.5 * (c.empty() ? 0.0 : c[0]);
    }

    double a_, b_;
    std::vector<double> c_, d1_, d2_;
};

// The residual on [a, b] as a Chebyshev series in u = ln(x - fixedEnd): where the residual is flat
// the chord shrinks x - fixedEnd by a constant factor each step, so its crawl is spread evenly in u,
// and a residual that falls steeply near a root close to the fixed end is resolved there.
class ResidualFit {
  public:
    ResidualFit(double fixedEnd, Chebyshev series) : fixedEnd_(fixedEnd), series_(std::move(series)) {}

    static double toU(double fixedEnd, double x) { return std::log(x - fixedEnd); }
    static double toX(double fixedEnd, double u) { return fixedEnd + std::exp(u); }

    // The residual and its first two derivatives in x: r_x = r_u / y, r_xx = (r_uu - r_u) / y^2.
    double value(double x) const { return series_.value(toU(fixedEnd_, x)); }
    double first(double x) const { return series_.first(toU(fixedEnd_, x)) / (x - fixedEnd_); }
    double second(double x) const {
        const double u = toU(fixedEnd_, x);
        const double y = x - fixedEnd_;
        return (series_.second(u) - series_.first(u)) / (y * y);
    }

  private:
    double fixedEnd_;
    Chebyshev series_;
};

// The residual fitted on [a, b] (a above the fixed end): its coefficients down to a small share of
// the stop, or where they level off above that, to rounding level. Nothing where a value is not
// finite, the coefficients do not fall to rounding level, or the series misses the residual known at
// (xCheck, rCheck) by a share of the stop.
std::optional<ResidualFit> fitResidual(const FallingChord& chord, double a, double b, double xCheck,
                                       double rCheck) {
    const double ua = ResidualFit::toU(chord.fixedEnd, a);
    const double ub = ResidualFit::toU(chord.fixedEnd, b);
    if (!std::isfinite(ua) || !std::isfinite(ub) || !(ua < ub)) return std::nullopt;
    const double fine = std::min(kFitLevel, kFitShare * chord.stop);
    double previousTail = std::numeric_limits<double>::infinity();
    for (int n = kFirstFitPoints; n <= kLastFitPoints; n *= 2) {
        std::vector<double> values(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            const double u = (ua + ub) / 2.0 + (ub - ua) / 2.0 * std::cos(std::numbers::pi * (k + 0.5) / n);
            const auto r = chord.residual(ResidualFit::toX(chord.fixedEnd, u));
            if (!r) return std::nullopt;
            values[static_cast<std::size_t>(k)] = *r;
        }
        Chebyshev series(ua, ub, values);
        const std::vector<double>& c = series.coefficients();
        // The last quarter of the coefficients, the series' tail.
        double tail = 0;
        for (std::size_t j = c.size() * 3 / 4; j < c.size(); ++j)
            tail = std::max(tail, std::abs(c[j]));
        // Converged where the tail is negligible, or where it has levelled off at rounding level: the
        // coefficients above that level are kept.
        double level = fine;
        if (!(tail < fine)) {
            const bool levelledOff = tail < kFitLevel && tail > previousTail / kTailFall;
            previousTail = tail;
            if (!levelledOff) continue;
            level = kTailFall * tail;
        }
        std::size_t last = 0; // one past the last coefficient at or above the level
        for (std::size_t j = 0; j < c.size(); ++j)
            if (std::abs(c[j]) >= level) last = j + 1;
        series.truncate(std::max<std::size_t>(last, 3));
        ResidualFit fit(chord.fixedEnd, std::move(series));
        if (!(std::abs(fit.value(xCheck) - rCheck) <= kFitCheck * chord.stop)) return std::nullopt;
        return fit;
    }
    return std::nullopt;
}

// The flow x' = F(x) whose time-one map is x -> x + f(x) (the modified equation of the step): its
// terms in f' alone summed to f ln(1 + f')/f', exact where the step is linear (where the chord closes
// in on its root by a fixed share of the distance each step), and those in f'' to the sixth order in
// the step, f^2 f'' (1/12 - f'/6 + 29 f'^2/120 - 37 f'^3/120) + f^3 f''^2 (1/120 - f'/40); the terms
// in higher derivatives, which carry the step's small ratio to the residual's scale at least thrice,
// are left out.
class Flow {
  public:
    Flow(const FallingChord& chord, ResidualFit fit, double pole)
        : chord_(chord), fit_(std::move(fit)), pole_(pole) {}

    double velocity(double x) const {
        const StepSlope s = stepSlope(chord_, x, fit_.value(x), fit_.first(x), fit_.second(x));
        const double f = s.f, f1 = s.f1, f2 = s.f2;
        const double logRatio = f1 == 0.0 ? 1.0 : std::log1p(f1) / f1;
        const double bend =
            f * f * f2 * (1.0 / 12.0 - f1 / 6.0 + 29.0 * f1 * f1 / 120.0 - 37.0 * f1 * f1 * f1 / 120.0);
        const double bendSquared = f * f * f * f2 * f2 * (1.0 / 120.0 - f1 / 40.0);
        return f * logRatio + bend + bendSquared;
    }

    // The time the flow takes from `high` down to `low` (low < high): the integral of dx/|F|, in
    // u = ln(x - pole) where the interval is wide (this takes out the growth of 1/|F| towards the
    // root below), in x where it is narrow. Nothing where the flow does not fall or two quadratures
    // do not agree.
    std::optional<double> time(double low, double high) const {
        if (!(low < high)) return std::nullopt;
        const bool wide = high - low > kNarrow * (low - pole_);
        const double u1 = wide ? std::log(low - pole_) : low;
        const double u2 = wide ? std::log(high - pole_) : high;
        if (!std::isfinite(u1) || !std::isfinite(u2) || !(u1 < u2)) return std::nullopt;
        const GaussRule& g = gaussRule();
        std::optional<double> previous;
        for (int panels = 2; panels <= kLastPanels; panels *= 2) {
            const double h = (u2 - u1) / panels;
            double sum = 0;
            for (int p = 0; p < panels; ++p) {
                const double mid = u1 + (p + 0.5) * h;
                for (std::size_t i = 0; i < g.x.size(); ++i) {
                    const double u = mid + g.x[i] * h / 2.0;
                    const double dx = wide ? std::exp(u) : 1.0;
                    const double v = velocity(wide ? pole_ + dx : u);
                    if (!(v < 0.0) || !std::isfinite(v)) return std::nullopt;
                    sum += g.w[i] * dx / -v;
                }
            }
            const double t = sum * h / 2.0;
            if (previous && std::abs(t - *previous) <= kTimeAgreement * t + kTimeRounding) return t;
            previous = t;
        }
        return std::nullopt;
    }

  private:
    const FallingChord& chord_;
    ResidualFit fit_;
    double pole_;
};

// Steps the chord from x (residual r) until its residual is below the stop, at most `passes` steps.
std::optional<ChordLanding> stepToStop(const FallingChord& chord, double x, double r, long long passes) {
    ChordLanding out{x, 0};
    while (r >= chord.stop) {
        if (out.steps == passes) return std::nullopt;
        const double next = chord.next(out.x, r);
        if (!std::isfinite(next) || next == out.x) return std::nullopt;
        out.x = next;
        ++out.steps;
        const auto rn = chord.residual(out.x);
        if (!rn) return std::nullopt;
        r = *rn;
    }
    return out;
}

} // namespace

std::optional<StopPlace> HalveToStop(const FallingChord& chord, double floor, double start) {
    const auto rStart = chord.residual(start);
    if (!rStart || !(*rStart >= chord.stop) || !(floor < start)) return std::nullopt;
    StopPlace place{.below = floor, .above = start, .aboveResidual = *rStart};
    for (int pass = 0; pass < kMaxHalvings; ++pass) {
        const double middle = place.below + (place.above - place.below) / 2.0;
        if (!(middle > place.below && middle < place.above)) break;
        const auto r = chord.residual(middle);
        if (!r) return std::nullopt;
        if (*r < chord.stop) {
            place.below = middle;
        } else {
            place.above = middle;
            place.aboveResidual = *r;
        }
    }
    return place;
}

std::optional<ChordLanding> LandFallingChord(const FallingChord& chord, double floor, double start) {
    if (!(chord.fixedMagnitude > 0.0)) return std::nullopt;
    const auto rStart = chord.residual(start);
    const auto place = HalveToStop(chord, floor, start);
    if (!rStart || !place) return std::nullopt;
    // The stop's place: `low` the highest number found with a residual below the stop, `high` the
    // next one above it.
    const double low = place->below;
    const double high = place->above;
    const double rHigh = place->aboveResidual;

    // The fit covers the last step below the stop too.
    const double lastStep = high - chord.next(high, rHigh);
    if (!(lastStep > 0.0) || !std::isfinite(lastStep)) return std::nullopt;
    const double a = std::max(floor, low - 2.0 * lastStep);
    if (!(a > chord.fixedEnd)) return std::nullopt;
    auto fit = fitResidual(chord, a, start, high, rHigh);
    if (!fit) return std::nullopt;

    // The root the flow slows towards, by the tangent at the stop (below the root where the residual
    // bends downward): the pole of the substitution.
    double pole = high - fit->value(high) / fit->first(high);
    if (!std::isfinite(pole) || !(pole < a)) pole = a - (start - a);
    const Flow flow(chord, std::move(*fit), pole);

    const auto toStop = flow.time(high, start);
    if (!toStop) return std::nullopt;
    // The chord's first whole step past the stop, less the remainder it steps itself.
    const double remainder = std::ceil(chord.steppedRemainder);
    const double carried = std::floor(*toStop) + 1.0 - remainder;
    const long long remainderPasses = static_cast<long long>(2.0 * remainder) + 2;
    if (!(carried > 0.0)) return stepToStop(chord, start, *rStart, remainderPasses);

    // The point the flow reaches after `carried` whole steps: `before` flow time ahead of `high`, by
    // Newton's method in z = ln(x - pole), where the time is nearly linear.
    const double before = *toStop - carried;
    double z = std::log(high - pole) + before * -flow.velocity(high) / (high - pole);
    const double zHigh = std::log(high - pole);
    const double zStart = std::log(start - pole);
    for (int pass = 0; pass < kLandingPasses; ++pass) {
        z = std::clamp(z, zHigh, zStart);
        const double x = pole + std::exp(z);
        if (!(x > high)) break;
        const auto t = flow.time(high, x);
        if (!t) return std::nullopt;
        const double miss = *t - before;
        if (std::abs(miss) <= kTimeRounding) break;
        z -= miss * -flow.velocity(x) / (x - pole);
    }
    const double x = pole + std::exp(std::clamp(z, zHigh, zStart));
    const auto r = chord.residual(x);
    if (!r || !(*r >= chord.stop)) return std::nullopt;
    // The last steps as the chord takes them: there it closes in fastest, where the flow is least
    // exact.
    auto landing = stepToStop(chord, x, *r, remainderPasses);
    if (!landing) return std::nullopt;
    landing->steps += static_cast<long long>(carried);
    return landing;
}

} // namespace orvane::detail
