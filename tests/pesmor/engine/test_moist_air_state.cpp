#include "pesmor/engine/boundary_values.h"
#include "pesmor/engine/moist_air_state.h"

#include "common/core/number_text.h"
#include "common/core/result_table.h"
#include "properties/moist_air.h"
#include "tests/common/seeded_sample.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using pesmor::computeState;
using pesmor::InputBox;
using pesmor::RefusedBoxes;
using pesmor::SelectionOption;
using pesmor::StateResult;

const common::NumberSeparators kPoint{".", ","};

// The texts of l7..l19 for a computed state, formatted through the window's result tables.
std::vector<common::ResultText> shownTexts(const StateResult& r) {
    std::vector<common::ResultText> texts = common::formatResults(pesmor::kStateResults, r.state, kPoint);
    for (common::ResultText& t : common::formatResults(pesmor::kMixtureResults, r.mixture, kPoint))
        texts.push_back(std::move(t));
    return texts;
}

std::string shownText(const StateResult& r, std::string_view label) {
    return common::textFor(shownTexts(r), label).value_or("<no such label>");
}

struct StateCase {
    std::string name;
    int option;
    double p, in1, in2;
    std::vector<std::string> texts; // "l9=13.69"; labels not named are not checked
    int passes;                     // -1: not pinned
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

StateResult Compute(int option, double p, double in1, double in2) {
    return computeState(*pesmor::selectionOptionFromIndex(option), p, in1, in2);
}

class ComputedState : public testing::TestWithParam<StateCase> {};

TEST_P(ComputedState, ShowsTexts) {
    const StateCase& c = GetParam();
    const StateResult r = Compute(c.option, c.p, c.in1, c.in2);
    ASSERT_TRUE(r.outcome.solved()) << r.outcome.message;
    for (const std::string& expected : c.texts) {
        const std::string label = expected.substr(0, expected.find('='));
        EXPECT_EQ(label + "=" + shownText(r, label), expected);
    }
    if (c.passes >= 0) {
        EXPECT_EQ(r.passes, c.passes);
    }
}

// Worked examples: option, p, in1, in2 -> l7..l19. Each row names the texts that the worked example
// gives as shown and those it gives to three significant digits; its other texts and digits are
// pinned from an earlier run, "exact" ones are the formula evaluated exactly in decimal arithmetic.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ComputedState,
    testing::Values(
        // As shown: l7, l8, l10, l11, l15, l19; to three digits: l9, l12 to l14, l16 to l18.
        StateCase{"DryBulbRH_20C_50pc",
                  0,
                  1,
                  20,
                  50,
                  {"l7=1.000", "l8=20.00", "l9=13.69", "l10=9.27", "l11=0.00735", "l12=1.1830", "l13=38.74",
                   "l14=0.01168", "l15=50.0", "l16=1.0191", "l17=0.025976", "l18=1.802E-05", "l19=0.702"},
                  -1},
        // As shown: l10, l11, l14, l15, l19; to three digits: l13, l16 to l18; l12 exact; l9 pinned.
        StateCase{"DryBulbRH_DryAir",
                  0,
                  1,
                  20,
                  0,
                  {"l9=5.67", "l10=-273.00", "l11=0.00000", "l12=1.1882", "l13=20.08", "l14=0.00000",
                   "l15=0.0", "l16=1.0053", "l17=0.025930", "l18=1.815E-05", "l19=0.704"},
                  -1},
        // All as shown, no iteration.
        StateCase{"DryBulbRH_Saturated", 0, 1, 20, 100, {"l8=20.00", "l9=20.00", "l10=20.00"}, 0},
        // As shown: l15, l19; to three digits: l11, l16 to l18; l9, l10, l12 to l14 pinned.
        StateCase{"DryBulbRH_60C_80pc",
                  0,
                  1,
                  60,
                  80,
                  {"l9=55.57", "l10=55.26", "l11=0.11790", "l12=0.9826", "l13=368.42", "l14=0.15935",
                   "l15=80.0", "l16=1.2341", "l17=0.029385", "l18=1.841E-05", "l19=0.692"},
                  -1},
        // As shown: l11, l15, no iteration; l10, l13, l14 pinned.
        StateCase{"DryWetBulb_BackToFirstCase",
                  1,
                  1,
                  20,
                  13.69,
                  {"l8=20.00", "l9=13.69", "l10=9.26", "l11=0.00735", "l13=38.73", "l14=0.01167", "l15=50.0"},
                  0},
        // As shown: l10, l11, l13; l9 pinned.
        StateCase{"DryBulbEnthalpy_DryAirAt0C",
                  2,
                  1,
                  0,
                  0,
                  {"l8=0.00", "l9=-5.80", "l10=-273.00", "l11=0.00000", "l13=0.00"},
                  -1},
        // Worked example: x 7.91e-6 (shown 0.00001) and h 20.1, whose second decimal is exact.
        StateCase{"DryBulbEnthalpy_LiftedToDryAir", 2, 1, 20, 10, {"l11=0.00001", "l13=20.10"}, -1},
        // As shown: l10; l8 exact; l9 pinned.
        StateCase{"HumidityEnthalpy_DryAir", 3, 1, 0, 20, {"l8=19.92", "l9=5.63", "l10=-273.00"}, -1},
        // As shown: l13 (the enthalpy's worked example); l9, l10, l15 pinned.
        StateCase{"DryBulbHumidity_20C",
                  4,
                  1,
                  20,
                  0.01,
                  {"l8=20.00", "l9=16.09", "l10=13.86", "l11=0.01000", "l13=45.46", "l15=67.7"},
                  -1}),
    [](const testing::TestParamInfo<StateCase>& p) { return p.param.name; });

// States no worked example gives: every text pinned from an earlier run.
INSTANTIATE_TEST_SUITE_P(
    PinnedStates, ComputedState,
    testing::Values(StateCase{"DryBulbRH_10bar_150C",
                              0,
                              10,
                              150,
                              50,
                              {"l7=10.000", "l8=150.00", "l9=127.25", "l10=125.82", "l11=0.19424",
                               "l12=7.4914", "l13=692.37", "l14=2.37978", "l15=50.0", "l16=1.4502",
                               "l17=0.035990", "l18=2.131E-05", "l19=0.719"},
                              -1},
                    StateCase{"DryBulbRH_TenthBar_30C",
                              0,
                              0.1,
                              30,
                              50,
                              {"l7=0.100", "l8=30.00", "l9=18.87", "l10=18.44", "l11=0.16741", "l12=0.1057",
                               "l13=458.14", "l14=0.02121", "l15=50.0", "l16=1.3200", "l17=0.026883",
                               "l18=1.633E-05", "l19=0.687"},
                              -1}),
    [](const testing::TestParamInfo<StateCase>& p) { return p.param.name; });

// The faults of the searches as first written: each case ends at once with these texts, pinned from
// an earlier run; the gap's twb 0.00 is our rule for air in the enthalpy gap at 0 degC.
INSTANTIATE_TEST_SUITE_P(
    Reproducers, ComputedState,
    testing::Values(
        // The saturated enthalpy jumps at 0 degC: no root, twb = 0.
        StateCase{"GapDryBulbRH_5C", 0, 1, 5, 33.2, {"l9=0.00", "l10=-8.75", "l13=9.55"}, -1},
        StateCase{"GapDryBulbRH_9C", 0, 1, 9, 2.85, {"l9=0.00"}, -1},
        StateCase{"GapDryBulbEnthalpy", 2, 1, 5, 9.545, {"l9=0.00"}, -1},
        StateCase{"GapHumidityEnthalpy", 3, 1, 0.002, 9.545, {"l9=0.00"}, -1},
        StateCase{"GapDryBulbHumidity", 4, 1, 5, 0.0018043, {"l9=0.00"}, -1},
        // Frost points below the fit of the frost polynomial.
        StateCase{"FrostBelowFitDryBulbRH", 0, 1, 20, 0.05, {"l9=5.68", "l10=-50.07"}, -1},
        StateCase{"FrostBelowFitDryWetBulb", 1, 1, 20, 5.67, {"l9=5.67", "l10=-52.02"}, 0},
        StateCase{"FrostBelowFitWarmDryBulb", 0, 1, 33.75, 0.05, {"l10=-47.82"}, -1},
        StateCase{"FrostBelowFitDryBulbEnthalpy", 2, 1, 20, 20.08, {"l8=20.00", "l13=20.08"}, -1},
        StateCase{"FrostBelowFitDryBulbHumidity", 4, 1, 20, 0.00001, {"l8=20.00", "l11=0.00001"}, -1},
        // Dew point on or above the root near saturation.
        StateCase{"NearSaturationTenthBar", 0, 0.1, 30, 99.9, {"l9=29.98"}, -1},
        StateCase{"NearSaturation1Bar", 0, 1, 89.6, 99.9, {"l9=89.57"}, -1},
        StateCase{"NearSaturation3Bar", 0, 3, 100, 99.9, {"l9=99.97"}, -1},
        StateCase{"NearSaturationHalfBar", 0, 0.5, 20, 99.999, {"l9=20.00"}, -1},
        // Dry bulb where the saturation pressure reaches p: the upper end lies just below it.
        StateCase{"UpperEndBelowBoiling", 3, 0.1, 0.5, 1339.3, {"l8=45.86", "l9=31.08"}, -1},
        // Slow but converging as specified.
        StateCase{"SlowConvergence", 3, 0.1, 0.5, 1339.2, {"l9=31.08"}, 43284}),
    [](const testing::TestParamInfo<StateCase>& p) { return p.param.name; });

// Named states at the standard atmosphere (1.01325 bar) against the ASHRAE Handbook Fundamentals (SI),
// chapter 1, Psychrometrics, evaluated by hand: pw = RH pws with pws from Hyland and Wexler's
// formulation, which the handbook's tables give; W = 0.621945 pw / (p - pw); h = 1.006 t +
// W (2501 + 1.86 t); the dew point the temperature at which pws is pw; RH = pw / pws. Tolerances are
// what the state's formulas allow against them (see the handbook rows of the properties' tests): x
// and RH within 0.2 % (the saturation fit lies within 0.15 % of Hyland-Wexler over water), h within
// 0.1 kJ/kg plus what x's 0.2 % adds, the dew point within 0.05 K.
struct HandbookState {
    std::string name;
    int option;
    double in1, in2;
    double x, h_kJ_kg, tdp_C, RH_percent;
};

void PrintTo(const HandbookState& c, std::ostream* os) {
    *os << c.name;
}

class StateAtStandardAtmosphere : public testing::TestWithParam<HandbookState> {};

TEST_P(StateAtStandardAtmosphere, MatchesTheHandbook) {
    constexpr double kRelative = 0.002;
    constexpr double kEnthalpy_kJ_kg = 0.1;
    constexpr double kVapourEnthalpy_kJ_kg = 2501; // per kg of vapour, what an error in x carries into h
    constexpr double kDewPoint_K = 0.05;
    const HandbookState& c = GetParam();
    const StateResult r = Compute(c.option, 1.01325, c.in1, c.in2);
    ASSERT_TRUE(r.outcome.solved()) << r.outcome.message;
    EXPECT_NEAR(r.state.x, c.x, kRelative * c.x);
    EXPECT_NEAR(r.state.h, c.h_kJ_kg, kEnthalpy_kJ_kg + kVapourEnthalpy_kJ_kg * kRelative * c.x);
    EXPECT_NEAR(r.state.tdp, c.tdp_C, kDewPoint_K);
    EXPECT_NEAR(r.state.RH, c.RH_percent, kRelative * c.RH_percent);
}

INSTANTIATE_TEST_SUITE_P(
    Ashrae, StateAtStandardAtmosphere,
    testing::Values(HandbookState{"Air5C90pc", 0, 5, 90, 4.8575e-3, 17.224, 3.499, 90},
                    HandbookState{"Air20C50pc", 0, 20, 50, 7.2617e-3, 38.552, 9.272, 50},
                    HandbookState{"Air30C80pc", 0, 30, 80, 2.1573e-2, 85.339, 26.169, 80},
                    HandbookState{"Air40CHumidity0065", 4, 40, 0.0065, 6.5e-3, 56.980, 7.656, 14.194}),
    [](const testing::TestParamInfo<HandbookState>& p) { return p.param.name; });

TEST(ComputeState, FrostPointsBelowFitChangeOnlyVeryLowDewPoints) {
    const StateResult r = Compute(2, 1, 20, 20.08);
    ASSERT_TRUE(r.outcome.solved());
    EXPECT_LT(r.state.tdp, -38.5);
    EXPECT_NE(r.wetBulbEnd, properties::WetBulbEnd::Failed);
}

TEST(ComputeState, GapShowsNoNegativeZero) {
    const StateResult r = Compute(4, 1, 5, 0.0018043);
    ASSERT_TRUE(r.outcome.solved());
    EXPECT_EQ(r.wetBulbEnd, properties::WetBulbEnd::EnthalpyGap);
    EXPECT_FALSE(std::signbit(r.state.twb));
}

struct RefusalCase {
    std::string name;
    int option;
    double p, in1, in2;
    std::string message;
    std::vector<InputBox> emptied;
    std::optional<InputBox> focus;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedState : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedState, NamesMessageAndBoxes) {
    const RefusalCase& c = GetParam();
    const StateResult r = Compute(c.option, c.p, c.in1, c.in2);
    ASSERT_TRUE(r.outcome.refused());
    EXPECT_EQ(r.outcome.message, c.message);
    EXPECT_EQ(r.outcome.detail.emptied, c.emptied);
    EXPECT_EQ(r.outcome.detail.focus, c.focus);
}

// The messages as the window words them. WetBulbTooLowForDryAir and HumidityAboveXmax are worked
// examples; the supersaturated rows follow our rule that x and h past saturation are refused.
INSTANTIATE_TEST_SUITE_P(
    Messages, RefusedState,
    testing::Values(RefusalCase{"WetAboveDry",
                                1,
                                1,
                                20,
                                20.01,
                                "Wet bulb temperature must be less then Dry bulb temperature",
                                {InputBox::Text2, InputBox::Text3, InputBox::Text4},
                                InputBox::Text2},
                    RefusalCase{
                        "WetBulbTooLowForDryAir", 1, 1, 40, 5, "Wrong tdb or twb input", {}, std::nullopt},
                    RefusalCase{"HumidityAboveXmax",
                                4,
                                1,
                                20,
                                0.02,
                                "Absolute humidity has to be less than xmax",
                                {InputBox::Text4},
                                InputBox::Text4},
                    // Worked example of the window's check: 58 kJ/kg at 20 degC is refused (saturated
                    // air holds 57.8).
                    RefusalCase{"SupersaturatedDryBulbEnthalpy",
                                2,
                                1,
                                20,
                                58,
                                "Invalid entries, Enthalpy in sturated region must be between hmin and hmax",
                                {InputBox::Text4},
                                InputBox::Text4},
                    // x and h of supersaturated air: tdb 9.6 degC holds 0.0075 (RH about 270 %).
                    RefusalCase{"SupersaturatedHumidityEnthalpy",
                                3,
                                1,
                                0.02,
                                60,
                                "Invalid entries, Enthalpy must be in written range",
                                {InputBox::Text4},
                                InputBox::Text4},
                    // tdb about 35 degC with x = 1: thousands of per cent.
                    RefusalCase{"FarSupersaturatedHumidityEnthalpy",
                                3,
                                1,
                                1,
                                2600,
                                "Invalid entries, Enthalpy must be in written range",
                                {InputBox::Text4},
                                InputBox::Text4}),
    [](const testing::TestParamInfo<RefusalCase>& p) { return p.param.name; });

// Each option fed with the first case's own x, h or twb gives that case back.
TEST(ComputeState, OptionsAgreeOnTheFirstCase) {
    const StateResult first = Compute(0, 1, 20, 50);
    ASSERT_TRUE(first.outcome.solved());
    const StateResult fromXh = Compute(3, 1, first.state.x, first.state.h);
    ASSERT_TRUE(fromXh.outcome.solved());
    EXPECT_EQ(shownText(fromXh, "l8"), "20.00");
    const StateResult fromTdbX = Compute(4, 1, 20, first.state.x);
    ASSERT_TRUE(fromTdbX.outcome.solved());
    EXPECT_EQ(shownTexts(fromTdbX), shownTexts(first));
    const StateResult fromTwb = Compute(1, 1, 20, first.state.twb);
    ASSERT_TRUE(fromTwb.outcome.solved());
    EXPECT_EQ(shownText(fromTwb, "l15"), "50.0");
}

TEST(ComputeState, EqualWetAndDryBulbAccepted) {
    const StateResult r = Compute(1, 1, 20, 20);
    ASSERT_TRUE(r.outcome.solved());
    EXPECT_EQ(common::formatPattern(r.state.RH, "##0.0", kPoint), "100.0");
}

TEST(ComputeState, HumidityEqualToXmaxAccepted) {
    const double xmax = pesmor::MaximumAbsoluteHumidity(1, 20);
    const StateResult r = Compute(4, 1, 20, xmax);
    ASSERT_TRUE(r.outcome.solved());
    EXPECT_EQ(common::formatPattern(r.state.twb, "###0.00", kPoint), "20.00");
    EXPECT_EQ(common::formatPattern(r.state.RH, "##0.0", kPoint), "100.0");
}

struct FailureCase {
    std::string name;
    int option;
    double p, in1, in2;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedState : public testing::TestWithParam<FailureCase> {};

TEST_P(FailedState, NoFiniteState) {
    const FailureCase& c = GetParam();
    const StateResult r = Compute(c.option, c.p, c.in1, c.in2);
    EXPECT_TRUE(r.outcome.failed());
    EXPECT_EQ(r.outcome.message, "There is no solution");
    EXPECT_EQ(r.outcome.detail, RefusedBoxes{});
}

INSTANTIATE_TEST_SUITE_P(NoSolution, FailedState,
                         testing::Values(FailureCase{"ZeroPressure", 0, 0, 20, 50},
                                         FailureCase{"NegativePressure", 2, -1, 20, 40},
                                         FailureCase{"DryBulbAboveBoiling", 0, 1, 120, 100},
                                         FailureCase{"NegativeHumidityGiven", 3, 1, -0.001, 20},
                                         FailureCase{"NegativeHumidityBelowXmax", 4, 1, 20, -0.001},
                                         FailureCase{"EnthalpyWithoutTemperature", 3, 1, 0, -5000}),
                         [](const testing::TestParamInfo<FailureCase>& p) { return p.param.name; });

// Boundary rows as the leave checks show them: worked examples, except where a line says otherwise.
TEST(BoundaryValues, ShownTexts) {
    // Through the window's boundary table, one row at a time as the leave checks write them.
    using pesmor::BoundaryValues;
    auto shown = [](double BoundaryValues::*row, double v) {
        BoundaryValues values;
        values.*row = v;
        const std::vector<common::ResultText> texts =
            common::formatResults(pesmor::boundaryRow(row), values, kPoint);
        return texts.size() == 1 ? texts[0].text : "<no single row>";
    };
    EXPECT_EQ(shown(&BoundaryValues::tmax, pesmor::MaximumDryBulb(SelectionOption::DryAndWetBulb, 1)),
              "99.6");
    EXPECT_EQ(
        shown(&BoundaryValues::tmax, pesmor::MaximumDryBulb(SelectionOption::DryBulbAndRelativeHumidity, 1)),
        "89.7");
    EXPECT_EQ(shown(&BoundaryValues::tmax, pesmor::MaximumDryBulb(SelectionOption::DryBulbAndEnthalpy, 10)),
              "179.9");
    EXPECT_EQ(
        shown(&BoundaryValues::tmax, pesmor::MaximumDryBulb(SelectionOption::DryBulbAndRelativeHumidity, 10)),
        "161.9");
    EXPECT_EQ(shown(&BoundaryValues::tmax,
                    pesmor::MaximumDryBulb(SelectionOption::DryBulbAndAbsoluteHumidity, 0.1)),
              "45.9");
    EXPECT_EQ(shown(&BoundaryValues::tmax,
                    pesmor::MaximumDryBulb(SelectionOption::DryBulbAndRelativeHumidity, 0.1)),
              "41.3");

    const std::optional<double> twbmin = pesmor::MinimumWetBulb(1, 20);
    ASSERT_TRUE(twbmin.has_value());
    EXPECT_EQ(shown(&BoundaryValues::twbmin, *twbmin), "5.6");
    // The stepping search run independently in decimal arithmetic.
    const std::optional<double> twbmin40 = pesmor::MinimumWetBulb(1, 40);
    ASSERT_TRUE(twbmin40.has_value());
    EXPECT_EQ(shown(&BoundaryValues::twbmin, *twbmin40), "14.2");

    EXPECT_EQ(shown(&BoundaryValues::hmin, pesmor::MinimumEnthalpyAtDryBulb(20)), "20.1");
    EXPECT_EQ(shown(&BoundaryValues::hmax, pesmor::MaximumEnthalpyShownAtDryBulb(1, 20)), "55.9");
    EXPECT_EQ(shown(&BoundaryValues::hmax, pesmor::MaximumEnthalpyAtDryBulb(1, 20)), "57.8");
    EXPECT_NEAR(pesmor::MaximumAbsoluteHumidity(1, 20), 1.49e-2, 5e-5);
    // 0.0148803 by hand (40-digit decimal evaluation of the saturation pressure and x).
    EXPECT_EQ(shown(&BoundaryValues::xmax, pesmor::MaximumAbsoluteHumidity(1, 20)), "0.01488");
    // Our choice for x = 0: the dew point -273, so Enthalpy(-273, 0), exactly -269.767.
    EXPECT_EQ(shown(&BoundaryValues::hmin, pesmor::MinimumEnthalpyAtHumidity(1, 0)), "-269.8");
}

// Option 3's minimum enthalpy at p = 1 bar, x = 0.01: pv = p (x/0.622) / (1 + x/0.622), its dew point
// by the polynomial and the enthalpy there, evaluated by hand in 40-digit decimal arithmetic (python3's
// decimal module). The ratio 0.62198 would give 39.171697.
TEST(BoundaryValues, MinimumEnthalpyAtHumidityTakesTheRatio0622) {
    EXPECT_NEAR(pesmor::MinimumEnthalpyAtHumidity(1, 0.01), 39.1711987025460, 1e-9);
}

// The minimum wet-bulb search ends in every admitted dry bulb, near boiling at 10 bar too.
TEST(BoundaryValues, MinimumWetBulbEndsUpToBoiling) {
    for (double p : {0.1, 1.0, 10.0}) {
        const double tmax = pesmor::MaximumDryBulb(SelectionOption::DryAndWetBulb, p);
        for (double tdb = 0; tdb < tmax; tdb += tmax / 17) {
            const std::optional<double> t = pesmor::MinimumWetBulb(p, tdb);
            ASSERT_TRUE(t.has_value()) << p << " " << tdb;
            EXPECT_LE(*t, tdb);
        }
    }
    // At 0.1 bar pvsateis is 0.1002 bar at 45.87 degC and 0.0983 bar at 45.5 degC (exact evaluation).
    EXPECT_TRUE(pesmor::DryBulbBoils(0.1, 45.87));
    EXPECT_FALSE(pesmor::DryBulbBoils(0.1, 45.5));
}

// Option 0 takes its wet bulb from the Illinois step; the specified fixed-fraction sequence stays the
// reference. Over a dense sample of what the window accepts (p 0.1 to 10 bar, tdb from 0 up to the
// shown maximum, RH 0 to 100 %, ends and near-saturated air included) every shown text is the same.
TEST(ComputeState, Option0ShowsWhatTheSpecifiedSequenceShows) {
    testsupport::SeededSample sample(20240611); // the same sample in every run
    std::vector<double> pressures{0.1, 10};
    for (int i = 0; i < 38; ++i)
        pressures.push_back(0.1 * std::pow(100.0, (i + sample.midUnit()) / 38));
    std::vector<double> humidities{0, 1e-9, 1e-4, 0.01, 99, 99.9, 99.99, 99.999, 99.9999, 100};
    for (int i = 0; i < 40; ++i)
        humidities.push_back(100 * (i + sample.midUnit()) / 40);
    int states = 0;
    for (double p : pressures) {
        // The dry bulb is accepted below the shown maximum (Label12, "##0.0").
        const double tmax = *common::parseNumber(
            common::formatPattern(pesmor::MaximumDryBulb(SelectionOption::DryBulbAndRelativeHumidity, p),
                                  "##0.0", kPoint),
            kPoint);
        std::vector<double> dryBulbs{0, 0.01, tmax - 0.01};
        for (int i = 0; i < 40; ++i)
            dryBulbs.push_back(tmax * (i + sample.midUnit()) / 40);
        for (double tdb : dryBulbs) {
            for (double RH : humidities) {
                const StateResult fast = Compute(0, p, tdb, RH);
                ASSERT_TRUE(fast.outcome.solved()) << p << " " << tdb << " " << RH;
                StateResult reference = fast;
                if (fast.searched) {
                    const properties::WetBulbResult specified = properties::WetBulbIteration(
                        p, tdb, fast.state.h, fast.state.tdp, pesmor::kWetBulbToleranceOption0,
                        properties::BeyondSaturation::WetBulbIsDryBulb);
                    ASSERT_NE(specified.end, properties::WetBulbEnd::Failed) << p << " " << tdb << " " << RH;
                    reference.state.twb = specified.twb;
                }
                EXPECT_EQ(shownTexts(fast), shownTexts(reference)) << p << " " << tdb << " " << RH;
                ++states;
            }
        }
    }
    EXPECT_EQ(states, 40 * 43 * 50); // every state of the sample compared, none skipped
}

// Where the two searches could part: states whose wet bulb lies on a rounding edge of "###0.00"
// (air saturated at b = k.kk5 has the enthalpy h; RH is that of h at the dry bulb).
TEST(ComputeState, Option0ShowsWhatTheSpecifiedSequenceShowsOnRoundingEdges) {
    testsupport::SeededSample sample(777); // the same sample in every run
    int states = 0;
    for (int i = 0; i < 4000; ++i) {
        const double p = 0.1 * std::pow(100.0, sample.midUnit());
        const double tmax = pesmor::MaximumDryBulb(SelectionOption::DryBulbAndRelativeHumidity, p);
        const double tdb = 0.5 + (tmax - 1) * sample.midUnit();
        const std::optional<double> twbmin = pesmor::MinimumWetBulb(p, tdb);
        ASSERT_TRUE(twbmin.has_value());
        const double b = (std::floor((*twbmin + (tdb - *twbmin) * sample.midUnit()) * 100) + 0.5) / 100;
        if (!(b > *twbmin && b < tdb) || std::fabs(b) < 0.01) continue;
        const double h = properties::Enthalpy(b, properties::AbsoluteHumidity(b, 100, p));
        const double x = (h - (1.0029 + 5.4e-05 * tdb) * tdb) / (2500.84 + (1.856 + 0.0002 * tdb) * tdb);
        const double RH = x * p / ((properties::kMolarMassRatio + x) * properties::pvsateis(tdb)) * 100;
        if (!(RH > 0 && RH < 100)) continue;
        const StateResult fast = Compute(0, p, tdb, RH);
        ASSERT_TRUE(fast.outcome.solved()) << p << " " << tdb << " " << RH;
        ASSERT_TRUE(fast.searched);
        const properties::WetBulbResult specified = properties::WetBulbIteration(
            p, tdb, fast.state.h, fast.state.tdp, pesmor::kWetBulbToleranceOption0,
            properties::BeyondSaturation::WetBulbIsDryBulb);
        EXPECT_EQ(common::formatPattern(fast.state.twb, "###0.00", kPoint),
                  common::formatPattern(specified.twb, "###0.00", kPoint))
            << p << " " << tdb << " " << RH << " " << b;
        ++states;
    }
    // Guards the sample against draws that are skipped (a point outside the open range, or one
    // whose RH leaves 0..100): the seeded run compares 3991 of the 4000 states.
    EXPECT_GT(states, 3000);
}

// Hostile inputs over every option: each ends with a finite state, a refusal or the failure.
TEST(ComputeState, HostileInputsEndFiniteOrRefused) {
    const double pressures[] = {1e-9, 0.1, 1, 10, 1e6};
    const double values[] = {0,   1e-300, 1e-12,  0.002, 0.5, 5,     45.86, 99.6,
                             100, 180,    1339.3, 1e4,   1e9, -1e-9, -40};
    int computed = 0;
    for (int option = 0; option <= 4; ++option) {
        for (double p : pressures) {
            for (double in1 : values) {
                for (double in2 : values) {
                    const StateResult r = Compute(option, p, in1, in2);
                    if (!r.outcome.solved()) continue;
                    ++computed;
                    for (const auto& [label, text] : shownTexts(r)) {
                        EXPECT_EQ(text.find_first_of("naif"), std::string::npos)
                            << option << " " << p << " " << in1 << " " << in2 << ": " << label << " " << text;
                    }
                }
            }
        }
    }
    EXPECT_GT(computed, 0); // the grid reaches solved states at all
}

} // namespace
