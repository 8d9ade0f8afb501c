// The multiple-pipes calculation: the window's test case, skipped rows, totals and refusals.
#include "lisket/engine/multiple_pipes.h"
#include "lisket_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using lisket::MultiplePipesInput;
using lisket::PipeInputFault;
using lisket::PipeRunInput;
using lisket_test::CaseName;
using lisket_test::kPoint;

namespace {

// Row index as the window numbers it (13..25) to the position in the table.
constexpr int row(int index) {
    // Maps the window's row numbers to array positions, e.g. with the first row at 13, row(15) is
    // 2 and row(25) is 12.
    return index - lisket::kFirstPipeRow;
}

// The window's test case: Tout 25, T1 150, delta 25, k 0.05, e 0.90, WC 1; rows 15, 17, 20.
MultiplePipesInput testCase() {
    // Rows left empty are skipped by the calculation and produce no result.
    MultiplePipesInput in{.Tout = 25, .T1 = 150, .delta = 25, .k = 0.05, .e = 0.90, .WC = 1, .rows = {}};
    // L is the pipe length in m, Nv and Nf the counts of valves and flanges; each fitting adds to
    // the equivalent length Le.
    in.rows[row(15)] = PipeRunInput{.L = 78, .Nv = 25, .Nf = 14};
    in.rows[row(17)] = PipeRunInput{.L = 28, .Nv = 14, .Nf = 6};
    in.rows[row(20)] = PipeRunInput{.L = 24, .Nv = 8, .Nf = 8};
    return in;
}

// Expected: the program's own row sizes, with ND 125 at 139.7 mm.
TEST(PipeRowSizes, CaptionsAndDiametersAgree) {
    EXPECT_STREQ(lisket::kPipeRowSizes[row(21)].nominalCaption, "125");
    EXPECT_EQ(lisket::kPipeRowSizes[row(21)].OD_mm, 139.7);
    // The outside-diameter caption parsed with std::stod must equal OD_mm exactly, so each caption
    // has to be the diameter's own decimal text.
    for (const auto& size : lisket::kPipeRowSizes)
        EXPECT_EQ(std::stod(size.odCaption), size.OD_mm) << size.nominalCaption;
}

struct ExpectedRow {
    int index;
    const char* bare;      // Label16
    // Label16 and Label17 are the row's bare and insulated loss texts in W.
    const char* insulated; // Label17
    // -1 skips the pass check for that row.
    int passes;            // -1: not quoted
};

struct MultipleCase {
    std::string name;
    MultiplePipesInput input;
    std::vector<ExpectedRow> rows; // every other row is skipped
    const char* totalBare;         // Label20; nullptr: not quoted
    // Totals in kW; nullptr on the bare total skips both total checks.
    const char* totalInsulated;    // Label21
};

void PrintTo(const MultipleCase& c, std::ostream* os) {
    *os << c.name;
}

class MultiplePipes : public testing::TestWithParam<MultipleCase> {};

TEST_P(MultiplePipes, ShowsTheTexts) {
    const MultipleCase& c = GetParam();
    const auto r = lisket::MultiplePipesLosses(c.input);
    ASSERT_TRUE(r.outcome.solved());
    int computed = 0;
    // Counts the rows that produced a result; any row outside the expected list that computes
    // makes the counts differ.
    for (const auto& rowResult : r.rows)
        computed += rowResult.has_value();
    EXPECT_EQ(computed, static_cast<int>(c.rows.size()));
    for (const ExpectedRow& e : c.rows) {
        const auto& got = r.rows[row(e.index)];
        ASSERT_TRUE(got.has_value()) << "row " << e.index;
        // Formatted the way the window shows a row, then looked up by label; value_or gives a
        // readable mismatch when a label is missing.
        const std::vector<common::ResultText> texts =
            common::formatResults(lisket::kPipeRunResults, *got, kPoint);
        EXPECT_EQ(common::textFor(texts, "Label16").value_or("<none>"), e.bare) << "row " << e.index;
        EXPECT_EQ(common::textFor(texts, "Label17").value_or("<none>"), e.insulated) << "row " << e.index;
        if (e.passes >= 0) {
            EXPECT_EQ(got->passes, e.passes) << "row " << e.index;
        }
    }
    if (c.totalBare) {
        const std::vector<common::ResultText> totals =
            common::formatResults(lisket::kPipeTotalResults, r, kPoint);
        // For the test case the rows sum to 37290 + 20757 + 29191 = 87238 W, shown as 87.24 kW,
        // and 4896.4 + 2557.4 + 3344.2 = 10798 W, shown as 10.80.
        EXPECT_EQ(common::textFor(totals, "Label20").value_or("<none>"), c.totalBare);
        EXPECT_EQ(common::textFor(totals, "Label21").value_or("<none>"), c.totalInsulated);
    }
}

// Takes the input by value, so each case changes its own copy of testCase(); only captureless
// lambdas convert to this function pointer.
MultiplePipesInput with(MultiplePipesInput in, void (*change)(MultiplePipesInput&)) {
    change(in);
    return in;
}

// Worked example: the totals 87.24 and 10.80 kW, and 0 without rows. The row texts are worked to
// three significant digits (3.73e4, 2.08e4, 2.92e4 W bare; 4.90e3, 2.56e3, 3.34e3 W insulated);
// their full texts and the pass counts are pinned from an earlier run.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, MultiplePipes,
    testing::Values(
        MultipleCase{"TestCase",
                     testCase(),
                     {{15, "37290", "4896.4", 9}, {17, "20757", "2557.4", 9}, {20, "29191", "3344.2", 9}},
                     "87.24",
                     "10.80"},
        MultipleCase{
            "NoRowsGiveZeroTotals",
            MultiplePipesInput{.Tout = 25, .T1 = 150, .delta = 25, .k = 0.05, .e = 0.90, .WC = 1, .rows = {}},
            {},
            "0.00",
            "0.00"}),
    CaseName{});

// Pinned from an earlier run: row 15 of the test case over Le = 25 + 0.5 x 14 = 32 m.
INSTANTIATE_TEST_SUITE_P(
    PinnedValues, MultiplePipes,
    testing::Values(MultipleCase{
        "ZeroLengthCountsValvesAndFlanges",
        with(
            MultiplePipesInput{.Tout = 25, .T1 = 150, .delta = 25, .k = 0.05, .e = 0.90, .WC = 1, .rows = {}},
            [](MultiplePipesInput& in) { in.rows[row(15)] = PipeRunInput{.L = 0, .Nv = 25, .Nf = 14}; }),
        {{15, "10848", "1424.4", -1}},
        nullptr,
        nullptr}),
    CaseName{});

TEST(MultiplePipes, ZeroThicknessInsulatesNothing) {
    auto in = testCase();
    // A zero insulation thickness leaves the pipe effectively bare.
    in.delta = 0;
    const auto r = lisket::MultiplePipesLosses(in);
    ASSERT_TRUE(r.outcome.solved());
    for (int index : {15, 17, 20}) {
        const auto& got = *r.rows[row(index)];
        // The tolerance grows with the row's equivalent length Le, so longer runs may differ by
        // proportionally more watts.
        EXPECT_NEAR(got.Qins, got.Qbare, 1e-5 * got.Le) << "row " << index;
    }
}

struct RefusalCase {
    std::string name;
    MultiplePipesInput input;
    PipeInputFault fault;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class MultiplePipesRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(MultiplePipesRefusal, ComputesNothing) {
    const RefusalCase& c = GetParam();
    const auto r = lisket::MultiplePipesLosses(c.input);
    // Refusals are decided on the inputs before any row is computed.
    EXPECT_TRUE(r.outcome.refused());
    EXPECT_EQ(r.outcome.detail, c.fault);
    EXPECT_EQ(r.outcome.message, "There is no solution");
    // No row result survives a refusal, not even for rows that on their own would have been valid.
    for (const auto& rowResult : r.rows)
        EXPECT_FALSE(rowResult.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, MultiplePipesRefusal,
    testing::Values(
        RefusalCase{"FluidAtAmbient", with(testCase(), [](MultiplePipesInput& in) { in.T1 = 25; }),
                    PipeInputFault::FluidNotAboveAmbient},
        RefusalCase{"FluidBelowAmbient", with(testCase(), [](MultiplePipesInput& in) { in.T1 = 0; }),
                    PipeInputFault::FluidNotAboveAmbient},
        RefusalCase{"ZeroConductivity", with(testCase(), [](MultiplePipesInput& in) { in.k = 0; }),
                    PipeInputFault::ZeroConductivity},
        RefusalCase{"NoEmissivityNoWind",
                    with(testCase(),
                         [](MultiplePipesInput& in) {
                             // Removing both radiation and convection leaves the surface no way to
                             // lose heat.
                             in.e = 0;
                             in.WC = 0;
                         }),
                    PipeInputFault::NoHeatTransfer},
        RefusalCase{"InfiniteLength",
                    with(testCase(),
                         [](MultiplePipesInput& in) {
                             // 1e308 * 10 overflows to infinity; the last row, 25, must be checked
                             // too.
                             in.rows[row(25)] = PipeRunInput{.L = 1e308 * 10, .Nv = 0, .Nf = 0};
                         }),
                    PipeInputFault::NotFinite},
        // Values no entry box holds (its typing filter turns a negative number into "0").
        RefusalCase{"NegativeLength",
                    with(testCase(),
                         [](MultiplePipesInput& in) {
                             // A negative length in a row that is otherwise valid still refuses
                             // the whole calculation.
                             in.rows[row(17)] = PipeRunInput{.L = -28, .Nv = 14, .Nf = 6};
                         }),
                    PipeInputFault::BelowEntryRange},
        RefusalCase{"NegativeFlanges",
                    with(testCase(),
                         [](MultiplePipesInput& in) {
                             in.rows[row(20)] = PipeRunInput{.L = 24, .Nv = 8, .Nf = -80};
                         }),
                    PipeInputFault::BelowEntryRange},
        RefusalCase{"NegativeEmissivity", with(testCase(), [](MultiplePipesInput& in) { in.e = -0.9; }),
                    PipeInputFault::BelowEntryRange},
        RefusalCase{"NegativeWindCoefficient", with(testCase(), [](MultiplePipesInput& in) { in.WC = -1; }),
                    PipeInputFault::BelowEntryRange}),
    CaseName{});

TEST(MultiplePipes, ViscosityNegativeAt803Fails) {
    auto in = testCase();
    in.T1 = 803;
    // T1 803 passes the input checks but the calculation fails on the way, so the outcome is
    // failed rather than refused.
    EXPECT_TRUE(lisket::MultiplePipesLosses(in).outcome.failed());
}

// Hostile inputs end in finite losses or in a refusal, never in NaN.
TEST(MultiplePipesRobustness, BoundedScanEndsInResultsOrARefusal) {
    // 3 thicknesses x 3 conductivities x 5 temperature pairs x 3 surfaces give 135 runs.
    const double deltas[] = {0, 1, 500};
    const double conductivities[] = {0.001, 0.05, 50};
    const std::pair<double, double> temperatures[] = {
        {150, 25}, {25.001, 25}, {300, 0}, {800, 20}, {802.5, 20}};
    const std::pair<double, double> surfaces[] = {{1, 1}, {0, 1}, {1, 0}};
    for (double delta : deltas)
        for (double k : conductivities)
            for (auto [T1, Tout] : temperatures)
                for (auto [e, WC] : surfaces) {
                    MultiplePipesInput in{
                        .Tout = Tout, .T1 = T1, .delta = delta, .k = k, .e = e, .WC = WC, .rows = {}};
                    // Every row gets 1 m with one valve and one flange, so a solved run must
                    // compute all of them.
                    for (auto& r : in.rows)
                        r = PipeRunInput{.L = 1, .Nv = 1, .Nf = 1};
                    const auto result = lisket::MultiplePipesLosses(in);
                    if (!result.outcome.solved()) continue;
                    const std::string where = "delta " + std::to_string(delta) + " k " + std::to_string(k) +
                                              " T1 " + std::to_string(T1) + " e " + std::to_string(e) +
                                              " WC " + std::to_string(WC);
                    EXPECT_TRUE(std::isfinite(result.totalBare_kW) && std::isfinite(result.totalIns_kW))
                        << where;
                    for (const auto& r : result.rows) {
                        // With every row filled in, a solved calculation that skips a row is an
                        // error.
                        ASSERT_TRUE(r.has_value()) << where;
                        // Strictly positive because a solved case always has the fluid above the
                        // ambient.
                        EXPECT_GT(r->Qbare, 0) << where;
                        EXPECT_GT(r->Qins, 0) << where;
                    }
                }
}

} // namespace
