// CalculateAirState over hostile inputs: every state ends at once with finite values or none.
#include "brumel/problems/engine/air_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brumel {
namespace {

// Sweeps 3 options, 5 pressures, 9 dry bulbs and 10 second values, 1350 calls in all. The values
// include -0.001, 0 and 0.001 around the ice/water switch and second values above 100. An empty
// optional counts as a refusal and is skipped.
TEST(CalculateAirState, EveryInputEndsWithAFiniteStateOrNone) {
    int states = 0;
    for (const auto option : {AirStateOption::DryBulbWetBulb, AirStateOption::DryBulbEnthalpy,
                              AirStateOption::DryBulbRelativeHumidity})
        for (const double p : {0.05, 0.9, 1.0, 1.15, 10.0})
            for (const double tdb : {-60.0, -20.0, -0.001, 0.0, 0.001, 25.0, 60.0, 99.0, 150.0})
                for (const double second : {-50.0, 0.0, 0.05, 5.0, 20.0, 55.0, 99.99, 100.0, 130.0, 1000.0}) {
                    const auto s = CalculateAirState(option, p, tdb, second);
                    if (!s) continue;
                    ++states;
                    // The trace prints the option as its integer together with the inputs, so a
                    // failing check names the call that produced it.
                    SCOPED_TRACE(testing::Message() << static_cast<int>(option) << " p " << p << " tdb "
                                                    << tdb << " second " << second);
                    EXPECT_TRUE(std::isfinite(s->twb_degC));
                    EXPECT_TRUE(std::isfinite(s->h_kJ_kg));
                    EXPECT_TRUE(std::isfinite(s->RH_percent));
                    EXPECT_GE(s->x_kg_kg, 0);
                }
    // At least one state must come back, so the sweep cannot pass by refusing everything.
    EXPECT_GT(states, 0);
}

// Air below saturation has its wet bulb between the dew point and the dry bulb.
TEST(CalculateAirState, WetBulbOfUnsaturatedAirLiesBelowTheDryBulb) {
    for (const double tdb : {-15.0, 0.5, 25.0, 45.0})
        for (const double rh : {5.0, 40.0, 90.0}) {
            // Runs at 1 bar; each of these 12 states must exist before its wet bulb is compared.
            const auto s = CalculateAirState(AirStateOption::DryBulbRelativeHumidity, 1, tdb, rh);
            ASSERT_TRUE(s) << tdb << " " << rh;
            EXPECT_LT(s->twb_degC, tdb) << tdb << " " << rh;
        }
}

} // namespace
} // namespace brumel
