// NtuSearch, OutletTemperatureForNtu and WaterFlowForHeatCapacity on the chains of both tower
// types at their initial texts, compared as the windows display them, and the inputs without a
// solution. Each row of a table names where its values come from; the sweeps compare with literal
// transcriptions of the written searches.
#include "brumel/problems/engine/tower_searches.h"

#include "brumel/problems/engine/air_chain.h"
#include "common/core/number_text.h"
#include "properties/moist_air.h"
#include "tests/common/seeded_sample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace brumel {

// A search's status in words, as a failed expectation shows it.
void PrintTo(SearchStatus status, std::ostream* os) {
    switch (status) {
    case SearchStatus::Found:
        *os << "Found";
        return;
    case SearchStatus::InvalidInput:
        *os << "InvalidInput";
        return;
    case SearchStatus::NoBracket:
        *os << "NoBracket";
        return;
    case SearchStatus::NoConvergence:
        *os << "NoConvergence";
        return;
    case SearchStatus::RootNotValid:
        *os << "RootNotValid";
        return;
    case SearchStatus::ModelFailed:
        *os << "ModelFailed";
        return;
    }
    *os << static_cast<int>(status);
}

// The inputs of each search as the sweeps' messages and gtest name them, to the last digit.
namespace {
template <class... Fields> void printFields(std::ostream* os, const Fields&... fields) {
    const std::streamsize precision = os->precision(17);
    const char* separator = "";
    ((*os << separator << fields.first << ' ' << fields.second, separator = " "), ...);
    os->precision(precision);
}
using Field = std::pair<const char*, double>;
} // namespace

void PrintTo(const NtuSearchInputs& in, std::ostream* os) {
    printFields(os, Field{"G", in.G_kg_s}, Field{"L", in.L_kg_s}, Field{"p", in.p_bar},
                Field{"tw,in", in.twIn_degC}, Field{"tw,out", in.twOut_degC}, Field{"h", in.hIn_kJ_kg},
                Field{"twb", in.twbIn_degC}, Field{"ta", in.taIn_degC});
}
void PrintTo(const OutletSearchInputs& in, std::ostream* os) {
    printFields(os, Field{"NTU", in.targetNTU}, Field{"L", in.L_kg_s}, Field{"G", in.G_kg_s},
                Field{"p", in.p_bar}, Field{"tw,in", in.twIn_degC}, Field{"twb", in.tLower_degC},
                Field{"h", in.hIn_kJ_kg}, Field{"tdb", in.taIn_degC}, Field{"tolerance", in.tolerance});
}
void PrintTo(const WaterFlowInputs& in, std::ostream* os) {
    printFields(os, Field{"Q", in.Q_kW}, Field{"tw,in", in.twIn_degC}, Field{"twb", in.twb_degC},
                Field{"tdb", in.tdb_degC}, Field{"p", in.p_bar}, Field{"h", in.hIn_kJ_kg},
                Field{"NTU3", in.NTU3}, Field{"L3", in.L3_kg_s}, Field{"G3", in.G3_kg_s},
                Field{"L3/G3", in.LoverG3});
}
void PrintTo(const GridInputs& in, std::ostream* os) {
    printFields(os, Field{"G", in.G_kg_s}, Field{"L", in.L_kg_s}, Field{"NTU", in.NTU}, Field{"p", in.p_bar},
                Field{"h", in.hIn_kJ_kg}, Field{"tw,in", in.twIn_degC}, Field{"tlow", in.tLow_degC},
                Field{"ta", in.taIn_degC});
}

namespace {

using testsupport::SeededSample;

const common::NumberSeparators kSeps{".", ","};

std::string shown(double value, const char* pattern) {
    return common::formatPattern(value, pattern, kSeps);
}

// h,in as the moist-air calculator hands it on for a given wet bulb: four decimals.
double calculatorEnthalpy(double twb_degC, double p_bar) {
    return *common::parseNumber(shown(SaturatedAirEnthalpy(twb_degC, p_bar), "####0.0000"), kSeps);
}

template <class Case> std::string caseName(const ::testing::TestParamInfo<Case>& i) {
    return i.param.name;
}

// A sweep's state n with its inputs, for SCOPED_TRACE.
template <class Inputs> std::string state(int n, const Inputs& in) {
    return "state " + std::to_string(n) + ": " + testing::PrintToString(in);
}

// ---- NtuSearch (cross-flow Problem 1)

NtuSearchInputs problem1Cross() {
    return {.G_kg_s = 70,
            .L_kg_s = 90,
            .twIn_degC = 37,
            .twOut_degC = 34,
            .p_bar = 1,
            .hIn_kJ_kg = 61.8203,
            .twbIn_degC = 21.13,
            .taIn_degC = 28};
}

// The bracket [15, 20] and the runs pinned from an earlier run.
TEST(NtuSearch, InitialDataBracketAtTwentyThenFiveNarrowingRuns) {
    const NtuSearchResult r = NtuSearch(problem1Cross());
    ASSERT_TRUE(r.found());
    EXPECT_EQ(r.bracketRuns, 5);
    EXPECT_EQ(r.bracketLow, 15);
    EXPECT_EQ(r.bracketHigh, 20);
    // 17.5, 18.75, 18.125, 17.8125, 17.96875: the bisection by hand; the means pinned.
    EXPECT_EQ(r.narrowingRuns, 5);
    EXPECT_EQ(r.NTU, 17.96875);
    EXPECT_NEAR(r.hOut_kJ_kg, 77.998023, 5e-7);
    EXPECT_NEAR(r.taOut_degC, 29.683370, 5e-7);
    EXPECT_EQ(shown(r.NTU, "###0.00"), "17.97");
}

struct NtuSearchCase {
    const char* name;
    const char* source; // where the expected values come from
    NtuSearchInputs in;
    SearchStatus status;
    const char* ntu;   // lbl2, "###0.00"; nullptr: not checked
    const char* taOut; // lbl11, "##0.00"; nullptr: not checked
    int bracketRuns;   // 0: not checked
};

void PrintTo(const NtuSearchCase& c, std::ostream* os) {
    *os << c.name;
}

class NtuSearches : public ::testing::TestWithParam<NtuSearchCase> {};

TEST_P(NtuSearches, GiveTheDisplayedCharacteristicOrFail) {
    const NtuSearchCase& c = GetParam();
    const NtuSearchResult r = NtuSearch(c.in);
    EXPECT_EQ(r.status, c.status);
    if (c.ntu) {
        EXPECT_EQ(shown(r.NTU, "###0.00"), c.ntu);
    }
    if (c.taOut) {
        EXPECT_EQ(shown(r.taOut_degC, "##0.00"), c.taOut);
    }
    if (c.bracketRuns) {
        EXPECT_EQ(r.bracketRuns, c.bracketRuns);
    }
}

NtuSearchInputs with(NtuSearchInputs in, double twIn, double twOut, double L = 90, double G = 70) {
    in.twIn_degC = twIn;
    in.twOut_degC = twOut;
    in.L_kg_s = L;
    in.G_kg_s = G;
    return in;
}

// Cold inlet air, 0 degC and RH 60: wet bulb -2.22 as the calculator shows it.
NtuSearchInputs coldAir() {
    NtuSearchInputs in = problem1Cross();
    const double x = properties::AbsoluteHumidity(0, 60, 1);
    in.hIn_kJ_kg = *common::parseNumber(shown(properties::Enthalpy(0, x), "####0.0000"), kSeps);
    in.twbIn_degC = -2.22;
    in.taIn_degC = 0;
    return in;
}

// L 40, G 150, water 30 -> 2, p 1, inlet air 5 degC RH 20: wet bulb -1.03. At NTU 445 one cell's
// balance changes sign only across the jump of hs at 0 degC.
NtuSearchInputs freezingWater() {
    const double x = properties::AbsoluteHumidity(5, 20, 1);
    const double h = *common::parseNumber(shown(properties::Enthalpy(5, x), "####0.0000"), kSeps);
    return {.G_kg_s = 150,
            .L_kg_s = 40,
            .twIn_degC = 30,
            .twOut_degC = 2,
            .p_bar = 1,
            .hIn_kJ_kg = h,
            .twbIn_degC = -1.03,
            .taIn_degC = 5};
}

NtuSearchInputs withDryBulb(NtuSearchInputs in, double ta) {
    in.taIn_degC = ta;
    return in;
}

// L 1.2, G 1, water 36, p 1, inlet air 31 degC RH 60: wet bulb 24.60, h 75.2109. The grid gives
// 26.7267 at NTU 10, 26.5951 at 11.5 and fails from NTU 12 on.
NtuSearchInputs smallTower(double twOut) {
    return {.G_kg_s = 1,
            .L_kg_s = 1.2,
            .twIn_degC = 36,
            .twOut_degC = twOut,
            .p_bar = 1,
            .hIn_kJ_kg = 75.2109,
            .twbIn_degC = 24.60,
            .taIn_degC = 31};
}

// L 200, G 200, water 45, p 1, inlet air 25 degC RH 50: wet bulb 17.79, h 50.5904. The grid gives
// 26.1469 at NTU 495 and 23.6668 at 1000.
NtuSearchInputs largeTower(double twOut) {
    return {.G_kg_s = 200,
            .L_kg_s = 200,
            .twIn_degC = 45,
            .twOut_degC = twOut,
            .p_bar = 1,
            .hIn_kJ_kg = 50.5904,
            .twbIn_degC = 17.79,
            .taIn_degC = 25};
}

INSTANTIATE_TEST_SUITE_P(
    Problem1Cross, NtuSearches,
    ::testing::Values(
        // NTU exactly 20.625: half away from zero.
        NtuSearchCase{"TypedInlet", "pinned from an earlier run", with(problem1Cross(), 37.456, 34),
                      SearchStatus::Found, "20.63", nullptr, 0},
        // NTU 0 and the inlet air.
        NtuSearchCase{"EqualWaterTemperatures", "worked example; the one run pinned from an earlier run",
                      with(problem1Cross(), 37, 37), SearchStatus::Found, "0.00", "28.00", 1},
        NtuSearchCase{"ColdInletAir", "pinned from an earlier run", coldAir(), SearchStatus::Found, "9.45",
                      "4.48", 0},
        NtuSearchCase{"NearTheEndOfTheStepTable", "pinned from an earlier run",
                      with(problem1Cross(), 37, 25.6), SearchStatus::Found, "487.50", nullptr, 99},
        // Past 495 the steps double: 505, 525, 565, 645, 805; then 725, 765, 745, 755.
        NtuSearchCase{"PastTheStepTable",
                      "NTU and runs by hand from those steps; the side of the outlet each run falls on "
                      "pinned from an earlier run",
                      with(problem1Cross(), 37, 25), SearchStatus::Found, "755.00", nullptr, 105},
        NtuSearchCase{"LargeTowerPastTheStepTable", "pinned from an earlier run", largeTower(24),
                      SearchStatus::Found, "895.00", "35.42", 106},
        // At the table's end as before the doubling steps.
        NtuSearchCase{"LargeTowerNearTheEndOfTheStepTable", "pinned from an earlier run", largeTower(26.2),
                      SearchStatus::Found, "487.50", nullptr, 99},
        // The grid cools to 22.41 at NTU 82405 and fails at 164325: the bisection
        // between them closes on where it starts to fail without reaching 22.
        NtuSearchCase{"GridFailsBeforeTheOutlet",
                      "the status by rule from the grid's values, pinned from an earlier run",
                      with(problem1Cross(), 37, 22), SearchStatus::ModelFailed, nullptr, nullptr, 114},
        // The lowest outlet any valid run gives is about 22.285: the midpoint 108005 gives 22.2895,
        // within 0.01 K of 22.28 but above it, and the bracket closes on where the grid fails.
        NtuSearchCase{"OutletJustBelowWhatTheGridReaches",
                      "the status by rule from the grid's values, pinned from an earlier run",
                      with(problem1Cross(), 37, 22.28), SearchStatus::ModelFailed, nullptr, nullptr, 114},
        // 22.2895 at the midpoint 108005 reaches 22.29.
        NtuSearchCase{"OutletAtTheLowestTheGridReaches", "pinned from an earlier run",
                      with(problem1Cross(), 37, 22.29), SearchStatus::Found, "108005.00", nullptr, 114},
        // No cell leaves water below the inlet wet bulb, its lower end.
        NtuSearchCase{"OutletAtTheWetBulb", "by hand", with(problem1Cross(), 37, 21.13),
                      SearchStatus::NoBracket, nullptr, nullptr, 0},
        // The failing step 15 is the upper end: 12.5 fails, 11.25 and 10.625 lie
        // below 26.7, 10.3125 within 0.01 K (by hand from the grid's values).
        NtuSearchCase{
            "GridFailsAboveTheRoot",
            "NTU by hand from the grid's values (smallTower), pinned from an earlier run; ta,out pinned",
            smallTower(26.7), SearchStatus::Found, "10.31", "33.61", 4},
        NtuSearchCase{"SmallTowerGridFailsBeforeTheOutlet",
                      "the status by rule from the grid's values (smallTower), pinned from an earlier run",
                      smallTower(26.5), SearchStatus::ModelFailed, nullptr, nullptr, 4},
        // The grid of a water flow of 0.05 kg/s fails from NTU 5 on; 36.99 lies
        // within the bracket [0, 5].
        NtuSearchCase{"TinyWaterFlowGridFailsAboveTheRoot", "pinned from an earlier run",
                      with(problem1Cross(), 37, 36.99, 0.05), SearchStatus::Found, "0.00", nullptr, 2},
        // Bracket [440, 445]; the grid gives 2.018 at 440, 1.9994 at 442.5.
        NtuSearchCase{"FreezingWater",
                      "NTU by hand from the grid's values, pinned from an earlier run; ta,out pinned",
                      freezingWater(), SearchStatus::Found, "442.50", "12.68", 90},
        // The mean dry bulb of the 20 rows overflows.
        NtuSearchCase{"DryBulbOverflows", "by hand", withDryBulb(problem1Cross(), 1.7e308),
                      SearchStatus::ModelFailed, nullptr, nullptr, 0},
        NtuSearchCase{"NoWater", "refused by rule: a flow of zero", with(problem1Cross(), 37, 34, 0),
                      SearchStatus::InvalidInput, nullptr, nullptr, 0},
        NtuSearchCase{"NoAir", "refused by rule: a flow of zero", with(problem1Cross(), 37, 34, 90, 0),
                      SearchStatus::InvalidInput, nullptr, nullptr, 0}),
    caseName<NtuSearchCase>);

// ---- OutletTemperatureForNtu (counter-flow Problems 2 and 3)

// Problem 2 at its initial texts against Problem 1's displayed NTU 30.58, L 100, G 90, p 1;
// inlet air 27/21 -> h 61.3457.
OutletSearchInputs problem2(double twIn = 34, double twb = 21, double tdb = 27) {
    return {.targetNTU = 30.58,
            .tLower_degC = twb,
            .twIn_degC = twIn,
            .tolerance = kAcceptanceTestTolerance,
            .L_kg_s = 100,
            .G_kg_s = 90,
            .p_bar = 1,
            .hIn_kJ_kg = calculatorEnthalpy(twb, 1),
            .taIn_degC = tdb};
}

// Problem 3 with Problem 1's displayed values: tw,in 38, twb 18.60, h 53.18, tdb 25.
OutletSearchInputs problem3(double L3, double G3) {
    return {.targetNTU = NtuForFlowRates(30.58, 100, 90, L3, G3).NTU,
            .tLower_degC = 18.60,
            .twIn_degC = 38,
            .tolerance = kNewFlowRatesTolerance,
            .L_kg_s = L3,
            .G_kg_s = G3,
            .p_bar = 1,
            .hIn_kJ_kg = 53.18,
            .taIn_degC = 25};
}

struct OutletCase {
    const char* name;
    const char* source; // where the expected values come from
    OutletSearchInputs in;
    SearchStatus status;
    const char* t;       // "###0.00"
    const char* Q;       // 4.19 L (tw,in - t), "###0.00"
    const char* taOut;   // "##0.00"
    const char* haOut;   // "##00.00"
    int passes;          // 0: not checked
    bool atJump = false; // answered at the jump of the sum at 0 degC, not within the tolerance
};

void PrintTo(const OutletCase& c, std::ostream* os) {
    *os << c.name;
}

class OutletSearches : public ::testing::TestWithParam<OutletCase> {};

TEST_P(OutletSearches, MeetTheCharacteristicOrFail) {
    const OutletCase& c = GetParam();
    const OutletSearchResult r = OutletTemperatureForNtu(c.in);
    EXPECT_EQ(r.status, c.status);
    if (c.status != SearchStatus::Found) return;
    EXPECT_TRUE(r.sum.valid());
    EXPECT_EQ(r.atFreezingJump, c.atJump);
    if (!c.atJump) {
        EXPECT_LT(std::abs(r.sum.NTU - c.in.targetNTU), c.in.tolerance);
    }
    EXPECT_EQ(shown(r.twOut_degC, "###0.00"), c.t);
    if (c.Q) {
        EXPECT_EQ(shown(4.19 * c.in.L_kg_s * (c.in.twIn_degC - r.twOut_degC), "###0.00"), c.Q);
    }
    if (c.taOut) {
        EXPECT_EQ(shown(r.sum.taOut_degC, "##0.00"), c.taOut);
    }
    if (c.haOut) {
        EXPECT_EQ(shown(r.sum.haOut_kJ_kg, "##00.00"), c.haOut);
    }
    if (c.passes) {
        EXPECT_EQ(r.passes, c.passes);
    }
}

// Problem 1's NTU 67.41 at its flows L, G; design 34 / 31, wet bulb 28, dry bulb 30.
OutletSearchInputs problem2Ntu67(double L, double G) {
    OutletSearchInputs in = problem2(34, 28, 30);
    in.targetNTU = 67.41;
    in.L_kg_s = L;
    in.G_kg_s = G;
    return in;
}

// Problem 1 at L 150, G 100, 50 / 45, p 1.1, dry bulb 35, RH 20 shows NTU 20.03; design water
// 30 / 29, wet bulb 4, dry bulb 6. Every t below about 17.7 takes the air line over the
// saturation curve, and the first midpoint is 17.
OutletSearchInputs problem2ColdDesignAir() {
    return {.targetNTU = 20.03,
            .tLower_degC = 4,
            .twIn_degC = 30,
            .tolerance = kAcceptanceTestTolerance,
            .L_kg_s = 150,
            .G_kg_s = 100,
            .p_bar = 1.1,
            .hIn_kJ_kg = calculatorEnthalpy(4, 1.1),
            .taIn_degC = 6};
}

// Design water 8 -> 5, wet bulb -3, dry bulb 1 against Problem 1's NTU at 10 / 20 kg/s. The sum
// jumps from 99.5125 to 99.4926 at t = -0.5 x 8 / 24.5 and from 398.70 to 398.59 at -3.5 x 8 / 21.5.
OutletSearchInputs problem2ColdDesign(double ntu1) {
    return {.targetNTU = ntu1,
            .tLower_degC = -3,
            .twIn_degC = 8,
            .tolerance = kAcceptanceTestTolerance,
            .L_kg_s = 10,
            .G_kg_s = 20,
            .p_bar = 1,
            .hIn_kJ_kg = calculatorEnthalpy(-3, 1),
            .taIn_degC = 1};
}

// Problem 1 at 10 / 20 kg/s, water 8 -> 0.5, air 1 degC RH 10 shows NTU 43.61, wet bulb -4.49,
// h 2.03; new flows 2.26 / 6.75 give NTU3 13.15508, inside the jump from 13.15648 to 13.15304.
OutletSearchInputs problem3ColdAir() {
    return {.targetNTU = NtuForFlowRates(43.61, 10, 20, 2.26, 6.75).NTU,
            .tLower_degC = -4.49,
            .twIn_degC = 8,
            .tolerance = kNewFlowRatesTolerance,
            .L_kg_s = 2.26,
            .G_kg_s = 6.75,
            .p_bar = 1,
            .hIn_kJ_kg = 2.03,
            .taIn_degC = 1};
}

INSTANTIATE_TEST_SUITE_P(
    Counter, OutletSearches,
    ::testing::Values(
        OutletCase{"Problem2Initial", "pinned from an earlier run", problem2(), SearchStatus::Found, "30.74",
                   "1365.19", "28.57", "76.51", 26},
        OutletCase{"Problem2TypedInlet", "pinned from an earlier run", problem2(34.13), SearchStatus::Found,
                   "30.83", "1382.07", nullptr, nullptr, 0},
        OutletCase{"Problem2WetBulbEqualsDryBulb", "pinned from an earlier run", problem2(34, 21, 21),
                   SearchStatus::Found, "30.74", nullptr, "24.30", nullptr, 0},
        OutletCase{"Problem3Initial", "pinned from an earlier run", problem3(105, 110), SearchStatus::Found,
                   "32.51", "2416.03", "27.86", "75.14", 22},
        // Problem 1's flows meet its measured outlet, 33.00.
        OutletCase{"Problem3FlowsOfProblem1", "worked example; Q pinned from an earlier run",
                   problem3(100, 90), SearchStatus::Found, "33.00", "2094.86", nullptr, nullptr, 0},
        OutletCase{"Problem2WetBulbAtWaterInlet", "refused by rule: a wet bulb not below the water inlet",
                   problem2(32, 32, 33), SearchStatus::InvalidInput, nullptr, nullptr, nullptr, nullptr, 0},
        OutletCase{"Problem2WetBulbAboveWaterInlet", "refused by rule: a wet bulb not below the water inlet",
                   problem2(32, 33, 33), SearchStatus::InvalidInput, nullptr, nullptr, nullptr, nullptr, 0},
        // The sum reaches 51.14 at the wet bulb, the whole interval valid.
        OutletCase{"Problem2TargetOutOfReach",
                   "the status by rule from the sum's value, pinned from an earlier run",
                   problem2Ntu67(10, 90), SearchStatus::NoConvergence, nullptr, nullptr, nullptr, nullptr, 0},
        OutletCase{"Problem3TargetOutOfReach", "pinned from an earlier run", problem3(1, 200),
                   SearchStatus::NoConvergence, nullptr, nullptr, nullptr, nullptr, 0},
        // Roots on the valid branch that the specified steering misses.
        OutletCase{"Problem2ColdDesignAir",
                   "an independent transcription of the sum, scanned down from tw,in",
                   problem2ColdDesignAir(), SearchStatus::Found, "27.88", "1329.41", "10.17", "28.92", 0},
        OutletCase{"Problem2PoleAboveTheWetBulb",
                   "an independent transcription of the sum, scanned down from tw,in", problem2Ntu67(150, 50),
                   SearchStatus::Found, "32.28", "1082.31", "32.53", "112.12", 0},
        OutletCase{"Problem3PoleAboveTheWetBulb",
                   "an independent transcription of the sum, scanned down from tw,in", problem3(200, 50),
                   SearchStatus::Found, "35.91", "1752.11", "29.66", "88.22", 0},
        // Targets inside the jump of the sum where a step's mean water temperature
        // passes 0 degC: the jump is the answer, at t where it does.
        OutletCase{"Problem2InsideTheFreezingJump",
                   "t by hand (-0.5 x 8 / 24.5), the rest pinned from an earlier run",
                   problem2ColdDesign(99.50), SearchStatus::Found, "-0.16", "342.04", "6.53", "21.52", 60,
                   true},
        OutletCase{"Problem2InsideTheFourthStepsJump", "t by hand (-3.5 x 8 / 21.5)",
                   problem2ColdDesign(398.65), SearchStatus::Found, "-1.30", nullptr, nullptr, nullptr, 0,
                   true},
        OutletCase{"Problem3InsideTheFreezingJump",
                   "t by hand (-3.5 x 8 / 21.5), the rest pinned from an earlier run", problem3ColdAir(),
                   SearchStatus::Found, "-1.30", "88.09", "3.81", "15.08", 57, true},
        // Between two jumps the sum is met as specified.
        OutletCase{"Problem2BetweenTwoJumps", "pinned from an earlier run", problem2ColdDesign(115.00),
                   SearchStatus::Found, "-0.35", nullptr, nullptr, nullptr, 0}),
    caseName<OutletCase>);

// Problem 1 with equal water temperatures shows NTU 0.00; Problems 2 and 3 still succeed. By hand:
// only t = tw,in gives a sum of 0.
TEST(OutletTemperatureForNtu, ZeroTargetEndsNextToTheWaterInlet) {
    OutletSearchInputs in = problem2();
    in.targetNTU = 0;
    const OutletSearchResult r = OutletTemperatureForNtu(in);
    ASSERT_TRUE(r.found());
    EXPECT_EQ(shown(r.twOut_degC, "###0.00"), "34.00");
}

// ---- WaterFlowForHeatCapacity (Problem 4 of both tower types)

// Counter flow: Q 2200, tw,in 36, dry bulb 30, wet bulb 22; Problem 3 shows NTU 35.82 at 105 / 110.
WaterFlowInputs problem4Counter(double tdb = 30, double twb = 22) {
    const double ratio = 105 / 110.0;
    return {.tower = TowerType::CounterFlow,
            .Q_kW = 2200,
            .twIn_degC = 36,
            .twb_degC = twb,
            .tdb_degC = tdb,
            .p_bar = 1,
            .hIn_kJ_kg = calculatorEnthalpy(twb, 1),
            .NTU3 = 35.82,
            .L3_kg_s = 105,
            .G3_kg_s = 105 / ratio,
            .LoverG3 = ratio};
}

// Cross flow: Q 500, tw,in 35, dry bulb 28, wet bulb 22; Problem 3 shows NTU 6.573 at 35 / 25.
WaterFlowInputs problem4Cross(double twIn = 35, double twb = 22) {
    return {.tower = TowerType::CrossFlow,
            .Q_kW = 500,
            .twIn_degC = twIn,
            .twb_degC = twb,
            .tdb_degC = 28,
            .p_bar = 1,
            .hIn_kJ_kg = calculatorEnthalpy(twb, 1),
            .NTU3 = 6.573,
            .L3_kg_s = 35,
            .G3_kg_s = 25,
            .LoverG3 = 35 / 25.0};
}

TEST(WaterFlowForHeatCapacity, CounterFlowInitialChain) {
    const WaterFlowResult r = WaterFlowForHeatCapacity(problem4Counter());
    ASSERT_TRUE(r.found());
    EXPECT_NEAR(r.lowerBound_kg_s, 37.504261847937, 5e-13); // worked example: 37.504
    // The rest pinned from an earlier run.
    EXPECT_EQ(r.passes, 25);
    EXPECT_NEAR(r.NTU, 43.9333502, 5e-8);
    EXPECT_NEAR(r.sumNTU, 43.9333447, 5e-8);
    EXPECT_EQ(shown(r.L_kg_s, "##0.00"), "128.78");
    EXPECT_EQ(shown(r.G_kg_s, "##0.00"), "134.92");
    EXPECT_EQ(shown(r.twOut_degC, "##0.00"), "31.92");
    EXPECT_EQ(shown(r.taOut_degC, "##0.00"), "31.11");
    EXPECT_EQ(shown(r.haOut_kJ_kg, "##00.00"), "81.30");
}

TEST(WaterFlowForHeatCapacity, CrossFlowInitialChain) {
    const WaterFlowResult r = WaterFlowForHeatCapacity(problem4Cross());
    ASSERT_TRUE(r.found());
    EXPECT_NEAR(r.lowerBound_kg_s, 9.1793647880, 5e-11); // worked example: about 9.18
    // The rest pinned from an earlier run; the heat capacity within 0.001 kW of Q is the worked example's.
    EXPECT_EQ(r.passes, 23);
    EXPECT_EQ(shown(r.L_kg_s, "###0.00"), "52.48");
    EXPECT_EQ(shown(r.G_kg_s, "###0.00"), "37.49");
    EXPECT_EQ(shown(r.twOut_degC, "##0.0"), "32.7");
    EXPECT_EQ(shown(r.NTU, "###0.00"), "9.86");
    EXPECT_EQ(shown(r.haOut_kJ_kg, "###0.00"), "78.33");
    EXPECT_EQ(shown(r.taOut_degC, "##0.00"), "29.35");
    EXPECT_NEAR(4.19 * r.L_kg_s * (35 - r.twOut_degC), 499.99973, 5e-6);
}

struct WaterFlowCase {
    const char* name;
    const char* source; // where the expected values come from
    WaterFlowInputs in;
    SearchStatus status;
    const char* L;       // "##0.00"
    const char* G;       // "##0.00"
    const char* ntu;     // "##0.00"
    bool atJump = false; // counter flow: answered at the jump of the sum at 0 degC
};

void PrintTo(const WaterFlowCase& c, std::ostream* os) {
    *os << c.name;
}

class WaterFlows : public ::testing::TestWithParam<WaterFlowCase> {};

TEST_P(WaterFlows, GiveTheDisplayedFlowsOrFail) {
    const WaterFlowCase& c = GetParam();
    const WaterFlowResult r = WaterFlowForHeatCapacity(c.in);
    EXPECT_EQ(r.status, c.status);
    if (c.status != SearchStatus::Found) return;
    EXPECT_EQ(r.atFreezingJump, c.atJump);
    EXPECT_EQ(shown(r.L_kg_s, "##0.00"), c.L);
    EXPECT_EQ(shown(r.G_kg_s, "##0.00"), c.G);
    EXPECT_EQ(shown(r.NTU, "##0.00"), c.ntu);
}

// Counter flow at L/G 2 (Problem 3 shows NTU 80.00 at 100 / 50): Q 1000, tw,in 30, wet bulb 10,
// dry bulb 14, p 1.1. Below about 30.6 kg/s the air line crosses the saturation curve.
WaterFlowInputs problem4CounterSteepAirLine() {
    return {.tower = TowerType::CounterFlow,
            .Q_kW = 1000,
            .twIn_degC = 30,
            .twb_degC = 10,
            .tdb_degC = 14,
            .p_bar = 1.1,
            .hIn_kJ_kg = calculatorEnthalpy(10, 1.1),
            .NTU3 = 80,
            .L3_kg_s = 100,
            .G3_kg_s = 50,
            .LoverG3 = 2};
}

// Counter flow at L/G 0.5 (Problem 3 shows ntu3 at 10 / 20): tw,in 8, wet bulb -3, dry bulb 1.
WaterFlowInputs problem4CounterColdAir(double Q, double ntu3) {
    return {.tower = TowerType::CounterFlow,
            .Q_kW = Q,
            .twIn_degC = 8,
            .twb_degC = -3,
            .tdb_degC = 1,
            .p_bar = 1,
            .hIn_kJ_kg = calculatorEnthalpy(-3, 1),
            .NTU3 = ntu3,
            .L3_kg_s = 10,
            .G3_kg_s = 20,
            .LoverG3 = 0.5};
}

// Cross flow with Problem 3's characteristic 3203 at 55 / 56 kg/s: tw,in 28, wet bulb 25, dry bulb
// 38. The grid's cells find no balance from about 5.4539 kg/s of water on, and the water there
// rejects 65.3999 kW: the first trial's grid fails, and the trials below the failure come within
// 0.001 kW of a Q of 65.40 without reaching it.
WaterFlowInputs problem4CrossShortOfQ() {
    return {.tower = TowerType::CrossFlow,
            .Q_kW = 65.40,
            .twIn_degC = 28,
            .twb_degC = 25,
            .tdb_degC = 38,
            .p_bar = 1,
            .hIn_kJ_kg = calculatorEnthalpy(25, 1),
            .NTU3 = 3203,
            .L3_kg_s = 55,
            .G3_kg_s = 56,
            .LoverG3 = 55 / 56.0};
}

WaterFlowInputs withDryBulb(WaterFlowInputs in, double tdb) {
    in.tdb_degC = tdb;
    return in;
}

WaterFlowInputs withQ(WaterFlowInputs in, double Q) {
    in.Q_kW = Q;
    return in;
}

WaterFlowInputs withNtu3(WaterFlowInputs in, double ntu) {
    in.NTU3 = ntu;
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Problem4, WaterFlows,
    ::testing::Values(
        // The wet bulb enters as typed, the dry bulb rounded.
        WaterFlowCase{"CounterTypedAir", "pinned from an earlier run", problem4Counter(30.46, 22.456),
                      SearchStatus::Found, "131.96", "138.25", "45.02"},
        // The water inlet enters as typed, the wet bulb rounded.
        WaterFlowCase{"CrossTypedInlet", "pinned from an earlier run", problem4Cross(35.456, 22.46),
                      SearchStatus::Found, "51.56", "36.83", "9.68"},
        // On the valid branch.
        WaterFlowCase{"CounterSteepAirLine", "an independent transcription of the sum",
                      problem4CounterSteepAirLine(), SearchStatus::Found, "43.62", "21.81", "34.89"},
        // The sum per kg/s of water jumps over 99.50 / 10 where the first step's
        // mean water temperature passes 0 degC, whatever the flow: the jump.
        WaterFlowCase{"CounterInsideTheFreezingJump",
                      "by hand: L = Q / (4.19 (8 + 8 / 49)), G = 2 L, NTU = 99.50 L / 10",
                      problem4CounterColdAir(500, 99.50), SearchStatus::Found, "14.62", "29.24", "145.45",
                      true},
        WaterFlowCase{"CounterSmallHeatInsideTheFreezingJump", "by hand, as the row before",
                      problem4CounterColdAir(100, 99.50), SearchStatus::Found, "2.92", "5.85", "29.09", true},
        WaterFlowCase{"CounterBetweenTwoJumps", "pinned from an earlier run",
                      problem4CounterColdAir(500, 115.00), SearchStatus::Found, "14.29", "28.57", "164.28"},
        WaterFlowCase{"CrossDryBulbOverflows", "by hand", withDryBulb(problem4Cross(), 1.7e308),
                      SearchStatus::ModelFailed, nullptr, nullptr, nullptr},
        // After a failing trial a run short of Q is no answer, however near: no valid run reaches Q.
        WaterFlowCase{"CrossShortOfQBelowAFailingGrid",
                      "the status by rule from the written grid's values (crossGridAt), pinned from an "
                      "earlier run",
                      problem4CrossShortOfQ(), SearchStatus::ModelFailed, nullptr, nullptr, nullptr},
        WaterFlowCase{"CounterInletAtWetBulb", "refused by rule: tw,in not above twb",
                      problem4Counter(30, 36), SearchStatus::InvalidInput, nullptr, nullptr, nullptr},
        WaterFlowCase{"CrossInletAtWetBulb", "refused by rule: tw,in not above twb", problem4Cross(22, 22),
                      SearchStatus::InvalidInput, nullptr, nullptr, nullptr},
        WaterFlowCase{"CrossInletBelowWetBulb", "refused by rule: tw,in not above twb", problem4Cross(20, 22),
                      SearchStatus::InvalidInput, nullptr, nullptr, nullptr},
        WaterFlowCase{"CounterNoHeat", "refused by rule: Q <= 0", withQ(problem4Counter(), 0),
                      SearchStatus::InvalidInput, nullptr, nullptr, nullptr},
        WaterFlowCase{"CrossNoHeat", "refused by rule: Q <= 0", withQ(problem4Cross(), 0),
                      SearchStatus::InvalidInput, nullptr, nullptr, nullptr},
        WaterFlowCase{"CounterZeroNtu", "refused by rule: NTU3 <= 0", withNtu3(problem4Counter(), 0),
                      SearchStatus::InvalidInput, nullptr, nullptr, nullptr},
        WaterFlowCase{"CrossZeroNtu", "refused by rule: NTU3 <= 0", withNtu3(problem4Cross(), 0),
                      SearchStatus::InvalidInput, nullptr, nullptr, nullptr}),
    caseName<WaterFlowCase>);

// ---- Hostile inputs: every search ends at once; a found point is finite and valid.

TEST(OutletTemperatureForNtu, HostileFlowsAndTargetsEndWithAValidPointOrAStatus) {
    for (const double L : {0.05, 1.0, 100.0, 500.0})
        for (const double G : {0.5, 20.0, 90.0, 1000.0})
            for (const double target : {0.0, 1.0, 30.58, 500.0}) {
                const OutletSearchResult r = OutletTemperatureForNtu({.targetNTU = target,
                                                                      .tLower_degC = 21,
                                                                      .twIn_degC = 34,
                                                                      .tolerance = kAcceptanceTestTolerance,
                                                                      .L_kg_s = L,
                                                                      .G_kg_s = G,
                                                                      .p_bar = 1,
                                                                      .hIn_kJ_kg = 61.3457,
                                                                      .taIn_degC = 27});
                EXPECT_LE(r.passes, kSearchPassLimit);
                if (!r.found()) continue;
                SCOPED_TRACE(testing::Message() << "L " << L << " G " << G << " target " << target);
                EXPECT_TRUE(r.sum.valid());
                EXPECT_GE(r.twOut_degC, 21);
                EXPECT_LE(r.twOut_degC, 34);
            }
}

TEST(WaterFlowForHeatCapacity, HostileCounterFlowInputsEndWithAValidPointOrAStatus) {
    for (const double Q : {1.0, 2200.0, 1e5})
        for (const double twIn : {22.05, 23.0, 36.0, 80.0})
            for (const double ntu3 : {0.01, 35.82, 400.0}) {
                WaterFlowInputs in = problem4Counter();
                in.Q_kW = Q;
                in.twIn_degC = twIn;
                in.NTU3 = ntu3;
                const WaterFlowResult r = WaterFlowForHeatCapacity(in);
                EXPECT_LE(r.passes, kSearchPassLimit);
                if (!r.found()) continue;
                SCOPED_TRACE(testing::Message() << "Q " << Q << " tw,in " << twIn << " NTU3 " << ntu3);
                EXPECT_TRUE(std::isfinite(r.L_kg_s) && r.L_kg_s > 0);
                EXPECT_TRUE(std::isfinite(r.twOut_degC) && std::isfinite(r.haOut_kJ_kg) &&
                            std::isfinite(r.taOut_degC));
            }
}

// ---- Sweeps over the whole input range beside literal transcriptions of the specified forms.
//
// The literal forms have no pass limit; here a form that has not met its stop after far more
// passes than any convergent case needs counts as ended without a result.
//
// Each sweep draws from a seeded sample and ends with guard counts: how many states of each kind
// it must meet, set below what the seeded run gives (each message names that count), so that a
// sample that no longer reaches the cases a sweep exists for fails instead of passing empty.

constexpr int kLiteralPassCap = 1200; // past the ~1100 halvings that reach adjacent numbers near 0

double hsLiteral(double t, double p) {
    return properties::Enthalpy(t, properties::AbsoluteHumidity(t, 100, p));
}

// The air leaving a tower lies between the coldest and the warmest of the air and water entering
// and the water leaving it: between min(ta,in, tw,out) and max(ta,in, tw,in), up to rounding.
void expectExhaustDryBulbBounded(double taOut, double taIn, double twOut, double twIn) {
    EXPECT_GE(taOut, std::min(taIn, twOut) - 1e-9) << "ta,in " << taIn << " tw,out " << twOut;
    EXPECT_LE(taOut, std::max(taIn, twIn) + 1e-9) << "ta,in " << taIn << " tw,in " << twIn;
}

struct LiteralSum {
    double NTU, ha, ta;
    bool valid;      // G > 0, hs - ha > 0 at every step and at both ends, finite results
    bool overshoots; // a step's k > 1 takes the air past the step's mean water temperature
};

// MerkelSum as written: 25 steps from tw,out up, ha at the end of the step against hs at its mean.
// Valid as the sum must be: the air below the saturation line at every step and at both ends.
LiteralSum literalMerkelSum(double L, double G, double twIn, double twOut, double p, double h0, double ta0) {
    double T[26];
    double ta[26];
    const double dT = (twIn - twOut) / 25;
    T[0] = twOut;
    for (int i = 1; i <= 25; ++i)
        T[i] = T[i - 1] + dT;
    double NTU = 0;
    double ha = h0;
    ta[0] = ta0;
    bool overshoots = false;
    bool valid = G > 0 && hsLiteral(twOut, p) - h0 > 0;
    for (int i = 1; i <= 25; ++i) {
        const double Tm = (T[i] + T[i - 1]) / 2;
        const double hs = hsLiteral(Tm, p);
        ha = ha + dT * (4.19 * (L / G));
        if (!(hs - ha > 0)) valid = false;
        const double dNTU = (dT * (4.19 * L)) / (hs - ha);
        NTU = NTU + dNTU;
        const double k = dNTU / (2 * G);
        ta[i] = (ta[i - 1] - k * ((ta[i - 1] - T[i]) - T[i - 1])) / (1 + k);
        if (k > 1) overshoots = true;
    }
    valid = valid && hsLiteral(twIn, p) - ha > 0;
    valid = valid && std::isfinite(NTU) && std::isfinite(ha) && std::isfinite(ta[25]);
    return {.NTU = NTU, .ha = ha, .ta = ta[25], .valid = valid, .overshoots = overshoots};
}

// Counter-flow Problem 1 is one sum at the measured data: across the fields' ranges, half of the
// outlets near the wet bulb, it keeps the
// written sum's NTU, ha,out and validity, its dry bulb where no step would take the air past the
// water's temperature, and the exhaust dry bulb between the streams wherever it is valid.
TEST(MerkelSum, SweepKeepsTheWrittenSumAndTheExhaustDryBulbBetweenTheStreams) {
    SeededSample u(60221);
    int valid = 0;
    int overshooting = 0;
    for (int n = 0; n < 4000; ++n) {
        const double L = u.shownLog(0.5, 200, 2);
        const double G = u.shownLog(0.5, 200, 2);
        const double p = u.uniform(0.9, 1.15);
        const double twIn = u.uniform(1, 90);
        const double twb = std::round(u.uniform(0, std::min(35.0, twIn - 0.01)) * 100) / 100;
        const double ta0 = u.uniform(twb, 70);
        // Every other outlet near the wet bulb, where the characteristic is large.
        const double twOut = n % 2 ? u.uniform(twb, twIn) : twb + (twIn - twb) * std::pow(u.unit(), 4);
        const double h0 = calculatorEnthalpy(twb, p);
        SCOPED_TRACE(testing::Message()
                     << "state " << n << ": L " << L << " G " << G << " p " << p << " tw,in " << twIn
                     << " tw,out " << twOut << " twb " << twb << " tdb " << ta0);
        const MerkelResult r = MerkelSum({.L_kg_s = L,
                                          .G_kg_s = G,
                                          .twIn_degC = twIn,
                                          .twOut_degC = twOut,
                                          .p_bar = p,
                                          .h0_kJ_kg = h0,
                                          .ta0_degC = ta0});
        const LiteralSum s = literalMerkelSum(L, G, twIn, twOut, p, h0, ta0);
        ASSERT_EQ(r.valid(), s.valid);
        EXPECT_EQ(r.NTU, s.NTU);
        EXPECT_EQ(r.haOut_kJ_kg, s.ha);
        if (!s.valid) continue;
        ++valid;
        if (!s.overshoots) {
            EXPECT_EQ(r.taOut_degC, s.ta);
        } else {
            ++overshooting;
        }
        expectExhaustDryBulbBounded(r.taOut_degC, ta0, twOut, twIn);
    }
    EXPECT_GT(valid, 1500) << "valid sums: 2310 in the seeded run";
    EXPECT_GT(overshooting, 30)
        << "valid sums where a written dry-bulb step would take the air past the water: "
           "56 in the seeded run";
}

// Whether a step's mean water temperature lies below 0 degC with the outlet at `below` and at
// or above it with the outlet at `at`: the sum jumps there, hs changing from ice to water.
bool stepMeanPassesFreezing(double twIn, double below, double at) {
    double previousBelow = below;
    double previousAt = at;
    const double dTbelow = (twIn - below) / 25;
    const double dTat = (twIn - at) / 25;
    for (int i = 1; i <= 25; ++i) {
        const double nextBelow = previousBelow + dTbelow;
        const double nextAt = previousAt + dTat;
        if ((nextBelow + previousBelow) / 2 < 0 && (nextAt + previousAt) / 2 >= 0) return true;
        previousBelow = nextBelow;
        previousAt = nextAt;
    }
    return false;
}

// Counter-flow Problems 2 and 3 as written: NTU(t) > target raises lo, stop on the tolerance.
std::optional<double> literalOutletSearch(const OutletSearchInputs& in) {
    double lo = in.tLower_degC;
    double hi = in.twIn_degC;
    for (int pass = 0; pass < kLiteralPassCap; ++pass) {
        const double t = (lo + hi) / 2;
        const LiteralSum s =
            literalMerkelSum(in.L_kg_s, in.G_kg_s, in.twIn_degC, t, in.p_bar, in.hIn_kJ_kg, in.taIn_degC);
        if (s.NTU > in.targetNTU)
            lo = t;
        else
            hi = t;
        if (std::abs(s.NTU - in.targetNTU) < in.tolerance) return t;
    }
    return std::nullopt;
}

struct SweepCounts {
    int specified = 0;    // met as the written search meets it
    int validBranch = 0;  // met on the valid branch
    int atJump = 0;       // answered at the jump of the sum at 0 degC
    int overshooting = 0; // answers where a written dry-bulb step would pass the water's temperature
};

// One state of an outlet-temperature sweep: the written search's t wherever it converges on a
// valid sum; a found t valid and within the tolerance, or the jump of the sum at 0 degC with the
// target between the sums on its two sides; a refused target out of reach of every valid t.
void checkOutletState(const OutletSearchInputs& in, SweepCounts& counts) {
    const OutletSearchResult r = OutletTemperatureForNtu(in);
    const std::optional<double> literal = literalOutletSearch(in);
    const auto sumAt = [&](double t) {
        return literalMerkelSum(in.L_kg_s, in.G_kg_s, in.twIn_degC, t, in.p_bar, in.hIn_kJ_kg, in.taIn_degC);
    };
    if (literal && sumAt(*literal).valid) {
        ++counts.specified;
        ASSERT_TRUE(r.found());
        EXPECT_EQ(r.twOut_degC, *literal);
        EXPECT_EQ(r.validBranchPasses, 0);
        EXPECT_FALSE(r.atFreezingJump);
    }
    if (r.found()) {
        const LiteralSum s = sumAt(r.twOut_degC);
        EXPECT_TRUE(s.valid);
        EXPECT_EQ(r.sum.NTU, s.NTU);
        // The written dry-bulb step where no step takes the air past the water's temperature.
        if (!s.overshoots) {
            EXPECT_EQ(r.sum.taOut_degC, s.ta);
        } else {
            ++counts.overshooting;
        }
        expectExhaustDryBulbBounded(r.sum.taOut_degC, in.taIn_degC, r.twOut_degC, in.twIn_degC);
        if (r.atFreezingJump) {
            ++counts.atJump;
            const double below = std::nextafter(r.twOut_degC, -HUGE_VAL);
            const LiteralSum sBelow = sumAt(below);
            EXPECT_TRUE(sBelow.valid);
            EXPECT_NE(sBelow.NTU > in.targetNTU, s.NTU > in.targetNTU);
            EXPECT_TRUE(stepMeanPassesFreezing(in.twIn_degC, below, r.twOut_degC));
        } else {
            EXPECT_LT(std::abs(s.NTU - in.targetNTU), in.tolerance);
            if (r.validBranchPasses > 0) ++counts.validBranch;
        }
        return;
    }
    // Refused: no valid t reaches the target (NTU(tw,in) is 0, so one would hold a root or a jump).
    for (int k = 0; k <= 400; ++k) {
        const double t = in.tLower_degC + (in.twIn_degC - in.tLower_degC) * k / 400;
        const LiteralSum s = sumAt(t);
        if (s.valid && s.NTU >= in.targetNTU) {
            ADD_FAILURE() << "refused, but NTU(" << t << ") = " << s.NTU;
            break;
        }
    }
}

TEST(OutletTemperatureForNtu, SweepFindsEveryValidRootAndKeepsTheSpecifiedDigits) {
    SeededSample u(20240611);
    SweepCounts counts;
    for (int n = 0; n < 600; ++n) {
        OutletSearchInputs in;
        in.L_kg_s = u.shownLog(0.5, 200, 2);
        in.G_kg_s = u.shownLog(0.5, 200, 2);
        in.p_bar = u.uniform(0.9, 1.15);
        in.twIn_degC = u.uniform(1, 90);
        in.tLower_degC = std::round(u.uniform(0, std::min(35.0, in.twIn_degC - 0.01)) * 100) / 100;
        in.taIn_degC = u.uniform(in.tLower_degC, 70);
        in.hIn_kJ_kg = calculatorEnthalpy(in.tLower_degC, in.p_bar);
        in.targetNTU = u.shownLog(0.1, 400, 2);
        in.tolerance = n % 2 ? kAcceptanceTestTolerance : kNewFlowRatesTolerance;
        SCOPED_TRACE(state(n, in));
        checkOutletState(in, counts);
        if (HasFatalFailure()) return;
    }
    // The sample reaches both kinds of root.
    EXPECT_GT(counts.specified, 200)
        << "states where the written search meets a valid sum: 306 in the seeded run";
    EXPECT_GT(counts.validBranch, 50) << "states solved again on the valid branch: 223 in the seeded run";
    EXPECT_GT(counts.overshooting, 50)
        << "answers where a written dry-bulb step would take the air past the water: 101 in the seeded run";
}

// An outlet temperature above `lowest` at which one step's mean water temperature is 0 degC:
// -(i - 1/2) tw,in / (25.5 - i) for step i, one of those above `lowest` at random.
std::optional<double> freezingOutlet(SeededSample& u, double twIn, double lowest) {
    int steps = 0;
    while (steps < 25 && -(steps + 0.5) * twIn / (24.5 - steps) > lowest)
        ++steps;
    if (steps == 0) return std::nullopt;
    const int i = 1 + std::min(steps - 1, static_cast<int>(u.uniform(0, steps)));
    return -(i - 0.5) * twIn / (25.5 - i);
}

// A target next to the jump of a sum at `t`, where a step's mean passes 0 degC: one in four the
// middle of the jump, one in four the sum at t as a window shows it, with two decimals.
double targetAtJump(int n, double sumBelow, double sumAt) {
    return n % 4 == 0 ? (sumBelow + sumAt) / 2 : std::round(sumAt * 100) / 100;
}

// Cold air and water that cools through 0 degC: targets as Problem 1 shows them, half of them
// the sum next to where a step's mean water temperature passes 0 degC, so that many fall inside
// the sum's jump there.
TEST(OutletTemperatureForNtu, SweepThroughFreezingAnswersRootsAndJumps) {
    SeededSample u(271828);
    SweepCounts counts;
    int tried = 0;
    for (int n = 0; n < 400; ++n) {
        OutletSearchInputs in;
        in.L_kg_s = u.shownLog(0.5, 200, 2);
        in.G_kg_s = u.shownLog(0.5, 200, 2);
        in.p_bar = u.uniform(0.9, 1.15);
        in.twIn_degC = u.uniform(0.3, 12);
        in.tLower_degC = std::round(u.uniform(-10, -0.3) * 100) / 100;
        in.taIn_degC = u.uniform(in.tLower_degC, 10);
        in.hIn_kJ_kg = calculatorEnthalpy(in.tLower_degC, in.p_bar);
        in.tolerance = n % 2 ? kAcceptanceTestTolerance : kNewFlowRatesTolerance;
        const std::optional<double> jump = freezingOutlet(u, in.twIn_degC, in.tLower_degC);
        const double t = n % 4 < 2 && jump ? *jump : u.uniform(in.tLower_degC, in.twIn_degC);
        const auto sumAt = [&](double at) {
            return literalMerkelSum(in.L_kg_s, in.G_kg_s, in.twIn_degC, at, in.p_bar, in.hIn_kJ_kg,
                                    in.taIn_degC);
        };
        const LiteralSum s = sumAt(t);
        if (!s.valid) continue;
        in.targetNTU = targetAtJump(n, sumAt(std::nextafter(t, -HUGE_VAL)).NTU, s.NTU);
        ++tried;
        SCOPED_TRACE(state(n, in));
        checkOutletState(in, counts);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(tried, 150) << "states with a target to try: 184 in the seeded run";
    EXPECT_GT(counts.specified, 100)
        << "states where the written search meets a valid sum: 141 in the seeded run";
    EXPECT_GT(counts.atJump, 15) << "targets answered at a jump of the sum: 26 in the seeded run";
    EXPECT_GT(counts.overshooting, 1)
        << "answers where a written dry-bulb step would take the air past the water: 5 in the seeded run";
}

// Problem 4, counter flow, as written: sum < NTU lowers hi, stop on the tolerance.
std::optional<double> literalCounterWaterFlow(const WaterFlowInputs& in) {
    double lo = in.Q_kW / (4.19 * (in.twIn_degC - in.twb_degC));
    double hi = in.Q_kW / (4.19 * 0.1);
    for (int pass = 0; pass < kLiteralPassCap; ++pass) {
        const double L = (lo + hi) / 2;
        const double G = L / in.LoverG3;
        const double NTU = std::pow((in.L3_kg_s / L) * (G / in.G3_kg_s), 0.72) * (in.NTU3 * L / in.L3_kg_s);
        const double twOut = in.twIn_degC - in.Q_kW / (4.19 * L);
        const LiteralSum s = literalMerkelSum(L, G, in.twIn_degC, twOut, in.p_bar, in.hIn_kJ_kg, in.tdb_degC);
        if (s.NTU < NTU)
            hi = L;
        else
            lo = L;
        if (std::abs(s.NTU - NTU) < 1e-5) return L;
    }
    return std::nullopt;
}

// One state of a counter-flow water-flow sweep, checked as an outlet-temperature state is.
void checkWaterFlowState(const WaterFlowInputs& in, SweepCounts& counts) {
    const WaterFlowResult r = WaterFlowForHeatCapacity(in);
    // The sum less the scaled characteristic at L, and the sum's validity.
    const auto residual = [&](double L, bool* valid) {
        const double G = L / in.LoverG3;
        const double NTU = std::pow((in.L3_kg_s / L) * (G / in.G3_kg_s), 0.72) * (in.NTU3 * L / in.L3_kg_s);
        const LiteralSum s = literalMerkelSum(L, G, in.twIn_degC, in.twIn_degC - in.Q_kW / (4.19 * L),
                                              in.p_bar, in.hIn_kJ_kg, in.tdb_degC);
        *valid = s.valid;
        return s.NTU - NTU;
    };
    bool valid = false;
    const std::optional<double> literal = literalCounterWaterFlow(in);
    if (literal && (residual(*literal, &valid), valid)) {
        ++counts.specified;
        ASSERT_TRUE(r.found());
        EXPECT_EQ(r.L_kg_s, *literal);
        EXPECT_EQ(r.validBranchPasses, 0);
        EXPECT_FALSE(r.atFreezingJump);
    }
    if (r.found()) {
        const double f = residual(r.L_kg_s, &valid);
        EXPECT_TRUE(valid);
        expectExhaustDryBulbBounded(r.taOut_degC, in.tdb_degC, r.twOut_degC, in.twIn_degC);
        if (r.atFreezingJump) {
            ++counts.atJump;
            const double below = std::nextafter(r.L_kg_s, 0.0);
            bool validBelow = false;
            const double fBelow = residual(below, &validBelow);
            EXPECT_TRUE(validBelow);
            EXPECT_NE(fBelow < 0, f < 0);
            EXPECT_TRUE(stepMeanPassesFreezing(in.twIn_degC, in.twIn_degC - in.Q_kW / (4.19 * below),
                                               in.twIn_degC - in.Q_kW / (4.19 * r.L_kg_s)));
        } else {
            EXPECT_LT(std::abs(f), 1e-5);
            if (r.validBranchPasses > 0) ++counts.validBranch;
        }
        return;
    }
    // Refused: no valid flow with sum >= NTU lies below a valid flow with sum <= NTU.
    const double lo = in.Q_kW / (4.19 * (in.twIn_degC - in.twb_degC));
    const double hi = in.Q_kW / (4.19 * 0.1);
    bool reached = false;
    for (int k = 0; k <= 400; ++k) {
        const double L = lo * std::pow(hi / lo, k / 400.0);
        const double f = residual(L, &valid);
        if (!valid) continue;
        if (f >= 0) reached = true;
        if (f <= 0 && reached) {
            ADD_FAILURE() << "refused, but the sum crosses NTU below " << L << " kg/s";
            break;
        }
    }
}

TEST(WaterFlowForHeatCapacity, CounterFlowSweepFindsEveryValidRootAndKeepsTheSpecifiedDigits) {
    SeededSample u(4711);
    SweepCounts counts;
    for (int n = 0; n < 600; ++n) {
        WaterFlowInputs in;
        in.tower = TowerType::CounterFlow;
        in.Q_kW = u.shownLog(1, 10000, 2);
        in.twIn_degC = u.uniform(1, 90);
        in.twb_degC = std::round(u.uniform(0, std::min(35.0, in.twIn_degC - 0.01)) * 100) / 100;
        in.tdb_degC = u.uniform(in.twb_degC, 70);
        in.p_bar = u.uniform(0.9, 1.15);
        in.hIn_kJ_kg = calculatorEnthalpy(in.twb_degC, in.p_bar);
        in.NTU3 = u.shownLog(0.1, 400, 2);
        in.L3_kg_s = u.shownLog(1, 200, 2);
        const double G3 = u.shownLog(1, 200, 2);
        in.LoverG3 = in.L3_kg_s / G3;
        in.G3_kg_s = in.L3_kg_s / in.LoverG3;
        SCOPED_TRACE(state(n, in));
        checkWaterFlowState(in, counts);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(counts.specified, 200)
        << "states where the written search meets a valid sum: 395 in the seeded run";
    EXPECT_GT(counts.validBranch, 50) << "states solved again on the valid branch: 97 in the seeded run";
}

// Cold air and water cooled through 0 degC. At Problem 3's L/G the sum grows in proportion to L
// for a given outlet temperature, so an NTU(3) of L(3) times the sum per kg/s of water next to a
// step's passing 0 degC, as Problem 3 shows it, often falls inside the jump there.
TEST(WaterFlowForHeatCapacity, CounterFlowSweepThroughFreezingAnswersRootsAndJumps) {
    SeededSample u(314159);
    SweepCounts counts;
    int tried = 0;
    for (int n = 0; n < 400; ++n) {
        WaterFlowInputs in;
        in.tower = TowerType::CounterFlow;
        in.Q_kW = u.shownLog(1, 5000, 2);
        in.twIn_degC = u.uniform(0.3, 12);
        in.twb_degC = std::round(u.uniform(-10, -0.3) * 100) / 100;
        in.tdb_degC = u.uniform(in.twb_degC, 10);
        in.p_bar = u.uniform(0.9, 1.15);
        in.hIn_kJ_kg = calculatorEnthalpy(in.twb_degC, in.p_bar);
        in.L3_kg_s = u.shownLog(1, 200, 2);
        const double G3 = u.shownLog(1, 200, 2);
        in.LoverG3 = in.L3_kg_s / G3;
        in.G3_kg_s = in.L3_kg_s / in.LoverG3;
        const std::optional<double> jump = freezingOutlet(u, in.twIn_degC, in.twb_degC);
        const double t = n % 4 < 2 && jump ? *jump : u.uniform(in.twb_degC, in.twIn_degC);
        if (!(t < in.twIn_degC - 0.1)) continue;
        // NTU(3) at Problem 3's flows for the sum's value at t.
        const auto ntu3At = [&](double at) {
            return in.L3_kg_s *
                   literalMerkelSum(1, 1 / in.LoverG3, in.twIn_degC, at, in.p_bar, in.hIn_kJ_kg, in.tdb_degC)
                       .NTU;
        };
        if (!literalMerkelSum(1, 1 / in.LoverG3, in.twIn_degC, t, in.p_bar, in.hIn_kJ_kg, in.tdb_degC).valid)
            continue;
        in.NTU3 = targetAtJump(n, ntu3At(std::nextafter(t, -HUGE_VAL)), ntu3At(t));
        if (!(in.NTU3 > 0)) continue;
        ++tried;
        SCOPED_TRACE(state(n, in));
        checkWaterFlowState(in, counts);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(tried, 150) << "states with a target to try: 190 in the seeded run";
    EXPECT_GT(counts.specified, 100)
        << "states where the written search meets a valid sum: 145 in the seeded run";
    EXPECT_GT(counts.atJump, 15) << "targets answered at a jump of the sum: 40 in the seeded run";
}

struct LiteralGrid {
    bool ended = false; // every cell met its tolerance, or sat at the jump where allowed
    double twOut = 0, hOut = 0, taOut = 0;
    int cellsAtJump = 0;
    bool overshoots = false; // r > 1: each cell's dry-bulb step takes the air past the water's temperature
};

// CrossFlowCellGrid as written, with air temperature. With `jumpAnswers` a cell whose bisection
// closes on 0 degC from both sides without meeting the tolerance answers with w = 0.
LiteralGrid literalGrid(const GridInputs& in, bool jumpAnswers) {
    static double Win[22][22], Wout[22][22], Hin[22][22], Hout[22][22], Ain[22][22], Aout[22][22];
    const int n = 20;
    const int m = 20;
    const double Gc = in.G_kg_s / n;
    const double Lc = in.L_kg_s / m;
    const double kc = in.NTU / (m * n);
    LiteralGrid g;
    g.overshoots = kc / (2 * Gc) > 1;
    for (int j = 1; j <= n; ++j) {
        Hin[1][j] = in.hIn_kJ_kg;
        Ain[1][j] = in.taIn_degC;
    }
    for (int k = 1; k <= m; ++k)
        Win[k][1] = in.twIn_degC;
    for (int j = 1; j <= n; ++j) {
        for (int k = 1; k <= m; ++k) {
            double lo = in.tLow_degC;
            double hi = Win[k][j];
            bool met = false;
            bool loMoved = false;
            bool hiMoved = false;
            const auto cell = [&](double w) {
                Wout[k][j] = w;
                const double Qw = (Win[k][j] - w) * (4.19 * Lc);
                const double hsIn = hsLiteral(Win[k][j], in.p_bar);
                const double hsOut = hsLiteral(w, in.p_bar);
                Hout[k][j] = (Gc * Hin[k][j] + kc * ((hsIn + hsOut) - Hin[k][j]) / 2) / (Gc + kc / 2);
                const double r = kc / (2 * Gc);
                Aout[k][j] = (Ain[k][j] - r * ((Ain[k][j] - w) - Win[k][j])) / (1 + r);
                const double Qa = (Hout[k][j] - Hin[k][j]) * Gc;
                return Qw - Qa;
            };
            for (int pass = 0; pass < kLiteralPassCap && !met; ++pass) {
                const double w = (hi + lo) / 2;
                const double d = cell(w);
                if (d > 0) {
                    lo = w;
                    loMoved = true;
                } else {
                    hi = w;
                    hiMoved = true;
                }
                met = std::abs(d) < 1e-5;
            }
            if (!met) {
                if (!(jumpAnswers && loMoved && hiMoved && lo < 0 && hi >= 0)) return g;
                cell(0);
                ++g.cellsAtJump;
            }
            Hin[k + 1][j] = Hout[k][j];
            Ain[k + 1][j] = Aout[k][j];
            Win[k][j + 1] = Wout[k][j];
        }
    }
    for (int k = 1; k <= m; ++k)
        g.twOut = g.twOut + Wout[k][n];
    g.twOut = g.twOut / m;
    for (int j = 1; j <= n; ++j) {
        g.hOut = g.hOut + Hout[m][j];
        g.taOut = g.taOut + Aout[m][j];
    }
    g.hOut = g.hOut / n;
    g.taOut = g.taOut / n;
    g.ended = std::isfinite(g.twOut) && std::isfinite(g.hOut) && std::isfinite(g.taOut);
    return g;
}

// A grid's mean exhaust dry bulb: the written steps' where they keep the air on its side of the
// water, and bounded always. True where the written steps would not.
bool expectGridDryBulb(double taOut, const LiteralGrid& reference, double taIn, double twIn) {
    if (!reference.overshoots) {
        EXPECT_EQ(taOut, reference.taOut);
    }
    expectExhaustDryBulbBounded(taOut, taIn, reference.twOut, twIn);
    return reference.overshoots;
}

// Inlet states across the fields' ranges; two in three cold, with water that cools past 0 degC.
GridInputs sampledGridInputs(SeededSample& u, int n) {
    GridInputs in;
    in.G_kg_s = u.shownLog(0.5, 200, 2);
    in.L_kg_s = u.shownLog(0.5, 200, 2);
    in.p_bar = u.uniform(0.9, 1.15);
    const bool cold = n % 3 != 0;
    in.twIn_degC = cold ? u.uniform(0.2, 5) : u.uniform(1, 90);
    in.tLow_degC =
        std::round((cold ? u.uniform(-10, -0.5) : u.uniform(0, std::min(35.0, in.twIn_degC))) * 100) / 100;
    in.taIn_degC = u.uniform(in.tLow_degC, cold ? 15 : 70);
    in.hIn_kJ_kg = calculatorEnthalpy(in.tLow_degC, in.p_bar);
    in.withAirTemperature = true;
    return in;
}

TEST(CrossFlowCellGrid, SweepMeetsEveryCellBalanceOrItsJumpAndKeepsTheSpecifiedDigits) {
    SeededSample u(1357);
    int specified = 0;
    int atJump = 0;
    int overshooting = 0; // answers where the written dry-bulb steps would pass the water
    for (int n = 0; n < 400; ++n) {
        GridInputs in = sampledGridInputs(u, n);
        in.NTU = u.uniform(0, 500);
        SCOPED_TRACE(state(n, in));
        const GridResult r = CrossFlowCellGrid(in);
        const LiteralGrid literal = literalGrid(in, false);
        const LiteralGrid reference = literal.ended ? literal : literalGrid(in, true);
        if (literal.ended) ++specified;
        ASSERT_EQ(r.valid(), reference.ended);
        if (!reference.ended) continue;
        EXPECT_EQ(r.twOut_degC, reference.twOut);
        EXPECT_EQ(r.hOut_kJ_kg, reference.hOut);
        if (expectGridDryBulb(r.taOut_degC, reference, in.taIn_degC, in.twIn_degC)) ++overshooting;
        EXPECT_EQ(r.cellsAtFreezingJump, reference.cellsAtJump);
        if (reference.cellsAtJump > 0) ++atJump;
    }
    EXPECT_GT(specified, 100) << "grids that meet every cell's tolerance as written: 196 in the seeded run";
    EXPECT_GT(atJump, 3) << "grids with a cell at the jump of hs at 0 degC: 9 in the seeded run";
    EXPECT_GT(overshooting, 10)
        << "grids whose written dry-bulb steps would take the air past the water: 28 in the seeded run";
}

// Each cell's k = NTU / (40 G) from 30 to 1000, as cross-flow Problems 1 and 4 reach when the NTU
// runs to the thousands, and inlet air from a dry bulb and humidity across the fields' ranges: most
// such grids fail; of the first 40 valid ones, the mean exhaust dry bulb lies between the streams,
// which the written steps miss where they swing the air past the water from cell to cell.
TEST(CrossFlowCellGrid, SweepAtLargeNtuKeepsTheExhaustDryBulbBetweenTheStreams) {
    SeededSample u(7919);
    int valid = 0;
    int writtenOutside = 0;
    for (int n = 0; n < 20000 && valid < 40; ++n) {
        GridInputs in;
        in.G_kg_s = u.shownLog(0.5, 200, 2);
        in.L_kg_s = u.shownLog(0.5, 200, 2);
        in.NTU = 40 * in.G_kg_s * u.logUniform(30, 1000);
        in.p_bar = u.uniform(0.9, 1.15);
        in.twIn_degC = u.uniform(20, 90);
        in.taIn_degC = u.uniform(-10, 50);
        const std::optional<AirState> air = CalculatorAirState(AirStateOption::DryBulbRelativeHumidity,
                                                               in.p_bar, in.taIn_degC, u.uniform(10, 100));
        if (!air || !(air->twb_degC < in.twIn_degC)) continue;
        in.hIn_kJ_kg = air->h_kJ_kg;
        in.tLow_degC = air->twb_degC;
        in.withAirTemperature = true;
        const GridResult r = CrossFlowCellGrid(in);
        if (!r.valid()) continue;
        ++valid;
        SCOPED_TRACE(state(n, in));
        const LiteralGrid written = literalGrid(in, true);
        ASSERT_TRUE(written.ended);
        expectGridDryBulb(r.taOut_degC, written, in.taIn_degC, in.twIn_degC);
        if (written.taOut > std::max(in.taIn_degC, in.twIn_degC) ||
            written.taOut < std::min(in.taIn_degC, written.twOut))
            ++writtenOutside;
    }
    EXPECT_EQ(valid, 40);
    EXPECT_GT(writtenOutside, 10)
        << "grids whose written steps leave the exhaust outside the streams: 21 in the "
           "seeded run";
}

struct LiteralNtu {
    double NTU;
    LiteralGrid grid; // of the last narrowing run
};

// NtuSearch as written: the step table 0, 5, ..., 495 until the grid's tw,out is below the
// measured one, then bisection until within 0.01 K; every grid run must end.
std::optional<LiteralNtu> literalNtuSearch(const NtuSearchInputs& in, bool jumpAnswers) {
    GridInputs g{.G_kg_s = in.G_kg_s,
                 .L_kg_s = in.L_kg_s,
                 .NTU = 0,
                 .p_bar = in.p_bar,
                 .hIn_kJ_kg = in.hIn_kJ_kg,
                 .twIn_degC = in.twIn_degC,
                 .tLow_degC = in.twbIn_degC,
                 .withAirTemperature = true,
                 .taIn_degC = in.taIn_degC};
    double table[101];
    table[0] = 0;
    for (int i = 1; i <= 100; ++i)
        table[i] = 5 * (i - 1);
    int step = 0;
    for (int i = 1; i <= 100 && step == 0; ++i) {
        g.NTU = table[i];
        const LiteralGrid run = literalGrid(g, jumpAnswers);
        if (!run.ended) return std::nullopt;
        if (run.twOut < in.twOut_degC) step = i;
    }
    if (step == 0) return std::nullopt;
    double lo = table[step - 1];
    double hi = table[step];
    for (int pass = 0; pass < kSearchPassLimit; ++pass) {
        g.NTU = (lo + hi) / 2;
        const LiteralGrid run = literalGrid(g, jumpAnswers);
        if (!run.ended) return std::nullopt;
        if (run.twOut < in.twOut_degC)
            hi = g.NTU;
        else
            lo = g.NTU;
        if (std::abs(run.twOut - in.twOut_degC) < 0.01) return LiteralNtu{g.NTU, run};
    }
    return std::nullopt;
}

TEST(NtuSearch, SweepGivesTheSpecifiedDigitsAndTheNtuOfStatesWithACellAtTheJump) {
    SeededSample u(97531);
    int specified = 0;
    int atJump = 0;
    for (int n = 0; n < 30; ++n) {
        const GridInputs s = sampledGridInputs(u, n);
        NtuSearchInputs in{.G_kg_s = s.G_kg_s,
                           .L_kg_s = s.L_kg_s,
                           .twIn_degC = s.twIn_degC,
                           .twOut_degC = 0,
                           .p_bar = s.p_bar,
                           .hIn_kJ_kg = s.hIn_kJ_kg,
                           .twbIn_degC = s.tLow_degC,
                           .taIn_degC = s.taIn_degC};
        in.twOut_degC = s.twIn_degC - u.uniform(0, 0.9) * (s.twIn_degC - std::max(s.tLow_degC, -2.0));
        SCOPED_TRACE(state(n, in));
        const NtuSearchResult r = NtuSearch(in);
        const std::optional<LiteralNtu> literal = literalNtuSearch(in, false);
        const std::optional<LiteralNtu> reference = literal ? literal : literalNtuSearch(in, true);
        if (literal) ++specified;
        ASSERT_EQ(r.found(), reference.has_value());
        if (!reference) continue;
        EXPECT_EQ(r.NTU, reference->NTU);
        EXPECT_EQ(r.twOutGrid_degC, reference->grid.twOut);
        EXPECT_EQ(r.hOut_kJ_kg, reference->grid.hOut);
        expectGridDryBulb(r.taOut_degC, reference->grid, in.taIn_degC, in.twIn_degC);
        if (!literal) ++atJump;
    }
    EXPECT_GT(specified, 10) << "states the written search solves: 19 in the seeded run";
    EXPECT_GT(atJump, 0) << "states solved only with a cell at the jump: 1 in the seeded run";
}

// Where the grid starts to fail as the NTU grows: the last valid NTU of doubling steps from 5 and
// then a bisection, to `width` of the NTU or to adjacent numbers, and the outlet it gives, about
// the lowest any valid run gives (the grid cools more at every larger NTU). Nothing when it is
// still valid at 1e7.
struct LowestOutlet {
    double NTU = 0;
    double twOut = 0;
};
std::optional<LowestOutlet> lowestOutlet(GridInputs grid, double width = 0) {
    double valid = 0;
    double failing = 5;
    for (;; failing *= 2) {
        if (failing > 1e7) return std::nullopt;
        grid.NTU = failing;
        if (!literalGrid(grid, false).ended) break;
        valid = failing;
    }
    while (failing - valid > width * failing) {
        const double mid = (valid + failing) / 2;
        if (mid == valid || mid == failing) break;
        grid.NTU = mid;
        (literalGrid(grid, false).ended ? valid : failing) = mid;
    }
    grid.NTU = valid;
    return LowestOutlet{.NTU = valid, .twOut = literalGrid(grid, false).twOut};
}

// Cross-flow Problem 1 over flows of 1 to 200 kg/s with small approaches, where the NTU runs past
// the step table and the grid fails at large NTU. Seven states in eight are built to be reachable:
// the measured outlet is what the grid gives at a valid NTU*, raised to two decimals, with NTU*
// 2 to 60 times the smaller flow in kg/s, or just below where the grid starts to fail. Each found
// NTU is a valid grid within 0.01 K of the outlet (and the written search's NTU where that
// converges); each refusal has no valid NTU, before the grid first fails, that cools the water
// below the outlet.
TEST(NtuSearch, SweepOverLargeFlowsAnswersWhereverTheGridReachesTheOutlet) {
    SeededSample u(8675309);
    int reachable = 0;
    int pastTheTable = 0;
    int failingUpperEnd = 0;
    int refused = 0;
    int overshooting = 0; // answers where the written dry-bulb steps would pass the water
    for (int n = 0; n < 24; ++n) {
        NtuSearchInputs in;
        // Even states with flows spread evenly, odd ones with small flows as often as large ones.
        in.L_kg_s = n % 2 ? u.shownLog(1, 200, 2) : std::round(u.uniform(1, 200) * 100) / 100;
        in.G_kg_s = n % 2 ? u.shownLog(1, 200, 2) : std::round(u.uniform(1, 200) * 100) / 100;
        in.p_bar = u.uniform(0.9, 1.15);
        in.twIn_degC = u.uniform(20, 60);
        in.twbIn_degC = std::round(u.uniform(5, std::min(30.0, in.twIn_degC - 2)) * 100) / 100;
        in.taIn_degC = u.uniform(in.twbIn_degC, 45);
        in.hIn_kJ_kg = calculatorEnthalpy(in.twbIn_degC, in.p_bar);
        GridInputs grid{.G_kg_s = in.G_kg_s,
                        .L_kg_s = in.L_kg_s,
                        .NTU = 0,
                        .p_bar = in.p_bar,
                        .hIn_kJ_kg = in.hIn_kJ_kg,
                        .twIn_degC = in.twIn_degC,
                        .tLow_degC = in.twbIn_degC,
                        .withAirTemperature = true,
                        .taIn_degC = in.taIn_degC};
        bool builtReachable = false;
        if (n % 8 != 7) {
            const std::optional<LowestOutlet> onset = n % 8 == 3 ? lowestOutlet(grid, 1e-3) : std::nullopt;
            grid.NTU = onset ? 0.999 * onset->NTU : std::min(in.L_kg_s, in.G_kg_s) * u.logUniform(2, 60);
            const LiteralGrid atNtu = literalGrid(grid, false);
            builtReachable = atNtu.ended;
            in.twOut_degC = builtReachable ? std::ceil(atNtu.twOut * 100) / 100
                                           : in.twbIn_degC + std::round(u.uniform(0.01, 1) * 100) / 100;
        } else {
            in.twOut_degC = in.twbIn_degC + std::round(u.logUniform(0.01, 5) * 100) / 100;
        }
        SCOPED_TRACE(testing::Message() << state(n, in) << " NTU* " << (builtReachable ? grid.NTU : 0));
        const NtuSearchResult r = NtuSearch(in);
        if (builtReachable) {
            ++reachable;
            ASSERT_TRUE(r.found());
        }
        // The written search ends within the step table, where this one's bracketing does.
        if (r.bracketRuns <= kNtuSteps) {
            const std::optional<LiteralNtu> literal = literalNtuSearch(in, false);
            if (literal) {
                ASSERT_TRUE(r.found());
                EXPECT_EQ(r.NTU, literal->NTU);
            }
        }
        if (r.found()) {
            grid.NTU = r.NTU;
            const LiteralGrid atAnswer = literalGrid(grid, false);
            ASSERT_TRUE(atAnswer.ended);
            EXPECT_LT(std::abs(atAnswer.twOut - in.twOut_degC), 0.01);
            EXPECT_EQ(r.twOutGrid_degC, atAnswer.twOut);
            EXPECT_EQ(r.hOut_kJ_kg, atAnswer.hOut);
            if (expectGridDryBulb(r.taOut_degC, atAnswer, in.taIn_degC, in.twIn_degC)) ++overshooting;
            if (r.bracketHigh > 495) ++pastTheTable;
            if (r.bracketHighFailed) ++failingUpperEnd;
            continue;
        }
        ++refused;
        // Refused: NTU 0 and then growing NTUs up to the grid's first failure (or the step whose
        // grid failed) all leave the water at or above the measured outlet.
        const double limit = r.status == SearchStatus::ModelFailed ? r.bracketHigh : 1e7;
        for (double ntu = 0; ntu < limit; ntu = ntu == 0 ? 5 : ntu * 1.3) {
            grid.NTU = ntu;
            const LiteralGrid run = literalGrid(grid, false);
            if (!run.ended) break;
            if (run.twOut < in.twOut_degC) {
                ADD_FAILURE() << "refused, but NTU " << ntu << " gives " << run.twOut;
                break;
            }
        }
    }
    EXPECT_GT(reachable, 12) << "states built to be reachable: 19 in the seeded run";
    EXPECT_GT(pastTheTable, 4) << "answers past the step table's 495: 8 in the seeded run";
    EXPECT_GT(failingUpperEnd, 1) << "answers in a bracket ended by a failing grid: 4 in the seeded run";
    EXPECT_GT(refused, 1) << "refused states: 3 in the seeded run";
    EXPECT_GT(overshooting, 0)
        << "answers where a written dry-bulb step would take the air past the water: 1 in the seeded run";
}

// Cross-flow Problem 1 with the measured outlet near the lowest the grid reaches before it starts
// to fail, typed with two decimals: an outlet that some valid run reaches is answered with a valid
// grid within 0.01 K (the written search's NTU where that converges), one below every valid run is
// refused. Flows of 1 to 200 kg/s, warm air, small approaches.
TEST(NtuSearch, SweepNearTheLowestOutletRefusesTheImpossibleAndAnswersTheRest) {
    SeededSample u(20260415);
    int answered = 0;
    int refused = 0;
    int specified = 0;
    int overshooting = 0; // answers where the written dry-bulb steps would pass the water
    for (int n = 0; n < 40; ++n) {
        NtuSearchInputs in;
        in.L_kg_s = u.shownLog(1, 200, 2);
        in.G_kg_s = u.shownLog(1, 200, 2);
        in.p_bar = u.uniform(0.9, 1.15);
        in.twIn_degC = u.uniform(20, 60);
        in.twbIn_degC = std::round(u.uniform(5, std::min(30.0, in.twIn_degC - 2)) * 100) / 100;
        in.taIn_degC = u.uniform(in.twbIn_degC, 45);
        in.hIn_kJ_kg = calculatorEnthalpy(in.twbIn_degC, in.p_bar);
        GridInputs grid{.G_kg_s = in.G_kg_s,
                        .L_kg_s = in.L_kg_s,
                        .NTU = 0,
                        .p_bar = in.p_bar,
                        .hIn_kJ_kg = in.hIn_kJ_kg,
                        .twIn_degC = in.twIn_degC,
                        .tLow_degC = in.twbIn_degC,
                        .withAirTemperature = true,
                        .taIn_degC = in.taIn_degC};
        const std::optional<LowestOutlet> lowest = lowestOutlet(grid);
        const double offset = std::round(u.uniform(-4, 4)) / 100;
        if (!lowest) continue;
        in.twOut_degC = std::round(lowest->twOut * 100) / 100 + offset;
        if (!(in.twOut_degC > in.twbIn_degC) || in.twOut_degC > in.twIn_degC) continue;
        // Ambiguous within the resolution of the lowest outlet.
        if (std::abs(in.twOut_degC - lowest->twOut) < 1e-9) continue;
        SCOPED_TRACE(testing::Message()
                     << state(n, in) << " lowest " << lowest->twOut << " at NTU " << lowest->NTU);
        const NtuSearchResult r = NtuSearch(in);
        if (lowest->twOut > in.twOut_degC) {
            ++refused;
            EXPECT_FALSE(r.found()) << "answered NTU " << r.NTU << " with " << r.twOutGrid_degC;
            continue;
        }
        ++answered;
        ASSERT_TRUE(r.found());
        grid.NTU = r.NTU;
        const LiteralGrid atAnswer = literalGrid(grid, false);
        ASSERT_TRUE(atAnswer.ended);
        EXPECT_LT(std::abs(atAnswer.twOut - in.twOut_degC), 0.01);
        EXPECT_EQ(r.twOutGrid_degC, atAnswer.twOut);
        EXPECT_EQ(r.hOut_kJ_kg, atAnswer.hOut);
        if (expectGridDryBulb(r.taOut_degC, atAnswer, in.taIn_degC, in.twIn_degC)) ++overshooting;
        if (r.bracketRuns <= kNtuSteps) {
            if (const std::optional<LiteralNtu> literal = literalNtuSearch(in, false)) {
                ++specified;
                EXPECT_EQ(r.NTU, literal->NTU);
            }
        }
    }
    EXPECT_GT(answered, 8) << "outlets some valid run reaches: 12 in the seeded run";
    EXPECT_GT(refused, 15) << "outlets below every valid run: 23 in the seeded run";
    EXPECT_GT(specified, 5) << "answers the written search gives too: 9 in the seeded run";
    EXPECT_GT(overshooting, 0)
        << "answers where a written dry-bulb step would take the air past the water: 2 in the seeded run";
}

struct LiteralCrossFlow {
    double L;
    LiteralGrid grid; // of the last trial
};

// Problem 4, cross flow, as written: Qc > Q lowers hi, stop on 0.001 kW; every grid run must end.
std::optional<LiteralCrossFlow> literalCrossWaterFlow(const WaterFlowInputs& in, bool jumpAnswers) {
    double lo = in.Q_kW / (4.19 * (in.twIn_degC - in.twb_degC));
    double hi = in.Q_kW / (4.19 * 0.1);
    for (int pass = 0; pass < kSearchPassLimit; ++pass) {
        const double L = (lo + hi) / 2;
        const double G = L / in.LoverG3;
        const double NTU = std::pow((in.L3_kg_s / L) * (G / in.G3_kg_s), 0.72) * (in.NTU3 * L / in.L3_kg_s);
        const LiteralGrid run = literalGrid({.G_kg_s = G,
                                             .L_kg_s = L,
                                             .NTU = NTU,
                                             .p_bar = in.p_bar,
                                             .hIn_kJ_kg = in.hIn_kJ_kg,
                                             .twIn_degC = in.twIn_degC,
                                             .tLow_degC = in.twb_degC,
                                             .withAirTemperature = true,
                                             .taIn_degC = in.tdb_degC},
                                            jumpAnswers);
        if (!run.ended) return std::nullopt;
        const double Qc = (in.twIn_degC - run.twOut) * (L * 4.19);
        if (Qc > in.Q_kW)
            hi = L;
        else
            lo = L;
        if (std::abs(Qc - in.Q_kW) < 0.001) return LiteralCrossFlow{L, run};
    }
    return std::nullopt;
}

// The grid of cross-flow Problem 4 at the water flow L.
LiteralGrid crossGridAt(const WaterFlowInputs& in, double L) {
    const double G = L / in.LoverG3;
    const double NTU = std::pow((in.L3_kg_s / L) * (G / in.G3_kg_s), 0.72) * (in.NTU3 * L / in.L3_kg_s);
    return literalGrid({.G_kg_s = G,
                        .L_kg_s = L,
                        .NTU = NTU,
                        .p_bar = in.p_bar,
                        .hIn_kJ_kg = in.hIn_kJ_kg,
                        .twIn_degC = in.twIn_degC,
                        .tLow_degC = in.twb_degC,
                        .withAirTemperature = true,
                        .taIn_degC = in.tdb_degC},
                       true);
}

// A state of cross-flow Problem 4 across the fields' ranges, Problem 3's characteristic 0.1 to
// 400, or with `large` 10 to 300 times Problem 3's air flow in kg/s.
WaterFlowInputs sampledCrossWaterFlow(SeededSample& u, bool large) {
    WaterFlowInputs in;
    in.tower = TowerType::CrossFlow;
    in.Q_kW = u.shownLog(1, 10000, 2);
    in.twb_degC = std::round(u.uniform(0, 35) * 100) / 100;
    in.twIn_degC = std::round((in.twb_degC + u.uniform(0.5, 40)) * 100) / 100;
    in.tdb_degC = std::round((in.twb_degC + u.uniform(0, 15)) * 100) / 100;
    in.p_bar = u.uniform(0.9, 1.15);
    in.hIn_kJ_kg = calculatorEnthalpy(in.twb_degC, in.p_bar);
    in.L3_kg_s = u.shownLog(1, 200, 2);
    in.G3_kg_s = u.shownLog(1, 200, 2);
    in.LoverG3 = in.L3_kg_s / in.G3_kg_s;
    in.NTU3 = large ? std::round(in.G3_kg_s * u.logUniform(10, 300) * 1000) / 1000 : u.shownLog(0.1, 400, 3);
    return in;
}

// Cross-flow Problem 4 across the fields' ranges. Every other state is built to be reachable with
// a first trial whose grid fails: Q is what a valid grid rejects at a water flow L* of 0.5 to
// 30 kg/s, with two decimals, and the grid fails at the first trial flow, far above L* (the first
// of up to 100 draws with a large characteristic that does so). The written search's flow and means
// wherever it converges; each answer a valid grid within 0.001 kW of Q with the exhaust dry bulb
// between the streams; each refusal without a valid flow, below the first whose grid fails, that
// rejects Q.
TEST(WaterFlowForHeatCapacity, CrossFlowSweepAnswersBelowAFailingTrialAndKeepsTheSpecifiedDigits) {
    SeededSample u(1618);
    int reachable = 0;
    int specified = 0;
    int failingUpperEnd = 0;
    int refused = 0;
    int overshooting = 0;
    for (int n = 0; n < 60; ++n) {
        const bool built = n % 2 != 0;
        WaterFlowInputs in = sampledCrossWaterFlow(u, false);
        for (int draw = 0; built && draw < 100; ++draw) {
            in = sampledCrossWaterFlow(u, true);
            const double builtL = u.logUniform(0.5, 30);
            const LiteralGrid atBuilt = crossGridAt(in, builtL);
            in.Q_kW = std::round((in.twIn_degC - atBuilt.twOut) * (builtL * 4.19) * 100) / 100;
            const double lo = in.Q_kW / (4.19 * (in.twIn_degC - in.twb_degC));
            const double hi = in.Q_kW / (4.19 * 0.1);
            // Within the search's range, above a range of 0.1 K.
            if (atBuilt.ended && hi > builtL && !crossGridAt(in, (lo + hi) / 2).ended) {
                ++reachable;
                break;
            }
            in.Q_kW = 0;
        }
        if (!(in.Q_kW > 0)) continue;
        SCOPED_TRACE(state(n, in));
        const WaterFlowResult r = WaterFlowForHeatCapacity(in);
        const std::optional<LiteralCrossFlow> literal = literalCrossWaterFlow(in, false);
        if (literal) {
            ++specified;
            ASSERT_TRUE(r.found());
            EXPECT_EQ(r.L_kg_s, literal->L);
            EXPECT_EQ(r.twOut_degC, literal->grid.twOut);
            EXPECT_EQ(r.haOut_kJ_kg, literal->grid.hOut);
        }
        if (built) {
            ASSERT_TRUE(r.found());
        }
        if (r.found()) {
            const LiteralGrid atAnswer = crossGridAt(in, r.L_kg_s);
            ASSERT_TRUE(atAnswer.ended);
            EXPECT_EQ(r.twOut_degC, atAnswer.twOut);
            EXPECT_EQ(r.haOut_kJ_kg, atAnswer.hOut);
            EXPECT_LT(std::abs((in.twIn_degC - atAnswer.twOut) * (r.L_kg_s * 4.19) - in.Q_kW), 0.001);
            if (expectGridDryBulb(r.taOut_degC, atAnswer, in.tdb_degC, in.twIn_degC)) ++overshooting;
            if (r.failedTrials > 0) ++failingUpperEnd;
            continue;
        }
        ++refused;
        // Refused: flows from the lower bound up to the first whose grid fails all reject less than Q.
        const double lo = in.Q_kW / (4.19 * (in.twIn_degC - in.twb_degC));
        const double hi = in.Q_kW / (4.19 * 0.1);
        for (int k = 0; k <= 60; ++k) {
            const double L = lo * std::pow(hi / lo, k / 60.0);
            const LiteralGrid run = crossGridAt(in, L);
            if (!run.ended) break;
            if ((in.twIn_degC - run.twOut) * (L * 4.19) >= in.Q_kW) {
                ADD_FAILURE() << "refused, but " << L << " kg/s rejects "
                              << (in.twIn_degC - run.twOut) * (L * 4.19);
                break;
            }
        }
    }
    EXPECT_GT(reachable, 20) << "states built to be reachable: 29 in the seeded run";
    EXPECT_GT(specified, 15) << "states the written search solves: 25 in the seeded run";
    EXPECT_GT(failingUpperEnd, 20) << "answers below a trial whose grid failed: 29 in the seeded run";
    EXPECT_GT(refused, 1) << "refused states: 5 in the seeded run";
    EXPECT_GT(overshooting, 5) << "answers where a written dry-bulb step would take the air past the water: "
                                  "16 in the seeded run";
}

} // namespace
} // namespace brumel
