// Saturation properties of the condensing and evaporating fluids and their mass flow rate.
#include "orvane/flowrates/engine/phase_change_properties.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using orvane::flowrates::Enthalpies;
using orvane::flowrates::PhaseChangeFlowRate;
using orvane::flowrates::PhaseChangeFluid;
using orvane::flowrates::PhaseChangeProperties;
using orvane::flowrates::PhaseChangeWindow;

namespace {

// Names each parameterised case after its row.
struct CaseName {
    // Google Test uses the returned string as each case's suffix, so every row name must be unique
    // and made only of letters, digits and underscores, as "SteamCondenser" or
    // "R22EvaporatorMinus20" are.
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};

// The first separator is the decimal mark and the second the digit-group mark, as the locale test
// further down shows: swapping them to {",", "."} turns "1.01" into "1,01".
const common::NumberSeparators kPoint{".", ","};
// Value-initialised "Your Data" enthalpies, passed wherever a built-in fluid is chosen and no user
// values belong to the call.
const Enthalpies kNoUserData{};

// One row: the inputs to PhaseChangeFlowRate, the window the texts are formatted for, and the
// texts that window is expected to show.
struct FlowTextCase {
    const char* name;
    PhaseChangeFluid fluid;
    double t; // degC
    double q; // kW
    Enthalpies yourData;
    PhaseChangeWindow window;
    // Empty for "Your Data" rows, where the expected pressure text is "".
    const char* p;
    const char* T;
    const char* hv;
    const char* hl;
    const char* M; // nullptr where no value is quoted
};

// Found by argument-dependent lookup in this namespace, so a failing row prints as its name and
// not as raw bytes.
void PrintTo(const FlowTextCase& c, std::ostream* os) {
    *os << c.name;
}

class PhaseChangeTexts : public ::testing::TestWithParam<FlowTextCase> {};

// Solves first, then formats the same flow once for the chosen window, so the formatting is
// checked apart from the fit.
TEST_P(PhaseChangeTexts, MatchWindowExamples) {
    const FlowTextCase& c = GetParam();
    const auto r = PhaseChangeFlowRate(c.t, c.q, c.fluid, c.yourData);
    // ASSERT rather than EXPECT: if the outcome is not solved, the test stops before *r.flow is
    // dereferenced, and the outcome message goes into the failure text.
    ASSERT_TRUE(r.outcome.solved()) << r.outcome.message;
    // The window argument picks the precision. For steam at 100 degC, the condenser shows pressure
    // and temperature with one decimal ("1.0", "100.0"), the evaporator with two ("1.01",
    // "100.00"). Enthalpies ("2675.62") and mass ("4.4316E-01") come out the same in both.
    const auto t = orvane::flowrates::FormatPhaseChangeFlow(*r.flow, c.window, kPoint);
    EXPECT_EQ(t.pressure, c.p);
    EXPECT_EQ(t.temperature, c.T);
    EXPECT_EQ(t.hv, c.hv);
    EXPECT_EQ(t.hl, c.hl);
    // Rows with a null M skip only the mass comparison. R22Evaporator is such a row; its other
    // four texts are still checked.
    if (c.M) {
        EXPECT_EQ(t.mass, c.M);
    }
}

// Short aliases for the row table, where the window is one field among many.
constexpr auto kCondenser = PhaseChangeWindow::Condenser;
// The mass text is a four-decimal mantissa with a signed two-digit exponent. For example, 1000 kW
// / (2675.62 - 419.10) kJ/kg = 0.44316 kg/s is shown as "4.4316E-01".
constexpr auto kEvaporator = PhaseChangeWindow::Evaporator;

// Reference texts: worked examples of the condenser and evaporator flow-rate windows; the R22 mass
// flow by hand (below), "Your Data" by hand: 1050 / (2500 - 400) = 0.5 kg/s.
INSTANTIATE_TEST_SUITE_P(Fluids, PhaseChangeTexts,
                         ::testing::Values(FlowTextCase{"SteamCondenser",
                                                        PhaseChangeFluid::Steam,
                                                        100.0,
                                                        1000.0,
                                                        {},
                                                        kCondenser,
                                                        "1.0",
                                                        "100.0",
                                                        "2675.62",
                                                        "419.10",
                                                        "4.4316E-01"},
                                           FlowTextCase{"SteamEvaporator",
                                                        PhaseChangeFluid::Steam,
                                                        100.0,
                                                        1000.0,
                                                        {},
                                                        kEvaporator,
                                                        "1.01",
                                                        "100.00",
                                                        "2675.62",
                                                        "419.10",
                                                        "4.4316E-01"},
                                           FlowTextCase{"R134aCondenser",
                                                        PhaseChangeFluid::R134a,
                                                        0.0,
                                                        1000.0,
                                                        {},
                                                        kCondenser,
                                                        "2.9",
                                                        "0.0",
                                                        "398.65",
                                                        "199.98",
                                                        "5.0335E+00"},
                                           FlowTextCase{"R134aEvaporator",
                                                        PhaseChangeFluid::R134a,
                                                        0.0,
                                                        1000.0,
                                                        {},
                                                        kEvaporator,
                                                        "2.92",
                                                        "0.00",
                                                        "398.65",
                                                        "199.98",
                                                        "5.0335E+00"},
                                           FlowTextCase{"AmmoniaCondenser",
                                                        PhaseChangeFluid::Ammonia,
                                                        0.0,
                                                        1000.0,
                                                        {},
                                                        kCondenser,
                                                        "4.3",
                                                        "0.0",
                                                        "2224.58",
                                                        "953.37",
                                                        "7.8666E-01"},
                                           FlowTextCase{"AmmoniaEvaporator",
                                                        PhaseChangeFluid::Ammonia,
                                                        0.0,
                                                        1000.0,
                                                        {},
                                                        kEvaporator,
                                                        "4.30",
                                                        "0.00",
                                                        "2224.58",
                                                        "953.37",
                                                        "7.8666E-01"},
                                           // M by hand: 1000 / (249.8942 - 44.61839) = 4.87149.
                                           FlowTextCase{"R22Condenser",
                                                        PhaseChangeFluid::R22,
                                                        0.0,
                                                        1000.0,
                                                        {},
                                                        kCondenser,
                                                        "5.0",
                                                        "0.0",
                                                        "249.89",
                                                        "44.62",
                                                        "4.8715E+00"},
                                           FlowTextCase{"R22Evaporator",
                                                        PhaseChangeFluid::R22,
                                                        0.0,
                                                        1000.0,
                                                        {},
                                                        kEvaporator,
                                                        "4.98",
                                                        "0.00",
                                                        "249.89",
                                                        "44.62",
                                                        nullptr},
                                           FlowTextCase{"YourDataCondenser",
                                                        PhaseChangeFluid::YourData,
                                                        45.0,
                                                        1050.0,
                                                        {.hv = 2500.0, .hl = 400.0},
                                                        kCondenser,
                                                        "",
                                                        "45.0",
                                                        "2500.00",
                                                        "400.00",
                                                        "5.0000E-01"},
                                           FlowTextCase{"YourDataEvaporator",
                                                        PhaseChangeFluid::YourData,
                                                        3.0,
                                                        1050.0,
                                                        {.hv = 2500.0, .hl = 400.0},
                                                        kEvaporator,
                                                        "",
                                                        "3.00",
                                                        "2500.00",
                                                        "400.00",
                                                        "5.0000E-01"},
                                           // Each refrigerant away from 0 degC, where every coefficient
                                           // counts: texts by hand from the published coefficients
                                           // (python3, 50-digit decimal arithmetic, not this code).
                                           FlowTextCase{"AmmoniaEvaporatorMinus20",
                                                        PhaseChangeFluid::Ammonia,
                                                        -20.0,
                                                        1000.0,
                                                        {},
                                                        kEvaporator,
                                                        "1.91",
                                                        "-20.00",
                                                        "2193.23",
                                                        "868.82",
                                                        "7.5505E-01"},
                                           FlowTextCase{"R11Condenser30",
                                                        PhaseChangeFluid::R11,
                                                        30.0,
                                                        1000.0,
                                                        {},
                                                        kCondenser,
                                                        "1.3",
                                                        "30.0",
                                                        "705.96",
                                                        "526.44",
                                                        "5.5704E+00"},
                                           FlowTextCase{"R12EvaporatorMinus20",
                                                        PhaseChangeFluid::R12,
                                                        -20.0,
                                                        1000.0,
                                                        {},
                                                        kEvaporator,
                                                        "1.53",
                                                        "-20.00",
                                                        "646.11",
                                                        "482.39",
                                                        "6.1079E+00"},
                                           FlowTextCase{"R22EvaporatorMinus20",
                                                        PhaseChangeFluid::R22,
                                                        -20.0,
                                                        1000.0,
                                                        {},
                                                        kEvaporator,
                                                        "2.46",
                                                        "-20.00",
                                                        "242.10",
                                                        "21.81",
                                                        "4.5395E+00"},
                                           FlowTextCase{"R134aCondenser50",
                                                        PhaseChangeFluid::R134a,
                                                        50.0,
                                                        1000.0,
                                                        {},
                                                        kCondenser,
                                                        "13.2",
                                                        "50.0",
                                                        "423.40",
                                                        "271.61",
                                                        "6.5881E+00"},
                                           // A duty shown as "0.00" has no mass flow, which is neither
                                           // negative nor infinite (R134a at 0 degC as above).
                                           FlowTextCase{"ZeroDutyCondenser",
                                                        PhaseChangeFluid::R134a,
                                                        0.0,
                                                        0.0,
                                                        {},
                                                        kCondenser,
                                                        "2.9",
                                                        "0.0",
                                                        "398.65",
                                                        "199.98",
                                                        "0.0000E+00"}),
                         CaseName());

// One steam result at 100 degC, formatted for the evaporator with a decimal comma, checks that the
// comma reaches the pressure, enthalpy and mass texts alike.
TEST(PhaseChangeTextsLocale, DecimalCommaReachesEveryText) {
    const auto r = PhaseChangeFlowRate(100.0, 1000.0, PhaseChangeFluid::Steam, kNoUserData);
    ASSERT_TRUE(r.outcome.solved());
    // Constructing NumberSeparators here rather than using a named constant keeps the comma case
    // local to this test.
    const auto t =
        orvane::flowrates::FormatPhaseChangeFlow(*r.flow, kEvaporator, common::NumberSeparators{",", "."});
    // The evaporator's two-decimal pressure, the same value that shows as "1.01" with kPoint.
    EXPECT_EQ(t.pressure, "1,01");
    EXPECT_EQ(t.hv, "2675,62");
    EXPECT_EQ(t.mass, "4,4316E-01");
}

// Unrounded pressures quoted for 0 degC.
TEST(PhaseChangePressure, QuotedValuesAt0) {
    // Each row pairs a fluid with its expected pressure, unrounded, at 0 degC.
    struct Case {
        PhaseChangeFluid fluid;
        double p; // bar
    };
    // The tolerance of 5e-6 bar is half a unit in the last quoted digit. Ammonia must land between
    // 4.298065 and 4.298075, which also matches the rounded "4.30" and "4.3" texts above.
    for (const Case c : {Case{PhaseChangeFluid::Ammonia, 4.29807}, Case{PhaseChangeFluid::R134a, 2.923009},
                         Case{PhaseChangeFluid::R22, 4.979457}}) {
        // The result is optional, and so is its pressure inside it, since "Your Data" carries no
        // pressure.
        const auto s = PhaseChangeProperties(0.0, c.fluid, kNoUserData);
        // Both presence checks come before *s->p is read. The fluid is cast to int so a failing
        // row names its enum value.
        ASSERT_TRUE(s && s->p) << static_cast<int>(c.fluid);
        EXPECT_NEAR(*s->p, c.p, 5e-6) << static_cast<int>(c.fluid);
    }
}

// The fits against published saturation tables at 40 degC: pressure and latent heat within 2 %.
TEST(PhaseChangeFits, AgreeWithSaturationTablesAt40) {
    // Steam, ammonia and R134a are compared for both pressure and latent heat; the three older
    // refrigerants are compared for pressure only.
    struct Case {
        PhaseChangeFluid fluid;
        double p;      // bar
        double latent; // kJ/kg, 0 where not compared
    };
    // The 2 % band is relative to the quoted value. Steam's 0.07385 bar passes between 0.07237 and
    // 0.07533 bar, and ammonia's 1099 kJ/kg between 1077.02 and 1120.98.
    for (const Case c :
         {Case{PhaseChangeFluid::Steam, 0.07385, 2406.0}, Case{PhaseChangeFluid::Ammonia, 15.55, 1099.0},
          Case{PhaseChangeFluid::R11, 1.748, 0.0}, Case{PhaseChangeFluid::R12, 9.607, 0.0},
          Case{PhaseChangeFluid::R22, 15.34, 0.0}, Case{PhaseChangeFluid::R134a, 10.17, 163.0}}) {
        // Evaluated at 40 degC, away from the 0 degC point the earlier rows use, so a wrong term
        // in the fit shows here.
        const auto s = PhaseChangeProperties(40.0, c.fluid, kNoUserData);
        ASSERT_TRUE(s && s->p) << static_cast<int>(c.fluid);
        // The pressure check runs for every row, including those whose latent heat is not
        // compared.
        EXPECT_NEAR(*s->p, c.p, 0.02 * c.p) << static_cast<int>(c.fluid);
        // A latent value of 0 marks a row without a latent comparison; no fluid here has a real
        // latent heat of zero.
        if (c.latent > 0.0) {
            // The latent heat is taken as the vapour minus the liquid enthalpy, the same
            // difference the mass flow divides the duty by.
            EXPECT_NEAR(s->hv - s->hl, c.latent, 0.02 * c.latent) << static_cast<int>(c.fluid);
        }
    }
}

// One input set that must be refused. Nothing is formatted for these rows, so no window or
// expected texts are needed.
struct ImpossibleFlow {
    const char* name;
    PhaseChangeFluid fluid;
    double t; // degC
    double q; // kW
    Enthalpies yourData;
};

// As with FlowTextCase, lets a failing row print by its name.
void PrintTo(const ImpossibleFlow& c, std::ostream* os) {
    *os << c.name;
}

class PhaseChangeFailures : public ::testing::TestWithParam<ImpossibleFlow> {};

// Each refusal must leave the outcome unsolved and carry exactly the window's message text, so
// callers can show it unchanged.
TEST_P(PhaseChangeFailures, EndInTheMessage) {
    const ImpossibleFlow& c = GetParam();
    // Only the flow-rate entry point is called. Refusals at the property stage must also surface
    // through its outcome.
    const auto r = PhaseChangeFlowRate(c.t, c.q, c.fluid, c.yourData);
    EXPECT_FALSE(r.outcome.solved());
    EXPECT_EQ(r.outcome.message, "There is no solution");
}

// NaN compares false with every number, so a range check built only from comparisons would let it
// through. The two NaN rows require temperature and duty to be refused all the same.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The rows cover: a zero or negative latent heat from user enthalpies; temperatures far outside a
// fit, or giving a negative pressure; NaN inputs; negative duties for a built-in fluid and for
// "Your Data"; and the integers 7 and -1 cast into PhaseChangeFluid.
INSTANTIATE_TEST_SUITE_P(
    Inputs, PhaseChangeFailures,
    ::testing::Values(
        ImpossibleFlow{
            "YourDataEqualEnthalpies", PhaseChangeFluid::YourData, 45.0, 1050.0, {.hv = 400.0, .hl = 400.0}},
        ImpossibleFlow{"YourDataLiquidAboveVapour",
                       PhaseChangeFluid::YourData,
                       45.0,
                       1050.0,
                       {.hv = 400.0, .hl = 2500.0}},
        ImpossibleFlow{"SteamFarOutsideFit", PhaseChangeFluid::Steam, 1e6, 1000.0, {}},
        ImpossibleFlow{"R22NegativePressure", PhaseChangeFluid::R22, -100.0, 1000.0, {}},
        ImpossibleFlow{"TemperatureNotANumber", PhaseChangeFluid::R12, kNaN, 1000.0, {}},
        ImpossibleFlow{"DutyNotANumber", PhaseChangeFluid::Steam, 100.0, kNaN, {}},
        // A negative duty gave a negative mass flow.
        ImpossibleFlow{"NegativeDuty", PhaseChangeFluid::Steam, 30.0, -86.47, {}},
        ImpossibleFlow{
            "NegativeDutyYourData", PhaseChangeFluid::YourData, 45.0, -1.0, {.hv = 2500.0, .hl = 400.0}},
        ImpossibleFlow{"IndexAboveList", static_cast<PhaseChangeFluid>(7), 100.0, 1000.0, {}},
        ImpossibleFlow{"IndexBelowList", static_cast<PhaseChangeFluid>(-1), 100.0, 1000.0, {}}),
    CaseName());

} // namespace
