// The heat-loss table over 19 diameters on the single-pipe test data.
#include "common/core/outcome.h"
#include "lisket/engine/diagram_table.h"
#include "lisket_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <utility>

using common::Ending;
using lisket::PipeInputFault;
using lisket_test::CaseName;
using lisket_test::kPoint;

namespace {

using Thicknesses = std::array<double, lisket::kPipeThicknesses>;
// Insulation thicknesses in mm, one per insulated column of the table.
const Thicknesses kTestThicknesses{20, 50, 75, 100, 150};

// T1 143, Tout 20, k 0.07, e 0.95, WC 1.
lisket::DiagramResult testTable(Thicknesses tins = kTestThicknesses) {
    // Argument order T1, Tout, k, e, WC, then the thicknesses; the single-pipe test data without a
    // pipe diameter, since the table supplies its own.
    return lisket::DiagramTable(143, 20, 0.07, 0.95, 1, tins);
}

// Worked example: the nineteen diameters, whatever the inputs.
TEST(DiagramTable, DiametersAreTheNineteenStandardOnes) {
    // Column 0 of each text row is the diameter caption.
    const auto texts = lisket::DiagramTableTexts(testTable(), kPoint);
    const char* diameters[] = {"10",  "20",  "30",  "40",  "50",  "60",  "70",  "80",  "90",  "100",
                               "200", "300", "400", "500", "600", "700", "800", "900", "1000"};
    // kDiagramDiameters rows, one per standard diameter, in ascending order from 10 to 1000.
    for (int i = 0; i < lisket::kDiagramDiameters; ++i)
        EXPECT_EQ(texts[i][0], diameters[i]) << "entry " << i + 1;
}

// One expected row of the table, picked by its 1-based entry number.
struct DiagramCase {
    std::string name;
    int entry; // 1..19
    // Six loss texts: the bare pipe first, then the five thicknesses in input order.
    std::array<const char*, 6> losses;
    std::array<int, 5> passes; // -1: not quoted
};

// Lets gtest print the case by name instead of dumping its bytes.
void PrintTo(const DiagramCase& c, std::ostream* os) {
    *os << c.name;
}

class DiagramRows : public testing::TestWithParam<DiagramCase> {};

TEST_P(DiagramRows, ShowTheTexts) {
    const DiagramCase& c = GetParam();
    const auto table = testTable();
    ASSERT_TRUE(table.outcome.solved());
    const auto texts = lisket::DiagramTableTexts(table, kPoint);
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(texts[c.entry - 1][n + 1], c.losses[n]) << "column " << n;
    for (int n = 0; n < 5; ++n) {
        if (c.passes[n] >= 0) {
            // Passes are counted per insulated thickness; the bare column has none to check.
            EXPECT_EQ(table.rows[c.entry - 1].passes[n], c.passes[n]) << "thickness " << n + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    TestData, DiagramRows,
    testing::Values(
        // Worked example: the losses of D 10 and D 100. Pinned from an earlier run: their passes.
        DiagramCase{"D10", 1, {"96.43", "29.20", "21.33", "18.81", "17.30", "15.48"}, {9, 8, 7, 7, 6}},
        DiagramCase{"D100", 10, {"710.51", "126.91", "70.49", "55.19", "46.85", "37.79"}, {10, 9, 8, 8, 7}},
        // Pinned from an earlier run.
        DiagramCase{"D1000",
                    19,
                    {"5677.78", "1015.87", "490.74", "349.60", "274.39", "195.52"},
                    {-1, -1, -1, -1, -1}}),
    CaseName{});

TEST(DiagramTable, EqualThicknessesGiveEqualColumnsAndARerunTheSameTexts) {
    // Thicknesses 3 and 4 are both 50 mm, so text columns 3 and 4 (after the diameter and bare
    // columns) must match in every row.
    const auto table = testTable({20, 50, 50, 100, 150});
    ASSERT_TRUE(table.outcome.solved());
    const auto texts = lisket::DiagramTableTexts(table, kPoint);
    for (int i = 0; i < lisket::kDiagramDiameters; ++i)
        EXPECT_EQ(texts[i][3], texts[i][4]) << "entry " << i + 1;
    // A second, independent calculation with the same inputs must give identical texts, so nothing
    // carries over between runs.
    EXPECT_EQ(lisket::DiagramTableTexts(testTable({20, 50, 50, 100, 150}), kPoint), texts);
}

// The loss texts are pinned from an earlier run.
TEST(DiagramTable, ANearlyAmbientFluidGivesSmallLossesWithoutError) {
    // T1 is only 0.001 above Tout, which drives losses to near zero without reaching the refused
    // case of equal temperatures.
    const auto table = lisket::DiagramTable(20.001, 20, 0.07, 0.95, 1, kTestThicknesses);
    ASSERT_TRUE(table.outcome.solved());
    const auto texts = lisket::DiagramTableTexts(table, kPoint);
    std::set<std::string> losses;
    for (const auto& row : texts)
        losses.insert(row.begin() + 1, row.end());
    EXPECT_EQ(losses, (std::set<std::string>{"0.00", "0.01", "0.02"}));
    EXPECT_EQ(texts[18][1], "0.02"); // the bare 1000 mm pipe
}

struct DiagramRefusal {
    std::string name;
    // Inputs in the order DiagramTable takes them.
    double T1, Tout, k, e, WC;
    Ending ending;
    PipeInputFault fault;
};

void PrintTo(const DiagramRefusal& c, std::ostream* os) {
    *os << c.name;
}

class DiagramNoSolution : public testing::TestWithParam<DiagramRefusal> {};

TEST_P(DiagramNoSolution, IsReported) {
    const DiagramRefusal& c = GetParam();
    const auto table = lisket::DiagramTable(c.T1, c.Tout, c.k, c.e, c.WC, kTestThicknesses);
    EXPECT_EQ(table.outcome.ending, c.ending);
    EXPECT_EQ(table.outcome.detail, c.fault);
    // The message is only defined for cases that end without a solution.
    if (c.ending != Ending::Solved) {
        EXPECT_EQ(table.outcome.message, "There is no solution");
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, DiagramNoSolution,
                         testing::Values(DiagramRefusal{"FluidAtAmbient", 20, 20, 0.07, 0.95, 1,
                                                        Ending::Refused,
                                                        PipeInputFault::FluidNotAboveAmbient},
                                         DiagramRefusal{"ZeroConductivity", 143, 20, 0, 0.95, 1,
                                                        Ending::Refused, PipeInputFault::ZeroConductivity},
                                         DiagramRefusal{"NoEmissivityNoWind", 143, 20, 0.07, 0, 0,
                                                        Ending::Refused, PipeInputFault::NoHeatTransfer},
                                         // Values no entry box holds.
                                         DiagramRefusal{"NegativeEmissivity", 143, 20, 0.07, -0.95, 1,
                                                        Ending::Refused, PipeInputFault::BelowEntryRange},
                                         DiagramRefusal{"NegativeWindCoefficient", 143, 20, 0.07, 0.95, -1,
                                                        Ending::Refused, PipeInputFault::BelowEntryRange},
                                         DiagramRefusal{"ViscosityNegativeAt803", 803, 20, 0.07, 0.95, 1,
                                                        Ending::Failed, PipeInputFault::None}),
                         CaseName{});

// Hostile inputs end in a finite table or in a refusal, never in NaN.
TEST(DiagramTableRobustness, BoundedScanEndsInResultsOrARefusal) {
    // 3 conductivities x 2 thickness sets x 5 temperature pairs x 3 surfaces give 90 runs; the
    // first thickness set includes 0 and 5000 mm, the second is in descending order.
    const double conductivities[] = {0.001, 0.07, 50};
    const Thicknesses thicknessSets[] = {{0, 1, 20, 500, 5000}, {150, 100, 75, 50, 20}};
    const std::pair<double, double> temperatures[] = {
        {143, 20}, {20.001, 20}, {300, 0}, {800, 20}, {802.5, 20}};
    const std::pair<double, double> surfaces[] = {{1, 1}, {0, 1}, {1, 0}};
    for (double k : conductivities)
        for (const auto& tins : thicknessSets)
            for (auto [T1, Tout] : temperatures)
                for (auto [e, WC] : surfaces) {
                    const auto table = lisket::DiagramTable(T1, Tout, k, e, WC, tins);
                    // Refusals and failures are allowed here; only solved tables are checked.
                    if (!table.outcome.solved()) continue;
                    // Zero is accepted because near-ambient cases round down to 0.00, as the test
                    // above shows.
                    for (const auto& row : table.rows)
                        for (double q : row.q)
                            EXPECT_TRUE(std::isfinite(q) && q >= 0)
                                << "k " << k << " T1 " << T1 << " e " << e << " WC " << WC << " q " << q;
                }
}

} // namespace
