// Seeded random givens for the sweeps: the standard's fixed Mersenne twister sequence, so every
// platform and every run draws the same sample, and values rounded as a user types them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace testsupport {

class SeededSample {
  public:
    explicit SeededSample(std::uint32_t seed) : rng_(seed) {}

    // Uniform in [0, 1).
    double unit() { return rng_() / 4294967296.0; }
    // Uniform in (0, 1): the middle of one of 2^32 equal cells.
    double midUnit() { return (rng_() + 0.5) / 4294967296.0; }

    // Uniform in [lo, hi).
    double uniform(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Log-uniform in [lo, hi).
    double logUniform(double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); }

    // Uniform in [lo, hi), rounded to a multiple of `step` as typed.
    double typed(double lo, double hi, double step) { return std::round(uniform(lo, hi) / step) * step; }
    // Log-uniform in [lo, hi), rounded to a multiple of `step` as typed, never below one step.
    double logTyped(double lo, double hi, double step) {
        return std::max(step, std::round(logUniform(lo, hi) / step) * step);
    }
    // Log-uniform in [lo, hi), rounded to `decimals` as a window shows it (0 stays possible).
    double shownLog(double lo, double hi, int decimals) {
        const double scale = std::pow(10.0, decimals);
        return std::round(logUniform(lo, hi) * scale) / scale;
    }

    // One of 0 .. count-1.
    int index(int count) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(count)); }
    // The next raw draw, for a test that keeps its own formula.
    std::uint32_t raw() { return static_cast<std::uint32_t>(rng_()); }

  private:
    std::mt19937 rng_;
};

} // namespace testsupport
