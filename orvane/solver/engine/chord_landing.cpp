// Where a crawling chord stops: a Chebyshev fit of its residual, the flow that the chord's step is the
// time-one map of, and the flow time to the stop.
#include "orvane/solver/engine/chord_landing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace orvane::detail {

namespace {

constexpr int kMaxHalvings = 2200;       // halving reaches adjacent numbers well within this
constexpr int kFirstFitPoints = 16;      // Chebyshev points of the first fit, doubled until it fits
constexpr int kLastFitPoints = 512;      // and no further
constexpr double kFitLevel = 1e-15;      // a coefficient below this is rounding (the residual is ~1 or less)
constexpr int kLastPanels = 4096;        // quadrature panels at most
constexpr double kTimeAgreement = 1e-13; // relative agreement of two quadratures
constexpr double kTimeRounding = 1e-9;   // or absolute, in steps
constexpr double kNarrow = 1e-3;         // an interval this narrow beside its distance to the pole: in x
constexpr int kLandingPasses = 8;        // Newton passes for the landing point, steps past it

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

// The residual fitted on [a, b] to rounding level; nothing where a value is not finite or the
// coefficients do not fall below kFitLevel.
std::optional<Chebyshev> fitResidual(const FallingChord& chord, double a, double b) {
    for (int n = kFirstFitPoints; n <= kLastFitPoints; n *= 2) {
        std::vector<double> values(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            const double x = (a + b) / 2.0 + (b - a) / 2.0 * std::cos(std::numbers::pi * (k + 0.5) / n);
            const auto r = chord.residual(x);
            if (!r) return std::nullopt;
            values[static_cast<std::size_t>(k)] = *r;
        }
        Chebyshev fit(a, b, values);
        const std::vector<double>& c = fit.coefficients();
        // Converged where the last quarter of the coefficients is rounding.
        std::size_t last = 0; // one past the last coefficient above rounding level
        for (std::size_t j = 0; j < c.size(); ++j)
            if (std::abs(c[j]) >= kFitLevel) last = j + 1;
        if (last <= c.size() * 3 / 4) {
            fit.truncate(std::max<std::size_t>(last, 3));
            return fit;
        }
    }
    return std::nullopt;
}

// The flow x' = F(x) whose time-one map is x -> x + f(x) (the modified equation of the step, to the
// fourth order in the step): F = f - f f'/2 + f f'^2/3 + f^2 f''/12 - f f'^3/4 - f^2 f' f''/6.
class Flow {
  public:
    Flow(const FallingChord& chord, Chebyshev fit, double pole)
        : chord_(chord), fit_(std::move(fit)), pole_(pole) {}

    double velocity(double x) const {
        const StepSlope s = chord_.slope(x, fit_.value(x), fit_.first(x), fit_.second(x));
        const double f = s.f, f1 = s.f1, f2 = s.f2;
        return f - f * f1 / 2.0 + f * f1 * f1 / 3.0 + f * f * f2 / 12.0 - f * f1 * f1 * f1 / 4.0 -
               f * f * f1 * f2 / 6.0;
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
    Chebyshev fit_;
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

std::optional<ChordLanding> LandFallingChord(const FallingChord& chord, double floor, double start) {
    const auto rStart = chord.residual(start);
    if (!rStart || !(*rStart >= chord.stop) || !(floor < start)) return std::nullopt;

    // The stop's place: `low` the highest number found with a residual below the stop, `high` the
    // next one above it.
    double low = floor;
    double high = start;
    double rHigh = *rStart;
    for (int pass = 0; pass < kMaxHalvings; ++pass) {
        const double middle = low + (high - low) / 2.0;
        if (!(middle > low && middle < high)) break;
        const auto r = chord.residual(middle);
        if (!r) return std::nullopt;
        if (*r < chord.stop) {
            low = middle;
        } else {
            high = middle;
            rHigh = *r;
        }
    }

    // The fit covers the last step below the stop too.
    const double lastStep = high - chord.next(high, rHigh);
    if (!(lastStep > 0.0) || !std::isfinite(lastStep)) return std::nullopt;
    const double a = std::max(floor, low - 2.0 * lastStep);
    auto fit = fitResidual(chord, a, start);
    if (!fit) return std::nullopt;

    // The root the flow slows towards, by the tangent at the stop (below the root where the residual
    // bends downward): the pole of the substitution.
    double pole = high - fit->value(high) / fit->first(high);
    if (!std::isfinite(pole) || !(pole < a)) pole = a - (start - a);
    const Flow flow(chord, std::move(*fit), pole);

    const auto toStop = flow.time(high, start);
    if (!toStop) return std::nullopt;
    if (*toStop < chord.steppedRemainder)
        return stepToStop(chord, start, *rStart, static_cast<long long>(2 * chord.steppedRemainder) + 2);

    // The first whole step past the stop, and the point it reaches: `past` flow time beyond `high`.
    const double steps = std::floor(*toStop) + 1.0;
    const double past = steps - *toStop;
    double x = high + past * flow.velocity(high);
    for (int pass = 0; pass < kLandingPasses; ++pass) {
        if (!(x < high)) break;
        const auto t = flow.time(x, high);
        if (!t) return std::nullopt;
        const double next = x - (*t - past) * flow.velocity(x);
        if (next == x) break;
        x = next;
    }
    const auto r = chord.residual(x);
    if (!r || !(*r >= 0.0)) return std::nullopt;
    // Rounding may leave the point a hair above the stop: the chord's next steps.
    auto landing = stepToStop(chord, x, *r, kLandingPasses);
    if (!landing) return std::nullopt;
    landing->steps += static_cast<long long>(steps);
    return landing;
}

} // namespace orvane::detail
