// What a calculation hands its window: result tables, whose texts come out named by their controls,
// in table order and in the separators given, and the outcome that says how it ended.
#include "common/core/outcome.h"
#include "common/core/result_table.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using common::NumberSeparators;
using common::ResultText;

// A result with a quantity that no label shows.
struct Reading {
    double T_degC = 0;
    double Q_kW = 0;
    double passes = 0; // not shown
};

// Rows out of the order of the struct's members: the table's order is the one that counts.
constexpr auto kReadingResults = std::to_array<common::ResultRow<Reading>>({
    {"Label15", "0.000E+00", &Reading::Q_kW},
    {"Label13", "###0.0", &Reading::T_degC},
});

struct FormatCase {
    const char* name;
    NumberSeparators seps;
    Reading reading;
    std::vector<ResultText> texts;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class ResultTable : public testing::TestWithParam<FormatCase> {};

TEST_P(ResultTable, FormatsEveryRowInTableOrder) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(common::formatResults(kReadingResults, c.reading, c.seps), c.texts);
}

// By hand, from the patterns' rules (rounded half away from zero, never "-0.0").
INSTANTIATE_TEST_SUITE_P(Separators, ResultTable,
                         testing::Values(FormatCase{"Point",
                                                    {".", ","},
                                                    {.T_degC = 21.25, .Q_kW = 1234.5, .passes = 7},
                                                    {{"Label15", "1.235E+03"}, {"Label13", "21.3"}}},
                                         FormatCase{"Comma",
                                                    {",", "."},
                                                    {.T_degC = 21.25, .Q_kW = 1234.5, .passes = 7},
                                                    {{"Label15", "1,235E+03"}, {"Label13", "21,3"}}},
                                         FormatCase{"RoundsToZero",
                                                    {".", ","},
                                                    {.T_degC = -0.04, .Q_kW = 0, .passes = 7},
                                                    {{"Label15", "0.000E+00"}, {"Label13", "0.0"}}}),
                         [](const testing::TestParamInfo<FormatCase>& p) {
                             return std::string(p.param.name);
                         });

TEST(ResultTable, PatternOfAQuantity) {
    static_assert(common::patternOf(kReadingResults, &Reading::T_degC) == "###0.0");
    EXPECT_EQ(common::patternOf(kReadingResults, &Reading::Q_kW), "0.000E+00");
    EXPECT_EQ(common::patternOf(kReadingResults, &Reading::passes), "");
}

TEST(ResultTable, TextForAControl) {
    const std::vector<ResultText> texts =
        common::formatResults(kReadingResults, Reading{.T_degC = 20, .Q_kW = 1, .passes = 0}, {".", ","});
    EXPECT_EQ(common::textFor(texts, "Label13"), "20.0");
    EXPECT_EQ(common::textFor(texts, "Label14"), std::nullopt);
    EXPECT_EQ(common::textFor({}, "Label13"), std::nullopt);
}

// An outcome is failed with the shared message until a calculation says otherwise; a refusal keeps
// its own message and detail.
TEST(Outcome, FailedWithNoSolutionUntilSaidOtherwise) {
    const common::Outcome<> unset;
    EXPECT_TRUE(unset.failed());
    EXPECT_EQ(unset.message, "There is no solution");
    EXPECT_EQ(common::Outcome<>::failure().message, "There is no solution");
    EXPECT_TRUE(common::Outcome<>::success().solved());
    EXPECT_EQ(common::Outcome<>::success().message, "");
    const auto refused = common::Outcome<int>::refusal("Tc,OUT must be less than Tcon", 4);
    EXPECT_TRUE(refused.refused());
    EXPECT_EQ(refused.message, "Tc,OUT must be less than Tcon");
    EXPECT_EQ(refused.detail, 4);
}

} // namespace
