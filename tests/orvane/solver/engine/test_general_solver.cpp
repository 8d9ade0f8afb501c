// The 21 general problems: displayed texts of hand-worked operating points, inputs without an
// answer, consistency of all problems on all arrangements, and hostile inputs.
#include "orvane/solver/engine/general_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {
namespace {

const common::NumberSeparators kPoint{".", ","};
const common::NumberSeparators kComma{",", "."};

constexpr auto kParallel = FlowArrangement::ParallelFlow;
constexpr auto kCounter = FlowArrangement::CounterFlow;

constexpr int kNotQuoted = -1;

// True when the labels written empty and hidden include `name`.
bool hides(const GeneralResultTexts& labels, std::string_view name) {
    return std::find(labels.hidden.begin(), labels.hidden.end(), name) != labels.hidden.end();
}

using Texts = std::vector<std::pair<std::string, std::string>>;

struct Diagnostics {
    int scanStop = kNotQuoted;
    int chordSteps = kNotQuoted;
    int k1 = kNotQuoted;
    int k2 = kNotQuoted;
};

struct SolvedCase {
    const char* name;
    FlowArrangement arrangement;
    int problem;
    GeneralInputs inputs;
    Texts texts;                     // label -> caption
    std::vector<std::string> hidden; // labels hidden and empty
    Diagnostics diagnostics;
};

void PrintTo(const SolvedCase& c, std::ostream* os) {
    *os << c.name;
}

std::string solvedName(const ::testing::TestParamInfo<SolvedCase>& c) {
    return c.param.name;
}

class SolvedProblems : public ::testing::TestWithParam<SolvedCase> {};

TEST_P(SolvedProblems, ShowTheExpectedTexts) {
    const SolvedCase& c = GetParam();
    const GeneralResult result = SolveGeneralProblem(c.arrangement, c.problem, c.inputs);
    ASSERT_TRUE(result.outcome.solved()) << result.outcome.message;
    const GeneralResultTexts labels = GeneralResults(*result.solution, kPoint);
    for (const auto& [name, text] : c.texts) {
        EXPECT_EQ(common::textFor(labels.shown, name), text) << name;
        EXPECT_FALSE(hides(labels, name)) << name;
    }
    for (const auto& name : c.hidden) {
        EXPECT_TRUE(hides(labels, name)) << name;
        EXPECT_FALSE(common::textFor(labels.shown, name)) << name;
    }
    const SearchDiagnostics& d = result.solution->diagnostics;
    if (c.diagnostics.scanStop != kNotQuoted) {
        EXPECT_EQ(d.scanStop, c.diagnostics.scanStop);
    }
    if (c.diagnostics.chordSteps != kNotQuoted) {
        EXPECT_EQ(d.chordSteps, c.diagnostics.chordSteps);
    }
    if (c.diagnostics.k1 != kNotQuoted) {
        EXPECT_EQ(d.k1, c.diagnostics.k1);
    }
    if (c.diagnostics.k2 != kNotQuoted) {
        EXPECT_EQ(d.k2, c.diagnostics.k2);
    }
}

// Counter-flow operating point Wh 3, Wc 3.5, Th,in 88, Th,out 42, Tc,in 15, Tc,out 54.4, UA 4.57,
// with the two sought quantities left out.
GeneralInputs counterFlowPoint(int problem) {
    GeneralInputs in{
        .wh = 3.0, .wc = 3.5, .thIn = 88.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.57};
    switch (problem) {
    case 8:
        in.thIn.reset(), in.thOut.reset();
        break;
    case 9:
        in.thIn.reset(), in.tcIn.reset();
        break;
    case 10:
        in.thIn.reset(), in.tcOut.reset();
        break;
    case 11:
        in.thOut.reset(), in.tcIn.reset();
        break;
    case 12:
        in.thOut.reset(), in.tcOut.reset();
        break;
    case 13:
        in.tcIn.reset(), in.tcOut.reset();
        break;
    default:
        break;
    }
    return in;
}

const Texts kCounterFlowRatios = {{"Label16", "1.52"}, {"Label17", "0.8571"}, {"Label18", "0.6299"}};

Texts with(Texts texts, const Texts& more) {
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

// Reference texts: worked examples and the test data of the arrangements.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SolvedProblems,
    ::testing::Values(
        SolvedCase{"P1_CounterFlow",
                   kCounter,
                   1,
                   {.wh = 3.0, .wc = 3.5, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4},
                   {{"Label10", "3.00"},
                    {"Label11", "88.0"},
                    {"Label12", "42.0"},
                    {"Label13", "65.0"},
                    {"Label14", "4.57"},
                    {"Label15", "137.9"},
                    {"Label16", "1.52"},
                    {"Label17", "0.8571"},
                    {"Label18", "0.6300"},
                    {"Label19", "30.2"},
                    {"Label20", "30.2"},
                    {"Label21", "3.50"},
                    {"Label22", "15.0"},
                    {"Label23", "54.4"},
                    {"Label24", "34.7"}},
                   {},
                   {}},
        SolvedCase{"P7_CounterFlow",
                   kCounter,
                   7,
                   {.thIn = 88.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.57},
                   {{"Label17", "0.8565"},
                    {"Label18", "0.6301"},
                    {"Label10", "3.00"},
                    {"Label21", "3.50"},
                    {"Label16", "1.52"},
                    {"Label14", "4.57"}},
                   {},
                   {}},
        SolvedCase{"P8_CounterFlow",
                   kCounter,
                   8,
                   counterFlowPoint(8),
                   with(kCounterFlowRatios, {{"Label11", "88.0"}, {"Label12", "42.0"}, {"Label15", "137.9"}}),
                   {},
                   {}},
        SolvedCase{"P9_CounterFlow",
                   kCounter,
                   9,
                   counterFlowPoint(9),
                   with(kCounterFlowRatios, {{"Label11", "88.0"}, {"Label22", "15.0"}, {"Label15", "138.0"}}),
                   {},
                   {}},
        SolvedCase{"P10_CounterFlow",
                   kCounter,
                   10,
                   counterFlowPoint(10),
                   with(kCounterFlowRatios, {{"Label11", "87.9"}, {"Label23", "54.4"}, {"Label15", "137.8"}}),
                   {},
                   {}},
        SolvedCase{"P11_CounterFlow",
                   kCounter,
                   11,
                   counterFlowPoint(11),
                   with(kCounterFlowRatios, {{"Label12", "42.0"}, {"Label22", "15.0"}, {"Label15", "138.0"}}),
                   {},
                   {}},
        SolvedCase{"P12_CounterFlow",
                   kCounter,
                   12,
                   counterFlowPoint(12),
                   with(kCounterFlowRatios, {{"Label12", "42.0"}, {"Label23", "54.4"}, {"Label15", "137.9"}}),
                   {},
                   {}},
        SolvedCase{"P13_CounterFlow",
                   kCounter,
                   13,
                   counterFlowPoint(13),
                   with(kCounterFlowRatios, {{"Label22", "15.0"}, {"Label23", "54.4"}, {"Label15", "138.0"}}),
                   {},
                   {}},
        SolvedCase{"P14_ParallelFlow",
                   kParallel,
                   14,
                   {.wc = 3.5, .thOut = 60.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.5},
                   {{"Label10", "2.99"}, {"Label11", "106.1"}, {"Label14", "4.50"}, {"Label22", "15.0"}},
                   {},
                   {.scanStop = 9, .chordSteps = 5}},
        // The first chord step lands below the root and ends the iteration.
        SolvedCase{"P16_ParallelFlow",
                   kParallel,
                   16,
                   {.wh = 3.0, .thIn = 106.0, .thOut = 60.0, .tcOut = 54.4, .ua = 4.5},
                   {{"Label21", "3.49"}, {"Label22", "14.8"}},
                   {},
                   {.scanStop = 12, .chordSteps = 1}},
        // The root lies above Wc: the trials past W = Wc take Wc as Wmin.
        SolvedCase{"P14_CounterFlow",
                   kCounter,
                   14,
                   {.wc = 3.5, .thOut = 67.0, .tcIn = 15.0, .tcOut = 70.5, .ua = 4.5},
                   {{"Label10", "4.99"}, {"Label11", "105.9"}},
                   {},
                   {.scanStop = 15}},
        SolvedCase{"P19_CounterFlow",
                   kCounter,
                   19,
                   {.wh = 4.0, .thIn = 90.0, .tcIn = 15.0, .tcOut = 60.0, .ua = 4.5},
                   {{"Label21", "3.35"}, {"Label12", "52.3"}},
                   {},
                   {.scanStop = 9, .chordSteps = 5}},
        SolvedCase{"P18_CounterFlow_TwoSolutions",
                   kCounter,
                   18,
                   {.wh = 3.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.57},
                   {{"Label10", "3.00"}, {"Label21", "1.08"}, {"Label11", "56.2"},  {"Label15", "42.63"},
                    {"Label16", "4.23"}, {"Label17", "0.36"}, {"Label19", "9.3"},   {"Label20", "9.3"},
                    {"Label41", "3.49"}, {"Label33", "87.9"}, {"Label35", "137.7"}, {"Label36", "1.52"},
                    {"Label37", "0.86"}, {"Label39", "30.1"}, {"Label40", "30.1"},  {"Label24", "34.7"},
                    {"Label22", "15.0"}, {"Label12", "42.0"}, {"Label14", "4.57"},  {"Label23", "54.4"}},
                   {"Label32", "Label42", "Label43"},
                   {.k1 = 360, .k2 = 1141}},
        SolvedCase{"P20_CounterFlow_TwoSolutions",
                   kCounter,
                   20,
                   {.wc = 3.5, .thIn = 88.0, .thOut = 42.0, .tcOut = 54.4, .ua = 4.57},
                   {{"Label10", "1.08"},
                    {"Label32", "3.00"},
                    {"Label22", "40.2"},
                    {"Label42", "15.0"},
                    {"Label15", "49.70"},
                    {"Label35", "137.9"},
                    {"Label24", "47.3"},
                    {"Label43", "34.7"},
                    {"Label13", "65.0"},
                    {"Label21", "3.50"}},
                   {"Label33", "Label34", "Label41"},
                   {.k1 = 308, .k2 = 856}},
        // One sign change: only the second column holds a solution; the first shows its givens.
        SolvedCase{"P18_ParallelFlow_OneSolution",
                   kParallel,
                   18,
                   {.wh = 3.0, .thOut = 60.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.5},
                   {{"Label41", "3.49"},
                    {"Label33", "105.9"},
                    {"Label10", "3.00"},
                    {"Label22", "15.0"},
                    {"Label24", "34.7"},
                    {"Label12", "60.0"},
                    {"Label14", "4.50"},
                    {"Label23", "54.4"}},
                   {"Label11", "Label13", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20",
                    "Label21", "Label32", "Label42", "Label43"},
                   {.k1 = 0, .k2 = 1141}}),
    solvedName);

// Inputs on which the relations as first written overflowed, lost their accuracy or chose the
// relation by the arrangement alone. Reference values by hand from the relations, as each row's
// comment shows (the large-NTU effectiveness from the Bessel series in 60-digit arithmetic); the
// test-data rows: the arrangements' test data.
INSTANTIATE_TEST_SUITE_P(
    Mended, SolvedProblems,
    ::testing::Values(
        // NTU 70 with Omega 0.999: effectiveness 0.93308 (60-digit Bessel series).
        SolvedCase{"P12_UnmixedCrossFlowAtLargeNtu",
                   FlowArrangement::CrossFlowBothUnmixed,
                   12,
                   {.wh = 1.0, .wc = 1.001, .thIn = 100.0, .tcIn = 20.0, .ua = 70.0},
                   {{"Label18", "0.9331"},
                    {"Label16", "70.00"},
                    {"Label17", "0.9990"},
                    {"Label12", "25.4"},
                    {"Label23", "94.6"}},
                   {},
                   {}},
        // Equal temperature changes: Wh = Wc = UA/NTU with NTU/(1 + NTU) = 39.4/54.4.
        SolvedCase{"P7_CounterFlowBalanced",
                   kCounter,
                   7,
                   {.thIn = 64.4, .thOut = 25.0, .tcIn = 10.0, .tcOut = 49.4, .ua = 4.0},
                   {{"Label10", "1.52"}, {"Label21", "1.52"}, {"Label16", "2.63"}, {"Label17", "1.0000"}},
                   {},
                   {}},
        // Balanced counter flow has equal end differences: LMTD = dTfluids.
        SolvedCase{"P12_CounterFlowBalancedLmtd",
                   kCounter,
                   12,
                   {.wh = 2.26, .wc = 2.26, .thIn = 98.1, .tcIn = 20.2, .ua = 11.57},
                   {{"Label20", "12.7"}, {"Label19", "12.7"}, {"Label17", "1.0000"}},
                   {},
                   {}},
        // Wh > Wc: the mixed cold fluid is the Wmin fluid (relation B, effectiveness 0.575071) ...
        SolvedCase{"P12_ColdMixedOnWminSide",
                   FlowArrangement::CrossFlowColdMixed,
                   12,
                   {.wh = 5.0, .wc = 3.5, .thIn = 100.0, .tcIn = 15.0, .ua = 4.57},
                   {{"Label18", "0.5751"}, {"Label15", "171.1"}, {"Label12", "65.8"}, {"Label23", "63.9"}},
                   {},
                   {}},
        // ... the mixed hot fluid the Wmax fluid (relation A, effectiveness 0.570991).
        SolvedCase{"P12_HotMixedOnWmaxSide",
                   FlowArrangement::CrossFlowHotMixed,
                   12,
                   {.wh = 5.0, .wc = 3.5, .thIn = 100.0, .tcIn = 15.0, .ua = 4.57},
                   {{"Label18", "0.5710"}, {"Label15", "169.9"}, {"Label12", "66.0"}, {"Label23", "63.5"}},
                   {},
                   {}},
        // Cross flow with both fluids mixed peaks between NTU 3 and 4 (at 3.3516, effectiveness
        // 0.630773) above both whole NTUs (0.629791 and 0.628634), and the target 0.629791 lies
        // between: no whole NTU reaches it, NTU 3.000098 does (40-digit arithmetic, by hand).
        SolvedCase{"P1_BothMixedTargetBetweenWholeNtus",
                   FlowArrangement::CrossFlowBothMixed,
                   1,
                   {.wh = 35.5, .wc = 27.93, .thOut = 69.75, .tcIn = 33.71, .tcOut = 78.7},
                   {{"Label11", "105.1"},
                    {"Label14", "83.79"},
                    {"Label15", "1256.6"},
                    {"Label16", "3.00"},
                    {"Label17", "0.7868"},
                    {"Label18", "0.6298"},
                    {"Label19", "15.0"},
                    {"Label20", "31.0"}},
                   {},
                   {.scanStop = 0}},
        // The same arrangement with the capacity rates sought: Omega 0.785968, target 0.630459 above
        // the whole-NTU values 0.630053 and 0.628915, reached at NTU 3.076925 (40-digit arithmetic).
        SolvedCase{"P7_BothMixedTargetBetweenWholeNtus",
                   FlowArrangement::CrossFlowBothMixed,
                   7,
                   {.thIn = 105.15, .thOut = 69.75, .tcIn = 33.71, .tcOut = 78.75, .ua = 83.79},
                   {{"Label10", "34.65"},
                    {"Label21", "27.23"},
                    {"Label15", "1226.5"},
                    {"Label16", "3.08"},
                    {"Label17", "0.7860"},
                    {"Label18", "0.6305"},
                    {"Label19", "14.6"},
                    {"Label20", "31.0"}},
                   {},
                   {.scanStop = 0}},
        // Test data of the one-fluid-mixed arrangements: one sign change, its solution in the second
        // column; the first shows only its givens.
        SolvedCase{"P18_ColdMixed_TestData",
                   FlowArrangement::CrossFlowColdMixed,
                   18,
                   {.wh = 3.0, .thOut = 60.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 3.26},
                   {{"Label10", "3.00"}, {"Label22", "15.0"}},
                   {"Label11", "Label13", "Label15", "Label21"},
                   {.k1 = 0}},
        SolvedCase{"P18_HotMixed_TestData",
                   FlowArrangement::CrossFlowHotMixed,
                   18,
                   {.wh = 3.0, .thOut = 60.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 3.24},
                   {{"Label10", "3.00"}, {"Label22", "15.0"}},
                   {"Label11", "Label21"},
                   {.k1 = 0}}),
    solvedName);

// Operating points that exist although a specified step lands beside them. Reference values by hand.
INSTANTIATE_TEST_SUITE_P(
    PhysicalStates, SolvedProblems,
    ::testing::Values(
        // At small NTU the sought rate changes fast between entries 44 and 45: their mean gave Th,in
        // below Th,out (Q -0.1). The root between them, in 40-digit arithmetic: Wc 0.0853306,
        // Th,in 141.04491, Q 0.0853306, NTU 0.105120, Omega 0.0449109, effectiveness 0.0995529.
        SolvedCase{"P18_ParallelMeanOnTheWrongSide",
                   kParallel,
                   18,
                   {.wh = 1.9, .thOut = 141.0, .tcIn = 131.0, .tcOut = 132.0, .ua = 0.00897},
                   {{"Label41", "0.09"},
                    {"Label33", "141.0"},
                    {"Label35", "0.1"},
                    {"Label36", "0.11"},
                    {"Label37", "0.04"},
                    {"Label38", "0.0996"},
                    {"Label39", "9.5"},
                    {"Label40", "9.5"},
                    {"Label10", "1.90"},
                    {"Label12", "141.0"}},
                   {"Label11", "Label15", "Label21", "Label32", "Label42", "Label43"},
                   {.k1 = 0, .k2 = 44}},
        // The sought rate is 11 % of the given one: the rate and NTU change by 1 % between entries
        // 109 and 110, and their mean (Wc 3.26, Q 49.1) disagreed with Wc (Tc,out - Tc,in) = 51.3.
        // The root between them, by bisection on the parallel-flow relation and the two energy
        // balances: Wc 3.26716, Th,in 187.224, Q 51.392, NTU 0.18977, Omega 0.10960, effectiveness
        // 0.17112, LMTD 82.99.
        SolvedCase{"P18_ParallelMeanFarFromTheRoot",
                   kParallel,
                   18,
                   {.wh = 29.81, .thOut = 185.5, .tcIn = 95.3, .tcOut = 111.03, .ua = 0.62},
                   {{"Label41", "3.27"},
                    {"Label33", "187.2"},
                    {"Label35", "51.4"},
                    {"Label36", "0.19"},
                    {"Label37", "0.11"},
                    {"Label38", "0.1711"},
                    {"Label39", "82.9"},
                    {"Label40", "83.0"}},
                   {"Label11", "Label15", "Label21", "Label32", "Label42", "Label43"},
                   {.k1 = 0, .k2 = 109}},
        // Counter flow at NTU 5 with Wh = Wc = 1 (effectiveness 5/6 above 1/(1 + Omega)): the
        // denominator of problem 9 is -0.8, a hot outlet below the cold outlet gives Q = -60/-0.8 = 75,
        // Th,in 95 and Tc,in 5.
        SolvedCase{"P9_CounterFlowNegativeDenominator",
                   kCounter,
                   9,
                   {.wh = 1.0, .wc = 1.0, .thOut = 20.0, .tcOut = 80.0, .ua = 5.0},
                   {{"Label11", "95.0"}, {"Label22", "5.0"}, {"Label15", "75.0"}, {"Label18", "0.8333"}},
                   {},
                   {}},
        // The cold stream changes by 0.01 K: the target ratio is 7.5e-4, and a residual of 1e-9 is no
        // root there. The root between the entries, in 40-digit arithmetic (relation B, the mixed cold
        // fluid the Wmin fluid): Wc 2.1184340, Th,in 125.170806, NTU 7.48761e-4, Omega 0.0806408,
        // effectiveness 7.48458e-4, dTfluids 13.35540.
        SolvedCase{"P18_ColdMixedTargetRatioOfAHundredthOfAKelvin",
                   FlowArrangement::CrossFlowColdMixed,
                   18,
                   {.wh = 26.27, .thOut = 125.17, .tcIn = 111.81, .tcOut = 111.82, .ua = 0.0015862},
                   {{"Label41", "2.12"},
                    {"Label33", "125.2"},
                    {"Label36", "0.00"},
                    {"Label37", "0.08"},
                    {"Label38", "0.0007"},
                    {"Label39", "13.4"},
                    {"Label40", "13.4"}},
                   {"Label11", "Label15", "Label21"},
                   {}},
        // A hot outlet of 1e6 degC: Th,in lies 1.19 K above it, so that a loose root put the hot
        // stream's duty at 53.1 kW while the cold stream carries 20.0 kW. The root in 40-digit
        // arithmetic: Wc 0.11504501, Th,in 1000001.18825, Q 19.998274, effectiveness 1.738298e-4.
        SolvedCase{"P18_CounterFlowHotOutletOfAMillionDegrees",
                   kCounter,
                   18,
                   {.wh = 16.83, .thOut = 1e6, .tcIn = 0.0, .tcOut = 173.83, .ua = 0.00002},
                   {{"Label41", "0.12"},
                    {"Label33", "1000001.2"},
                    {"Label34", "1000000.6"},
                    {"Label35", "20.0"},
                    {"Label38", "0.0002"},
                    {"Label39", "999913.7"}},
                   {"Label11", "Label15", "Label21"},
                   {}}),
    solvedName);

// Operating points whose sought capacity rate lies beyond the scan's 0.1 to 25 times the given one.
// Reference values by hand from the counter-flow relation at the true state (NTU 2).
INSTANTIATE_TEST_SUITE_P(
    BeyondTheScan, SolvedProblems,
    ::testing::Values(
        // Wh 10, Wc 0.5, Th,in 120, Tc,in 20, UA 1: Omega 0.05, effectiveness 0.856838, Q 42.842.
        SolvedCase{"P16_CounterFlowWcATwentiethOfWh",
                   kCounter,
                   16,
                   {.wh = 10.0, .thIn = 120.0, .thOut = 115.7158, .tcOut = 105.6839, .ua = 1.0},
                   {{"Label21", "0.50"},
                    {"Label22", "20.0"},
                    {"Label15", "42.8"},
                    {"Label16", "2.00"},
                    {"Label17", "0.0500"},
                    {"Label18", "0.8568"}},
                   {},
                   {.scanStop = 0}},
        // Wh 30, Wc 1, Th,in 150, Tc,in 20, UA 2: Omega 1/30, effectiveness 0.859484, Q 111.733.
        SolvedCase{"P14_CounterFlowWhThirtyTimesWc",
                   kCounter,
                   14,
                   {.wc = 1.0, .thOut = 146.2756, .tcIn = 20.0, .tcOut = 131.7323, .ua = 2.0},
                   {{"Label10", "30.00"},
                    {"Label11", "150.0"},
                    {"Label15", "111.7"},
                    {"Label16", "2.00"},
                    {"Label17", "0.0333"},
                    {"Label18", "0.8595"}},
                   {},
                   {}}),
    solvedName);

// Balanced counter flow of effectiveness 0.96 needs NTU 24, past the scan's whole NTUs 0 to 20:
// N/(1 + N) = 0.96 gives N = 24 and UA = 24 x 4 = 96 (by hand).
INSTANTIATE_TEST_SUITE_P(
    PastNtu20, SolvedProblems,
    ::testing::Values(
        SolvedCase{"P4_BalancedCounterFlowAtNtu24",
                   kCounter,
                   4,
                   {.wh = 4.0, .wc = 4.0, .thIn = 80.0, .thOut = 3.2, .tcIn = 0.0},
                   {{"Label14", "96.00"},
                    {"Label15", "307.2"},
                    {"Label16", "24.00"},
                    {"Label17", "1.0000"},
                    {"Label18", "0.9600"},
                    {"Label19", "3.2"},
                    {"Label20", "3.2"},
                    {"Label23", "76.8"}},
                   {},
                   {.scanStop = 25}},
        SolvedCase{"P7_BalancedCounterFlowAtNtu24",
                   kCounter,
                   7,
                   {.thIn = 80.0, .thOut = 3.2, .tcIn = 0.0, .tcOut = 76.8, .ua = 96.0},
                   {{"Label10", "4.00"}, {"Label21", "4.00"}, {"Label16", "24.00"}, {"Label15", "307.2"}},
                   {},
                   {.scanStop = 25}}),
    solvedName);

// Operating points at NTU 25 to 60, each built from the relation at the row's NTU with its capacity
// rates and inlet temperatures: Q = effectiveness Wmin (Th,in - Tc,in), the outlets from Q. Every
// problem 1 to 7 answers it with a physical state whose three duties agree within 0.5 %: Wh (Th,in -
// Th,out), Wc (Tc,out - Tc,in) and the relation's effectiveness at the answer's NTU times Wmin
// (Th,in - Tc,in). Where the relation is flat its answer's NTU may lie some way from the row's (a
// residual below 1e-7 spans whole NTUs there), and problem 7's capacity rates with it.
struct PastScanCase {
    const char* name;
    FlowArrangement arrangement;
    double wh, wc, thIn, tcIn; // kW/K, degC
    double ntu;
};

void PrintTo(const PastScanCase& c, std::ostream* os) {
    *os << c.name;
}

class PastTheScan : public ::testing::TestWithParam<PastScanCase> {};

TEST_P(PastTheScan, EveryNtuProblemAnswersAPhysicalStateWhoseDutiesAgree) {
    const PastScanCase& c = GetParam();
    const auto side = [](double wh, double wc) { return wh < wc ? WminSide::Hot : WminSide::Cold; };
    const double wmin = std::min(c.wh, c.wc);
    const auto e = EffectivenessFromNtu(c.ntu, wmin / std::max(c.wh, c.wc), c.arrangement, side(c.wh, c.wc));
    ASSERT_TRUE(e);
    const double q = *e * wmin * (c.thIn - c.tcIn);
    const GeneralInputs state{.wh = c.wh,
                              .wc = c.wc,
                              .thIn = c.thIn,
                              .thOut = c.thIn - q / c.wh,
                              .tcIn = c.tcIn,
                              .tcOut = c.tcIn + q / c.wc,
                              .ua = c.ntu * wmin};
    for (int problem = 1; problem <= 7; ++problem) {
        SCOPED_TRACE(testing::Message() << "problem " << problem);
        const GeneralResult result = SolveGeneralProblem(c.arrangement, problem, state);
        ASSERT_TRUE(result.outcome.solved());
        const OperatingPoint& p = *result.solution->first;
        EXPECT_TRUE(p.q > 0 && p.thIn > p.thOut && p.tcOut > p.tcIn);
        const auto atNtu = EffectivenessFromNtu(p.ntu, std::min(p.wh, p.wc) / std::max(p.wh, p.wc),
                                                c.arrangement, side(p.wh, p.wc));
        ASSERT_TRUE(atNtu);
        for (const double duty : {p.wh * (p.thIn - p.thOut), p.wc * (p.tcOut - p.tcIn),
                                  *atNtu * std::min(p.wh, p.wc) * (p.thIn - p.tcIn)})
            EXPECT_NEAR(duty, p.q, 0.005 * p.q);
    }
}

INSTANTIATE_TEST_SUITE_P(
    TrueStates, PastTheScan,
    ::testing::Values(
        // Parallel flow at a small Omega, still short of its limit 1/(1 + Omega) by exp(-25.5) and
        // exp(-30.3); at Omega 1 and NTU 60 on it (0.5 in double precision).
        PastScanCase{"ParallelFlowAtNtu25", kParallel, 50.0, 1.0, 120.0, 20.0, 25.0},
        PastScanCase{"ParallelFlowAtNtu30", kParallel, 100.0, 1.0, 120.0, 20.0, 30.0},
        PastScanCase{"ParallelFlowAtNtu60OnItsLimit", kParallel, 1.0, 1.0, 100.0, 0.0, 60.0},
        PastScanCase{"CounterFlowBalancedAtNtu40", kCounter, 3.0, 3.0, 150.0, 10.0, 40.0},
        PastScanCase{"CounterFlowAtNtu30", kCounter, 2.0, 4.0, 150.0, 10.0, 30.0},
        PastScanCase{"CounterFlowAtNtu60", kCounter, 5.0, 4.5, 150.0, 10.0, 60.0},
        PastScanCase{"UnmixedCrossFlowBalancedAtNtu30", FlowArrangement::CrossFlowBothUnmixed, 2.0, 2.0,
                     150.0, 10.0, 30.0},
        PastScanCase{"UnmixedCrossFlowAtNtu45", FlowArrangement::CrossFlowBothUnmixed, 2.0, 4.0, 150.0, 10.0,
                     45.0},
        PastScanCase{"UnmixedCrossFlowAtNtu60", FlowArrangement::CrossFlowBothUnmixed, 2.5, 2.0, 150.0, 10.0,
                     60.0},
        PastScanCase{"OneShellPassAtNtu25", FlowArrangement::OneShellPass, 2.0, 4.0, 150.0, 10.0, 25.0},
        // Both fluids mixed at Omega 1e-5, whose maximum lies past NTU 20.
        PastScanCase{"MixedCrossFlowNearItsMaximumAtNtu25", FlowArrangement::CrossFlowBothMixed, 0.001, 100.0,
                     150.0, 10.0, 25.0},
        PastScanCase{"HotMixedCrossFlowAtNtu25", FlowArrangement::CrossFlowHotMixed, 5.0, 1.0, 150.0, 10.0,
                     25.0}),
    [](const ::testing::TestParamInfo<PastScanCase>& p) { return std::string(p.param.name); });

TEST(GeneralResultTexts, CommaLocaleUsesItsDecimalSeparator) {
    const auto result =
        SolveGeneralProblem(kCounter, 1, {.wh = 3.0, .wc = 3.5, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4});
    ASSERT_TRUE(result.outcome.solved());
    const auto labels = GeneralResults(*result.solution, kComma).shown;
    EXPECT_EQ(common::textFor(labels, "Label11"), "88,0");
    EXPECT_EQ(common::textFor(labels, "Label14"), "4,57");
    EXPECT_EQ(common::textFor(labels, "Label15"), "137,9");
    EXPECT_EQ(common::textFor(labels, "Label17"), "0,8571");
    EXPECT_EQ(common::textFor(labels, "Label10"), "3,00");
}

TEST(GeneralResultTexts, SingleSolutionWritesTheFirstColumnOnly) {
    const auto result = SolveGeneralProblem(kCounter, 12, counterFlowPoint(12));
    ASSERT_TRUE(result.outcome.solved());
    const GeneralResultTexts labels = GeneralResults(*result.solution, kPoint);
    EXPECT_EQ(labels.shown.size(), 15u);
    EXPECT_TRUE(labels.hidden.empty());
    for (int n = 10; n <= 24; ++n)
        EXPECT_TRUE(common::textFor(labels.shown, "Label" + std::to_string(n))) << n;
}

// The boxes of the sought quantities are not read, even when they hold numbers (as after "Test data").
TEST(SolveGeneralProblem, SoughtBoxesAreNotRead) {
    const auto plain =
        SolveGeneralProblem(kCounter, 1, {.wh = 3.0, .wc = 3.5, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4});
    const auto filled = SolveGeneralProblem(
        kCounter, 1,
        {.wh = 3.0, .wc = 3.5, .thIn = 999.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 0.0});
    ASSERT_TRUE(plain.outcome.solved() && filled.outcome.solved());
    const auto a = GeneralResults(*plain.solution, kPoint).shown;
    const auto b = GeneralResults(*filled.solution, kPoint).shown;
    EXPECT_EQ(a, b);
}

struct FailureCase {
    const char* name;
    FlowArrangement arrangement;
    int problem;
    GeneralInputs inputs;
    std::string message;
    std::string fieldToClear;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

std::string failureName(const ::testing::TestParamInfo<FailureCase>& c) {
    return c.param.name;
}

class Unsolvable : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Unsolvable, EndsWithTheMessage) {
    const FailureCase& c = GetParam();
    const GeneralResult result = SolveGeneralProblem(c.arrangement, c.problem, c.inputs);
    EXPECT_FALSE(result.outcome.solved());
    EXPECT_EQ(result.outcome.message, c.message);
    EXPECT_EQ(result.outcome.detail.name, c.fieldToClear);
    // Absent givens are refused before anything is computed; the rest fail.
    EXPECT_EQ(result.outcome.refused(), c.message == kIncompleteInputsMessage);
}

constexpr auto kNone = std::nullopt;
const std::string kNoSolution = common::kNoSolutionMessage;

INSTANTIATE_TEST_SUITE_P(
    Inputs, Unsolvable,
    ::testing::Values(
        // Parallel flow cannot reach effectiveness 0.63 at Omega 0.857 (its limit is 0.538).
        FailureCase{"P1_ParallelTargetOutOfReach",
                    kParallel,
                    1,
                    {.wh = 3.0, .wc = 3.5, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4},
                    kNoSolution,
                    ""},
        // Cross flow with both fluids mixed: the target 0.638843 lies above the relation's
        // maximum 0.630773 at Omega 0.786761 (by hand).
        FailureCase{"P1_BothMixedTargetAboveItsMaximum",
                    FlowArrangement::CrossFlowBothMixed,
                    1,
                    {.wh = 35.5, .wc = 27.93, .thOut = 69.75, .tcIn = 33.71, .tcOut = 80.0},
                    kNoSolution,
                    ""},
        // Effectiveness 1 is the limit of counter flow and of balanced cross flow with both fluids
        // unmixed, reached at no finite NTU; one shell pass at Omega 1 reaches no more than
        // 2/(2 + sqrt 2) = 0.5858 (by hand), below the target 0.6.
        FailureCase{"P4_CounterFlowEffectivenessOne",
                    kCounter,
                    4,
                    {.wh = 4.0, .wc = 2.0, .thIn = 80.0, .thOut = 40.0, .tcIn = 0.0},
                    kNoSolution,
                    ""},
        FailureCase{"P4_BalancedUnmixedCrossFlowEffectivenessOne",
                    FlowArrangement::CrossFlowBothUnmixed,
                    4,
                    {.wh = 2.0, .wc = 2.0, .thIn = 100.0, .thOut = 0.0, .tcIn = 0.0},
                    kNoSolution,
                    ""},
        FailureCase{"P4_OneShellPassAboveItsLimit",
                    FlowArrangement::OneShellPass,
                    4,
                    {.wh = 2.0, .wc = 2.0, .thIn = 100.0, .thOut = 40.0, .tcIn = 0.0},
                    kNoSolution,
                    ""},
        // Th,out below Tc,out: the residual is positive already at the first trial.
        FailureCase{"P14_ParallelPositiveFirstTrial",
                    kParallel,
                    14,
                    {.wc = 3.5, .thOut = 50.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.5},
                    kNoSolution,
                    ""},
        // The hot stream cooled by 70 of the 80 K between the inlets (effectiveness 0.875) at NTU 1 of
        // the hot stream: with a larger cold rate counter flow reaches at most 1 - exp(-1) = 0.632, with
        // a smaller one the cold stream's target Q/(Wc 80) exceeds the relation (by hand).
        FailureCase{"P17_CounterFlowTargetAboveItsLimit",
                    kCounter,
                    17,
                    {.wh = 3.0, .thIn = 100.0, .thOut = 30.0, .tcIn = 20.0, .ua = 3.0},
                    kNoSolution,
                    ""},
        FailureCase{"P1_ZeroWh",
                    kCounter,
                    1,
                    {.wh = 0.0, .wc = 3.5, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4},
                    kNoSolution,
                    ""},
        FailureCase{"P3_ZeroWc",
                    kCounter,
                    3,
                    {.wh = 3.0, .wc = 0.0, .thIn = 88.0, .thOut = 42.0, .tcOut = 54.4},
                    kNoSolution,
                    ""},
        FailureCase{"P5_EqualHotTemperatures",
                    kCounter,
                    5,
                    {.wc = 3.5, .thIn = 88.0, .thOut = 88.0, .tcIn = 15.0, .tcOut = 54.4},
                    kNoSolution,
                    ""},
        FailureCase{"P6_EqualColdTemperatures",
                    kCounter,
                    6,
                    {.wh = 3.0, .thIn = 88.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 15.0},
                    kNoSolution,
                    ""},
        FailureCase{"P7_ZeroUA",
                    kCounter,
                    7,
                    {.thIn = 88.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 0.0},
                    kNoSolution,
                    ""},
        FailureCase{"P8_ZeroWc",
                    FlowArrangement::OneShellPass,
                    8,
                    {.wh = 3.0, .wc = 0.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.89},
                    kNoSolution,
                    ""},
        FailureCase{"P12_ZeroUA",
                    kCounter,
                    12,
                    {.wh = 3.0, .wc = 3.5, .thIn = 88.0, .tcIn = 15.0, .ua = 0.0},
                    kNoSolution,
                    ""},
        FailureCase{"P15_EqualInlets",
                    kCounter,
                    15,
                    {.wc = 3.5, .thIn = 15.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.5},
                    kNoSolution,
                    ""},
        FailureCase{"P17_ZeroUA",
                    kCounter,
                    17,
                    {.wh = 3.0, .thIn = 88.0, .thOut = 42.0, .tcIn = 15.0, .ua = 0.0},
                    kNoSolution,
                    ""},
        FailureCase{"P19_ZeroWh",
                    FlowArrangement::CrossFlowBothUnmixed,
                    19,
                    {.wh = 0.0, .thIn = 90.0, .tcIn = 15.0, .tcOut = 60.0, .ua = 4.5},
                    kNoSolution,
                    ""},
        // Th,out below Tc,in makes the target ratio negative: no sign change.
        FailureCase{"P18_HotOutletBelowColdInlet",
                    kCounter,
                    18,
                    {.wh = 3.0, .thOut = 10.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.57},
                    kNoSolution,
                    "Text1"},
        FailureCase{"P18_HotOutletAtColdInlet",
                    kCounter,
                    18,
                    {.wh = 3.0, .thOut = 15.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.57},
                    kNoSolution,
                    ""},
        FailureCase{"P18_ZeroWh",
                    FlowArrangement::CrossFlowBothUnmixed,
                    18,
                    {.wh = 0.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.57},
                    kNoSolution,
                    ""},
        // Refused givens are not "no solution at all": the given capacity rate stays.
        FailureCase{"P18_ZeroUA",
                    kCounter,
                    18,
                    {.wh = 3.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 0.0},
                    kNoSolution,
                    ""},
        // Th,in below Tc,out: every residual is negative, no sign change.
        FailureCase{"P20_HotInletBelowColdOutlet",
                    kCounter,
                    20,
                    {.wc = 3.5, .thIn = 50.0, .thOut = 42.0, .tcOut = 54.4, .ua = 4.57},
                    kNoSolution,
                    "Text2"},
        FailureCase{"P20_ZeroWc",
                    kCounter,
                    20,
                    {.wc = 0.0, .thIn = 88.0, .thOut = 42.0, .tcOut = 54.4, .ua = 4.57},
                    kNoSolution,
                    ""},
        FailureCase{"P20_ZeroUA",
                    FlowArrangement::CrossFlowBothUnmixed,
                    20,
                    {.wc = 3.5, .thIn = 88.0, .thOut = 42.0, .tcOut = 54.4, .ua = 0.0},
                    kNoSolution,
                    ""},
        // Counter-flow states that satisfy every relation but put a temperature below absolute zero
        // (the one named, by hand from the relations; a reversed exchanger, the "hot" fluid the
        // colder, where Q is negative). The boxes stay as typed.
        FailureCase{"P1_ThInMinus300",
                    kCounter,
                    1,
                    {.wh = 1.0, .wc = 10.0, .thOut = 0.0, .tcIn = 100.0, .tcOut = 70.0},
                    kNoSolution,
                    ""},
        FailureCase{"P3_TcInMinus400",
                    kCounter,
                    3,
                    {.wh = 1.0, .wc = 0.25, .thIn = 100.0, .thOut = 0.0, .tcOut = 0.0},
                    kNoSolution,
                    ""},
        FailureCase{"P8_ThInMinus333",
                    kCounter,
                    8,
                    {.wh = 10.0, .wc = 10.0, .tcIn = 10.0, .tcOut = 0.0, .ua = 0.3},
                    kNoSolution,
                    ""},
        FailureCase{"P9_TcInMinus500",
                    kCounter,
                    9,
                    {.wh = 1.0, .wc = 1.0, .thOut = 0.0, .tcOut = 100.0, .ua = 1.2},
                    kNoSolution,
                    ""},
        FailureCase{"P10_ThInMinus300",
                    kCounter,
                    10,
                    {.wh = 1.0, .wc = 1.0, .thOut = 0.0, .tcIn = 300.0, .ua = 1.0},
                    kNoSolution,
                    ""},
        FailureCase{"P11_TcInMinus300",
                    kCounter,
                    11,
                    {.wh = 1.0, .wc = 1.0, .thIn = 300.0, .tcOut = 0.0, .ua = 1.0},
                    kNoSolution,
                    ""},
        FailureCase{"P13_TcInMinus400",
                    kCounter,
                    13,
                    {.wh = 1.0, .wc = 1.0, .thIn = 200.0, .thOut = 0.0, .ua = 0.5},
                    kNoSolution,
                    ""},
        // Wh 0.25 and Wc 0.25 with Th,in -400 or Tc,in -400, found by the scans.
        FailureCase{"P14_ThInMinus400",
                    kCounter,
                    14,
                    {.wc = 1.0, .thOut = 52.4, .tcIn = 150.0, .tcOut = 36.9, .ua = 0.5},
                    kNoSolution,
                    ""},
        FailureCase{"P16_TcInMinus400",
                    kCounter,
                    16,
                    {.wh = 1.0, .thIn = 150.0, .thOut = 36.9, .tcOut = 52.4, .ua = 0.5},
                    kNoSolution,
                    ""},
        // One sign change, at Wh 21.5 with Tc,in -814 (pinned from an earlier run): a solution found
        // but not a state, so the given capacity rate stays.
        FailureCase{"P20_OnlySolutionBelowAbsoluteZero",
                    kCounter,
                    20,
                    {.wc = 1.0, .thIn = 100.0, .thOut = 60.0, .tcOut = 50.0, .ua = 3.0},
                    kNoSolution,
                    ""},
        // Mirror states: every relation holds with the "hot" fluid heated and the "cold" one cooled
        // by a negative duty (Q -56.7 with the inlets swapped, Q -138.0 with Th,in and Th,out typed
        // the wrong way round; by hand from the closed forms).
        FailureCase{"P12_CounterFlowInletsSwapped",
                    kCounter,
                    12,
                    {.wh = 3.0, .wc = 3.5, .thIn = 20.0, .tcIn = 50.0, .ua = 4.57},
                    kNoSolution,
                    ""},
        FailureCase{"P13_CounterFlowHotPairTypedOutletFirst",
                    kCounter,
                    13,
                    {.wh = 3.0, .wc = 3.5, .thIn = 42.0, .thOut = 88.0, .ua = 4.57},
                    kNoSolution,
                    ""},
        // Tc,out below Tc,in: both sign changes are mirror states (Th,in 36.9 below Th,out 52.4 at
        // effectiveness 1, pinned from an earlier run); the scan found them, so Wh stays.
        FailureCase{"P18_ColdStreamCooledInBothSolutions",
                    kCounter,
                    18,
                    {.wh = 0.25, .thOut = 52.4, .tcIn = 150.0, .tcOut = 36.9, .ua = 0.5},
                    kNoSolution,
                    ""},
        FailureCase{
            "P0_NoSuchProblem",
            kCounter,
            0,
            {.wh = 3.0, .wc = 3.5, .thIn = 88.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.57},
            kNoSolution,
            ""},
        FailureCase{
            "P22_NoSuchProblem",
            kCounter,
            22,
            {.wh = 3.0, .wc = 3.5, .thIn = 88.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.57},
            kNoSolution,
            ""},
        FailureCase{"P1_MissingGiven",
                    kCounter,
                    1,
                    {.wc = 3.5, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4},
                    kIncompleteInputsMessage,
                    ""}),
    failureName);

// Two sign changes, the second at Tc,in of about -401 degC: only the first solution is shown, a
// degenerate one at effectiveness 1 (pinned from an earlier run).
TEST(SolveGeneralProblem, TwoSolutionsShowOnlyTheOneAboveAbsoluteZero) {
    const auto result = SolveGeneralProblem(
        kCounter, 20, {.wc = 0.25, .thIn = 150.0, .thOut = 36.9, .tcOut = 52.4, .ua = 0.5});
    ASSERT_TRUE(result.outcome.solved());
    EXPECT_GT(result.solution->diagnostics.k2, 0);
    ASSERT_TRUE(result.solution->first.has_value());
    EXPECT_FALSE(result.solution->second.has_value());
    const auto texts = GeneralResults(*result.solution, kPoint);
    EXPECT_EQ(common::textFor(texts.shown, "Label22"), "36.9");
    EXPECT_TRUE(hides(texts, "Label42"));
}

// A given pair typed outlet first (Th,out above Th,in, or Tc,out below Tc,in) passes the leave
// checks, and no operating point has it: every problem that reads both boxes of the pair refuses,
// on every arrangement.
TEST(SolveGeneralProblem, PairsTypedOutletFirstHaveNoSolution) {
    const GeneralInputs hotSwapped{
        .wh = 3.0, .wc = 3.5, .thIn = 42.0, .thOut = 88.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.57};
    const GeneralInputs coldSwapped{
        .wh = 3.0, .wc = 3.5, .thIn = 88.0, .thOut = 42.0, .tcIn = 54.4, .tcOut = 15.0, .ua = 4.57};
    // Problems whose givens hold both hot, or both cold, temperatures.
    constexpr int kHotPairGiven[] = {3, 4, 5, 6, 7, 13, 16, 17, 20};
    constexpr int kColdPairGiven[] = {1, 2, 5, 6, 7, 8, 14, 15, 18};
    for (int a = 1; a <= 8; ++a) {
        const auto arrangement = static_cast<FlowArrangement>(a);
        for (const auto& [problems, inputs] : {std::pair{std::span<const int>(kHotPairGiven), hotSwapped},
                                               std::pair{std::span<const int>(kColdPairGiven), coldSwapped}})
            for (const int problem : problems) {
                const auto result = SolveGeneralProblem(arrangement, problem, inputs);
                EXPECT_FALSE(result.outcome.solved()) << "arrangement " << a << " problem " << problem;
                EXPECT_EQ(result.outcome.message, kNoSolution)
                    << "arrangement " << a << " problem " << problem;
            }
    }
}

// Th,in below Tc,in gives a negative target effectiveness, on which the NTU search never ended.
TEST(SolveGeneralProblem, NegativeTargetEndsWithTheMessageOnEveryArrangement) {
    for (int a = 1; a <= 8; ++a) {
        const auto result =
            SolveGeneralProblem(static_cast<FlowArrangement>(a), 2,
                                {.wh = 3.0, .wc = 3.5, .thIn = 10.0, .tcIn = 15.0, .tcOut = 54.4});
        EXPECT_FALSE(result.outcome.solved()) << a;
        EXPECT_EQ(result.outcome.message, kNoSolution) << a;
    }
}

TEST(GeneralFailureTexts, EmptyTheFirstColumnAndHideTheSecond) {
    const auto single = GeneralFailureTexts(5);
    EXPECT_EQ(single.shown.size(), 15u);
    EXPECT_TRUE(single.hidden.empty());
    for (const common::ResultText& label : single.shown)
        EXPECT_EQ(label.text, "") << label.control;
    const auto two = GeneralFailureTexts(20);
    EXPECT_EQ(two.shown.size(), 15u);
    EXPECT_EQ(two.hidden.size(), 12u);
    for (int n = 10; n <= 24; ++n)
        EXPECT_EQ(common::textFor(two.shown, "Label" + std::to_string(n)), "") << n;
    for (int n = 32; n <= 43; ++n)
        EXPECT_TRUE(hides(two, "Label" + std::to_string(n))) << n;
}

TEST(GeneralProblemFromNumber, OnlyWholeNumbersOneToTwentyOne) {
    EXPECT_EQ(GeneralProblemFromNumber(1.0f), 1);
    EXPECT_EQ(GeneralProblemFromNumber(21.0f), 21);
    EXPECT_FALSE(GeneralProblemFromNumber(18.5f));
    EXPECT_FALSE(GeneralProblemFromNumber(0.0f));
    EXPECT_FALSE(GeneralProblemFromNumber(22.0f));
}

// Every problem recovers the operating point that problem 12 computes, on every arrangement.
class RoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(RoundTrip, EveryProblemRecoversTheOperatingPoint) {
    const auto arrangement = static_cast<FlowArrangement>(GetParam());
    constexpr double kUa[] = {4.5, 4.57, 4.89, 5.02, 4.72, 4.72, 3.26, 3.24}; // kW/K
    const auto forward =
        SolveGeneralProblem(arrangement, 12, {3.0, 3.5, 100.0, kNone, 15.0, kNone, kUa[GetParam() - 1]});
    ASSERT_TRUE(forward.outcome.solved());
    const OperatingPoint& expected = *forward.solution->first;
    // All seven boxes filled; each problem reads only its givens.
    GeneralInputs all;
    for (const QuantityMembers& q : kGeneralQuantities)
        all.*q.read = expected.*q.value;

    for (int problem = 1; problem <= 21; ++problem) {
        // Chord stops 1e-7 and 1e-9; problems 16 and 19 accept the first step past the root, and
        // problems 18 and 20 take table means with a step of 0.001 Wg.
        const double tolerance = problem == 18 || problem == 20   ? 5e-3
                                 : problem == 16 || problem == 19 ? 2e-3
                                                                  : 1e-5;
        const auto result = SolveGeneralProblem(arrangement, problem, all);
        ASSERT_TRUE(result.outcome.solved()) << "problem " << problem;
        double best = HUGE_VAL;
        for (const auto& column : {result.solution->first, result.solution->second}) {
            if (!column) continue;
            double worst = 0.0;
            for (const QuantityMembers& q : kGeneralQuantities)
                worst = std::max(worst, std::abs((*column).*q.value - expected.*q.value) /
                                            std::max(1.0, std::abs(expected.*q.value)));
            best = std::min(best, worst);
        }
        EXPECT_LT(best, tolerance) << "problem " << problem;
    }
}

// Names each arrangement number after the arrangement it stands for.
std::string arrangementName(const ::testing::TestParamInfo<int>& p) {
    constexpr const char* kNames[] = {"ParallelFlow",       "CounterFlow",          "OneShellPass",
                                      "TwoShellPasses",     "CrossFlowBothUnmixed", "CrossFlowBothMixed",
                                      "CrossFlowColdMixed", "CrossFlowHotMixed"};
    return kNames[p.param - 1];
}

INSTANTIATE_TEST_SUITE_P(AllArrangements, RoundTrip, ::testing::Range(1, 9), arrangementName);

// True operating points whose sought capacity rate is 0.02, 0.05, 30 or 60 times the given one,
// beyond the scan's 0.1 to 25 times: Wg 10 kW/K, Th,in 120, Tc,in 20, NTU 2, the outlets from the
// arrangement's relation at that state, typed with four decimals.
struct BeyondScanCase {
    std::string name;
    FlowArrangement arrangement;
    int problem;
    double ratio; // sought rate / given rate
};

void PrintTo(const BeyondScanCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<BeyondScanCase> beyondScanCases() {
    const std::pair<FlowArrangement, const char*> arrangements[] = {
        {kParallel, "ParallelFlow"},
        {kCounter, "CounterFlow"},
        {FlowArrangement::CrossFlowBothUnmixed, "BothUnmixed"}};
    const std::pair<double, const char*> ratios[] = {
        {0.02, "AFiftieth"}, {0.05, "ATwentieth"}, {30.0, "ThirtyTimes"}, {60.0, "SixtyTimes"}};
    std::vector<BeyondScanCase> cases;
    for (const auto& [a, arrangementName] : arrangements)
        for (const int problem : {14, 15, 16, 17, 19, 21})
            for (const auto& [ratio, ratioName] : ratios)
                cases.push_back(
                    {std::string(arrangementName) + "_P" + std::to_string(problem) + "_" + ratioName, a,
                     problem, ratio});
    return cases;
}

class BeyondTheScan : public ::testing::TestWithParam<BeyondScanCase> {};

TEST_P(BeyondTheScan, AnswersAnOperatingPointWhoseDutiesAgree) {
    const BeyondScanCase& c = GetParam();
    const bool soughtIsHot = c.problem == 14 || c.problem == 15 || c.problem == 21;
    constexpr double kGivenRate = 10.0; // kW/K
    const double sought = c.ratio * kGivenRate;
    ExchangerQuantities s{};
    s.wh = soughtIsHot ? sought : kGivenRate;
    s.wc = soughtIsHot ? kGivenRate : sought;
    s.thIn = 120.0;
    s.tcIn = 20.0;
    const bool coldIsWmin = !(s.wh < s.wc);
    const double wmin = std::min(s.wh, s.wc);
    s.ua = 2.0 * wmin;
    const auto side = coldIsWmin ? WminSide::Cold : WminSide::Hot;
    const double q =
        *EffectivenessFromNtu(2.0, wmin / std::max(s.wh, s.wc), c.arrangement, side) * wmin * 100.0;
    s.thOut = std::round((s.thIn - q / s.wh) * 1e4) / 1e4;
    s.tcOut = std::round((s.tcIn + q / s.wc) * 1e4) / 1e4;

    GeneralInputs in;
    for (const QuantityMembers& m : kGeneralQuantities)
        in.*m.read = s.*m.value;
    for (const GeneralQuantity quantity : kSoughtQuantities[static_cast<std::size_t>(c.problem - 1)])
        in.*quantity = std::nullopt;

    const GeneralResult result = SolveGeneralProblem(c.arrangement, c.problem, in);
    ASSERT_TRUE(result.outcome.solved());
    const OperatingPoint& p = *result.solution->first;
    const int scanStop = result.solution->diagnostics.scanStop;
    EXPECT_TRUE(c.ratio < 0.1 ? scanStop == 0 : scanStop > 250) << scanStop;
    EXPECT_NEAR(soughtIsHot ? p.wh : p.wc, sought, 0.01 * sought);
    EXPECT_GT(p.q, 0.0);
    EXPECT_GT(p.thIn, p.thOut);
    EXPECT_GT(p.tcOut, p.tcIn);
    // The duties of both streams and of the relation at the point's NTU and Omega, within 0.5 % of Q.
    const bool pointColdIsWmin = !(p.wh < p.wc);
    const double eps = *EffectivenessFromNtu(p.ntu, p.omega, c.arrangement,
                                             pointColdIsWmin ? WminSide::Cold : WminSide::Hot);
    for (const double duty : {p.wh * (p.thIn - p.thOut), p.wc * (p.tcOut - p.tcIn),
                              eps * std::min(p.wh, p.wc) * (p.thIn - p.tcIn)})
        EXPECT_NEAR(duty, p.q, 0.005 * p.q);
}

INSTANTIATE_TEST_SUITE_P(TrueStates, BeyondTheScan, ::testing::ValuesIn(beyondScanCases()),
                         [](const ::testing::TestParamInfo<BeyondScanCase>& p) { return p.param.name; });

// Hostile inputs end in the message or in finite numbers on every label shown.
TEST(SolveGeneralProblem, HostileInputsEndInNumbersOrTheMessage) {
    const double values[] = {0.0, 1e-300, 1e-9, 3.0, 3.5, 15.0, 42.0, 88.0, 1e6, 1e12, 1e300};
    std::vector<GeneralInputs> inputs = {
        {.wh = 0.0, .wc = 0.0, .thIn = 0.0, .thOut = 0.0, .tcIn = 0.0, .tcOut = 0.0, .ua = 0.0},
        {.wh = 15.0, .wc = 15.0, .thIn = 15.0, .thOut = 15.0, .tcIn = 15.0, .tcOut = 15.0, .ua = 15.0},
        {.wh = 3.0, .wc = 3.5, .thIn = 88.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 1e9},   // huge
                                                                                                       // UA
        {.wh = 3.0, .wc = 3.5, .thIn = 88.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 1e-12}, // tiny
                                                                                                       // UA
        {.wh = 1.0, .wc = 1.001, .thIn = 100.0, .thOut = 20.0, .tcIn = 20.0, .tcOut = 100.0, .ua = 70.0},
    };
    std::uint32_t seed = 12345;
    const auto pick = [&] {
        seed = seed * 1664525u + 1013904223u;
        return values[(seed >> 16) % std::size(values)];
    };
    for (int i = 0; i < 24; ++i)
        inputs.push_back({.wh = pick(),
                          .wc = pick(),
                          .thIn = pick(),
                          .thOut = pick(),
                          .tcIn = pick(),
                          .tcOut = pick(),
                          .ua = pick()});

    for (int a = 1; a <= 8; ++a)
        for (int problem = 1; problem <= 21; ++problem)
            for (const auto& in : inputs) {
                const auto result = SolveGeneralProblem(static_cast<FlowArrangement>(a), problem, in);
                if (!result.outcome.solved()) {
                    EXPECT_EQ(result.outcome.message, kNoSolution);
                    continue;
                }
                for (const common::ResultText& label : GeneralResults(*result.solution, kPoint).shown) {
                    const auto number = common::parseNumber(label.text, kPoint);
                    ASSERT_TRUE(number.has_value()) << "arrangement " << a << " problem " << problem << " "
                                                    << label.control << " '" << label.text << "'";
                }
            }
}

} // namespace
} // namespace orvane
