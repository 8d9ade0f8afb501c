// The lowest temperature an operating point can have.
#pragma once

#include <algorithm>
#include <initializer_list>

namespace orvane {

inline constexpr double kAbsoluteZero = -273.15; // degC

// True when any of the temperatures [degC] lies below absolute zero: no physical state has it, however
// well it satisfies the balances and the effectiveness relation.
inline bool AnyBelowAbsoluteZero(std::initializer_list<double> temperatures) {
    return std::any_of(temperatures.begin(), temperatures.end(), [](double t) { return t < kAbsoluteZero; });
}

} // namespace orvane
