// Single-phase property correlations and the flow rates the three flow-rate windows show.
#include "orvane/flowrates/engine/flow_rates.h"
#include "orvane/flowrates/engine/fluid_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using orvane::flowrates::FluidIndex;
using orvane::flowrates::FluidProperties;
using orvane::flowrates::FluidPropertyValues;

namespace {

// Names each parameterised case after its row.
struct CaseName {
    // Gives each parameterised row its name field as the test name; googletest accepts only
    // letters, digits and underscores there, which every row name keeps to.
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};

// The first member is the decimal separator, as the comma variant in DecimalCommaReachesEveryText
// shows ("954,0"); the second is the other separator.
const common::NumberSeparators kPoint{".", ","};
// All-zero user values, passed wherever the fluid is not YourData.
const FluidPropertyValues kNoUserData{};

struct PropertyCase {
    const char* name;
    FluidIndex fluid;
    double t;            // degC
    double p;            // bar
    double rho;          // kg/m3
    // The 1e-9 used for the water rows at 0 degC asks for an exact match in practice.
    double rhoTolerance; // half a unit of the last digit quoted
    double cp;           // J/(kg K), NaN where no value is quoted
    double cpTolerance;
};

// Marks a row that quotes no cp; MatchReferenceValues then checks only the density.
constexpr double kNotQuoted = std::numeric_limits<double>::quiet_NaN();

// googletest calls this to print a parameter in failure output, so only the row's name appears
// instead of a dump of its bytes.
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

class PropertyValues : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(PropertyValues, MatchReferenceValues) {
    const PropertyCase& c = GetParam();
    const auto v = FluidProperties(c.t, c.p, c.fluid, kNoUserData);
    // The optional is checked and the test stopped before v is dereferenced.
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(v->rho, c.rho, c.rhoTolerance);
    if (!std::isnan(c.cp)) {
        EXPECT_NEAR(v->cp, c.cp, c.cpTolerance);
    }
}

// Reference values: worked examples, to the digits quoted there.
INSTANTIATE_TEST_SUITE_P(
    Fluids, PropertyValues,
    ::testing::Values(
        PropertyCase{"WaterAt0", FluidIndex::Water, 0.0, 1.0, 999.945, 1e-9, 4216.29, 1e-9},
        PropertyCase{"WaterAt0AnyPressure", FluidIndex::Water, 0.0, 37.0, 999.945, 1e-9, 4216.29, 1e-9},
        PropertyCase{"WaterAt100", FluidIndex::Water, 100.0, 1.0, 958.3858, 5e-5, 4216.2774, 5e-5},
        PropertyCase{"DryAirAt20", FluidIndex::DryAir, 20.0, 1.0, 1.188579, 5e-7, 1004.1035, 5e-5},
        PropertyCase{"DryAirAt100And5Bar", FluidIndex::DryAir, 100.0, 5.0, 4.668793, 5e-7, kNotQuoted, 0.0},
        PropertyCase{"HydrogenAt0", FluidIndex::Hydrogen, 0.0, 1.0, 0.088751, 5e-7, 14381.0, 5e-2},
        PropertyCase{"AmmoniaAt20", FluidIndex::AmmoniaLiquid, 20.0, 1.0, 610.2713, 5e-5, 4703.4310, 5e-5},
        PropertyCase{"AmmoniaAt0", FluidIndex::AmmoniaLiquid, 0.0, 1.0, 638.5692, 5e-5, 4597.2201, 5e-5},
        PropertyCase{"AmmoniaAtMinus40", FluidIndex::AmmoniaLiquid, -40.0, 1.0, 689.9715, 5e-5, 4460.2224,
                     5e-5},
        PropertyCase{"R22At20", FluidIndex::R22Liquid, 20.0, 1.0, 1213.1853, 5e-5, 1141.6070, 5e-5},
        PropertyCase{"R22At0", FluidIndex::R22Liquid, 0.0, 1.0, 1284.8370, 5e-5, 1117.8200, 5e-5}),
    CaseName());

// Pressure: no effect on the liquids; the gases' density scales with it, their cp does not.
TEST(PropertyPressure, LiquidsIgnoreItGasesScaleDensity) {
    for (FluidIndex liquid : {FluidIndex::Water, FluidIndex::AmmoniaLiquid, FluidIndex::R22Liquid}) {
        const auto a = FluidProperties(20.0, 1.0, liquid, kNoUserData);
        const auto b = FluidProperties(20.0, 8.0, liquid, kNoUserData);
        ASSERT_TRUE(a && b);
        // Exact equality: for a liquid, going from 1 to 8 bar must not change density or cp at
        // all.
        EXPECT_EQ(a->rho, b->rho);
        EXPECT_EQ(a->cp, b->cp);
    }
    // Enum values 1 to 7 are the gases; for each one, tripling the pressure from 1 to 3 bar must
    // triple the density to within a relative 1e-12, while cp stays exactly the same.
    for (int gas = 1; gas <= 7; ++gas) {
        const auto a = FluidProperties(20.0, 1.0, static_cast<FluidIndex>(gas), kNoUserData);
        const auto b = FluidProperties(20.0, 3.0, static_cast<FluidIndex>(gas), kNoUserData);
        ASSERT_TRUE(a && b) << gas;
        EXPECT_NEAR(b->rho, 3.0 * a->rho, 1e-12 * b->rho) << gas;
        EXPECT_EQ(a->cp, b->cp) << gas;
    }
}

// Gas constants against the molar masses: rho = p M / (Ru T) at 0 degC and 1 bar.
TEST(PropertyGases, DensityFollowsMolarMass) {
    constexpr double kRu = 8.314462618; // J/(mol K)
    struct Gas {
        FluidIndex fluid;
        double molarMass; // kg/mol
    };
    for (const Gas g : {Gas{FluidIndex::Hydrogen, 2.016e-3}, Gas{FluidIndex::Nitrogen, 28.014e-3},
                        Gas{FluidIndex::Oxygen, 31.999e-3}, Gas{FluidIndex::CarbonMonoxide, 28.010e-3},
                        Gas{FluidIndex::CarbonDioxide, 44.010e-3}, Gas{FluidIndex::SulfurDioxide, 64.066e-3},
                        Gas{FluidIndex::DryAir, 28.965e-3}}) {
        const auto v = FluidProperties(0.0, 1.0, g.fluid, kNoUserData);
        ASSERT_TRUE(v.has_value());
        // Ideal-gas density at 1 bar (1e5 Pa) and 273.15 K; for dry air 1e5 * 0.028965 /
        // (8.314462618 * 273.15) = 2896.5 / 2271.1, about 1.2754 kg/m3, and the check allows 1 %.
        const double expected = 1e5 * g.molarMass / (kRu * 273.15);
        EXPECT_NEAR(v->rho, expected, 0.01 * expected) << static_cast<int>(g.fluid);
    }
}

TEST(PropertyYourData, UserValuesPassThrough) {
    // YourData returns the user's density and cp unchanged, even at 500 degC and 0 bar, a pressure
    // that gives no value for a gas.
    const auto v =
        FluidProperties(500.0, 0.0, FluidIndex::YourData, FluidPropertyValues{.rho = 998.23, .cp = 4182.5});
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->rho, 998.23);
    EXPECT_EQ(v->cp, 4182.5);
}

struct ImpossibleProperty {
    const char* name;
    FluidIndex fluid;
    double t; // degC
    double p; // bar
    FluidPropertyValues yourData;
};

void PrintTo(const ImpossibleProperty& c, std::ostream* os) {
    *os << c.name;
}

class PropertyFailures : public ::testing::TestWithParam<ImpossibleProperty> {};

TEST_P(PropertyFailures, GiveNoValue) {
    const ImpossibleProperty& c = GetParam();
    // Each row must give an empty result rather than some value.
    EXPECT_FALSE(FluidProperties(c.t, c.p, c.fluid, c.yourData).has_value());
}

// Each row falls outside what FluidProperties accepts: zero user density or cp, a gas at 0 bar or
// at or below 0 K (-273.15 degC), a liquid above the temperature range of its formula, a NaN
// temperature, or an index outside the list at either end (-1 and 11).
INSTANTIATE_TEST_SUITE_P(
    Inputs, PropertyFailures,
    ::testing::Values(
        ImpossibleProperty{"YourDataDensity0", FluidIndex::YourData, 20.0, 1.0, {.rho = 0.0, .cp = 4000.0}},
        ImpossibleProperty{"YourDataCp0", FluidIndex::YourData, 20.0, 1.0, {.rho = 1000.0, .cp = 0.0}},
        ImpossibleProperty{"GasAt0Bar", FluidIndex::DryAir, 20.0, 0.0, {}},
        ImpossibleProperty{"GasAtAbsoluteZero", FluidIndex::Hydrogen, -273.15, 1.0, {}},
        ImpossibleProperty{"GasBelowAbsoluteZero", FluidIndex::Nitrogen, -300.0, 1.0, {}},
        ImpossibleProperty{"AmmoniaAboveFit", FluidIndex::AmmoniaLiquid, 133.7, 1.0, {}},
        ImpossibleProperty{"AmmoniaFarAboveFit", FluidIndex::AmmoniaLiquid, 500.0, 1.0, {}},
        ImpossibleProperty{"R22AboveFit", FluidIndex::R22Liquid, 96.1, 1.0, {}},
        ImpossibleProperty{"WaterFarOutsideFit", FluidIndex::Water, 1000.0, 1.0, {}},
        ImpossibleProperty{
            "NotANumberTemperature", FluidIndex::Water, std::numeric_limits<double>::quiet_NaN(), 1.0, {}},
        ImpossibleProperty{"IndexBelowList", static_cast<FluidIndex>(-1), 20.0, 1.0, {}},
        ImpossibleProperty{"IndexAboveList", static_cast<FluidIndex>(11), 20.0, 1.0, {}}),
    CaseName());

// Just below the liquids' reference temperatures the densities stay finite and positive.
TEST(PropertyLiquids, FiniteUpToReferenceTemperature) {
    // 133.6 and 96.0 are each 0.1 degC below the first temperatures refused in PropertyFailures
    // (133.7 for ammonia, 96.1 for R22), so together the two tests bracket each limit.
    for (const auto& [fluid, T] :
         {std::pair{FluidIndex::AmmoniaLiquid, 133.6}, std::pair{FluidIndex::R22Liquid, 96.0}}) {
        const auto v = FluidProperties(T, 1.0, fluid, kNoUserData);
        ASSERT_TRUE(v.has_value()) << static_cast<int>(fluid);
        EXPECT_TRUE(std::isfinite(v->rho) && v->rho > 0.0);
    }
}

// ---- Flow rates as the windows show them.

struct FlowCase {
    const char* name;
    double w; // kW/K
    double t; // degC
    double p; // bar
    FluidIndex fluid;
    FluidPropertyValues yourData;
    // Chooses how rho and cp are printed: in the rows, the general pattern gives one decimal
    // ("954.0") and the condenser and evaporator pattern two ("998.17"); M and V are always
    // printed with four decimals in E notation.
    std::string_view propertyPattern;
    const char* rho;
    const char* cp;
    // Mass flow, capacity rate times 1000 divided by cp: 3.00 kW/K of water at 106 degC gives 3000
    // / 4223.3 = 0.71035, printed "7.1035E-01".
    const char* M;
    // Volume flow, mass flow over density: 0.71035 / 954.0 = 7.4461E-04; with user data, 3000 /
    // 4000 = 0.75 and 0.75 / 1000 = 7.5000E-04.
    const char* V;
};

void PrintTo(const FlowCase& c, std::ostream* os) {
    *os << c.name;
}

class FlowTexts : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowTexts, MatchWindowExamples) {
    const FlowCase& c = GetParam();
    const auto r = orvane::flowrates::SinglePhaseFlowRates(c.w, c.t, c.p, c.fluid, c.yourData);
    // The result holds an outcome and a flow; the flow is dereferenced only once the outcome
    // reports solved, and on failure the outcome's message is printed.
    ASSERT_TRUE(r.outcome.solved()) << r.outcome.message;
    // Texts are formatted with a decimal point, so each expected string can be compared character
    // for character.
    const auto t = orvane::flowrates::FormatSinglePhaseFlow(*r.flow, c.propertyPattern, kPoint);
    EXPECT_EQ(t.rho, c.rho);
    EXPECT_EQ(t.cp, c.cp);
    EXPECT_EQ(t.M, c.M);
    EXPECT_EQ(t.V, c.V);
}

using orvane::flowrates::kGeneralPropertyPattern;
using orvane::flowrates::kPhaseChangeWindowPropertyPattern;

// Reference texts: worked examples of the general, condenser and evaporator flow-rate windows; the
// zero row by hand (no flow).
INSTANTIATE_TEST_SUITE_P(Windows, FlowTexts,
                         ::testing::Values(FlowCase{"GeneralHotWater",
                                                    3.00,
                                                    106.0,
                                                    1.0,
                                                    FluidIndex::Water,
                                                    {},
                                                    kGeneralPropertyPattern,
                                                    "954.0",
                                                    "4223.3",
                                                    "7.1035E-01",
                                                    "7.4461E-04"},
                                           FlowCase{"GeneralColdWater",
                                                    3.50,
                                                    15.0,
                                                    1.0,
                                                    FluidIndex::Water,
                                                    {},
                                                    kGeneralPropertyPattern,
                                                    "999.1",
                                                    "4181.0",
                                                    "8.3712E-01",
                                                    "8.3791E-04"},
                                           FlowCase{"GeneralYourData",
                                                    3.00,
                                                    106.0,
                                                    1.0,
                                                    FluidIndex::YourData,
                                                    {.rho = 1000.0, .cp = 4000.0},
                                                    kGeneralPropertyPattern,
                                                    "1000.0",
                                                    "4000.0",
                                                    "7.5000E-01",
                                                    "7.5000E-04"},
                                           FlowCase{"CondenserColdWater",
                                                    10.0,
                                                    20.0,
                                                    1.0,
                                                    FluidIndex::Water,
                                                    {},
                                                    kPhaseChangeWindowPropertyPattern,
                                                    "998.17",
                                                    "4176.02",
                                                    "2.3946E+00",
                                                    "2.3990E-03"},
                                           FlowCase{"CondenserColdAir",
                                                    2.0,
                                                    20.0,
                                                    1.0,
                                                    FluidIndex::DryAir,
                                                    {},
                                                    kPhaseChangeWindowPropertyPattern,
                                                    "1.19",
                                                    "1004.10",
                                                    "1.9918E+00",
                                                    "1.6758E+00"},
                                           FlowCase{"CondenserYourData",
                                                    8.0,
                                                    37.5,
                                                    1.0,
                                                    FluidIndex::YourData,
                                                    {.rho = 1000.0, .cp = 4000.0},
                                                    kPhaseChangeWindowPropertyPattern,
                                                    "1000.00",
                                                    "4000.00",
                                                    "2.0000E+00",
                                                    "2.0000E-03"},
                                           FlowCase{"EvaporatorHotWater",
                                                    10.0,
                                                    5.0,
                                                    1.0,
                                                    FluidIndex::Water,
                                                    {},
                                                    kPhaseChangeWindowPropertyPattern,
                                                    "999.97",
                                                    "4200.32",
                                                    "2.3808E+00",
                                                    "2.3808E-03"},
                                           // A capacity rate shown as "0.00" has no flow, which is
                                           // neither negative nor refused (water at 20 degC as above).
                                           FlowCase{"ZeroCapacityRate",
                                                    0.0,
                                                    20.0,
                                                    1.0,
                                                    FluidIndex::Water,
                                                    {},
                                                    kPhaseChangeWindowPropertyPattern,
                                                    "998.17",
                                                    "4176.02",
                                                    "0.0000E+00",
                                                    "0.0000E+00"}),
                         CaseName());

TEST(FlowTextsLocale, DecimalCommaReachesEveryText) {
    // The same hot-water case as GeneralHotWater, now with a comma as decimal separator; it must
    // reach all four texts, including the mantissas in E notation.
    const common::NumberSeparators comma{",", "."};
    const auto r = orvane::flowrates::SinglePhaseFlowRates(3.00, 106.0, 1.0, FluidIndex::Water, kNoUserData);
    ASSERT_TRUE(r.outcome.solved());
    const auto t = orvane::flowrates::FormatSinglePhaseFlow(*r.flow, kGeneralPropertyPattern, comma);
    EXPECT_EQ(t.rho, "954,0");
    EXPECT_EQ(t.cp, "4223,3");
    EXPECT_EQ(t.M, "7,1035E-01");
    EXPECT_EQ(t.V, "7,4461E-04");
}

struct ImpossibleFlow {
    const char* name;
    double w; // kW/K
    double t; // degC
    double p; // bar
    FluidIndex fluid;
    FluidPropertyValues yourData;
};

void PrintTo(const ImpossibleFlow& c, std::ostream* os) {
    *os << c.name;
}

class FlowFailures : public ::testing::TestWithParam<ImpossibleFlow> {};

// Every refusal ends the same way: not solved, and the single message "There is no solution".
TEST_P(FlowFailures, EndInTheMessage) {
    const ImpossibleFlow& c = GetParam();
    const auto r = orvane::flowrates::SinglePhaseFlowRates(c.w, c.t, c.p, c.fluid, c.yourData);
    EXPECT_FALSE(r.outcome.solved());
    EXPECT_EQ(r.outcome.message, "There is no solution");
}

// Rows cover bad property inputs (zero user cp or density, a gas at 0 bar or 0 K, ammonia at 140
// and R22 at 100 degC) and bad capacity rates; even -1e-300 with valid user data is refused, as is
// NaN, while the zero rate in FlowTexts gives zero flow.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FlowFailures,
    ::testing::Values(
        ImpossibleFlow{"YourDataCp0", 3.0, 20.0, 1.0, FluidIndex::YourData, {.rho = 1000.0, .cp = 0.0}},
        ImpossibleFlow{"YourDataDensity0", 3.0, 20.0, 1.0, FluidIndex::YourData, {.rho = 0.0, .cp = 4000.0}},
        ImpossibleFlow{"GasAt0Bar", 3.0, 20.0, 0.0, FluidIndex::CarbonDioxide, {}},
        ImpossibleFlow{"GasAtAbsoluteZero", 3.0, -273.15, 1.0, FluidIndex::DryAir, {}},
        ImpossibleFlow{"AmmoniaAboveFit", 3.0, 140.0, 1.0, FluidIndex::AmmoniaLiquid, {}},
        ImpossibleFlow{"R22AboveFit", 3.0, 100.0, 1.0, FluidIndex::R22Liquid, {}},
        // A negative capacity rate gave a negative mass flow; the windows read only
        // capacity rates shown as 0 or above.
        ImpossibleFlow{"CapacityRateNegative", -3.0, 20.0, 1.0, FluidIndex::Water, {}},
        ImpossibleFlow{"CapacityRateNegativeYourData",
                       -1e-300,
                       20.0,
                       1.0,
                       FluidIndex::YourData,
                       {.rho = 1000.0, .cp = 4000.0}},
        ImpossibleFlow{"CapacityRateNotANumber",
                       std::numeric_limits<double>::quiet_NaN(),
                       20.0,
                       1.0,
                       FluidIndex::Water,
                       {}}),
    CaseName());

} // namespace
