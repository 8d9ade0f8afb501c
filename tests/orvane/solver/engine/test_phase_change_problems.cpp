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
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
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

// The text a result table shows a quantity of `point` with (formatted through the row that names
// it); nothing when no row names it.
template <class Point>
std::optional<std::string> shownText(std::type_identity_t<std::span<const common::ResultRow<Point>>> rows,
                                     const Point& point, double Point::*quantity) {
    const auto row = std::ranges::find(rows, quantity, &common::ResultRow<Point>::value);
    if (row == rows.end()) return std::nullopt;
    return common::textFor(common::formatResults(rows, point, kPoint), row->control);
}

// The eleven shown quantities of either window by name; the evaporator is the condenser's mirror,
// its hot stream cooled towards Teva as the condenser's cold stream is heated towards Tcon.
struct PointTexts {
    const char* T;   // Tcon or Teva
    const char* W;   // Wc or Wh
    const char* in;  // Tc,in or Th,in
    const char* out; // Tc,out or Th,out
    const char* ave; // Tc,ave or Th,ave
    const char* UA;
    const char* Q;
    const char* NTU;
    const char* Omega;
    const char* effectiveness;
    const char* dTfluids;
};

// A quantity of an engine's operating point and its text among PointTexts.
template <class Point> struct Quantity {
    const char* name;
    double Point::*value;
    const char* PointTexts::*text;
};

// Each window's engine as the tests reach it, by the inputs it reads.
template <class Inputs> struct Engine;

template <> struct Engine<CondenserInputs> {
    static CondenserResult solve(int problem, const CondenserInputs& in) {
        return SolveCondenser(static_cast<CondenserProblem>(problem), in);
    }
    using Point = CondenserOperatingPoint;
    static constexpr const auto& results = kCondenserResults;
    static constexpr std::array<Quantity<Point>, 11> quantities{{
        {"Tcon", &Point::tcon, &PointTexts::T},
        {"Wc", &Point::wc, &PointTexts::W},
        {"Tc,in", &Point::tcIn, &PointTexts::in},
        {"Tc,out", &Point::tcOut, &PointTexts::out},
        {"Tc,ave", &Point::tcAve, &PointTexts::ave},
        {"UA", &Point::ua, &PointTexts::UA},
        {"Q", &Point::q, &PointTexts::Q},
        {"NTU", &Point::ntu, &PointTexts::NTU},
        {"Omega", &Point::omega, &PointTexts::Omega},
        {"effectiveness", &Point::effectiveness, &PointTexts::effectiveness},
        {"dTfluids", &Point::dTfluids, &PointTexts::dTfluids},
    }};
};

template <> struct Engine<EvaporatorInputs> {
    static EvaporatorResult solve(int problem, const EvaporatorInputs& in) {
        return SolveEvaporator(static_cast<EvaporatorProblem>(problem), in);
    }
    using Point = EvaporatorOperatingPoint;
    static constexpr const auto& results = kEvaporatorResults;
    static constexpr std::array<Quantity<Point>, 11> quantities{{
        {"Teva", &Point::teva, &PointTexts::T},
        {"Wh", &Point::wh, &PointTexts::W},
        {"Th,in", &Point::thIn, &PointTexts::in},
        {"Th,out", &Point::thOut, &PointTexts::out},
        {"Th,ave", &Point::thAve, &PointTexts::ave},
        {"UA", &Point::ua, &PointTexts::UA},
        {"Q", &Point::q, &PointTexts::Q},
        {"NTU", &Point::ntu, &PointTexts::NTU},
        {"Omega", &Point::omega, &PointTexts::Omega},
        {"effectiveness", &Point::effectiveness, &PointTexts::effectiveness},
        {"dTfluids", &Point::dTfluids, &PointTexts::dTfluids},
    }};
};

// Every quantity a window shows is checked by name.
static_assert(Engine<CondenserInputs>::quantities.size() == kCondenserResults.size());
static_assert(Engine<EvaporatorInputs>::quantities.size() == kEvaporatorResults.size());

// The givens of one problem, of the condenser or of the evaporator.
using Givens = std::variant<CondenserInputs, EvaporatorInputs>;

// ---- "Test data" of each window, then its problems: the operating point's texts by quantity.

struct TestDataCase {
    const char* name;
    int problem; // the quantity sought, 1 to 5
    Givens in;
    PointTexts texts;
};

void PrintTo(const TestDataCase& c, std::ostream* os) {
    *os << c.name;
}

class PhaseChangeTestData : public ::testing::TestWithParam<TestDataCase> {};

TEST_P(PhaseChangeTestData, ShowsTheOperatingPoint) {
    const TestDataCase& c = GetParam();
    std::visit(
        [&c](const auto& in) {
            using E = Engine<std::decay_t<decltype(in)>>;
            const auto r = E::solve(c.problem, in);
            ASSERT_TRUE(r.outcome.solved()) << r.outcome.message;
            for (const auto& q : E::quantities)
                EXPECT_EQ(shownText(E::results, *r.point, q.value), std::string(c.texts.*q.text)) << q.name;
        },
        c.in);
}

// Values quoted with the test data, the rest calculated by hand from the same relations.
// clang-format off
const TestDataCase kCondenserTestDataRows[] = {
    {"UA", 1, kCondenserTestData,
     {.T = "45.0", .W = "7.93", .in = "35.0", .out = "40.0", .ave = "37.5", .UA = "5.50", .Q = "39.65",
      .NTU = "0.693", .Omega = "0.0", .effectiveness = "0.5000", .dTfluids = "7.2"}},
    {"Wc", 2, kCondenserTestData,
     {.T = "45.0", .W = "7.93", .in = "35.0", .out = "40.0", .ave = "37.5", .UA = "5.50", .Q = "39.67",
      .NTU = "0.693", .Omega = "0.0", .effectiveness = "0.5000", .dTfluids = "7.2"}},
    {"Tcon", 3, kCondenserTestData,
     {.T = "45.0", .W = "7.93", .in = "35.0", .out = "40.0", .ave = "37.5", .UA = "5.50", .Q = "39.65",
      .NTU = "0.694", .Omega = "0.0", .effectiveness = "0.5002", .dTfluids = "7.2"}},
    {"TcIn", 4, kCondenserTestData,
     {.T = "45.0", .W = "7.93", .in = "35.0", .out = "40.0", .ave = "37.5", .UA = "5.50", .Q = "39.68",
      .NTU = "0.694", .Omega = "0.0", .effectiveness = "0.5002", .dTfluids = "7.2"}},
    {"TcOut", 5, kCondenserTestData,
     {.T = "45.0", .W = "7.93", .in = "35.0", .out = "40.0", .ave = "37.5", .UA = "5.50", .Q = "39.67",
      .NTU = "0.694", .Omega = "0.0", .effectiveness = "0.5002", .dTfluids = "7.2"}},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Condenser, PhaseChangeTestData, ::testing::ValuesIn(kCondenserTestDataRows),
                         CaseName());

// As for the condenser: values quoted with the test data, the rest (effectiveness, Th,ave) by hand
// from the same relations.
// clang-format off
const TestDataCase kEvaporatorTestDataRows[] = {
    {"UA", 1, kEvaporatorTestData,
     {.T = "3.0", .W = "3.50", .in = "17.5", .out = "7.0", .ave = "12.3", .UA = "4.51", .Q = "36.75",
      .NTU = "1.288", .Omega = "0.0", .effectiveness = "0.7241", .dTfluids = "8.2"}},
    {"Wh", 2, kEvaporatorTestData,
     {.T = "3.0", .W = "3.49", .in = "17.5", .out = "7.0", .ave = "12.3", .UA = "4.50", .Q = "36.69",
      .NTU = "1.288", .Omega = "0.0", .effectiveness = "0.7241", .dTfluids = "8.2"}},
    {"Teva", 3, kEvaporatorTestData,
     {.T = "3.0", .W = "3.50", .in = "17.5", .out = "7.0", .ave = "12.3", .UA = "4.50", .Q = "36.75",
      .NTU = "1.286", .Omega = "0.0", .effectiveness = "0.7235", .dTfluids = "8.2"}},
    {"ThIn", 4, kEvaporatorTestData,
     {.T = "3.0", .W = "3.50", .in = "17.5", .out = "7.0", .ave = "12.2", .UA = "4.50", .Q = "36.64",
      .NTU = "1.286", .Omega = "0.0", .effectiveness = "0.7235", .dTfluids = "8.1"}},
    {"ThOut", 5, kEvaporatorTestData,
     {.T = "3.0", .W = "3.50", .in = "17.5", .out = "7.0", .ave = "12.3", .UA = "4.50", .Q = "36.72",
      .NTU = "1.286", .Omega = "0.0", .effectiveness = "0.7235", .dTfluids = "8.2"}},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Evaporator, PhaseChangeTestData, ::testing::ValuesIn(kEvaporatorTestDataRows),
                         CaseName());

// The sought quantity before formatting, and the log-mean the dTfluids caption claims.
TEST(CondenserTestDataValues, SoughtValuesAndLogMean) {
    EXPECT_NEAR(SolveCondenser(CondenserProblem::Tcon, kCondenserTestData).point->tcon, 44.996, 5e-4);
    const auto p = *SolveCondenser(CondenserProblem::UA, kCondenserTestData).point;
    const double dT1 = p.tcon - p.tcIn;
    const double dT2 = p.tcon - p.tcOut;
    EXPECT_NEAR(p.dTfluids, (dT1 - dT2) / std::log(dT1 / dT2), 1e-12);
}

TEST(EvaporatorTestDataValues, SoughtValuesBeforeFormatting) {
    EXPECT_NEAR(SolveEvaporator(EvaporatorProblem::Teva, kEvaporatorTestData).point->teva, 2.988, 5e-4);
    EXPECT_NEAR(SolveEvaporator(EvaporatorProblem::ThIn, kEvaporatorTestData).point->thIn, 17.469, 5e-4);
    EXPECT_NEAR(SolveEvaporator(EvaporatorProblem::ThOut, kEvaporatorTestData).point->thOut, 7.009, 5e-4);
}

TEST(ResultLabels, DecimalCommaAndLookupByName) {
    const auto texts = common::formatResults(
        kCondenserResults, *SolveCondenser(CondenserProblem::UA, kCondenserTestData).point, {",", "."});
    EXPECT_EQ(common::textFor(texts, "Label15"), "39,65");
    EXPECT_EQ(common::textFor(texts, "Label17"), "0,0");
    EXPECT_EQ(common::textFor(texts, "Label12"), std::nullopt);
}

// ---- Impossible inputs end in the message, never in a non-finite result.

struct ImpossibleCase {
    const char* name;
    int problem;
    Givens in;
};

ImpossibleCase condenser(const char* name, int problem, const CondenserInputs& in) {
    return {name, problem, in};
}
ImpossibleCase evaporator(const char* name, int problem, const EvaporatorInputs& in) {
    return {name, problem, in};
}

void PrintTo(const ImpossibleCase& c, std::ostream* os) {
    *os << c.name;
}

class PhaseChangeFailures : public ::testing::TestWithParam<ImpossibleCase> {};

TEST_P(PhaseChangeFailures, EndInTheMessage) {
    const ImpossibleCase& c = GetParam();
    std::visit(
        [&c](const auto& in) {
            const auto r = Engine<std::decay_t<decltype(in)>>::solve(c.problem, in);
            EXPECT_FALSE(r.outcome.solved());
            EXPECT_EQ(r.outcome.message, "There is no solution");
        },
        c.in);
}

INSTANTIATE_TEST_SUITE_P(
    Condenser, PhaseChangeFailures,
    ::testing::Values(
        condenser("P1TcOutAtTcon", 1, {.tcon = 45.0, .wc = 7.93, .tcIn = 35.0, .tcOut = 45.0, .ua = 0.0}),
        condenser("P1TcOutAboveTcon", 1, {.tcon = 45.0, .wc = 7.93, .tcIn = 35.0, .tcOut = 50.0, .ua = 0.0}),
        condenser("P1TconAtTcIn", 1, {.tcon = 35.0, .wc = 7.93, .tcIn = 35.0, .tcOut = 40.0, .ua = 0.0}),
        condenser("P1AllEqual", 1, {.tcon = 35.0, .wc = 7.93, .tcIn = 35.0, .tcOut = 35.0, .ua = 0.0}),
        condenser("P1TcOutAtTcIn", 1, {.tcon = 45.0, .wc = 7.93, .tcIn = 35.0, .tcOut = 35.0, .ua = 0.0}),
        condenser("P1TcOutBelowTcIn", 1, {.tcon = 45.0, .wc = 7.93, .tcIn = 35.0, .tcOut = 30.0, .ua = 0.0}),
        condenser("P1Wc0", 1, {.tcon = 45.0, .wc = 0.0, .tcIn = 35.0, .tcOut = 40.0, .ua = 0.0}),
        condenser("P2TcOutAtTcon", 2, {.tcon = 45.0, .wc = 0.0, .tcIn = 35.0, .tcOut = 45.0, .ua = 5.5}),
        condenser("P2TcOutAtTcIn", 2, {.tcon = 45.0, .wc = 0.0, .tcIn = 35.0, .tcOut = 35.0, .ua = 5.5}),
        condenser("P2UA0", 2, {.tcon = 45.0, .wc = 0.0, .tcIn = 35.0, .tcOut = 40.0, .ua = 0.0}),
        // The smallest subnormal capacity rate or UA: the duty underflows to 0 (Q = Wc x 0.1
        // in problem 1; Wc = UA / 2.303 rounds to 0 in problem 2), which showed as "0.00".
        condenser("P1DutyUnderflows", 1,
                  {.tcon = 35.2, .wc = 4.9e-324, .tcIn = 35.0, .tcOut = 35.1, .ua = 0.0}),
        condenser("P2DutyUnderflows", 2,
                  {.tcon = 45.0, .wc = 0.0, .tcIn = 35.0, .tcOut = 44.0, .ua = 4.9e-324}),
        condenser("P2SubnormalDutyFromTestData", 2,
                  {.tcon = 45.0, .wc = 0.0, .tcIn = 35.0, .tcOut = 40.0, .ua = 4.9e-324}),
        condenser("P3Wc0", 3, {.tcon = 0.0, .wc = 0.0, .tcIn = 35.0, .tcOut = 40.0, .ua = 5.5}),
        condenser("P3UA0", 3, {.tcon = 0.0, .wc = 7.93, .tcIn = 35.0, .tcOut = 40.0, .ua = 0.0}),
        condenser("P3NtuUnderflows", 3, {.tcon = 0.0, .wc = 1.0, .tcIn = 35.0, .tcOut = 40.0, .ua = 1e-300}),
        condenser("P4UA0", 4, {.tcon = 45.0, .wc = 7.93, .tcIn = 0.0, .tcOut = 40.0, .ua = 0.0}),
        condenser("P4EffectivenessRoundsTo1", 4,
                  {.tcon = 45.0, .wc = 1.0, .tcIn = 0.0, .tcOut = 40.0, .ua = 400.0}),
        // The cold stream on the wrong side of Tcon, or not heated: Q would come out
        // at or below 0 (problem 5 showed Q -86.47 and LMTD -8.6).
        condenser("P3TcOutBelowTcIn", 3, {.tcon = 0.0, .wc = 5.0, .tcIn = 50.0, .tcOut = 40.0, .ua = 10.0}),
        condenser("P3TcOutAtTcIn", 3, {.tcon = 0.0, .wc = 5.0, .tcIn = 40.0, .tcOut = 40.0, .ua = 10.0}),
        condenser("P4TcOutAtTcon", 4, {.tcon = 45.0, .wc = 7.93, .tcIn = 0.0, .tcOut = 45.0, .ua = 5.5}),
        condenser("P4TcOutAboveTcon", 4, {.tcon = 45.0, .wc = 7.93, .tcIn = 0.0, .tcOut = 50.0, .ua = 5.5}),
        condenser("P5TcInAboveTcon", 5, {.tcon = 30.0, .wc = 5.0, .tcIn = 50.0, .tcOut = 0.0, .ua = 10.0}),
        condenser("P5TcInAtTcon", 5, {.tcon = 45.0, .wc = 7.93, .tcIn = 45.0, .tcOut = 0.0, .ua = 5.5}),
        // A subnormal UA: the duty UA (Tcon - Tc,out) or UA (Tcon - Tc,in), 5e-310 kW or
        // 1e-309 kW, has underflowed (a normal one is answered: TinyDuty below).
        condenser("P4SubnormalDuty", 4, {.tcon = 45.0, .wc = 1.0, .tcIn = 0.0, .tcOut = 40.0, .ua = 1e-310}),
        condenser("P5SubnormalDuty", 5, {.tcon = 45.0, .wc = 1.0, .tcIn = 35.0, .tcOut = 0.0, .ua = 1e-310}),
        // Tc,in = Tcon - (Tcon - Tc,out) e^NTU lies below absolute zero: -4.85e8 degC at
        // NTU 20, -275.4 degC at NTU 4.16 (by hand).
        condenser("P4TcInFarBelowAbsoluteZero", 4,
                  {.tcon = 45.0, .wc = 1.0, .tcIn = 0.0, .tcOut = 44.0, .ua = 20.0}),
        condenser("P4TcInJustBelowAbsoluteZero", 4,
                  {.tcon = 45.0, .wc = 1.0, .tcIn = 0.0, .tcOut = 40.0, .ua = 4.16}),
        condenser("P5Wc0", 5, {.tcon = 45.0, .wc = 0.0, .tcIn = 35.0, .tcOut = 0.0, .ua = 5.5}),
        condenser("P5TconNotANumber", 5, {.tcon = kNaN, .wc = 7.93, .tcIn = 35.0, .tcOut = 0.0, .ua = 5.5}),
        condenser("Problem0", 0, kCondenserTestData), condenser("Problem6", 6, kCondenserTestData)),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Evaporator, PhaseChangeFailures,
    ::testing::Values(
        evaporator("P1ThOutAtThIn", 1, {.teva = 3.0, .wh = 3.5, .thIn = 17.5, .thOut = 17.5, .ua = 0.0}),
        evaporator("P1TevaAtThOut", 1, {.teva = 7.0, .wh = 3.5, .thIn = 17.5, .thOut = 7.0, .ua = 0.0}),
        evaporator("P1TevaAboveThOut", 1, {.teva = 10.0, .wh = 3.5, .thIn = 17.5, .thOut = 7.0, .ua = 0.0}),
        evaporator("P1AllEqual", 1, {.teva = 7.0, .wh = 3.5, .thIn = 7.0, .thOut = 7.0, .ua = 0.0}),
        evaporator("P1Wh0", 1, {.teva = 3.0, .wh = 0.0, .thIn = 17.5, .thOut = 7.0, .ua = 0.0}),
        evaporator("P2ThOutAtThIn", 2, {.teva = 3.0, .wh = 0.0, .thIn = 17.5, .thOut = 17.5, .ua = 4.5}),
        evaporator("P2TevaAtThOut", 2, {.teva = 7.0, .wh = 0.0, .thIn = 17.5, .thOut = 7.0, .ua = 4.5}),
        evaporator("P2UA0", 2, {.teva = 3.0, .wh = 0.0, .thIn = 17.5, .thOut = 7.0, .ua = 0.0}),
        // As for the condenser: a duty that underflows to 0 (Wh = UA / 2.674 rounds to 0).
        evaporator("P1DutyUnderflows", 1,
                   {.teva = 3.0, .wh = 4.9e-324, .thIn = 3.2, .thOut = 3.1, .ua = 0.0}),
        evaporator("P2DutyUnderflows", 2,
                   {.teva = 3.0, .wh = 0.0, .thIn = 17.5, .thOut = 4.0, .ua = 4.9e-324}),
        // The test data with the smallest subnormal UA: Q = 5e-323 kW, subnormal (showed
        // Wh 0.00 and Q 0.00).
        evaporator("P2SubnormalDutyFromTestData", 2,
                   {.teva = 3.0, .wh = 0.0, .thIn = 17.5, .thOut = 7.0, .ua = 4.9e-324}),
        evaporator("P3Wh0", 3, {.teva = 0.0, .wh = 0.0, .thIn = 17.5, .thOut = 7.0, .ua = 4.5}),
        evaporator("P3UA0", 3, {.teva = 0.0, .wh = 3.5, .thIn = 17.5, .thOut = 7.0, .ua = 0.0}),
        evaporator("P4UA0", 4, {.teva = 3.0, .wh = 3.5, .thIn = 0.0, .thOut = 7.0, .ua = 0.0}),
        evaporator("P4EffectivenessRoundsTo1", 4,
                   {.teva = 3.0, .wh = 1.0, .thIn = 0.0, .thOut = 7.0, .ua = 400.0}),
        // The hot stream on the wrong side of Teva, or not cooled.
        evaporator("P3ThOutAboveThIn", 3, {.teva = 0.0, .wh = 3.5, .thIn = 7.0, .thOut = 17.5, .ua = 4.5}),
        evaporator("P3ThOutAtThIn", 3, {.teva = 0.0, .wh = 3.5, .thIn = 17.5, .thOut = 17.5, .ua = 4.5}),
        evaporator("P4TevaAtThOut", 4, {.teva = 7.0, .wh = 3.5, .thIn = 0.0, .thOut = 7.0, .ua = 4.5}),
        evaporator("P4TevaAboveThOut", 4, {.teva = 10.0, .wh = 3.5, .thIn = 0.0, .thOut = 7.0, .ua = 4.5}),
        evaporator("P5TevaAboveThIn", 5, {.teva = 20.0, .wh = 3.5, .thIn = 17.5, .thOut = 0.0, .ua = 4.5}),
        evaporator("P5TevaAtThIn", 5, {.teva = 17.5, .wh = 3.5, .thIn = 17.5, .thOut = 0.0, .ua = 4.5}),
        // Teva = Th,in - (Th,in - Th,out)/(1 - e^-NTU) lies below absolute zero at a small
        // NTU: -287.8 degC at NTU 0.035 (by hand).
        evaporator("P3TevaBelowAbsoluteZero", 3,
                   {.teva = 0.0, .wh = 1.0, .thIn = 17.5, .thOut = 7.0, .ua = 0.035}),
        // A subnormal UA: the duty, 4e-310 kW or 1.45e-309 kW, has underflowed.
        evaporator("P4SubnormalDuty", 4, {.teva = 3.0, .wh = 1.0, .thIn = 0.0, .thOut = 7.0, .ua = 1e-310}),
        evaporator("P5SubnormalDuty", 5, {.teva = 3.0, .wh = 1.0, .thIn = 17.5, .thOut = 0.0, .ua = 1e-310}),
        evaporator("P5Wh0", 5, {.teva = 3.0, .wh = 0.0, .thIn = 17.5, .thOut = 0.0, .ua = 4.5}),
        evaporator("P5ThInNotANumber", 5, {.teva = 3.0, .wh = 3.5, .thIn = kNaN, .thOut = 0.0, .ua = 4.5}),
        evaporator("Problem0", 0, kEvaporatorTestData)),
    CaseName());

// ---- A tiny duty far below the shown 0.01 kW is answered while it is a normal number; one that
// has underflowed is refused (the failure tables above).

// The test data with a tiny UA. By hand: at NTU -> 0 the effectiveness is NTU, so the sought end
// stays at the given one and Q = UA (Tcon - Tc,out) in problem 4, UA (Tcon - Tc,in) in problem 5;
// the evaporator's with Th,out - Teva and Th,in - Teva.
struct TinyDutyCase {
    const char* name;
    bool evaporator;
    int problem;
    double ua;           // kW/K
    double q;            // kW
    const char* control; // the sought end's label
    const char* text;    // as it shows
};

void PrintTo(const TinyDutyCase& c, std::ostream* os) {
    *os << c.name;
}

class TinyDuty : public ::testing::TestWithParam<TinyDutyCase> {};

TEST_P(TinyDuty, IsAnsweredWhileNormal) {
    const TinyDutyCase& c = GetParam();
    double q = 0;
    std::vector<common::ResultText> texts;
    if (c.evaporator) {
        EvaporatorInputs in = kEvaporatorTestData;
        in.ua = c.ua;
        const EvaporatorResult r = SolveEvaporator(static_cast<EvaporatorProblem>(c.problem), in);
        ASSERT_TRUE(r.outcome.solved());
        q = r.point->q;
        texts = common::formatResults(kEvaporatorResults, *r.point, kPoint);
    } else {
        CondenserInputs in = kCondenserTestData;
        in.ua = c.ua;
        const CondenserResult r = SolveCondenser(static_cast<CondenserProblem>(c.problem), in);
        ASSERT_TRUE(r.outcome.solved());
        q = r.point->q;
        texts = common::formatResults(kCondenserResults, *r.point, kPoint);
    }
    EXPECT_NEAR(q, c.q, 1e-12 * c.q);
    EXPECT_EQ(common::textFor(texts, c.control), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, TinyDuty,
    ::testing::Values(TinyDutyCase{"CondenserP4AtUA1e300", false, 4, 1e-300, 5e-300, "Label21", "40.0"},
                      // Reported: "There is no solution", as Tc,out - Tc,in rounded to 0.
                      TinyDutyCase{"CondenserP5AtUA1e15", false, 5, 1e-15, 1e-14, "Label22", "35.0"},
                      // Answered before, with Th,in - Th,out off by half: 6.2e-15 kW.
                      TinyDutyCase{"EvaporatorP4AtUA1e15", true, 4, 1e-15, 4e-15, "Label14", "7.0"},
                      TinyDutyCase{"EvaporatorP5AtUA1e300", true, 5, 1e-300, 1.45e-299, "Label15", "17.5"}),
    CaseName());

// A large but finite NTU still gives an operating point at the phase-change temperature.
TEST(PhaseChangeLargeNtu, OutletReachesPhaseChangeTemperature) {
    const auto c =
        SolveCondenser(CondenserProblem::TcOut,
                       CondenserInputs{.tcon = 45.0, .wc = 1.0, .tcIn = 35.0, .tcOut = 0.0, .ua = 400.0});
    ASSERT_TRUE(c.outcome.solved());
    EXPECT_EQ(c.point->effectiveness, 1.0);
    EXPECT_DOUBLE_EQ(c.point->tcOut, 45.0);
    const auto e =
        SolveEvaporator(EvaporatorProblem::ThOut,
                        EvaporatorInputs{.teva = 3.0, .wh = 1.0, .thIn = 17.5, .thOut = 0.0, .ua = 400.0});
    ASSERT_TRUE(e.outcome.solved());
    EXPECT_DOUBLE_EQ(e.point->thOut, 3.0);
}

// The lowest sought temperatures still answered, and a hot stream far above 0 degC, whose mirror
// image lies below absolute zero (by hand from the relations).
TEST(PhaseChangeNearAbsoluteZero, AnswersEveryTemperatureFromAbsoluteZeroUp) {
    const auto c =
        SolveCondenser(CondenserProblem::TcIn,
                       CondenserInputs{.tcon = 45.0, .wc = 1.0, .tcIn = 0.0, .tcOut = 40.0, .ua = 4.14});
    ASSERT_TRUE(c.outcome.solved()) << c.outcome.message;
    EXPECT_EQ(shownText(kCondenserResults, *c.point, &CondenserOperatingPoint::tcIn), "-269.0");
    const auto e =
        SolveEvaporator(EvaporatorProblem::Teva,
                        EvaporatorInputs{.teva = 0.0, .wh = 1.0, .thIn = 17.5, .thOut = 7.0, .ua = 0.04});
    ASSERT_TRUE(e.outcome.solved()) << e.outcome.message;
    EXPECT_EQ(shownText(kEvaporatorResults, *e.point, &EvaporatorOperatingPoint::teva), "-250.3");
    const auto hot =
        SolveEvaporator(EvaporatorProblem::UA,
                        EvaporatorInputs{.teva = 300.0, .wh = 1.0, .thIn = 400.0, .thOut = 350.0, .ua = 0.0});
    ASSERT_TRUE(hot.outcome.solved()) << hot.outcome.message;
    EXPECT_EQ(shownText(kEvaporatorResults, *hot.point, &EvaporatorOperatingPoint::ua), "0.69");
}

// ---- Random states beside the relations as written: a state whose cold stream is heated below
// Tcon and lies above absolute zero is answered with the written digits, any other is refused.

// The condenser's relations as the window's table writes them, without any check.
CondenserOperatingPoint literalCondenser(CondenserProblem problem, const CondenserInputs& in) {
    double tcon = in.tcon, wc = in.wc, tcIn = in.tcIn, tcOut = in.tcOut, ua = in.ua;
    double q = 0, ntu = 0, eps = 0;
    switch (problem) {
    case CondenserProblem::UA:
        q = wc * (tcOut - tcIn);
        eps = (tcOut - tcIn) / (tcon - tcIn);
        ntu = -std::log(1 - eps);
        ua = wc * ntu;
        break;
    case CondenserProblem::Wc:
        eps = (tcOut - tcIn) / (tcon - tcIn);
        ntu = -std::log(1 - eps);
        wc = ua / ntu;
        q = wc * (tcOut - tcIn);
        break;
    case CondenserProblem::Tcon:
        ntu = ua / wc;
        eps = 1 - std::exp(-ntu);
        q = wc * (tcOut - tcIn);
        tcon = (tcOut - tcIn) / eps + tcIn;
        break;
    case CondenserProblem::TcIn:
        ntu = ua / wc;
        eps = 1 - std::exp(-ntu);
        tcIn = (tcOut - eps * tcon) / (1 - eps);
        q = wc * (tcOut - tcIn);
        break;
    case CondenserProblem::TcOut:
        ntu = ua / wc;
        eps = 1 - std::exp(-ntu);
        tcOut = eps * tcon + (1 - eps) * tcIn;
        q = wc * (tcOut - tcIn);
        break;
    }
    CondenserOperatingPoint p;
    p.tcon = tcon;
    p.ua = ua;
    p.q = q;
    p.ntu = ntu;
    p.effectiveness = eps;
    p.dTfluids = q / ua;
    p.wc = wc;
    p.tcIn = tcIn;
    p.tcOut = tcOut;
    p.tcAve = (tcIn + tcOut) / 2;
    return p;
}

// Problems 1 to 3 give the written duty to the last bit. Problems 4 and 5 take it from the
// effectiveness instead of the written Tc,out - Tc,in, which cancels at a small NTU: the duty and
// Q/UA keep their value but for the rounding of that difference (2.7e-13 of it at most in the
// seeded run), and so their shown digits, where fewer than the 15 the display rounds to (a hot
// stream of 1e13 degC shows its duty's last bit).
bool fromDuty(double CondenserOperatingPoint::*value) {
    return value == &CondenserOperatingPoint::q || value == &CondenserOperatingPoint::dTfluids;
}

const common::ResultRow<CondenserOperatingPoint>& dutyRow() {
    return *std::find_if(kCondenserResults.begin(), kCondenserResults.end(),
                         [](const auto& row) { return row.value == &CondenserOperatingPoint::q; });
}

void expectWrittenValue(int problem, const common::ResultRow<CondenserOperatingPoint>& row, double value,
                        double written) {
    if (problem <= 3 || !fromDuty(row.value)) {
        EXPECT_EQ(value, written) << row.control;
        return;
    }
    if (std::fabs(written) < 1e12) {
        EXPECT_EQ(common::formatPattern(value, row.pattern, kPoint),
                  common::formatPattern(written, row.pattern, kPoint))
            << row.control;
    }
    EXPECT_NEAR(value, written, 1e-9 * written) << row.control;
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
        const double wc = std::round(sample.logUniform(0.1, 50.0) * 100) / 100;
        const double ua = std::max(0.01, std::round(wc * sample.logUniform(0.01, 30.0) * 100) / 100);
        const double tcIn = typed(uniform(-20, 120));
        const CondenserInputs used{.tcon = typed(uniform(-20, 120)),
                                   .wc = wc,
                                   .tcIn = tcIn,
                                   .tcOut = state % 10 == 0 ? tcIn : typed(uniform(-20, 120)),
                                   .ua = ua};
        for (int problem = 1; problem <= 5; ++problem) {
            const auto which = static_cast<CondenserProblem>(problem);
            SCOPED_TRACE(testing::Message()
                         << "problem " << problem << ": Tcon " << used.tcon << " Wc " << used.wc << " Tc,in "
                         << used.tcIn << " Tc,out " << used.tcOut << " UA " << used.ua);
            const CondenserResult r = SolveCondenser(which, used);
            const CondenserOperatingPoint literal = literalCondenser(which, used);
            // The givens of each problem place the cold stream, heated, below Tcon.
            const bool ordered = problem <= 2   ? used.tcIn < used.tcOut && used.tcOut < used.tcon
                                 : problem == 3 ? used.tcIn < used.tcOut
                                 : problem == 4 ? used.tcOut < used.tcon
                                                : used.tcIn < used.tcon;
            // Every temperature, negated for the mirror image, at or above absolute zero.
            const auto aboveAbsoluteZero = [&literal](double sign) {
                return sign * literal.tcon >= orvane::kAbsoluteZero &&
                       sign * literal.tcIn >= orvane::kAbsoluteZero &&
                       sign * literal.tcOut >= orvane::kAbsoluteZero;
            };
            // The evaporator is its mirror: every temperature negated, the same answer or refusal
            // but for absolute zero, which bounds each window's own temperatures.
            const EvaporatorResult e = SolveEvaporator(static_cast<EvaporatorProblem>(problem),
                                                       EvaporatorInputs{.teva = -used.tcon,
                                                                        .wh = used.wc,
                                                                        .thIn = -used.tcIn,
                                                                        .thOut = -used.tcOut,
                                                                        .ua = used.ua});
            EXPECT_EQ(r.outcome.solved(), ordered && aboveAbsoluteZero(1.0));
            ASSERT_EQ(e.outcome.solved(), ordered && aboveAbsoluteZero(-1.0));
            if (ordered && !r.outcome.solved()) ++belowAbsoluteZero;
            if (ordered && !e.outcome.solved()) ++mirrorBelowAbsoluteZero;
            if (e.outcome.solved()) {
                expectWrittenValue(problem, dutyRow(), e.point->q, literal.q);
                EXPECT_EQ(e.point->thOut, -literal.tcOut);
            }
            if (!r.outcome.solved()) {
                ++refused;
                EXPECT_EQ(r.outcome.message, "There is no solution");
                continue;
            }
            ++answered;
            const CondenserOperatingPoint& p = *r.point;
            EXPECT_GT(p.q, 0.0);
            EXPECT_LT(p.tcIn, p.tcOut);
            EXPECT_LE(p.tcOut, p.tcon);
            for (const auto& row : kCondenserResults)
                expectWrittenValue(problem, row, p.*(row.value), literal.*(row.value));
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
