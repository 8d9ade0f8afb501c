// MerkelSum, CrossFlowCellGrid and NtuForFlowRates: reference runs, invariants, the linear
// check against closed-form relations, and the inputs that have no valid result.
#include "brumel/problems/engine/tower_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace brumel {
namespace {

// hs(t) = -3 + 3t kJ/kg: a saturation line for which both towers have closed-form answers.
double linearHs(double t) {
    return -3 + 3 * t;
}

// ---- MerkelSum

// Problem 1 at its initial texts: ha,out is the energy balance 53.184 + 4.19 (100 / 90) 5 by hand,
// NTU and ta,out pinned from an earlier run.
TEST(MerkelSum, ReferenceRun) {
    const MerkelResult r = MerkelSum({.L_kg_s = 100,
                                      .G_kg_s = 90,
                                      .twIn_degC = 38,
                                      .twOut_degC = 33,
                                      .p_bar = 1,
                                      .h0_kJ_kg = 53.184,
                                      .ta0_degC = 25});
    EXPECT_TRUE(r.valid());
    EXPECT_NEAR(r.NTU, 30.584773579, 5e-9);
    EXPECT_NEAR(r.haOut_kJ_kg, 76.461777778, 5e-9);
    EXPECT_NEAR(r.taOut_degC, 28.047040837, 5e-9);
}

struct MerkelCase {
    const char* name;
    MerkelInputs in;
};

void PrintTo(const MerkelCase& c, std::ostream* os) {
    *os << c.name;
}

std::string merkelName(const ::testing::TestParamInfo<MerkelCase>& i) {
    return i.param.name;
}

class MerkelInvariants : public ::testing::TestWithParam<MerkelCase> {};

// The air enthalpy follows the water's heat whatever hs(t) is: h0 + 4.19 (L/G) (tw,in - tw,out).
TEST_P(MerkelInvariants, OutletEnthalpyIsTheEnergyBalance) {
    const MerkelInputs& in = GetParam().in;
    const double expected = in.h0_kJ_kg + 4.19 * (in.L_kg_s / in.G_kg_s) * (in.twIn_degC - in.twOut_degC);
    EXPECT_NEAR(MerkelSum(in).haOut_kJ_kg, expected, 1e-9);
    EXPECT_NEAR(MerkelSum(in, linearHs).haOut_kJ_kg, expected, 1e-9);
}

// Equal water temperatures or no water: nothing changes.
TEST_P(MerkelInvariants, NoRangeOrNoWaterLeavesTheAirAsItEntered) {
    MerkelInputs noRange = GetParam().in;
    noRange.twOut_degC = noRange.twIn_degC;
    MerkelInputs noWater = GetParam().in;
    noWater.L_kg_s = 0;
    for (const MerkelInputs& c : {noRange, noWater}) {
        SCOPED_TRACE(c.L_kg_s);
        const MerkelResult r = MerkelSum(c);
        EXPECT_TRUE(r.valid());
        EXPECT_EQ(r.NTU, 0);
        EXPECT_EQ(r.haOut_kJ_kg, c.h0_kJ_kg);
        EXPECT_EQ(r.taOut_degC, c.ta0_degC);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, MerkelInvariants,
                         ::testing::Values(MerkelCase{"Problem1",
                                                      {.L_kg_s = 100,
                                                       .G_kg_s = 90,
                                                       .twIn_degC = 38,
                                                       .twOut_degC = 33,
                                                       .p_bar = 1,
                                                       .h0_kJ_kg = 53.184,
                                                       .ta0_degC = 25}},
                                           MerkelCase{"Problem2Design",
                                                      {.L_kg_s = 100,
                                                       .G_kg_s = 90,
                                                       .twIn_degC = 34,
                                                       .twOut_degC = 30.74,
                                                       .p_bar = 1,
                                                       .h0_kJ_kg = 61.3457,
                                                       .ta0_degC = 27}},
                                           MerkelCase{"HighPressure",
                                                      {.L_kg_s = 80,
                                                       .G_kg_s = 95,
                                                       .twIn_degC = 45,
                                                       .twOut_degC = 30,
                                                       .p_bar = 1.15,
                                                       .h0_kJ_kg = 40,
                                                       .ta0_degC = 20}},
                                           MerkelCase{"ColdAir",
                                                      {.L_kg_s = 100,
                                                       .G_kg_s = 90,
                                                       .twIn_degC = 30,
                                                       .twOut_degC = 25,
                                                       .p_bar = 0.9,
                                                       .h0_kJ_kg = 5.0,
                                                       .ta0_degC = 0}}),
                         merkelName);

// With hs linear the exact counter-flow outlet for NTU 120 is 31.875 degC; the sum takes the
// air at the end of each step and reads 2.8 % high.
TEST(MerkelSum, LinearSaturationLineReadsHighAsSpecified) {
    const MerkelResult r = MerkelSum({.L_kg_s = 100,
                                      .G_kg_s = 90,
                                      .twIn_degC = 40,
                                      .twOut_degC = 31.875,
                                      .p_bar = 1,
                                      .h0_kJ_kg = linearHs(20),
                                      .ta0_degC = 20},
                                     linearHs);
    EXPECT_TRUE(r.valid());
    EXPECT_NEAR(r.NTU, 123.349, 5e-4);
}

struct InvalidMerkelCase {
    const char* name;
    MerkelInputs in;
    MerkelStatus status;
    double ntu;        // NaN: not checked
    double taOut_degC; // NaN: not checked
};

void PrintTo(const InvalidMerkelCase& c, std::ostream* os) {
    *os << c.name;
}

class InvalidMerkelSums : public ::testing::TestWithParam<InvalidMerkelCase> {};

// Values still come back, for the searches to steer by.
TEST_P(InvalidMerkelSums, AreMarkedAndStillReturned) {
    const InvalidMerkelCase& c = GetParam();
    const MerkelResult r = MerkelSum(c.in);
    EXPECT_FALSE(r.valid());
    EXPECT_EQ(r.status, c.status);
    if (!std::isnan(c.ntu)) {
        EXPECT_NEAR(r.NTU, c.ntu, 0.005);
    }
    if (!std::isnan(c.taOut_degC)) {
        EXPECT_NEAR(r.taOut_degC, c.taOut_degC, 0.5);
    }
}

constexpr double kUnchecked = NAN;
constexpr auto kAboveSaturation = MerkelStatus::AirAtOrAboveSaturation;

INSTANTIATE_TEST_SUITE_P(
    Faults, InvalidMerkelSums,
    ::testing::Values(
        InvalidMerkelCase{"NegativeTotal",
                          {.L_kg_s = 200,
                           .G_kg_s = 20,
                           .twIn_degC = 38,
                           .twOut_degC = 33,
                           .p_bar = 1,
                           .h0_kJ_kg = 53.184,
                           .ta0_degC = 25},
                          kAboveSaturation,
                          -488.68,
                          kUnchecked},
        InvalidMerkelCase{"NegativeTotalG30",
                          {.L_kg_s = 200,
                           .G_kg_s = 30,
                           .twIn_degC = 38,
                           .twOut_degC = 33,
                           .p_bar = 1,
                           .h0_kJ_kg = 53.184,
                           .ta0_degC = 25},
                          kAboveSaturation,
                          -230.15,
                          kUnchecked},
        InvalidMerkelCase{"PositiveTotalWithNegativeStep",
                          {.L_kg_s = 200,
                           .G_kg_s = 40,
                           .twIn_degC = 38,
                           .twOut_degC = 33,
                           .p_bar = 1,
                           .h0_kJ_kg = 53.184,
                           .ta0_degC = 25},
                          kAboveSaturation,
                          197.38,
                          kUnchecked},
        // Past the pole of the sum a step's k is below -1 and the dry bulb runs away (pinned from
        // an earlier run); no window shows an invalid sum.
        InvalidMerkelCase{"AirTemperatureBeyondPole",
                          {.L_kg_s = 100,
                           .G_kg_s = 50,
                           .twIn_degC = 45,
                           .twOut_degC = 30,
                           .p_bar = 1,
                           .h0_kJ_kg = 93.248,
                           .ta0_degC = 30},
                          kAboveSaturation,
                          kUnchecked,
                          8132304},
        // Water 30 -> 17.7 below the inlet wet bulb 17.79 (25 degC, RH 50): every step's driving force
        // is positive, but at the bottom of the tower the air meets water colder than its wet bulb.
        InvalidMerkelCase{"OutletWaterBelowInletWetBulb",
                          {.L_kg_s = 20,
                           .G_kg_s = 150,
                           .twIn_degC = 30,
                           .twOut_degC = 17.7,
                           .p_bar = 1,
                           .h0_kJ_kg = 50.5904,
                           .ta0_degC = 25},
                          kAboveSaturation,
                          287.41,
                          kUnchecked},
        InvalidMerkelCase{"NoAirFlow",
                          {.L_kg_s = 100,
                           .G_kg_s = 0,
                           .twIn_degC = 38,
                           .twOut_degC = 33,
                           .p_bar = 1,
                           .h0_kJ_kg = 53.184,
                           .ta0_degC = 25},
                          MerkelStatus::NoAirFlow,
                          kUnchecked,
                          kUnchecked}),
    [](const ::testing::TestParamInfo<InvalidMerkelCase>& i) { return std::string(i.param.name); });

// ---- CrossFlowCellGrid

// Cross-flow Problem 1 at its initial texts; the means pinned from an earlier run.
GridInputs referenceGrid(bool withAir) {
    return {.G_kg_s = 70,
            .L_kg_s = 90,
            .NTU = 17.96875,
            .p_bar = 1,
            .hIn_kJ_kg = 61.8203,
            .twIn_degC = 37,
            .tLow_degC = 21.13,
            .withAirTemperature = withAir,
            .taIn_degC = 28};
}

TEST(CrossFlowCellGrid, ReferenceRunWithAndWithoutAirTemperature) {
    const GridResult withAir = CrossFlowCellGrid(referenceGrid(true));
    ASSERT_TRUE(withAir.valid());
    EXPECT_NEAR(withAir.twOut_degC, 33.996975, 5e-7);
    EXPECT_NEAR(withAir.hOut_kJ_kg, 77.998023, 5e-7);
    EXPECT_NEAR(withAir.taOut_degC, 29.683370, 5e-7);
    EXPECT_LE(withAir.maxCellPasses, 27);

    const GridResult withoutAir = CrossFlowCellGrid(referenceGrid(false));
    ASSERT_TRUE(withoutAir.valid());
    EXPECT_EQ(withoutAir.twOut_degC, withAir.twOut_degC);
    EXPECT_EQ(withoutAir.hOut_kJ_kg, withAir.hOut_kJ_kg);
}

// No transfer: the air leaves as it came, each cell cools the water by less than its tolerance.
TEST(CrossFlowCellGrid, ZeroNtuLeavesTheAirUnchanged) {
    GridInputs in = referenceGrid(true);
    in.NTU = 0;
    const GridResult r = CrossFlowCellGrid(in);
    ASSERT_TRUE(r.valid());
    EXPECT_NEAR(r.hOut_kJ_kg, in.hIn_kJ_kg, 1e-12);
    EXPECT_NEAR(r.taOut_degC, in.taIn_degC, 1e-12);
    EXPECT_NEAR(r.twOut_degC, 36.999991, 5e-7);
    EXPECT_LT(r.twOut_degC, in.twIn_degC);
}

// The NTU search relies on this order.
TEST(CrossFlowCellGrid, LargerNtuCoolsMoreAndHeatsTheAirMore) {
    GridInputs in = referenceGrid(false);
    double previousTw = in.twIn_degC;
    double previousH = in.hIn_kJ_kg;
    for (const double ntu : {0.0, 5.0, 17.96875, 40.0, 120.0, 400.0}) {
        in.NTU = ntu;
        const GridResult r = CrossFlowCellGrid(in);
        ASSERT_TRUE(r.valid()) << ntu;
        EXPECT_LT(r.twOut_degC, previousTw) << ntu;
        EXPECT_GE(r.twOut_degC, in.tLow_degC) << ntu;
        if (ntu > 0) {
            EXPECT_GT(r.hOut_kJ_kg, previousH) << ntu;
        }
        previousTw = r.twOut_degC;
        previousH = r.hOut_kJ_kg;
    }
}

// With hs linear the grid is a cross-flow exchanger with both streams unmixed: 32.26869 degC
// exactly from the closed-form relation; the 20 x 20 cells give 32.26771, pinned from an earlier
// run.
TEST(CrossFlowCellGrid, LinearSaturationLineMatchesTheUnmixedCrossFlowRelation) {
    const GridInputs in{.G_kg_s = 90,
                        .L_kg_s = 100,
                        .NTU = 120,
                        .p_bar = 1,
                        .hIn_kJ_kg = linearHs(20),
                        .twIn_degC = 40,
                        .tLow_degC = 10,
                        .withAirTemperature = false,
                        .taIn_degC = 0};
    const GridResult r = CrossFlowCellGrid(in, linearHs);
    ASSERT_TRUE(r.valid());
    EXPECT_NEAR(r.twOut_degC, 32.26869, 0.01);
    EXPECT_NEAR(r.twOut_degC, 32.26771, 5e-6);
}

// Water 30 degC, L 40, G 150, NTU 445, inlet air 5 degC RH 20 (h 7.7428, wet bulb -1.03): one
// cell's balance is positive just below 0 degC and negative from 0, where hs jumps from ice to
// water. Means from an independent transcription of the grid that answers such a cell with 0.
TEST(CrossFlowCellGrid, CellAcrossTheFreezingJumpAnswersWithTheJump) {
    for (const bool withAir : {false, true}) {
        const GridResult r = CrossFlowCellGrid({.G_kg_s = 150,
                                                .L_kg_s = 40,
                                                .NTU = 445,
                                                .p_bar = 1,
                                                .hIn_kJ_kg = 7.7428,
                                                .twIn_degC = 30,
                                                .tLow_degC = -1.03,
                                                .withAirTemperature = withAir,
                                                .taIn_degC = 5});
        ASSERT_TRUE(r.valid()) << withAir;
        EXPECT_EQ(r.cellsAtFreezingJump, 1);
        EXPECT_NEAR(r.twOut_degC, 1.98066041, 5e-8);
        EXPECT_NEAR(r.hOut_kJ_kg, 39.04982000, 5e-8);
        if (withAir) {
            EXPECT_NEAR(r.taOut_degC, 12.68282250, 5e-8);
        }
    }
}

// Every cell is finite, but the sum of the 20 rows' dry bulbs is not; the water and the
// enthalpies are, as a run without the air temperature shows.
TEST(CrossFlowCellGrid, MeanBeyondTheLargestNumberFails) {
    GridInputs in = referenceGrid(true);
    in.taIn_degC = 1.7e308;
    const GridResult r = CrossFlowCellGrid(in);
    EXPECT_EQ(r.status, GridStatus::DryBulbNotFinite);
    EXPECT_FALSE(r.valid());
    in.withAirTemperature = false;
    EXPECT_TRUE(CrossFlowCellGrid(in).valid());
}

struct FailingGridCase {
    const char* name;
    GridInputs in;
    GridStatus status;
    int column; // the failing cell, 0 when not checked
    int row;
};

void PrintTo(const FailingGridCase& c, std::ostream* os) {
    *os << c.name;
}

class FailingGrids : public ::testing::TestWithParam<FailingGridCase> {};

TEST_P(FailingGrids, EndAtTheFailingCell) {
    const FailingGridCase& c = GetParam();
    for (const bool withAir : {false, true}) {
        GridInputs in = c.in;
        in.withAirTemperature = withAir;
        const GridResult r = CrossFlowCellGrid(in);
        EXPECT_EQ(r.status, c.status) << withAir;
        EXPECT_FALSE(r.valid());
        if (c.column != 0) {
            EXPECT_EQ(r.failedColumn, c.column);
            EXPECT_EQ(r.failedRow, c.row);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingGrids,
                         ::testing::Values(FailingGridCase{"TinyWaterFlow",
                                                           {.G_kg_s = 70,
                                                            .L_kg_s = 0.05,
                                                            .NTU = 5,
                                                            .p_bar = 1,
                                                            .hIn_kJ_kg = 61.8203,
                                                            .twIn_degC = 37,
                                                            .tLow_degC = 21.13,
                                                            .withAirTemperature = false,
                                                            .taIn_degC = 28},
                                                           GridStatus::CellWithoutRoot,
                                                           1,
                                                           1},
                                           FailingGridCase{"TinyAirFlow",
                                                           {.G_kg_s = 5,
                                                            .L_kg_s = 200,
                                                            .NTU = 210,
                                                            .p_bar = 1,
                                                            .hIn_kJ_kg = 61.8203,
                                                            .twIn_degC = 37,
                                                            .tLow_degC = 21.13,
                                                            .withAirTemperature = false,
                                                            .taIn_degC = 28},
                                                           GridStatus::CellWithoutRoot,
                                                           2,
                                                           1},
                                           FailingGridCase{"LowerEndAboveWaterInlet",
                                                           {.G_kg_s = 70,
                                                            .L_kg_s = 90,
                                                            .NTU = 17.96875,
                                                            .p_bar = 1,
                                                            .hIn_kJ_kg = 61.8203,
                                                            .twIn_degC = 37,
                                                            .tLow_degC = 38,
                                                            .withAirTemperature = false,
                                                            .taIn_degC = 28},
                                                           GridStatus::CellWithoutRoot,
                                                           1,
                                                           1},
                                           FailingGridCase{"NoAirFlow",
                                                           {.G_kg_s = 0,
                                                            .L_kg_s = 90,
                                                            .NTU = 17.96875,
                                                            .p_bar = 1,
                                                            .hIn_kJ_kg = 61.8203,
                                                            .twIn_degC = 37,
                                                            .tLow_degC = 21.13,
                                                            .withAirTemperature = false,
                                                            .taIn_degC = 28},
                                                           GridStatus::NoAirFlow,
                                                           0,
                                                           0},
                                           FailingGridCase{"NoAirFlowNoTransfer",
                                                           {.G_kg_s = 0,
                                                            .L_kg_s = 90,
                                                            .NTU = 0,
                                                            .p_bar = 1,
                                                            .hIn_kJ_kg = 61.8203,
                                                            .twIn_degC = 37,
                                                            .tLow_degC = 21.13,
                                                            .withAirTemperature = false,
                                                            .taIn_degC = 28},
                                                           GridStatus::NoAirFlow,
                                                           0,
                                                           0}),
                         [](const ::testing::TestParamInfo<FailingGridCase>& i) {
                             return std::string(i.param.name);
                         });

// ---- CellSearchLowerEnd

// Saturated air at the wet bulb 22.97 and 0.944 bar holds 71.46944 kJ/kg (by hand from the
// moist-air routines): an inlet enthalpy shown as 71.4695 leaves the wet bulb as it is, also where
// the enthalpy has no value.
TEST(CellSearchLowerEnd, WetBulbWhereItsSaturatedAirHoldsNoMore) {
    EXPECT_EQ(CellSearchLowerEnd(22.97, 71.4695, 0.944), 22.97);
    EXPECT_EQ(CellSearchLowerEnd(22.97, std::nan(""), 0.944), 22.97);
}

// Below it, the answer is the temperature whose saturated air holds the inlet enthalpy, to the
// last digit and on the side below: 71.4694 is the design air of the reviewers' chain (wet bulb
// 22.97 at 0.944 bar), 89.4293 the inlet air of a Problem 1 showing the wet bulb 27.00 rounded up
// from 26.99892 (by hand, from the definition).
TEST(CellSearchLowerEnd, SaturatedAirAtItHoldsTheInletEnthalpy) {
    struct Air {
        double twb_degC, hIn_kJ_kg, p_bar;
    };
    for (const Air& a : {Air{.twb_degC = 22.97, .hIn_kJ_kg = 71.4694, .p_bar = 0.944},
                         Air{.twb_degC = 27.00, .hIn_kJ_kg = 89.4293, .p_bar = 0.943}}) {
        SCOPED_TRACE(a.hIn_kJ_kg);
        const double t = CellSearchLowerEnd(a.twb_degC, a.hIn_kJ_kg, a.p_bar);
        EXPECT_LT(t, a.twb_degC);
        EXPECT_GT(t, a.twb_degC - 0.01);
        EXPECT_LT(SaturatedAirEnthalpy(t, a.p_bar), a.hIn_kJ_kg);
        EXPECT_GE(SaturatedAirEnthalpy(std::nextafter(t, a.twb_degC), a.p_bar), a.hIn_kJ_kg);
    }
}

// An enthalpy inside the jump of hs at 0 degC (ice below, water from 0) has no temperature of its
// own: the answer is the jump, from below.
TEST(CellSearchLowerEnd, EnthalpyInsideTheFreezingJumpEndsAtTheJump) {
    const double hIn = (SaturatedAirEnthalpy(-1e-9, 1) + SaturatedAirEnthalpy(0, 1)) / 2;
    const double t = CellSearchLowerEnd(0.5, hIn, 1);
    EXPECT_LT(t, 0);
    EXPECT_GT(t, -1e-12);
}

// ---- NtuForFlowRates

// Worked examples: 2, 2^0.72 and 2^0.28 times NTU1; the initial chain's 35.82 by hand.
TEST(NtuForFlowRates, ScalesWithTheFlowRates) {
    const double base = NtuForFlowRates(1.23, 100, 90, 100, 90).NTU;
    EXPECT_NEAR(base, 1.23, 1e-15);
    const ScaledNtu both = NtuForFlowRates(1.23, 100, 90, 200, 180);
    EXPECT_TRUE(both.valid);
    EXPECT_NEAR(both.NTU, 2.46, 1e-14);
    EXPECT_NEAR(NtuForFlowRates(1.23, 100, 90, 100, 180).NTU / base, 1.64718203, 5e-9);
    EXPECT_NEAR(NtuForFlowRates(1.23, 100, 90, 200, 90).NTU / base, 1.21419488, 5e-9);
    EXPECT_NEAR(NtuForFlowRates(30.58, 100, 90, 105, 110).NTU, 35.8194251140, 5e-11);
}

TEST(NtuForFlowRates, ZeroFlowIsInvalid) {
    EXPECT_FALSE(NtuForFlowRates(30.58, 100, 90, 0, 110).valid);
    EXPECT_FALSE(NtuForFlowRates(30.58, 100, 90, 105, 0).valid);
    EXPECT_FALSE(NtuForFlowRates(30.58, 0, 90, 105, 110).valid);
    EXPECT_FALSE(NtuForFlowRates(30.58, 100, 0, 105, 110).valid);
}

} // namespace
} // namespace brumel
