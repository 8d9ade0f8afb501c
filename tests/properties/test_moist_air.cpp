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
