#include "properties/moist_air.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace properties;

// A routine value against a reference given to its last digit: |value - expected| <= halfUnit.
struct RoutineCase {
    std::string name;
    std::function<double()> value;
    double expected;
    double halfUnit;
};

void PrintTo(const RoutineCase& c, std::ostream* os) {
    *os << c.name;
}

class MoistAirRoutine : public testing::TestWithParam<RoutineCase> {};

TEST_P(MoistAirRoutine, MatchesReference) {
    const RoutineCase& c = GetParam();
    EXPECT_NEAR(c.value(), c.expected, c.halfUnit);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, MoistAirRoutine,
    testing::Values(
        // Worked example, to the digits it gives.
        RoutineCase{"SaturationOverIceAtMinus10", [] { return pvsateis(-10); }, 2.59e-3, 5e-6},
        RoutineCase{"SaturationAt0IsWaterBranch", [] { return pvsateis(0); }, 6.11e-3, 5e-6},
        RoutineCase{"SaturationJustBelow0IsIceBranch", [] { return pvsateis(-1e-12); }, 6.09e-3, 5e-6},
        RoutineCase{"SaturationAt100", [] { return pvsateis(100); }, 1.01, 5e-3},
        RoutineCase{"WaterAtMinus10", [] { return pvsatwater(-10); }, 2.86e-3, 5e-6},
        RoutineCase{"WaterJustBelow0", [] { return pvsatwater(-1e-9); }, 6.11e-3, 5e-6},
        RoutineCase{"HumidityAt20C50pc", [] { return AbsoluteHumidity(20, 50, 1); }, 7.35e-3, 5e-6},
        RoutineCase{"SaturatedHumidityAt20C", [] { return AbsoluteHumidity(20, 100, 1); }, 1.49e-2, 5e-5},
        RoutineCase{"EnthalpyAt20C", [] { return Enthalpy(20, 0.01); }, 45.46, 5e-3},
        RoutineCase{"DryAirEnthalpyAt20C", [] { return Enthalpy(20, 0); }, 20.1, 5e-2},
        RoutineCase{"EnthalpyAt0C", [] { return Enthalpy(0, 0.01); }, 25.0, 5e-2},
        RoutineCase{"DewPointAt20C", [] { return DewPoint(2.34e-2); }, 20.0, 5e-2},
        RoutineCase{"FrostPointAt1mbar", [] { return DewPoint(0.001); }, -20.3, 5e-2},
        RoutineCase{"DewBranchAtItsEdge", [] { return DewPoint(0.0061); }, -0.015, 5e-4},
        RoutineCase{"FrostBranchJustBelowEdge", [] { return DewPoint(0.0061 * (1 - 1e-12)); }, 0.001, 5e-4},
        RoutineCase{"BoilingAt1Bar", [] { return SaturationTemperature(1); }, 99.6172, 5e-5},
        RoutineCase{"BoilingAtTenthBar", [] { return SaturationTemperature(0.1); }, 45.9, 5e-2},
        // The formula evaluated exactly in 40-digit decimal arithmetic, to more digits than the worked
        // example gives (2.34e-2 at 20 degC, about 180 at 10 bar; none at the frost fit's end).
        RoutineCase{"SaturationAt20", [] { return pvsateis(20); }, 0.0233651, 5e-8},
        RoutineCase{"BoilingAt10Bar", [] { return SaturationTemperature(10); }, 179.927, 5e-4},
        RoutineCase{"FrostFitAtItsEnd", [] { return DewPoint(1.5e-4); }, -38.494, 5e-3},
        // Our choice where there is no vapour: the -273 that the state calculation shows for dry air.
        RoutineCase{"NoVapourDewPoint", [] { return DewPoint(0); }, -273, 0},
        RoutineCase{"NegativeVapourDewPoint", [] { return DewPoint(-1e-3); }, -273, 0}),
    [](const testing::TestParamInfo<RoutineCase>& p) { return p.param.name; });

// Handbook values, from the ASHRAE Handbook Fundamentals (SI), chapter 1, Psychrometrics, evaluated by
// hand: saturation pressures from Hyland and Wexler's (1983) formulation, which the handbook's tables
// give, to five significant digits; the humidity ratio of saturated air at the standard atmosphere
// (101.325 kPa) from its W = 0.621945 pws / (p - pws); enthalpies from its h = 1.006 t + W (2501 +
// 1.86 t); a dew point is the temperature at which the formulation's saturation pressure is pv.
// Tolerances are what our fits allow against them: pvsateis lies within 0.15 % of Hyland-Wexler over
// water (0 to 180 degC) and within 0.5 % over ice (-20 to 0 degC), which W inherits (times
// p / (p - pws) <= 1.1 up to 40 degC); our enthalpy's heat capacities differ from the handbook's by
// up to 0.1 kJ/kg from -20 to 60 degC; the dew and frost polynomials follow the curve within 0.05 K.
struct HandbookCase {
    std::string name;
    std::function<double()> value;
    double expected;
    double tolerance;
    bool relative; // tolerance as a fraction of the expected value
};

void PrintTo(const HandbookCase& c, std::ostream* os) {
    *os << c.name;
}

class HandbookValue : public testing::TestWithParam<HandbookCase> {};

TEST_P(HandbookValue, WithinTheFitsTolerance) {
    const HandbookCase& c = GetParam();
    EXPECT_NEAR(c.value(), c.expected, c.relative ? c.tolerance * std::fabs(c.expected) : c.tolerance);
}

constexpr double kOverWater = 0.0015;        // relative
constexpr double kOverIce = 0.005;           // relative
constexpr double kSaturatedHumidity = 0.002; // relative, up to 40 degC
constexpr double kEnthalpy_kJ_kg = 0.1;
constexpr double kDewPoint_K = 0.05;
constexpr double kStandardAtmosphere_bar = 1.01325;

INSTANTIATE_TEST_SUITE_P(
    Ashrae, HandbookValue,
    testing::Values(
        HandbookCase{"SaturationOverIceAtMinus20C", [] { return pvsateis(-20); }, 1.0326e-3, kOverIce, true},
        HandbookCase{"SaturationOverIceAtMinus10C", [] { return pvsateis(-10); }, 2.5990e-3, kOverIce, true},
        HandbookCase{"SaturationOverWaterAt0C", [] { return pvsateis(0); }, 6.1121e-3, kOverWater, true},
        HandbookCase{"SaturationAt20C", [] { return pvsateis(20); }, 2.3388e-2, kOverWater, true},
        HandbookCase{"SaturationAt50C", [] { return pvsateis(50); }, 0.12350, kOverWater, true},
        HandbookCase{"SaturationAt100C", [] { return pvsateis(100); }, 1.0142, kOverWater, true},
        HandbookCase{"SaturationAt150C", [] { return pvsateis(150); }, 4.7620, kOverWater, true},
        HandbookCase{"SaturatedHumidityAt0C",
                     [] { return AbsoluteHumidity(0, 100, kStandardAtmosphere_bar); }, 3.7745e-3,
                     kSaturatedHumidity, true},
        HandbookCase{"SaturatedHumidityAt20C",
                     [] { return AbsoluteHumidity(20, 100, kStandardAtmosphere_bar); }, 1.4695e-2,
                     kSaturatedHumidity, true},
        HandbookCase{"SaturatedHumidityAt40C",
                     [] { return AbsoluteHumidity(40, 100, kStandardAtmosphere_bar); }, 4.8883e-2,
                     kSaturatedHumidity, true},
        HandbookCase{"EnthalpyAtMinus10C", [] { return Enthalpy(-10, 0.0015); }, -6.336, kEnthalpy_kJ_kg,
                     false},
        HandbookCase{"EnthalpySaturatedAt20C", [] { return Enthalpy(20, 0.0147); }, 57.432, kEnthalpy_kJ_kg,
                     false},
        HandbookCase{"EnthalpyAt40C", [] { return Enthalpy(40, 0.0065); }, 56.980, kEnthalpy_kJ_kg, false},
        HandbookCase{"EnthalpyAt60C", [] { return Enthalpy(60, 0.15); }, 452.25, kEnthalpy_kJ_kg, false},
        HandbookCase{"FrostPointMinus20C", [] { return DewPoint(1.0326e-3); }, -20, kDewPoint_K, false},
        HandbookCase{"FrostPointMinus10C", [] { return DewPoint(2.5990e-3); }, -10, kDewPoint_K, false},
        HandbookCase{"DewPoint10C", [] { return DewPoint(1.2280e-2); }, 10, kDewPoint_K, false},
        HandbookCase{"DewPoint40C", [] { return DewPoint(7.3835e-2); }, 40, kDewPoint_K, false},
        HandbookCase{"DewPoint90C", [] { return DewPoint(0.70180); }, 90, kDewPoint_K, false}),
    [](const testing::TestParamInfo<HandbookCase>& p) { return p.param.name; });

// The dew-point polynomials and pvsateis are separate fits of one curve: a dew point taken to its
// vapour pressure and back moves by at most 0.03 K over the polynomials' range (-38.5 to 180 degC).
TEST(MoistAirRoutines, DewPointToVapourPressureAndBack) {
    for (double t = -38.45; t <= 180; t += 0.1) {
        EXPECT_NEAR(DewPoint(pvsateis(t)), t, 0.03) << t;
    }
}

// A vapour pressure taken to its dew point and back moves by what 0.03 K is in pressure, at most
// 0.34 % (at -38 degC, where pv rises 11 % per K); so does one in the 0.34 % jump of the saturation
// curve at 0 degC (ice below, water above), which comes back as a pressure beside the jump.
TEST(MoistAirRoutines, VapourPressureToDewPointAndBack) {
    const double lowest = 1.5e-4;
    const double highest = 10;
    for (int i = 0; i <= 2000; ++i) {
        const double pv = lowest * std::pow(highest / lowest, i / 2000.0);
        EXPECT_NEAR(pvsateis(DewPoint(pv)) / pv, 1, 0.0035) << pv;
    }
    for (double pv : {pvsateis(-1e-9), 0.0061, pvsateis(0)})
        EXPECT_NEAR(pvsateis(DewPoint(pv)) / pv, 1, 0.0035) << pv;
}

TEST(MoistAirRoutines, ExactIdentities) {
    EXPECT_EQ(pvsatwater(20), pvsateis(20));
    EXPECT_EQ(pvsatwater(0), pvsateis(0));
    EXPECT_EQ(pvsateis(0), std::exp(-5.098158));
    for (double t : {-30.0, 0.0, 25.0, 80.0}) {
        for (double p : {0.1, 1.0, 10.0}) {
            EXPECT_EQ(AbsoluteHumidity(t, 0, p), 0.0);
        }
    }
    // The branches do not meet at 0 degC: ice below water, supercooled water in between.
    EXPECT_LT(pvsateis(-1e-9), pvsatwater(-1e-9));
    EXPECT_LT(pvsatwater(-1e-9), pvsateis(0));
}

// Below 1.5e-4 bar the frost point is the inverse of pvsateis, not the polynomial that leaves its fit.
TEST(MoistAirRoutines, FrostPointBelowFitInvertsSaturationPressure) {
    double previous = -273;
    for (double pv : {1e-12, 1e-8, 1e-5, 7.7e-5, 1e-4, 1.4999e-4}) {
        const double t = DewPoint(pv);
        EXPECT_NEAR(pvsateis(t), pv, pv * 1e-12) << pv;
        EXPECT_LT(t, -38.4) << pv;
        EXPECT_GT(t, previous) << pv;
        previous = t;
    }
    // Joins the polynomial within its fitting error at the switch.
    EXPECT_NEAR(DewPoint(1.4999e-4), DewPoint(1.5e-4), 0.05);
}

} // namespace
