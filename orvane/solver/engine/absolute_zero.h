// The lowest temperature an operating point can have.
#pragma once

#include <algorithm>
#include <initializer_list>

namespace orvane {

inline constexpr double kAbsoluteZero_degC = -273.15;

// True when any of the temperatures [degC] lies below absolute zero: no physical state has it, however
// well it satisfies the balances and the effectiveness relation.
inline bool AnyBelowAbsoluteZero(std::initializer_list<double> temperatures_degC) {
    return std::any_of(temperatures_degC.begin(), temperatures_degC.end(),
                       [](double t) { return t < kAbsoluteZero_degC; });
}

} // namespace orvane
