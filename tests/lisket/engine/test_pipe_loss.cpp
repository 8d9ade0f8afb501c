// Outside coefficient of a horizontal pipe, the surface-temperature iteration and the
// single-pipe calculation against the worked values and published methods.
#include "common/core/outcome.h"
#include "lisket/engine/pipe_loss.h"
#include "lisket/engine/standard_pipe_size.h"
#include "lisket_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using common::Ending;
using lisket::PipeInputFault;
using lisket::SinglePipeInput;
using lisket_test::CaseName;
using lisket_test::halfUnit;
using lisket_test::kPoint;
using lisket_test::rowTexts;
using lisket_test::shownAs;

namespace {

// Used to feed a thickness that is not a number into the input checks.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The single-pipe window's test data: ND 20, T1 143, Tout 20, k 0.07, e 0.95, WC 1.
SinglePipeInput testData() {
    // D2 26.9 mm is the outside diameter of ND 20; tins are the five insulation thicknesses in mm.
    return SinglePipeInput{
        .T1 = 143, .Tout = 20, .D2 = 26.9, .k = 0.07, .e = 0.95, .WC = 1, .tins = {20, 50, 75, 100, 150}};
}

// Worked example to three significant digits: Ts 143, Gr 1.47e5, Pr 0.694, Prs 0.685, Nu 8.97,
// hc 11.7, hr 9.95, h 21.7. The six digits checked here are pinned from an earlier run.
TEST(HTChp, BarePipeOfTheTestDataStepByStep) {
    // The first argument is the film temperature: 81.5 = (143 + 20) / 2, so the surface
    // temperature Ts comes back as 2 x 81.5 - 20 = 143.
    const auto p = lisket::HTChpDetail(81.5, 20, 26.9, 0.95, 1);
    ASSERT_TRUE(p.valid);
    EXPECT_DOUBLE_EQ(p.Ts, 143.0);
    EXPECT_NEAR(p.Gr, 1.47092e5, halfUnit(1.47092e5, 6));
    EXPECT_NEAR(p.Pr, 0.694486, halfUnit(0.694486, 6));
    EXPECT_NEAR(p.Prs, 0.685425, halfUnit(0.685425, 6));
    EXPECT_NEAR(p.Nu, 8.96828, halfUnit(8.96828, 6));
    EXPECT_NEAR(p.hc, 11.7253, halfUnit(11.7253, 6));
    EXPECT_NEAR(p.hr, 9.95235, halfUnit(9.95235, 6));
    EXPECT_NEAR(p.h, 21.6776, halfUnit(21.6776, 6));
    // HTChp must return exactly the detail's h, so both paths share one calculation.
    EXPECT_EQ(lisket::HTChp(81.5, 20, 26.9, 0.95, 1), p.h);
}

TEST(HTChp, EmissivityAndWindCoefficientSwitchTheirParts) {
    const auto both = lisket::HTChpDetail(81.5, 20, 26.9, 0.95, 1);
    const auto noRadiation = lisket::HTChpDetail(81.5, 20, 26.9, 0, 1);
    const auto noConvection = lisket::HTChpDetail(81.5, 20, 26.9, 0.95, 0);
    EXPECT_EQ(noRadiation.hr, 0.0);
    // An exact match: with hr zero, h is hc alone, and with hc zero below, h is hr alone.
    EXPECT_EQ(noRadiation.h, both.hc);
    EXPECT_EQ(noConvection.hc, 0.0);
    EXPECT_EQ(noConvection.h, both.hr);
}

TEST(HTChp, InvalidWhereTheFormulasHaveNoValue) {
    // Each film temperature maps back to a surface temperature as in the first test: 20 gives Ts
    // 20, 15 gives Ts 10 below the ambient.
    EXPECT_FALSE(lisket::HTChpDetail(20, 20, 26.9, 0.95, 1).valid);    // Ts = Tamb: 0/0
    EXPECT_FALSE(lisket::HTChpDetail(15, 20, 26.9, 0.95, 1).valid);    // negative Gr
    EXPECT_FALSE(lisket::HTChpDetail(81.5, 20, 0, 0.95, 1).valid);     // D 0
    // A film temperature of 411.5 means Ts = 2 x 411.5 - 20 = 803.
    EXPECT_FALSE(lisket::HTChpDetail(411.5, 20, 26.9, 0.95, 1).valid); // Ts 803: MI < 0
}

// One row per calculation: the texts the window shows, and the passes (-1: not quoted).
struct SinglePipeCase {
    // One calculation's inputs, the texts it must show and its pass counts.
    std::string name;
    SinglePipeInput input;
    // Each text is written as "Label=value".
    std::vector<std::string> texts; // heat losses Label18..Label23, surfaces Label24..Label29
    std::array<int, 5> passes;
};

void PrintTo(const SinglePipeCase& c, std::ostream* os) {
    *os << c.name;
}

class SinglePipe : public testing::TestWithParam<SinglePipeCase> {};

TEST_P(SinglePipe, ShowsTheTexts) {
    const SinglePipeCase& c = GetParam();
    const auto r = lisket::SinglePipeLosses(c.input);
    ASSERT_TRUE(r.outcome.solved());
    const std::vector<common::ResultText> texts = rowTexts(lisket::kSinglePipeResults, r.rows);
    // Six heat-loss texts and six surface-temperature texts: the bare pipe plus five thicknesses
    // for each.
    EXPECT_EQ(texts.size(), 12u);
    for (const std::string& expected : c.texts)
        EXPECT_EQ(shownAs(texts, expected), expected);
    for (int i = 0; i < 5; ++i) {
        if (c.passes[i] >= 0) {
            // rows[0] is the bare pipe, so thickness i sits at rows[i + 1].
            EXPECT_EQ(r.rows[i + 1].passes, c.passes[i]) << "thickness " << i + 1;
        }
    }
}

// Takes the input by value, so every case starts from its own copy of testData().
SinglePipeInput with(SinglePipeInput in, void (*change)(SinglePipeInput&)) {
    change(in);
    return in;
}

// Worked example: the test data's twelve texts and pass counts; a zero thickness repeats the
// bare pipe in its second pass and leaves the other rows as they are.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, SinglePipe,
    testing::Values(SinglePipeCase{"TestData",
                                   testData(),
                                   {"Label18=225.22", "Label19=49.55", "Label20=32.42", "Label21=27.39",
                                    "Label22=24.50", "Label23=21.18", "Label24=143.0", "Label25=40.3",
                                    "Label26=28.6", "Label27=25.6", "Label28=24.1", "Label29=22.7"},
                                   {12, 10, 10, 9, 8}},
                    SinglePipeCase{"ZeroThicknessIsTheBarePipe",
                                   with(testData(), [](SinglePipeInput& in) { in.tins[0] = 0; }),
                                   {"Label18=225.22", "Label19=225.22", "Label20=32.42", "Label21=27.39",
                                    "Label22=24.50", "Label23=21.18", "Label24=143.0", "Label25=143.0",
                                    "Label26=28.6", "Label27=25.6", "Label28=24.1", "Label29=22.7"},
                                   {2, 10, 10, 9, 8}}),
    CaseName{});

// Pinned from an earlier run: the test data with one part switched off, and a cold ambient. By
// hand: the bare surface is T1, and "####.0" shows 0.8 without its leading zero.
INSTANTIATE_TEST_SUITE_P(
    PinnedValues, SinglePipe,
    testing::Values(SinglePipeCase{"NoRadiation",
                                   with(testData(), [](SinglePipeInput& in) { in.e = 0; }),
                                   {"Label18=121.82", "Label19=43.56", "Label20=30.11", "Label21=25.86",
                                    "Label22=23.36", "Label23=20.42", "Label24=143.0", "Label25=52.7",
                                    "Label26=36.8", "Label27=32.2", "Label28=29.7", "Label29=27.0"},
                                   {-1, -1, -1, -1, -1}},
                    SinglePipeCase{"NoConvection",
                                   with(testData(), [](SinglePipeInput& in) { in.WC = 0; }),
                                   {"Label18=103.40", "Label19=43.73", "Label20=31.07", "Label21=26.74",
                                    "Label22=24.12", "Label23=21.00", "Label24=143.0", "Label25=52.4",
                                    "Label26=33.4", "Label27=28.4", "Label28=26.0", "Label29=23.7"},
                                   {-1, -1, -1, -1, -1}},
                    SinglePipeCase{"AmbientZeroAndThickInsulation",
                                   with(testData(),
                                        [](SinglePipeInput& in) {
                                            // A 0 ambient with the fifth thickness raised to 500
                                            // mm, which pulls its surface within a degree of the
                                            // ambient.
                                            in.Tout = 0;
                                            in.tins[4] = 500;
                                        }),
                                   {"Label18=263.79", "Label19=57.12", "Label20=37.49", "Label21=31.71",
                                    "Label22=28.39", "Label23=17.15", "Label24=143.0", "Label25=24.6",
                                    "Label26=10.7", "Label27=7.1", "Label28=5.3", "Label29=.9"},
                                   {-1, -1, -1, -1, -1}},
                    SinglePipeCase{"FluidJustAboveFreezingAmbient",
                                   with(testData(),
                                        [](SinglePipeInput& in) {
                                            // T1 0.8 stays just above the 0 ambient; the bare
                                            // surface equals T1 and shows as ".8".
                                            in.T1 = 0.8;
                                            in.Tout = 0;
                                        }),
                                   {"Label24=.8"},
                                   {-1, -1, -1, -1, -1}}),
    CaseName{});

// Inputs without a solution: refused before computing, or failed on the way.
struct NoSolutionCase {
    // A case expected to be refused or to fail, and the input fault it reports.
    std::string name;
    SinglePipeInput input;
    Ending ending;
    // None for failures that are not input faults, such as the viscosity at 803.
    PipeInputFault fault;
};

void PrintTo(const NoSolutionCase& c, std::ostream* os) {
    *os << c.name;
}

class SinglePipeNoSolution : public testing::TestWithParam<NoSolutionCase> {};

TEST_P(SinglePipeNoSolution, IsReportedNeverShown) {
    const NoSolutionCase& c = GetParam();
    const auto r = lisket::SinglePipeLosses(c.input);
    EXPECT_EQ(r.outcome.ending, c.ending);
    EXPECT_EQ(r.outcome.detail, c.fault);
    // The message is only defined for endings without a solution.
    if (c.ending != Ending::Solved) {
        EXPECT_EQ(r.outcome.message, "There is no solution");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SinglePipeNoSolution,
    testing::Values(
        NoSolutionCase{"FluidAtAmbient", with(testData(), [](SinglePipeInput& in) { in.T1 = 20; }),
                       Ending::Refused, PipeInputFault::FluidNotAboveAmbient},
        NoSolutionCase{"FluidBelowAmbient", with(testData(), [](SinglePipeInput& in) { in.T1 = 10; }),
                       Ending::Refused, PipeInputFault::FluidNotAboveAmbient},
        NoSolutionCase{"ZeroOutsideDiameter", with(testData(), [](SinglePipeInput& in) { in.D2 = 0; }),
                       Ending::Refused, PipeInputFault::ZeroDiameter},
        NoSolutionCase{"ZeroConductivity", with(testData(), [](SinglePipeInput& in) { in.k = 0; }),
                       Ending::Refused, PipeInputFault::ZeroConductivity},
        NoSolutionCase{"ZeroConductivityAndThickness",
                       with(testData(),
                            [](SinglePipeInput& in) {
                                // A zero conductivity is refused even when one thickness is zero
                                // and would need no conduction through insulation.
                                in.k = 0;
                                in.tins[2] = 0;
                            }),
                       Ending::Refused, PipeInputFault::ZeroConductivity},
        NoSolutionCase{"NoEmissivityNoWind",
                       with(testData(),
                            [](SinglePipeInput& in) {
                                // With both radiation and convection switched off the surface has
                                // no heat transfer at all.
                                in.e = 0;
                                in.WC = 0;
                            }),
                       Ending::Refused, PipeInputFault::NoHeatTransfer},
        NoSolutionCase{"NotANumber", with(testData(), [](SinglePipeInput& in) { in.tins[3] = kNaN; }),
                       Ending::Refused, PipeInputFault::NotFinite},
        // Values no entry box holds (its typing filter turns a negative number into "0").
        NoSolutionCase{"NegativeEmissivity", with(testData(), [](SinglePipeInput& in) { in.e = -0.95; }),
                       Ending::Refused, PipeInputFault::BelowEntryRange},
        NoSolutionCase{"NegativeWindCoefficient", with(testData(), [](SinglePipeInput& in) { in.WC = -1; }),
                       Ending::Refused, PipeInputFault::BelowEntryRange},
        NoSolutionCase{"NegativeThickness", with(testData(), [](SinglePipeInput& in) { in.tins[1] = -5; }),
                       Ending::Refused, PipeInputFault::BelowEntryRange},
        NoSolutionCase{"AmbientBelowZero", with(testData(), [](SinglePipeInput& in) { in.Tout = -10; }),
                       Ending::Refused, PipeInputFault::BelowEntryRange},
        NoSolutionCase{"ViscosityNegativeAt803", with(testData(), [](SinglePipeInput& in) { in.T1 = 803; }),
                       Ending::Failed, PipeInputFault::None}),
    CaseName{});

// Expected: the program's own list of sizes, with ND 125 at 141.3 mm.
TEST(StandardPipeSizes, TheListAndItsDiameters) {
    // Thirteen standard sizes plus the Custom entry at index kCustomPipeSize.
    ASSERT_EQ(lisket::kStandardPipeSizes.size(), 14u);
    EXPECT_STREQ(lisket::kStandardPipeSizes[lisket::kCustomPipeSize].caption, "Custom");
    // The captions carry the inch sizes as Unicode fraction characters.
    EXPECT_STREQ(lisket::kStandardPipeSizes[1].caption, "ND 20 (\u00be)");
    EXPECT_STREQ(lisket::kStandardPipeSizes[3].caption, "ND 32 (1\u00bc)");
    EXPECT_EQ(lisket::kStandardPipeSizes[1].D2_mm, 26.9);
    EXPECT_EQ(lisket::kStandardPipeSizes[9].D1_mm, 125);
    EXPECT_EQ(lisket::kStandardPipeSizes[9].D2_mm, 141.3);
    EXPECT_EQ(lisket::kStandardPipeSizes[13].D1_mm, 310);
    EXPECT_EQ(lisket::kStandardPipeSizes[13].D2_mm, 324.0);
}

TEST(PipeLossIteration, ThePassLimitEndsSilentlyWithTheLastPass) {
    // Arguments T1, Tout, D2, the insulated outside diameter 66.9 = 26.9 + 2 x 20, k, e, WC, the
    // tolerance and the pass limit; a tolerance of 1e-30 cannot be met, so only the limit of 3
    // passes stops the loop.
    const auto r = lisket::PipeLossIteration(143, 20, 26.9, 66.9, 0.07, 0.95, 1, 1e-30, 3);
    // Reaching the pass limit still returns the last pass rather than an empty result.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->passes, 3);
    EXPECT_TRUE(std::isfinite(r->q));
}

// Insulated losses against two independent published methods (their values per metre), both
// with still air and black-body radiation at sigma 5.67e-8 W/(m2 K4):
// methodA: ISO 12241's coefficient for horizontal pipes, 1.25 (dT/D)^(1/4), or 1.21 dT^(1/3)
//          above D^3 dT = 10 m3 K;
// methodB: Churchill and Chu's correlation for a horizontal cylinder, with tabulated air
//          properties at 1 atm and the film temperature.
struct PublishedCase {
    // One pipe, insulated by a single thickness, with its loss per metre from each published
    // method.
    std::string name;
    double D2, T1, Tout, k, e, WC, tins;
    double methodA, methodB; // W/m
};

void PrintTo(const PublishedCase& c, std::ostream* os) {
    *os << c.name;
}

class PublishedMethods : public testing::TestWithParam<PublishedCase> {};

TEST_P(PublishedMethods, AgreeWithinOnePercent) {
    const PublishedCase& c = GetParam();
    // The insulated outside diameter is D2 + 2 x tins, e.g. 114.3 + 2 x 80 = 274.3 mm.
    const auto r = lisket::PipeLossIteration(c.T1, c.Tout, c.D2, c.D2 + 2 * c.tins, c.k, c.e, c.WC,
                                             lisket::kSinglePipeTolerance, lisket::kSinglePipePassLimit);
    ASSERT_TRUE(r.has_value());
    // Each method is checked on its own within 1%; for the test data the single-pipe window shows
    // 49.55, within 0.49 of 49.34 and of 49.11.
    EXPECT_NEAR(r->q, c.methodA, 0.01 * c.methodA);
    EXPECT_NEAR(r->q, c.methodB, 0.01 * c.methodB);
}

INSTANTIATE_TEST_SUITE_P(
    CrossCheck, PublishedMethods,
    testing::Values(PublishedCase{"TestData20mm", 26.9, 143, 20, 0.07, 0.95, 1, 20, 49.34, 49.11},
                    PublishedCase{"Nd100At250With40mm", 114.3, 250, 20, 0.05, 0.9, 1, 40, 123.85, 124.06},
                    PublishedCase{"Nd100At250With80mm", 114.3, 250, 20, 0.05, 0.9, 1, 80, 78.71, 78.80},
                    PublishedCase{"Nd100At250With120mm", 114.3, 250, 20, 0.05, 0.9, 1, 120, 61.93, 61.99},
                    PublishedCase{"Nd100LowEmissivity40mm", 114.3, 250, 20, 0.05, 0.1, 1, 40, 115.07,
                                  115.89}),
    CaseName{});

// Hostile inputs end in finite results above the ambient or in a refusal, never in NaN.
TEST(SinglePipeRobustness, BoundedScanEndsInResultsOrARefusal) {
    // 3 diameters x 3 conductivities x 4 thicknesses x 5 temperature pairs x 3 surfaces give 540
    // runs.
    const double diameters[] = {0.001, 26.9, 5000};
    const double conductivities[] = {0.001, 0.07, 50};
    const double thicknesses[] = {0, 1, 500, 5000};
    const std::pair<double, double> temperatures[] = {
        {143, 20}, {20.001, 20}, {300, 0}, {800, 20}, {802.5, 20}};
    const std::pair<double, double> surfaces[] = {{1, 1}, {0, 1}, {1, 0}};
    for (double D2 : diameters)
        for (double k : conductivities)
            for (double tins : thicknesses)
                for (auto [T1, Tout] : temperatures)
                    for (auto [e, WC] : surfaces) {
                        // All five thicknesses are set to the same value, so each run exercises
                        // one thickness five times.
                        const auto r = lisket::SinglePipeLosses({.T1 = T1,
                                                                 .Tout = Tout,
                                                                 .D2 = D2,
                                                                 .k = k,
                                                                 .e = e,
                                                                 .WC = WC,
                                                                 .tins = {tins, tins, tins, tins, tins}});
                        // Refusals and failures are allowed; only solved results are checked.
                        if (!r.outcome.solved()) continue;
                        for (const auto& row : r.rows) {
                            const std::string where = "D2 " + std::to_string(D2) + " k " + std::to_string(k) +
                                                      " tins " + std::to_string(tins) + " T1 " +
                                                      std::to_string(T1) + " e " + std::to_string(e) +
                                                      " WC " + std::to_string(WC);
                            EXPECT_TRUE(std::isfinite(row.q) && std::isfinite(row.Ts)) << where;
                            EXPECT_GT(row.q, 0) << where;
                            // The surface stays strictly above the ambient and never above the
                            // fluid.
                            EXPECT_GT(row.Ts, Tout) << where;
                            EXPECT_LE(row.Ts, T1) << where;
                        }
                    }
}

} // namespace
