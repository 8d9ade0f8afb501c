// Checks of the engine's inputs and intermediate values, shared by the pipe and vessel calculations.
#pragma once

#include "common/core/number_text.h"

#include <cmath>
#include <initializer_list>
#include <span>

namespace lisket::detail {

inline bool allFinite(std::span<const double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}
inline bool allFinite(std::initializer_list<double> values) {
    return allFinite(std::span(values.begin(), values.size()));
}

// Also false for NaN.
inline bool allPositive(std::initializer_list<double> values) {
    for (double v : values)
        if (!(v > 0)) return false;
    return true;
}

// Every value a number an entry box can hold: none below the lowest number a box keeps (no negative
// temperature, emissivity, wind coefficient, thickness, length or count). Also false for NaN.
inline bool allEntryNumbers(std::span<const double> values) {
    for (double v : values)
        if (!(v >= common::kLowestEntryNumber)) return false;
    return true;
}
inline bool allEntryNumbers(std::initializer_list<double> values) {
    return allEntryNumbers(std::span(values.begin(), values.size()));
}

} // namespace lisket::detail
