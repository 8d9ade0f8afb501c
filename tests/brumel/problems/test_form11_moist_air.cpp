// Form11, the moist-air calculator: option and three texts in, four texts out, including the
// states without a bracket below the dry bulb and the states that have no solution.
#include "brumel/problems/form11_moist_air.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace brumel {
namespace {

constexpr auto kRh = AirStateOption::DryBulbRelativeHumidity;
constexpr auto kWetBulb = AirStateOption::DryBulbWetBulb;
constexpr auto kEnthalpy = AirStateOption::DryBulbEnthalpy;

struct PesmorCase {
    const char* name;
    AirStateOption option;
    const char* p;
    const char* tdb;
    const char* second;
    // Expected texts; nullptr: not checked.
    const char* twb;
    const char* x;
    const char* h;
    const char* RH;
};

void PrintTo(const PesmorCase& c, std::ostream* os) {
    *os << c.name;
}

class PointLocale : public ::testing::Test {
  protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

class PesmorRows : public PointLocale, public ::testing::WithParamInterface<PesmorCase> {};

void expectText(const QString& actual, const char* expected, const char* what) {
    if (expected) {
        EXPECT_EQ(actual.toStdString(), expected) << what;
    }
}

TEST_P(PesmorRows, WriteTheAirState) {
    const PesmorCase& c = GetParam();
    Form11 f;
    f.Text2 = c.p;
    f.Text3 = c.tdb;
    f.Text4 = c.second;
    ASSERT_TRUE(f.Pesmor(c.option));
    expectText(f.Text9, c.twb, "Text9");
    expectText(f.Text11, c.x, "Text11");
    expectText(f.Text13, c.h, "Text13");
    expectText(f.Text15, c.RH, "Text15");
    // The inputs stay as written.
    EXPECT_EQ(f.Text2, c.p);
    EXPECT_EQ(f.Text3, c.tdb);
    EXPECT_EQ(f.Text4, c.second);
}

INSTANTIATE_TEST_SUITE_P(
    States, PesmorRows,
    ::testing::Values(
        // Pinned from an earlier run; RH re-formatted is the worked example.
        PesmorCase{"Problem1CounterInlet", kRh, "1", "25", "55", "18.60", "0.01102", "53.1840", "55.0"},
        PesmorCase{"Problem1CrossInlet", kRh, "1", "28", "55", "21.13", "0.01320", "61.8203", "55.0"},
        // Worked example: the given wet bulb with two decimals; x, h and RH pinned from an earlier run.
        PesmorCase{"DryAndWetBulb", kWetBulb, "1", "27", "21", "21.00", "0.01342", "61.3457", "59.3"},
        // Worked example: no search, the wet bulb is the dry bulb.
        PesmorCase{"Saturated", kRh, "1", "20", "100", "20.00", nullptr, nullptr, "100.0"},
        // RH 0 and the frost polynomial at 0 degC are worked examples; their wet bulbs, and the
        // limit wet bulb for dry air, pinned from an earlier run.
        PesmorCase{"DryAir", kRh, "1", "20", "0", "5.67", "0.00000", "20.0796", "0.0"},
        PesmorCase{"DryAirAtZero", kRh, "0.9", "0", "0", "-6.22", nullptr, nullptr, nullptr},
        PesmorCase{"DryAirLimitWetBulb", kWetBulb, "1", "27", "9", "9.00", "0.00003", nullptr, nullptr}),
    [](const ::testing::TestParamInfo<PesmorCase>& i) { return std::string(i.param.name); });

// States the specified search cannot bracket: every one ends at once with a sound wet bulb. Faults
// mended; the wet bulbs of 0.00 in the enthalpy gap as decided, the other digits pinned from an
// earlier run.
INSTANTIATE_TEST_SUITE_P(
    WithoutBracket, PesmorRows,
    ::testing::Values(
        // Outlet air in cold weather, RH 130.9 %: saturated air of the same enthalpy, above the dry bulb.
        PesmorCase{"Supersaturated", kEnthalpy, "1", "6.32", "26.13", "8.52", "0.00788", "26.1300", "130.9"},
        // The saturated enthalpy jumps at 0 degC.
        PesmorCase{"EnthalpyGapWarm", kRh, "1", "5", "33.2", "0.00", nullptr, nullptr, "33.2"},
        PesmorCase{"EnthalpyGapCold", kRh, "1", "1", "83.1", "0.00", nullptr, nullptr, "83.1"},
        // Dew points at or above the root.
        PesmorCase{"DewPointAboveRoot", kRh, "1", "20", "0.05", "5.68", nullptr, nullptr, "0.1"},
        PesmorCase{"NearlySaturated", kRh, "1", "30", "99.99", "30.00", nullptr, nullptr, "100.0"}),
    [](const ::testing::TestParamInfo<PesmorCase>& i) { return std::string(i.param.name); });

class PesmorFailures : public PointLocale, public ::testing::WithParamInterface<PesmorCase> {};

TEST_P(PesmorFailures, WriteNothing) {
    const PesmorCase& c = GetParam();
    Form11 f;
    f.Text2 = c.p;
    f.Text3 = c.tdb;
    f.Text4 = c.second;
    f.Text9 = f.Text11 = f.Text13 = f.Text15 = "before";
    EXPECT_FALSE(f.Pesmor(c.option));
    EXPECT_EQ(f.Text9, "before");
    EXPECT_EQ(f.Text11, "before");
    EXPECT_EQ(f.Text13, "before");
    EXPECT_EQ(f.Text15, "before");
}

INSTANTIATE_TEST_SUITE_P(
    NoSolution, PesmorFailures,
    ::testing::Values(
        // Faults mended: states without a logarithm or a number, which the window refuses.
        // Wet bulbs below what dry air allows: x -0.00084 and -0.00250.
        PesmorCase{"WetBulbBelowDryAir", kWetBulb, "1", "27", "8", nullptr, nullptr, nullptr, nullptr},
        PesmorCase{"WetBulbFarBelowDryAir", kWetBulb, "1", "25", "5", nullptr, nullptr, nullptr, nullptr},
        PesmorCase{"EnthalpyBelowDryAir", kEnthalpy, "1", "25", "20", nullptr, nullptr, nullptr, nullptr},
        // Vapour pressure not below the pressure.
        PesmorCase{"VapourAbovePressure", kRh, "0.02", "20", "100", nullptr, nullptr, nullptr, nullptr},
        PesmorCase{"SaturatedWetBulbAbovePressure", kWetBulb, "0.02", "25", "20", nullptr, nullptr, nullptr,
                   nullptr},
        PesmorCase{"PressureNotANumber", kRh, "1 bar", "25", "55", nullptr, nullptr, nullptr, nullptr},
        PesmorCase{"EmptyDryBulb", kRh, "1", "", "55", nullptr, nullptr, nullptr, nullptr},
        PesmorCase{"SecondNotANumber", kEnthalpy, "1", "25", "nan", nullptr, nullptr, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<PesmorCase>& i) { return std::string(i.param.name); });

// Texts in and out use the locale's decimal separator.
TEST(Form11, ReadsAndWritesTheLocaleSeparator) {
    QLocale::setDefault(QLocale(QLocale::German));
    Form11 f;
    f.Text2 = "1";
    f.Text3 = "28";
    f.Text4 = "55";
    ASSERT_TRUE(f.Pesmor(kRh));
    EXPECT_EQ(f.Text9, "21,13");
    EXPECT_EQ(f.Text13, "61,8203");
    f.Text2 = "0,9";
    f.Text3 = "0";
    f.Text4 = "0";
    ASSERT_TRUE(f.Pesmor(kRh));
    EXPECT_EQ(f.Text9, "-6,22");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

} // namespace
} // namespace brumel
