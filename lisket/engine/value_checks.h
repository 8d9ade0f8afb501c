// Checks of the engine's intermediate values, shared by the pipe and vessel calculations.
#pragma once

#include <cmath>
#include <initializer_list>

namespace lisket::detail {

inline bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Also false for NaN.
inline bool allPositive(std::initializer_list<double> values) {
    for (double v : values)
        if (!(v > 0)) return false;
    return true;
}

} // namespace lisket::detail
