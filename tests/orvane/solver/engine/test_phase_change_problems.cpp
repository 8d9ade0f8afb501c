// Condenser and evaporator problems: operating points as result label texts, impossible inputs, order checks.
#include "orvane/solver/engine/phase_change_problems.h"

#include "orvane/solver/engine/absolute_zero.h"
#include "tests/common/seeded_sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace orvane::solver;

namespace {

// Names each parameterised case after its row.
struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& row) const {
        return row.param.name;
    }
};

const common::NumberSeparators kPoint{".", ","};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using LabelTexts = std::array<const char*, 11>; // Label13 .. Label23

void expectTexts(const std::vector<common::ResultText>& results, const LabelTexts& expected) {
    ASSERT_EQ(results.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(results[i].control, "Label" + std::to_string(13 + i));
        EXPECT_EQ(results[i].text, expected[i]) << results[i].control;
    }
}

// Values quoted with the test data, the rest calculated by hand from the same relations.
struct CondenserCase {
    const char* name;
    CondenserProblem problem;
    // Tcon, UA, Q, NTU, Omega, effectiveness, dTfluids, Wc, Tc,in, Tc,out, Tc,ave
    LabelTexts texts;
};

void PrintTo(const CondenserCase& c, std::ostream* os) {
    *os << c.name;
}

class CondenserTestData : public ::testing::TestWithParam<CondenserCase> {};

TEST_P(CondenserTestData, ShowsTheOperatingPoint) {
    const CondenserCase& c = GetParam();
    const CondenserResult r = SolveCondenser(c.problem, kCondenserTestData);
    ASSERT_TRUE(r.outcome.solved()) << r.outcome.message;
    expectTexts(common::formatResults(kCondenserResults, *r.point, kPoint), c.texts);
}

INSTANTIATE_TEST_SUITE_P(Problems, CondenserTestData,
                         ::testing::Values(CondenserCase{"UA",
                                                         CondenserProblem::UA,
                                                         {"45.0", "5.50", "39.65", "0.693", "0.0", "0.5000",
                                                          "7.2", "7.93", "35.0", "40.0", "37.5"}},
                                           CondenserCase{"Wc",
                                                         CondenserProblem::Wc,
                                                         {"45.0", "5.50", "39.67", "0.693", "0.0", "0.5000",
                                                          "7.2", "7.93", "35.0", "40.0", "37.5"}},
                                           CondenserCase{"Tcon",
                                                         CondenserProblem::Tcon,
                                                         {"45.0", "5.50", "39.65", "0.694", "0.0", "0.5002",
                                                          "7.2", "7.93", "35.0", "40.0", "37.5"}},
                                           CondenserCase{"TcIn",
                                                         CondenserProblem::TcIn,
                                                         {"45.0", "5.50", "39.68", "0.694", "0.0", "0.5002",
                                                          "7.2", "7.93", "35.0", "40.0", "37.5"}},
                                           CondenserCase{"TcOut",
                                                         CondenserProblem::TcOut,
                                                         {"45.0", "5.50", "39.67", "0.694", "0.0", "0.5002",
                                                          "7.2", "7.93", "35.0", "40.0", "37.5"}}),
                         CaseName());

// The sought quantity before formatting, and the log-mean the dTfluids caption claims.
TEST(CondenserTestDataValues, SoughtValuesAndLogMean) {
    EXPECT_NEAR(SolveCondenser(CondenserProblem::Tcon, kCondenserTestData).point->Tcon_degC, 44.996, 5e-4);
    const auto p = *SolveCondenser(CondenserProblem::UA, kCondenserTestData).point;
    const double dT1 = p.Tcon_degC - p.TcIn_degC;
    const double dT2 = p.Tcon_degC - p.TcOut_degC;
    EXPECT_NEAR(p.dTfluids_K, (dT1 - dT2) / std::log(dT1 / dT2), 1e-12);
}

struct EvaporatorCase {
    const char* name;
    EvaporatorProblem problem;
    // Wh, Th,in, Th,out, Th,ave, UA, Q, NTU, Omega, effectiveness, dTfluids, Teva
    LabelTexts texts;
};

void PrintTo(const EvaporatorCase& c, std::ostream* os) {
    *os << c.name;
}

class EvaporatorTestData : public ::testing::TestWithParam<EvaporatorCase> {};

TEST_P(EvaporatorTestData, ShowsTheOperatingPoint) {
    const EvaporatorCase& c = GetParam();
    const EvaporatorResult r = SolveEvaporator(c.problem, kEvaporatorTestData);
    ASSERT_TRUE(r.outcome.solved()) << r.outcome.message;
    expectTexts(common::formatResults(kEvaporatorResults, *r.point, kPoint), c.texts);
}

// As for the condenser: values quoted with the test data, the rest (effectiveness, Th,ave) by hand
// from the same relations.
INSTANTIATE_TEST_SUITE_P(Problems, EvaporatorTestData,
                         ::testing::Values(EvaporatorCase{"UA",
                                                          EvaporatorProblem::UA,
                                                          {"3.50", "17.5", "7.0", "12.3", "4.51", "36.75",
                                                           "1.288", "0.0", "0.7241", "8.2", "3.0"}},
                                           EvaporatorCase{"Wh",
                                                          EvaporatorProblem::Wh,
                                                          {"3.49", "17.5", "7.0", "12.3", "4.50", "36.69",
                                                           "1.288", "0.0", "0.7241", "8.2", "3.0"}},
                                           EvaporatorCase{"Teva",
                                                          EvaporatorProblem::Teva,
                                                          {"3.50", "17.5", "7.0", "12.3", "4.50", "36.75",
                                                           "1.286", "0.0", "0.7235", "8.2", "3.0"}},
                                           EvaporatorCase{"ThIn",
                                                          EvaporatorProblem::ThIn,
                                                          {"3.50", "17.5", "7.0", "12.2", "4.50", "36.64",
                                                           "1.286", "0.0", "0.7235", "8.1", "3.0"}},
                                           EvaporatorCase{"ThOut",
                                                          EvaporatorProblem::ThOut,
                                                          {"3.50", "17.5", "7.0", "12.3", "4.50", "36.72",
                                                           "1.286", "0.0", "0.7235", "8.2", "3.0"}}),
                         CaseName());

TEST(EvaporatorTestDataValues, SoughtValuesBeforeFormatting) {
    EXPECT_NEAR(SolveEvaporator(EvaporatorProblem::Teva, kEvaporatorTestData).point->Teva_degC, 2.988, 5e-4);
    EXPECT_NEAR(SolveEvaporator(EvaporatorProblem::ThIn, kEvaporatorTestData).point->ThIn_degC, 17.469, 5e-4);
    EXPECT_NEAR(SolveEvaporator(EvaporatorProblem::ThOut, kEvaporatorTestData).point->ThOut_degC, 7.009,
                5e-4);
}

TEST(ResultLabels, DecimalCommaAndLookupByName) {
    const auto texts = common::formatResults(
        kCondenserResults, *SolveCondenser(CondenserProblem::UA, kCondenserTestData).point, {",", "."});
    EXPECT_EQ(common::textFor(texts, "Label15"), "39,65");
    EXPECT_EQ(common::textFor(texts, "Label17"), "0,0");
    EXPECT_EQ(common::textFor(texts, "Label12"), std::nullopt);
}

// ---- Impossible inputs end in the message, never in a non-finite result.

struct ImpossibleCondenser {
    const char* name;
    int problem;
    CondenserInputs in; // Tcon, Wc, Tc,in, Tc,out, UA
};

void PrintTo(const ImpossibleCondenser& c, std::ostream* os) {
    *os << c.name;
}

class CondenserFailures : public ::testing::TestWithParam<ImpossibleCondenser> {};

TEST_P(CondenserFailures, EndInTheMessage) {
    const ImpossibleCondenser& c = GetParam();
    const CondenserResult r = SolveCondenser(static_cast<CondenserProblem>(c.problem), c.in);
    EXPECT_FALSE(r.outcome.solved());
    EXPECT_EQ(r.outcome.message, "There is no solution");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CondenserFailures,
    ::testing::Values(ImpossibleCondenser{"P1TcOutAtTcon", 1, {45.0, 7.93, 35.0, 45.0, 0.0}},
                      ImpossibleCondenser{"P1TcOutAboveTcon", 1, {45.0, 7.93, 35.0, 50.0, 0.0}},
                      ImpossibleCondenser{"P1TconAtTcIn", 1, {35.0, 7.93, 35.0, 40.0, 0.0}},
                      ImpossibleCondenser{"P1AllEqual", 1, {35.0, 7.93, 35.0, 35.0, 0.0}},
                      ImpossibleCondenser{"P1TcOutAtTcIn", 1, {45.0, 7.93, 35.0, 35.0, 0.0}},
                      ImpossibleCondenser{"P1TcOutBelowTcIn", 1, {45.0, 7.93, 35.0, 30.0, 0.0}},
                      ImpossibleCondenser{"P1Wc0", 1, {45.0, 0.0, 35.0, 40.0, 0.0}},
                      ImpossibleCondenser{"P2TcOutAtTcon", 2, {45.0, 0.0, 35.0, 45.0, 5.5}},
                      ImpossibleCondenser{"P2TcOutAtTcIn", 2, {45.0, 0.0, 35.0, 35.0, 5.5}},
                      ImpossibleCondenser{"P2UA0", 2, {45.0, 0.0, 35.0, 40.0, 0.0}},
                      // The smallest subnormal capacity rate or UA: the duty underflows to 0 (Q = Wc x 0.1
                      // in problem 1; Wc = UA / 2.303 rounds to 0 in problem 2), which showed as "0.00".
                      ImpossibleCondenser{"P1DutyUnderflows", 1, {35.2, 4.9e-324, 35.0, 35.1, 0.0}},
                      ImpossibleCondenser{"P2DutyUnderflows", 2, {45.0, 0.0, 35.0, 44.0, 4.9e-324}},
                      ImpossibleCondenser{
                          "P2SubnormalDutyFromTestData", 2, {45.0, 0.0, 35.0, 40.0, 4.9e-324}},
                      ImpossibleCondenser{"P3Wc0", 3, {0.0, 0.0, 35.0, 40.0, 5.5}},
                      ImpossibleCondenser{"P3UA0", 3, {0.0, 7.93, 35.0, 40.0, 0.0}},
                      ImpossibleCondenser{"P3NtuUnderflows", 3, {0.0, 1.0, 35.0, 40.0, 1e-300}},
                      ImpossibleCondenser{"P4UA0", 4, {45.0, 7.93, 0.0, 40.0, 0.0}},
                      ImpossibleCondenser{"P4EffectivenessRoundsTo1", 4, {45.0, 1.0, 0.0, 40.0, 400.0}},
                      // The cold stream on the wrong side of Tcon, or not heated: Q would come out
                      // at or below 0 (problem 5 showed Q -86.47 and LMTD -8.6).
                      ImpossibleCondenser{"P3TcOutBelowTcIn", 3, {0.0, 5.0, 50.0, 40.0, 10.0}},
                      ImpossibleCondenser{"P3TcOutAtTcIn", 3, {0.0, 5.0, 40.0, 40.0, 10.0}},
                      ImpossibleCondenser{"P4TcOutAtTcon", 4, {45.0, 7.93, 0.0, 45.0, 5.5}},
                      ImpossibleCondenser{"P4TcOutAboveTcon", 4, {45.0, 7.93, 0.0, 50.0, 5.5}},
                      ImpossibleCondenser{"P5TcInAboveTcon", 5, {30.0, 5.0, 50.0, 0.0, 10.0}},
                      ImpossibleCondenser{"P5TcInAtTcon", 5, {45.0, 7.93, 45.0, 0.0, 5.5}},
                      // NTU 1e-300: the sought end does not move, Q = 0.
                      ImpossibleCondenser{"P4NtuTooSmallForAnyDuty", 4, {45.0, 1.0, 0.0, 40.0, 1e-300}},
                      ImpossibleCondenser{"P5NtuTooSmallForAnyDuty", 5, {45.0, 1.0, 35.0, 0.0, 1e-300}},
                      // Tc,in = Tcon - (Tcon - Tc,out) e^NTU lies below absolute zero: -4.85e8 degC at
                      // NTU 20, -275.4 degC at NTU 4.16 (by hand).
                      ImpossibleCondenser{"P4TcInFarBelowAbsoluteZero", 4, {45.0, 1.0, 0.0, 44.0, 20.0}},
                      ImpossibleCondenser{"P4TcInJustBelowAbsoluteZero", 4, {45.0, 1.0, 0.0, 40.0, 4.16}},
                      ImpossibleCondenser{"P5Wc0", 5, {45.0, 0.0, 35.0, 0.0, 5.5}},
                      ImpossibleCondenser{"P5TconNotANumber", 5, {kNaN, 7.93, 35.0, 0.0, 5.5}},
                      ImpossibleCondenser{"Problem0", 0, kCondenserTestData},
                      ImpossibleCondenser{"Problem6", 6, kCondenserTestData}),
    CaseName());

struct ImpossibleEvaporator {
    const char* name;
    int problem;
    EvaporatorInputs in; // Teva, Wh, Th,in, Th,out, UA
};

void PrintTo(const ImpossibleEvaporator& c, std::ostream* os) {
    *os << c.name;
}

class EvaporatorFailures : public ::testing::TestWithParam<ImpossibleEvaporator> {};

TEST_P(EvaporatorFailures, EndInTheMessage) {
    const ImpossibleEvaporator& c = GetParam();
    const EvaporatorResult r = SolveEvaporator(static_cast<EvaporatorProblem>(c.problem), c.in);
    EXPECT_FALSE(r.outcome.solved());
    EXPECT_EQ(r.outcome.message, "There is no solution");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, EvaporatorFailures,
    ::testing::Values(ImpossibleEvaporator{"P1ThOutAtThIn", 1, {3.0, 3.5, 17.5, 17.5, 0.0}},
                      ImpossibleEvaporator{"P1TevaAtThOut", 1, {7.0, 3.5, 17.5, 7.0, 0.0}},
                      ImpossibleEvaporator{"P1TevaAboveThOut", 1, {10.0, 3.5, 17.5, 7.0, 0.0}},
                      ImpossibleEvaporator{"P1AllEqual", 1, {7.0, 3.5, 7.0, 7.0, 0.0}},
                      ImpossibleEvaporator{"P1Wh0", 1, {3.0, 0.0, 17.5, 7.0, 0.0}},
                      ImpossibleEvaporator{"P2ThOutAtThIn", 2, {3.0, 0.0, 17.5, 17.5, 4.5}},
                      ImpossibleEvaporator{"P2TevaAtThOut", 2, {7.0, 0.0, 17.5, 7.0, 4.5}},
                      ImpossibleEvaporator{"P2UA0", 2, {3.0, 0.0, 17.5, 7.0, 0.0}},
                      // As for the condenser: a duty that underflows to 0 (Wh = UA / 2.674 rounds to 0).
                      ImpossibleEvaporator{"P1DutyUnderflows", 1, {3.0, 4.9e-324, 3.2, 3.1, 0.0}},
                      ImpossibleEvaporator{"P2DutyUnderflows", 2, {3.0, 0.0, 17.5, 4.0, 4.9e-324}},
                      // The test data with the smallest subnormal UA: Q = 5e-323 kW, subnormal (showed
                      // Wh 0.00 and Q 0.00).
                      ImpossibleEvaporator{"P2SubnormalDutyFromTestData", 2, {3.0, 0.0, 17.5, 7.0, 4.9e-324}},
                      ImpossibleEvaporator{"P3Wh0", 3, {0.0, 0.0, 17.5, 7.0, 4.5}},
                      ImpossibleEvaporator{"P3UA0", 3, {0.0, 3.5, 17.5, 7.0, 0.0}},
                      ImpossibleEvaporator{"P4UA0", 4, {3.0, 3.5, 0.0, 7.0, 0.0}},
                      ImpossibleEvaporator{"P4EffectivenessRoundsTo1", 4, {3.0, 1.0, 0.0, 7.0, 400.0}},
                      // The hot stream on the wrong side of Teva, or not cooled.
                      ImpossibleEvaporator{"P3ThOutAboveThIn", 3, {0.0, 3.5, 7.0, 17.5, 4.5}},
                      ImpossibleEvaporator{"P3ThOutAtThIn", 3, {0.0, 3.5, 17.5, 17.5, 4.5}},
                      ImpossibleEvaporator{"P4TevaAtThOut", 4, {7.0, 3.5, 0.0, 7.0, 4.5}},
                      ImpossibleEvaporator{"P4TevaAboveThOut", 4, {10.0, 3.5, 0.0, 7.0, 4.5}},
                      ImpossibleEvaporator{"P5TevaAboveThIn", 5, {20.0, 3.5, 17.5, 0.0, 4.5}},
                      ImpossibleEvaporator{"P5TevaAtThIn", 5, {17.5, 3.5, 17.5, 0.0, 4.5}},
                      // Teva = Th,in - (Th,in - Th,out)/(1 - e^-NTU) lies below absolute zero at a small
                      // NTU: -287.8 degC at NTU 0.035 (by hand).
                      ImpossibleEvaporator{"P3TevaBelowAbsoluteZero", 3, {0.0, 1.0, 17.5, 7.0, 0.035}},
                      ImpossibleEvaporator{"P5Wh0", 5, {3.0, 0.0, 17.5, 0.0, 4.5}},
                      ImpossibleEvaporator{"P5ThInNotANumber", 5, {3.0, 3.5, kNaN, 0.0, 4.5}},
                      ImpossibleEvaporator{"Problem0", 0, kEvaporatorTestData}),
    CaseName());

// A large but finite NTU still gives an operating point at the phase-change temperature.
TEST(PhaseChangeLargeNtu, OutletReachesPhaseChangeTemperature) {
    const auto c = SolveCondenser(CondenserProblem::TcOut, CondenserInputs{45.0, 1.0, 35.0, 0.0, 400.0});
    ASSERT_TRUE(c.outcome.solved());
    EXPECT_EQ(c.point->effectiveness, 1.0);
    EXPECT_DOUBLE_EQ(c.point->TcOut_degC, 45.0);
    const auto e = SolveEvaporator(EvaporatorProblem::ThOut, EvaporatorInputs{3.0, 1.0, 17.5, 0.0, 400.0});
    ASSERT_TRUE(e.outcome.solved());
    EXPECT_DOUBLE_EQ(e.point->ThOut_degC, 3.0);
}

// The lowest sought temperatures still answered, and a hot stream far above 0 degC, whose mirror
// image lies below absolute zero (by hand from the relations).
TEST(PhaseChangeNearAbsoluteZero, AnswersEveryTemperatureFromAbsoluteZeroUp) {
    const auto c = SolveCondenser(CondenserProblem::TcIn, CondenserInputs{45.0, 1.0, 0.0, 40.0, 4.14});
    ASSERT_TRUE(c.outcome.solved()) << c.outcome.message;
    EXPECT_EQ(common::textFor(common::formatResults(kCondenserResults, *c.point, kPoint), "Label21"),
              "-269.0");
    const auto e = SolveEvaporator(EvaporatorProblem::Teva, EvaporatorInputs{0.0, 1.0, 17.5, 7.0, 0.04});
    ASSERT_TRUE(e.outcome.solved()) << e.outcome.message;
    EXPECT_EQ(common::textFor(common::formatResults(kEvaporatorResults, *e.point, kPoint), "Label23"),
              "-250.3");
    const auto hot = SolveEvaporator(EvaporatorProblem::UA, EvaporatorInputs{300.0, 1.0, 400.0, 350.0, 0.0});
    ASSERT_TRUE(hot.outcome.solved()) << hot.outcome.message;
    EXPECT_EQ(common::textFor(common::formatResults(kEvaporatorResults, *hot.point, kPoint), "Label17"),
              "0.69");
}

// ---- Random states beside the relations as written: a state whose cold stream is heated below
// Tcon and lies above absolute zero is answered with the written digits, any other is refused.

// The condenser's relations as the window's table writes them, without any check.
CondenserOperatingPoint literalCondenser(CondenserProblem problem, const CondenserInputs& in) {
    double Tcon = in.Tcon_degC, Wc = in.Wc_kW_K, TcIn = in.TcIn_degC, TcOut = in.TcOut_degC, UA = in.UA_kW_K;
    double Q = 0, NTU = 0, eps = 0;
    switch (problem) {
    case CondenserProblem::UA:
        Q = Wc * (TcOut - TcIn);
        eps = (TcOut - TcIn) / (Tcon - TcIn);
        NTU = -std::log(1 - eps);
        UA = Wc * NTU;
        break;
    case CondenserProblem::Wc:
        eps = (TcOut - TcIn) / (Tcon - TcIn);
        NTU = -std::log(1 - eps);
        Wc = UA / NTU;
        Q = Wc * (TcOut - TcIn);
        break;
    case CondenserProblem::Tcon:
        NTU = UA / Wc;
        eps = 1 - std::exp(-NTU);
        Q = Wc * (TcOut - TcIn);
        Tcon = (TcOut - TcIn) / eps + TcIn;
        break;
    case CondenserProblem::TcIn:
        NTU = UA / Wc;
        eps = 1 - std::exp(-NTU);
        TcIn = (TcOut - eps * Tcon) / (1 - eps);
        Q = Wc * (TcOut - TcIn);
        break;
    case CondenserProblem::TcOut:
        NTU = UA / Wc;
        eps = 1 - std::exp(-NTU);
        TcOut = eps * Tcon + (1 - eps) * TcIn;
        Q = Wc * (TcOut - TcIn);
        break;
    }
    CondenserOperatingPoint p;
    p.Tcon_degC = Tcon;
    p.UA_kW_K = UA;
    p.Q_kW = Q;
    p.NTU = NTU;
    p.effectiveness = eps;
    p.dTfluids_K = Q / UA;
    p.Wc_kW_K = Wc;
    p.TcIn_degC = TcIn;
    p.TcOut_degC = TcOut;
    p.TcAve_degC = (TcIn + TcOut) / 2;
    return p;
}

TEST(PhaseChangeSweep, AnswersEveryHeatedStreamBelowTconWithTheWrittenDigitsAndRefusesTheRest) {
    testsupport::SeededSample sample(20240918u);
    const auto uniform = [&sample](double lo, double hi) { return sample.uniform(lo, hi); };
    const auto typed = [](double v) { return std::round(v * 10.0) / 10.0; };
    int answered = 0;
    int refused = 0;
    int belowAbsoluteZero = 0;
    int mirrorBelowAbsoluteZero = 0;
    for (int state = 0; state < 2000; ++state) {
        // Temperatures in any order, every tenth state with equal inlet and outlet; NTU 0.01 to 30,
        // where the effectiveness stays below 1 in double precision.
        const double Wc = std::round(sample.logUniform(0.1, 50.0) * 100) / 100;
        const double UA = std::max(0.01, std::round(Wc * sample.logUniform(0.01, 30.0) * 100) / 100);
        const double TcIn = typed(uniform(-20, 120));
        const CondenserInputs used{typed(uniform(-20, 120)), Wc, TcIn,
                                   state % 10 == 0 ? TcIn : typed(uniform(-20, 120)), UA};
        for (int problem = 1; problem <= 5; ++problem) {
            const auto which = static_cast<CondenserProblem>(problem);
            SCOPED_TRACE(testing::Message() << "problem " << problem << ": Tcon " << used.Tcon_degC << " Wc "
                                            << used.Wc_kW_K << " Tc,in " << used.TcIn_degC << " Tc,out "
                                            << used.TcOut_degC << " UA " << used.UA_kW_K);
            const CondenserResult r = SolveCondenser(which, used);
            const CondenserOperatingPoint literal = literalCondenser(which, used);
            // The givens of each problem place the cold stream, heated, below Tcon.
            const bool ordered = problem <= 2
                                     ? used.TcIn_degC < used.TcOut_degC && used.TcOut_degC < used.Tcon_degC
                                 : problem == 3 ? used.TcIn_degC < used.TcOut_degC
                                 : problem == 4 ? used.TcOut_degC < used.Tcon_degC
                                                : used.TcIn_degC < used.Tcon_degC;
            // Every temperature, negated for the mirror image, at or above absolute zero.
            const auto aboveAbsoluteZero = [&literal](double sign) {
                return sign * literal.Tcon_degC >= orvane::kAbsoluteZero_degC &&
                       sign * literal.TcIn_degC >= orvane::kAbsoluteZero_degC &&
                       sign * literal.TcOut_degC >= orvane::kAbsoluteZero_degC;
            };
            // The evaporator is its mirror: every temperature negated, the same answer or refusal
            // but for absolute zero, which bounds each window's own temperatures.
            const EvaporatorResult e =
                SolveEvaporator(static_cast<EvaporatorProblem>(problem),
                                EvaporatorInputs{-used.Tcon_degC, used.Wc_kW_K, -used.TcIn_degC,
                                                 -used.TcOut_degC, used.UA_kW_K});
            EXPECT_EQ(r.outcome.solved(), ordered && aboveAbsoluteZero(1.0));
            ASSERT_EQ(e.outcome.solved(), ordered && aboveAbsoluteZero(-1.0));
            if (ordered && !r.outcome.solved()) ++belowAbsoluteZero;
            if (ordered && !e.outcome.solved()) ++mirrorBelowAbsoluteZero;
            if (e.outcome.solved()) {
                EXPECT_EQ(e.point->Q_kW, literal.Q_kW);
                EXPECT_EQ(e.point->ThOut_degC, -literal.TcOut_degC);
            }
            if (!r.outcome.solved()) {
                ++refused;
                EXPECT_EQ(r.outcome.message, "There is no solution");
                continue;
            }
            ++answered;
            const CondenserOperatingPoint& p = *r.point;
            EXPECT_GT(p.Q_kW, 0.0);
            EXPECT_LT(p.TcIn_degC, p.TcOut_degC);
            EXPECT_LE(p.TcOut_degC, p.Tcon_degC);
            for (const auto& row : kCondenserResults)
                EXPECT_EQ(p.*(row.value), literal.*(row.value)) << row.control;
        }
    }
    // Guards on the sample, taken from the seeded run (3260 answered, 6740 refused): it keeps
    // meeting both outcomes of every problem.
    EXPECT_GT(answered, 2000);
    EXPECT_GT(refused, 2000);
    // Guards taken from the seeded run (331 and 327): the sample keeps meeting states whose only
    // fault is a temperature below absolute zero, condenser problem 4 at large NTUs and the
    // evaporator's problem 3 at small ones.
    EXPECT_GT(belowAbsoluteZero, 100);
    EXPECT_GT(mirrorBelowAbsoluteZero, 100);
}

// ---- Order checks on leaving a box.

struct OrderCase {
    const char* name;
    double value;
    std::optional<double> partner;
    std::optional<double> tcon; // condenser Tc,out only
    std::optional<std::string_view> message;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class CondenserTcOutOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CondenserTcOutOrder, MessageOrPass) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(CondenserTcOutOrderMessage(c.value, c.partner, c.tcon), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Values, CondenserTcOutOrder,
    ::testing::Values(OrderCase{"BelowTcIn", 30.0, 35.0, std::nullopt, "Tc,IN must be less than Tc,OUT"},
                      OrderCase{"EqualTcIn", 35.0, 35.0, std::nullopt, std::nullopt},
                      OrderCase{"TcInBlankCountsZero", 40.0, 0.0, std::nullopt, std::nullopt},
                      OrderCase{"TcInShownTconIgnored", 50.0, 35.0, 45.0, std::nullopt},
                      OrderCase{"Problem4AboveTcon", 50.0, std::nullopt, 45.0,
                                "Tc,OUT must be less than Tcon"},
                      OrderCase{"Problem4EqualTcon", 45.0, std::nullopt, 45.0, std::nullopt},
                      OrderCase{"Problem4TconBlank", 50.0, std::nullopt, std::nullopt, std::nullopt}),
    CaseName());

} // namespace
