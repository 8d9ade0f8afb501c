// Helpers shared by the Lisket engine tests.
#pragma once

#include "common/core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace lisket_test {

inline const common::NumberSeparators kPoint{".", ","};

// Names each parameterised case after its row.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};

// Half a unit of the last of `digits` significant digits of a quoted value.
inline double halfUnit(double quoted, int digits) {
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(quoted))));
    return 0.5 * std::pow(10.0, exponent - digits + 1);
}

inline std::string text(double value, const char* pattern) {
    return common::formatPattern(value, pattern, kPoint);
}

} // namespace lisket_test
