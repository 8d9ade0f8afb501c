// Effectiveness-NTU relations, I_n, LMTD and mean temperature against hand values and
// high-precision references.
#include "orvane/solver/engine/exchanger_relations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane {
namespace {

constexpr auto kParallel = FlowArrangement::ParallelFlow;
constexpr auto kCounter = FlowArrangement::CounterFlow;
constexpr auto kOneShell = FlowArrangement::OneShellPass;
constexpr auto kTwoShell = FlowArrangement::TwoShellPasses;
constexpr auto kUnmixed = FlowArrangement::CrossFlowBothUnmixed;
constexpr auto kMixed = FlowArrangement::CrossFlowBothMixed;
constexpr auto kColdMixed = FlowArrangement::CrossFlowColdMixed;
constexpr auto kHotMixed = FlowArrangement::CrossFlowHotMixed;
// All eight arrangements, so each loop below visits every arrangement exactly once.
constexpr FlowArrangement kAllArrangements[] = {kParallel, kCounter, kOneShell,  kTwoShell,
                                                kUnmixed,  kMixed,   kColdMixed, kHotMixed};

// Records a non-fatal failure naming NTU and Omega when the relation gives no value, then returns
// -1, a value no effectiveness takes, so the caller's comparison also fails instead of
// dereferencing an empty optional.
double effectiveness(double ntu, double omega, FlowArrangement a, WminSide side = WminSide::Hot) {
    const auto e = EffectivenessFromNtu(ntu, omega, a, side);
    EXPECT_TRUE(e.has_value()) << "NTU " << ntu << " Omega " << omega;
    return e.value_or(-1.0);
}

// One reference row: name becomes the test name through caseName, so each must be unique and hold
// only letters, digits and underscores; tolerance is absolute.
struct RelationCase {
    const char* name;
    double ntu, omega;
    FlowArrangement arrangement;
    WminSide side;
    double expected;
    double tolerance;
};

// Lets the framework print the row's name in failure messages instead of its raw bytes.
void PrintTo(const RelationCase& c, std::ostream* os) {
    *os << c.name;
}

class RelationValues : public ::testing::TestWithParam<RelationCase> {};

std::string caseName(const ::testing::TestParamInfo<RelationCase>& c) {
    return c.param.name;
}

TEST_P(RelationValues, MatchReference) {
    const RelationCase& c = GetParam();
    EXPECT_NEAR(effectiveness(c.ntu, c.omega, c.arrangement, c.side), c.expected, c.tolerance);
}

// Reference values: worked examples at NTU 1.3, Omega 0.6 and NTU 2, Omega 1 (seven decimals).
INSTANTIATE_TEST_SUITE_P(
    HandValues, RelationValues,
    ::testing::Values(
        RelationCase{"Parallel_1_3", 1.3, 0.6, kParallel, WminSide::Hot, 0.5469186, 5e-8},
        RelationCase{"Counter_1_3", 1.3, 0.6, kCounter, WminSide::Hot, 0.6303237, 5e-8},
        RelationCase{"OneShell_1_3", 1.3, 0.6, kOneShell, WminSide::Hot, 0.5843810, 5e-8},
        RelationCase{"TwoShell_1_3", 1.3, 0.6, kTwoShell, WminSide::Hot, 0.6179983, 5e-8},
        RelationCase{"Unmixed_1_3", 1.3, 0.6, kUnmixed, WminSide::Hot, 0.6018144, 5e-8},
        RelationCase{"Mixed_1_3", 1.3, 0.6, kMixed, WminSide::Hot, 0.5836891, 5e-8},
        // Mixed fluid on the Wmax side: relation A; on the Wmin side: relation B.
        RelationCase{"ColdMixedColdWmax_A", 1.3, 0.6, kColdMixed, WminSide::Hot, 0.5894886, 5e-8},
        RelationCase{"HotMixedHotWmax_A", 1.3, 0.6, kHotMixed, WminSide::Cold, 0.5894886, 5e-8},
        RelationCase{"HotMixedHotWmin_B", 1.3, 0.6, kHotMixed, WminSide::Hot, 0.5945090, 5e-8},
        RelationCase{"ColdMixedColdWmin_B", 1.3, 0.6, kColdMixed, WminSide::Cold, 0.5945090, 5e-8},
        RelationCase{"Counter_Balanced", 2.0, 1.0, kCounter, WminSide::Hot, 2.0 / 3.0, 1e-15},
        RelationCase{"TwoShell_Balanced", 2.0, 1.0, kTwoShell, WminSide::Hot, 0.6326385, 5e-8},
        RelationCase{"Unmixed_Balanced", 2.0, 1.0, kUnmixed, WminSide::Hot, 0.6142472, 5e-8},
        RelationCase{"ColdMixed_Balanced", 2.0, 1.0, kColdMixed, WminSide::Hot, 0.5788073, 5e-8},
        RelationCase{"HotMixed_Balanced", 2.0, 1.0, kHotMixed, WminSide::Hot, 0.5788073, 5e-8}),
    caseName);

// Cross flow with both fluids unmixed where I_n(y) and its series leave the double range
// (references: the Bessel series summed in 60-digit arithmetic).
INSTANTIATE_TEST_SUITE_P(
    LargeNtu, RelationValues,
    ::testing::Values(
        RelationCase{"N37_W0999", 37, 0.999, kUnmixed, WminSide::Hot, 0.9078350890164158, 1e-12},
        RelationCase{"N40_W05", 40, 0.5, kUnmixed, WminSide::Hot, 0.9994859734173868, 1e-12},
        RelationCase{"N70_W0999", 70, 0.999, kUnmixed, WminSide::Hot, 0.93307550819438, 1e-12},
        RelationCase{"N300_W098", 300, 0.98, kUnmixed, WminSide::Hot, 0.9761424472094008, 1e-12},
        RelationCase{"N500_W1", 500, 1.0, kUnmixed, WminSide::Hot, 0.9747718292871801, 1e-12},
        RelationCase{"N2000_W0999", 2000, 0.999, kUnmixed, WminSide::Hot, 0.98786944681752637, 1e-12},
        RelationCase{"N1e4_W099", 1e4, 0.99, kUnmixed, WminSide::Hot, 0.9979945663442445, 1e-12},
        RelationCase{"N1e9_W1", 1e9, 1.0, kUnmixed, WminSide::Hot, 0.99998215875883959, 1e-12}),
    caseName);

// Exact equality: zero NTU must give 0.0 itself, for Omega 0, 0.4 and the balanced 1.
TEST(EffectivenessFromNtu, ZeroNtuGivesZeroForEveryArrangement) {
    for (const auto a : kAllArrangements)
        for (const double omega : {0.0, 0.4, 1.0})
            EXPECT_EQ(effectiveness(0.0, omega, a), 0.0);
}

// With Omega 0 every arrangement reduces to 1 - exp(-1.3) = 0.7274682.
TEST(EffectivenessFromNtu, ZeroOmegaGivesOneFluidRelationForEveryArrangementNumber) {
    for (const auto a : kAllArrangements)
        EXPECT_NEAR(effectiveness(1.3, 0.0, a), 0.7274682, 5e-8);
    // Number 9, which the next test shows yields 0 at Omega 0.6, still gives the one-fluid value
    // here, so the Omega-zero case is taken before the arrangement is looked at.
    EXPECT_NEAR(effectiveness(1.3, 0.0, static_cast<FlowArrangement>(9)), 0.7274682, 5e-8);
}

// Arrangements 0 and 9 still produce a value, 0.0, rather than an empty result; an empty one would
// fail inside the helper.
TEST(EffectivenessFromNtu, ArrangementOutsideOneToEightGivesZero) {
    EXPECT_EQ(effectiveness(1.3, 0.6, static_cast<FlowArrangement>(0)), 0.0);
    EXPECT_EQ(effectiveness(1.3, 0.6, static_cast<FlowArrangement>(9)), 0.0);
}

// Omega a few units in the last place below 1 (temperature changes equal up to rounding) must
// give the balanced value, not noise from 1 - exp(-N (1 - W)).
TEST(EffectivenessFromNtu, CounterAndTwoShellPassesStayAccurateNearBalancedRates) {
    // At NTU 2.63 the balanced counter-flow value is 2.63 / 3.63 = 0.7245179.
    const double ntu = 2.63;
    // 0x1p-53 makes 1 - gap the largest double below 1; 0x1p-50 is eight such steps; the decimal
    // gaps are larger still.
    for (const double gap : {0x1p-53, 0x1p-50, 1e-13, 1e-10}) {
        // The relations move by less than (1 - Omega) here.
        EXPECT_NEAR(effectiveness(ntu, 1.0 - gap, kCounter), ntu / (1.0 + ntu), 1e-14 + gap) << gap;
        EXPECT_NEAR(effectiveness(ntu, 1.0 - gap, kTwoShell), effectiveness(ntu, 1.0, kTwoShell), 1e-14 + gap)
            << gap;
    }
}

// A vanishing Omega must approach 1 - exp(-N) in the relations that divide by Omega.
TEST(EffectivenessFromNtu, TinyOmegaApproachesOneFluidRelation) {
    // Both Wmin sides are checked because the one-fluid-mixed relations pick relation A or B by
    // side, and each must tend to the same limit.
    for (const auto a : kAllArrangements)
        for (const auto side : {WminSide::Hot, WminSide::Cold})
            EXPECT_NEAR(effectiveness(1.3, 1e-20, a, side), 0.7274682, 5e-8) << static_cast<int>(a);
}

// From NTU 20.25 to 160 in steps of 0.25 (560 steps), each value must exceed the last by a
// positive amount under 1e-3; ASSERT stops at the first jump so one fault does not flood the log.
TEST(EffectivenessFromNtu, UnmixedCrossFlowRisesSmoothlyThroughLargeNtu) {
    double previous = effectiveness(20.0, 0.999, kUnmixed);
    for (double ntu = 20.25; ntu <= 160.0; ntu += 0.25) {
        const double e = effectiveness(ntu, 0.999, kUnmixed);
        ASSERT_GT(e, previous) << ntu;
        ASSERT_LT(e - previous, 1e-3) << ntu;
        previous = e;
    }
}

// Negative NTU, Omega outside 0 to 1, NaN and infinite NTU each give an empty result rather than a
// number.
TEST(EffectivenessFromNtu, InvalidArgumentsGiveNothing) {
    EXPECT_FALSE(EffectivenessFromNtu(-1.0, 0.5, kCounter, WminSide::Hot));
    EXPECT_FALSE(EffectivenessFromNtu(1.0, 1.5, kCounter, WminSide::Hot));
    EXPECT_FALSE(EffectivenessFromNtu(1.0, -0.1, kCounter, WminSide::Hot));
    EXPECT_FALSE(EffectivenessFromNtu(std::nan(""), 0.5, kUnmixed, WminSide::Hot));
    EXPECT_FALSE(EffectivenessFromNtu(1.0, std::nan(""), kUnmixed, WminSide::Hot));
    EXPECT_FALSE(EffectivenessFromNtu(HUGE_VAL, 0.5, kUnmixed, WminSide::Hot));
}

struct BesselCase {
    double y;
    int n;
    double expected;
    // Scaled by max(1, |expected|) in the check, so it acts as an absolute bound for values below
    // 1 and a relative one for values such as 5e150; 0 demands an exact match.
    double relativeTolerance;
};

void PrintTo(const BesselCase& c, std::ostream* os) {
    *os << "I" << c.n << "(" << c.y << ")";
}

class BesselValues : public ::testing::TestWithParam<BesselCase> {};

TEST_P(BesselValues, MatchReference) {
    const auto& c = GetParam();
    // Argument first, order second.
    const auto value = BesselI(c.y, c.n);
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(*value, c.expected, c.relativeTolerance * std::max(1.0, std::abs(c.expected)));
}

// Reference values: worked examples (seven decimals), and orders or arguments beyond the double
// range of n! or (y/2)^n.
INSTANTIATE_TEST_SUITE_P(Values, BesselValues,
                         ::testing::Values(BesselCase{1.0, 0, 1.2660659, 5e-8},
                                           BesselCase{1.0, 1, 0.5651591, 5e-8},
                                           BesselCase{3.0, 2, 2.2452124, 5e-8}, BesselCase{0.0, 0, 1.0, 0.0},
                                           BesselCase{0.0, 3, 0.0, 0.0}, BesselCase{0.0, 200, 0.0, 0.0},
                                           BesselCase{400.0, 200, 5.01882670809e150, 1e-11},
                                           BesselCase{700.0, 5, 1.50250253219e302, 1e-11}),
                         // Named after order and argument: I200 at 400 gives "I200_At400".
                         [](const ::testing::TestParamInfo<BesselCase>& p) {
                             // The argument is truncated to a whole number for the name, so two
                             // cases of one order must differ in the integer part of y, or their
                             // names collide.
                             return "I" + std::to_string(p.param.n) + "_At" +
                                    std::to_string(static_cast<long>(p.param.y));
                         });

TEST(BesselI, BeyondTheDoubleRangeOrDomainGivesNothing) {
    // I0(800) is about exp(800) / sqrt(1600 pi), far beyond the double maximum near 1.8e308, so no
    // value is given.
    EXPECT_FALSE(BesselI(800.0, 0));
    EXPECT_FALSE(BesselI(-1.0, 0));
    EXPECT_FALSE(BesselI(1.0, -1));
    EXPECT_FALSE(BesselI(std::nan(""), 0));
}

// Arguments are Th,in, Th,out, Tc,in, Tc,out, with end differences D1 = Th,in - Tc,out and D2 =
// Th,out - Tc,in; here D1 = D2 = 30.
TEST(Lmtd, HandValues) {
    EXPECT_DOUBLE_EQ(*Lmtd(90, 50, 20, 60), 30.0); // equal end differences
    // D1 = 100 - 50 = 50 and D2 = 60 - 20 = 40, so (50 - 40) / ln(50/40) = 44.81420.
    EXPECT_NEAR(*Lmtd(100, 60, 20, 50), 10.0 / std::log(1.25), 1e-12);
    EXPECT_NEAR(*Lmtd(100, 60, 20, 50), 44.81420, 5e-6);
}

// D1 = 98.1 - 85.4 and D2 = 32.9 - 20.2 differ only by rounding; their mean is 12.7, where the
// logarithm of their quotient alone gives 12.0.
TEST(Lmtd, NearlyEqualEndDifferencesKeepTheirMean) {
    EXPECT_NEAR(*Lmtd(98.1, 32.9, 20.2, 85.4), 12.7, 1e-9);
}

TEST(Lmtd, DegenerateEndDifferences) {
    // D1 = 60 - 60 = 0 and D2 = 30: the mean's limit 0 is returned, not an empty result.
    EXPECT_EQ(*Lmtd(60, 50, 20, 60), 0.0); // D1 = 0: the limit of the mean
    EXPECT_EQ(*Lmtd(90, 20, 20, 60), 0.0); // D2 = 0
    EXPECT_FALSE(Lmtd(90, 0, 30, 60));     // D1 = 30, D2 = -30: no logarithmic mean
    // D1 = 1e308 - (-1e308) overflows to infinity, so the result is empty even though D2 = 0 would
    // otherwise give 0.
    EXPECT_FALSE(Lmtd(1e308, 0, 0, -1e308));
}

TEST(MeanTemperature, IsTheArithmeticMean) {
    // (15 + 54.4) / 2 = 34.7.
    EXPECT_DOUBLE_EQ(MeanTemperature(15, 54.4), 34.7);
}

// Takes a float; 2 maps to counter flow and 8 to the hot-mixed cross flow, while fractions and
// numbers outside 1 to 8 give nothing.
TEST(FlowArrangementFromNumber, OnlyWholeNumbersOneToEight) {
    EXPECT_EQ(FlowArrangementFromNumber(2.0f), kCounter);
    EXPECT_EQ(FlowArrangementFromNumber(8.0f), kHotMixed);
    EXPECT_FALSE(FlowArrangementFromNumber(2.5f));
    EXPECT_FALSE(FlowArrangementFromNumber(0.0f));
    EXPECT_FALSE(FlowArrangementFromNumber(9.0f));
}

} // namespace
} // namespace orvane
