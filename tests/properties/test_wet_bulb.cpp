#include "properties/moist_air.h"
#include "properties/wet_bulb.h"

#include "common/core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using properties::BeyondSaturation;
using properties::WetBulbEnd;
using properties::WetBulbIteration;
using properties::WetBulbResult;

const common::NumberSeparators kPoint{".", ","};

std::string Shown(double twb) {
    return common::formatPattern(twb, "###0.00", kPoint);
}

// Air given by dry bulb and relative humidity: the enthalpy and the dew point that start the search.
struct AirFromRH {
    double h = 0;
    double tdp = 0;
};

AirFromRH FromRelativeHumidity(double p, double tdb, double RH, double dryLowerEnd) {
    const double x = properties::AbsoluteHumidity(tdb, RH, p);
    const double pvd = p * x / (properties::kMolarMassRatio + x);
    return {.h = properties::Enthalpy(tdb, x), .tdp = RH == 0 ? dryLowerEnd : properties::DewPoint(pvd)};
}

// The search literally as specified, for states whose bracket is valid.
WetBulbResult LiteralLoop(double p, double tdb, double h, double tdp, double tolerance) {
    double a = tdp;
    double G = tdb;
    const double d0 = properties::WetBulbResidual(a, p, h);
    const double d9 = properties::WetBulbResidual(G, p, h);
    WetBulbResult out;
    double r = 0;
    do {
        out.twb = a - d0 * (G - a) / (d9 - d0);
        r = properties::WetBulbResidual(out.twb, p, h);
        ++out.passes;
        if (r > 0) {
            G = out.twb;
        } else {
            a = out.twb;
        }
    } while (!(std::fabs(r) < tolerance) && out.passes < 1000000);
    out.end = WetBulbEnd::Converged;
    return out;
}

struct RHCase {
    std::string name;
    double p, tdb, RH, tolerance, dryLowerEnd;
    BeyondSaturation rule;
    std::string twb;
    int passes; // -1: not pinned
};

void PrintTo(const RHCase& c, std::ostream* os) {
    *os << c.name;
}

class WetBulbFromRH : public testing::TestWithParam<RHCase> {};

TEST_P(WetBulbFromRH, ShowsWetBulb) {
    const RHCase& c = GetParam();
    const AirFromRH air = FromRelativeHumidity(c.p, c.tdb, c.RH, c.dryLowerEnd);
    const WetBulbResult r = WetBulbIteration(c.p, c.tdb, air.h, air.tdp, c.tolerance, c.rule);
    EXPECT_EQ(Shown(r.twb), c.twb);
    EXPECT_NE(r.end, WetBulbEnd::Failed);
    if (c.passes >= 0) {
        EXPECT_EQ(r.passes, c.passes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    States, WetBulbFromRH,
    testing::Values(
        // Worked example: twb 13.7 after 41 passes; the second decimal pinned from an earlier run.
        RHCase{"Moist20C50pc", 1, 20, 50, 1e-10, -273, BeyondSaturation::WetBulbIsDryBulb, "13.69", 41},
        // Pinned from an earlier run.
        RHCase{"DryAir20C", 1, 20, 0, 1e-10, -273, BeyondSaturation::WetBulbIsDryBulb, "5.67", -1},
        RHCase{"Moist60C80pc", 1, 60, 80, 1e-10, -273, BeyondSaturation::WetBulbIsDryBulb, "55.57", -1},
        RHCase{"TenBar150C", 10, 150, 50, 1e-10, -273, BeyondSaturation::WetBulbIsDryBulb, "127.25", -1},
        RHCase{"LowPressure30C", 0.1, 30, 50, 1e-10, -273, BeyondSaturation::WetBulbIsDryBulb, "18.87", -1},
        RHCase{"TowerTolerance25C55pc", 1, 25, 55, 1e-8, -1000, BeyondSaturation::RootAboveDryBulb, "18.60",
               -1},
        RHCase{"DewPointAboveRootLowPressure", 0.1, 30, 99.9, 1e-10, -273, BeyondSaturation::WetBulbIsDryBulb,
               "29.98", -1},
        RHCase{"DewPointAboveRoot1Bar", 1, 89.6, 99.9, 1e-10, -273, BeyondSaturation::WetBulbIsDryBulb,
               "89.57", -1},
        RHCase{"DewPointAboveRoot3Bar", 3, 100, 99.9, 1e-10, -273, BeyondSaturation::WetBulbIsDryBulb,
               "99.97", -1},
        RHCase{"NearlySaturatedHalfBar", 0.5, 20, 99.999, 1e-10, -273, BeyondSaturation::WetBulbIsDryBulb,
               "20.00", -1},
        RHCase{"FrostPointOutsideFit", 1, 20, 0.05, 1e-10, -273, BeyondSaturation::WetBulbIsDryBulb, "5.68",
               -1}),
    [](const testing::TestParamInfo<RHCase>& p) { return p.param.name; });

// Where the specified loop converges, the guarded search gives the same twb after the same passes.
TEST(WetBulbIteration, SameSequenceAsLiteralLoopWhereItConverges) {
    for (double p : {0.1, 1.0, 5.0}) {
        for (double tdb = 1; tdb < 0.85 * properties::SaturationTemperature(p); tdb += 7.3) {
            for (double RH = 5; RH < 99; RH += 9.7) {
                const AirFromRH air = FromRelativeHumidity(p, tdb, RH, -273);
                const WetBulbResult literal = LiteralLoop(p, tdb, air.h, air.tdp, 1e-10);
                if (literal.passes >= 1000000) continue;
                const WetBulbResult guarded =
                    WetBulbIteration(p, tdb, air.h, air.tdp, 1e-10, BeyondSaturation::WetBulbIsDryBulb);
                EXPECT_EQ(guarded.twb, literal.twb) << p << " " << tdb << " " << RH;
                EXPECT_EQ(guarded.passes, literal.passes) << p << " " << tdb << " " << RH;
                EXPECT_EQ(guarded.end, WetBulbEnd::Converged);
            }
        }
    }
}

// The Illinois step replaces the specified one only where the shown wet bulb stays the same:
// 10 000 states of option 0 (p 0.1..10 bar, tdb up to 0.9 x boiling, RH 0..99.999 %).
TEST(WetBulbIllinois, SweepShowsSameWetBulbAsSpecifiedSequence) {
    const double rhs[] = {0,  0.05, 0.7,  2.3, 5,    9.1,  14.6, 21.2, 29.9, 38.4,
                          47, 55.5, 63.3, 71,  78.7, 85.2, 91.6, 96.3, 99.9, 99.999};
    int states = 0;
    int fewerPasses = 0;
    for (int ip = 0; ip < 20; ++ip) {
        const double p = 0.1 * std::pow(100.0, (ip + 0.37) / 20.0);
        const double tmax = 0.9 * properties::SaturationTemperature(p);
        for (int it = 0; it < 25; ++it) {
            const double tdb = tmax * (it + 0.61) / 25.0;
            for (double RH : rhs) {
                const AirFromRH air = FromRelativeHumidity(p, tdb, RH, -273);
                const WetBulbResult specified =
                    WetBulbIteration(p, tdb, air.h, air.tdp, 1e-10, BeyondSaturation::WetBulbIsDryBulb);
                const WetBulbResult illinois = properties::WetBulbIllinois(
                    p, tdb, air.h, air.tdp, 1e-10, BeyondSaturation::WetBulbIsDryBulb);
                ++states;
                ASSERT_NE(specified.end, WetBulbEnd::Failed) << p << " " << tdb << " " << RH;
                EXPECT_EQ(Shown(illinois.twb), Shown(specified.twb)) << p << " " << tdb << " " << RH;
                EXPECT_EQ(illinois.end, specified.end) << p << " " << tdb << " " << RH;
                if (illinois.passes < specified.passes) ++fewerPasses;
            }
        }
    }
    EXPECT_EQ(states, 10000);
    EXPECT_GT(fewerPasses, 9000);
}

// The cooling-tower calculator: its own tolerance 1e-8, dry-air lower end -1000, root above tdb.
TEST(WetBulbIteration, CoolingTowerCalculatorStates) {
    const double p = 1;
    {
        const AirFromRH air = FromRelativeHumidity(p, 25, 55, -1000);
        const double x = properties::AbsoluteHumidity(25, 55, p);
        const WetBulbResult r =
            WetBulbIteration(p, 25, air.h, air.tdp, 1e-8, BeyondSaturation::RootAboveDryBulb);
        EXPECT_EQ(r.end, WetBulbEnd::Converged);
        EXPECT_EQ(Shown(r.twb), "18.60"); // pinned from an earlier run
        // x and h: the routines' formulas evaluated exactly in decimal arithmetic.
        EXPECT_EQ(common::formatPattern(x, "##0.00000", kPoint), "0.01102");
        EXPECT_EQ(common::formatPattern(air.h, "####0.0000", kPoint), "53.1840");
    }
    {
        // Dry bulb and enthalpy past saturation (RH 130.9): the moist-air program shows the dry bulb,
        // the towers the saturated air of the same enthalpy above it.
        const double tdb = 6.32;
        const double h = 26.13;
        const double x = (h - (1.0029 + 5.4e-05 * tdb) * tdb) / (2500.84 + (1.856 + 0.0002 * tdb) * tdb);
        const double RH = 100 * x * p / ((properties::kMolarMassRatio + x) * properties::pvsateis(tdb));
        EXPECT_EQ(common::formatPattern(RH, "##0.0", kPoint), "130.9"); // exact decimal evaluation
        const double tdp = properties::DewPoint(p * x / (properties::kMolarMassRatio + x));
        const WetBulbResult pesmor =
            WetBulbIteration(p, tdb, h, tdp, 1e-10, BeyondSaturation::WetBulbIsDryBulb);
        EXPECT_EQ(pesmor.end, WetBulbEnd::AtOrBeyondSaturation);
        EXPECT_EQ(pesmor.twb, tdb);
        const WetBulbResult brumel =
            WetBulbIteration(p, tdb, h, tdp, 1e-8, BeyondSaturation::RootAboveDryBulb);
        EXPECT_EQ(brumel.end, WetBulbEnd::AtOrBeyondSaturation);
        EXPECT_EQ(Shown(brumel.twb), "8.52"); // pinned from an earlier run
        EXPECT_LT(std::fabs(properties::WetBulbResidual(brumel.twb, p, h)), 1e-8);
    }
}

TEST(WetBulbIteration, EnthalpyGapAtZeroGivesZero) {
    // h between the saturated enthalpies just below 0 degC (ice) and at 0 degC (water).
    const WetBulbResult r = WetBulbIteration(1, 5, 9.55, -8.75, 1e-10, BeyondSaturation::WetBulbIsDryBulb);
    EXPECT_EQ(r.end, WetBulbEnd::EnthalpyGap);
    EXPECT_EQ(Shown(r.twb), "0.00");
    EXPECT_FALSE(std::signbit(r.twb));
}

TEST(WetBulbIteration, NoFiniteAnswerFails) {
    EXPECT_EQ(WetBulbIteration(0, 20, 30, 5, 1e-10, BeyondSaturation::WetBulbIsDryBulb).end,
              WetBulbEnd::Failed);
    EXPECT_EQ(WetBulbIteration(1, NAN, 30, 5, 1e-10, BeyondSaturation::WetBulbIsDryBulb).end,
              WetBulbEnd::Failed);
    EXPECT_EQ(WetBulbIteration(1, 20, INFINITY, 5, 1e-10, BeyondSaturation::WetBulbIsDryBulb).end,
              WetBulbEnd::Failed);
}

} // namespace
