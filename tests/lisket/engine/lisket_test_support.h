// Helpers shared by the Lisket engine tests.
#pragma once

#include "common/core/number_text.h"
#include "common/core/result_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

inline std::string text(double value, std::string_view pattern) {
    return common::formatPattern(value, pattern, kPoint);
}

// The texts of a result whose rows each show through their own result table, row by row.
template <class Table, std::size_t N, class Row>
std::vector<common::ResultText> rowTexts(const std::array<Table, N>& tables, const std::array<Row, N>& rows) {
    std::vector<common::ResultText> texts;
    for (std::size_t i = 0; i < N; ++i)
        for (common::ResultText& t : common::formatResults(tables[i], rows[i], kPoint))
            texts.push_back(std::move(t));
    return texts;
}

// What `texts` give the control that an expectation such as "Label18=225.22" names, in the same
// form, so that a failure shows both.
inline std::string shownAs(std::span<const common::ResultText> texts, const std::string& expected) {
    const std::string control = expected.substr(0, expected.find('='));
    return control + "=" + common::textFor(texts, control).value_or("<no text for this control>");
}

} // namespace lisket_test
