// Outside coefficients of vessel faces, the surface-temperature search and the vessel calculation.
#include "common/core/outcome.h"
#include "lisket/engine/vessel_loss.h"
#include "lisket_test_support.h"
#include "properties/dry_air.h"
#include "tests/common/seeded_sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using common::Ending;
using lisket::FaceCoefficient;
using lisket::VesselInput;
using lisket::VesselInputFault;
using lisket::VesselShape;
using lisket_test::CaseName;
using lisket_test::halfUnit;
using lisket_test::kPoint;
using lisket_test::rowTexts;
using lisket_test::shownAs;
using lisket_test::text;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNotQuoted = std::numeric_limits<double>::quiet_NaN();

// ---- Nusselt selection at the range bounds -------------------------------------------------

// Expected: the face's correlation worked by hand at that Ra (0.54 Ra^(1/4) and 0.15 Ra^(1/3) for
// a top, 0.27 Ra^(1/4) for a bottom); 0 where the bound is excluded.
struct NuCase {
    std::string name;
    double (*nu)(double);
    double Ra;
    double expected; // 0 outside the range
};

void PrintTo(const NuCase& c, std::ostream* os) {
    *os << c.name;
}

class NuSelection : public testing::TestWithParam<NuCase> {};

TEST_P(NuSelection, BoundsAreStrict) {
    const NuCase& c = GetParam();
    const double nu = c.nu(c.Ra);
    if (c.expected == 0) {
        EXPECT_EQ(nu, 0.0);
    } else {
        EXPECT_NEAR(nu, c.expected, 1e-4 * c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    HorizontalFaces, NuSelection,
    testing::Values(NuCase{"TopAt1e4", lisket::NuHorTop, 1e4, 0},
                    NuCase{"TopJustAbove1e4", lisket::NuHorTop, std::nextafter(1e4, kInf), 5.4},
                    NuCase{"TopJustBelow1e7", lisket::NuHorTop, std::nextafter(1e7, 0.0), 30.3668},
                    NuCase{"TopAt1e7", lisket::NuHorTop, 1e7, 0},
                    NuCase{"TopJustAbove1e7", lisket::NuHorTop, std::nextafter(1e7, kInf), 32.3165},
                    NuCase{"TopJustBelow1e11", lisket::NuHorTop, std::nextafter(1e11, 0.0), 696.238},
                    NuCase{"TopAt1e11", lisket::NuHorTop, 1e11, 0},
                    NuCase{"TopNegative", lisket::NuHorTop, -5e6, 0},
                    NuCase{"DownAt1e4", lisket::NuHorDown, 1e4, 0},
                    NuCase{"DownAt1e5", lisket::NuHorDown, 1e5, 0},
                    NuCase{"DownJustAbove1e5", lisket::NuHorDown, std::nextafter(1e5, kInf), 4.80136},
                    NuCase{"DownAt1e7", lisket::NuHorDown, 1e7, 15.1836},
                    NuCase{"DownJustBelow1e11", lisket::NuHorDown, std::nextafter(1e11, 0.0), 151.836},
                    NuCase{"DownAt1e11", lisket::NuHorDown, 1e11, 0}),
    CaseName{});

// ---- The coefficient table ---------------------------------------------------------------

struct CoefficientCase {
    std::string name;
    FaceCoefficient (*procedure)(double, double, double, double, double);
    double TT, Lc;
    double Ra, Prw, Nu, h, hRad; // NaN: not quoted
    int digits;                  // significant digits quoted
};

void PrintTo(const CoefficientCase& c, std::ostream* os) {
    *os << c.name;
}

class FaceCoefficients : public testing::TestWithParam<CoefficientCase> {};

TEST_P(FaceCoefficients, MatchTheQuotedValues) {
    const CoefficientCase& c = GetParam();
    const FaceCoefficient f = c.procedure(c.TT, c.Lc, 20, 1, 1);
    ASSERT_TRUE(f.valid);
    const auto check = [&](double value, double quoted, const char* what) {
        if (!std::isnan(quoted)) {
            EXPECT_NEAR(value, quoted, halfUnit(quoted, c.digits)) << what;
        }
    };
    check(f.Ra, c.Ra, "Ra");
    check(f.Prw, c.Prw, "Prw");
    check(f.Nu, c.Nu, "Nu");
    check(f.h, c.h, "h");
    if (!std::isnan(c.hRad)) {
        EXPECT_NEAR(f.hRad, c.hRad, halfUnit(c.hRad, 3)) << "h_rad";
    }
}

// Worked example to three significant digits (Ra 7.33e7, Nu 62.8, h 18.9 for the top; Nu 25.0,
// h 14.0 for the bottom; Ra 2.62e10, Nu 341, h 16.7 for the wall; Prw 0.684, Nu 110, h 15.7 for
// the shell; Ra 5.98e6, Nu 26.7, h 11.1 for the first branch). h_rad (10.8; 6.36 on the first
// branch) is checked to those digits; Ra, Prw, Nu and h to six, pinned from an earlier run.
INSTANTIATE_TEST_SUITE_P(
    EmissivityOneWindOne, FaceCoefficients,
    testing::Values(CoefficientCase{"Top", lisket::HTChor_topDetail, 150, 0.24, 7.32883e7, kNotQuoted,
                                    62.7725, 18.8981, 10.8194, 6},
                    CoefficientCase{"Down", lisket::HTChor_downDetail, 150, 0.24, kNotQuoted, kNotQuoted,
                                    24.9817, 14.0345, 10.8194, 6},
                    CoefficientCase{"Vertical", lisket::HTCverDetail, 150, 1.8, 2.61691e10, kNotQuoted,
                                    340.862, 16.6685, 10.8194, 6},
                    CoefficientCase{"CylinderShell", lisket::HTChor_cDetail, 150, 0.8, kNotQuoted, 0.684416,
                                    109.846, 15.7181, 10.8194, 6},
                    CoefficientCase{"TopFirstBranch", lisket::HTChor_topDetail, 40, 0.15, 5.98267e6,
                                    kNotQuoted, 26.7065, 11.1132, 6.36, 6}),
    CaseName{});

TEST(FaceCoefficients, WindCoefficientAndEmissivitySwitchTheirParts) {
    using Procedure = FaceCoefficient (*)(double, double, double, double, double);
    const Procedure procedures[] = {lisket::HTChor_topDetail, lisket::HTChor_downDetail, lisket::HTCverDetail,
                                    lisket::HTChor_cDetail};
    for (Procedure p : procedures) {
        const FaceCoefficient both = p(150, 0.8, 20, 0.9, 1);
        const FaceCoefficient noWind = p(150, 0.8, 20, 0.9, 0);
        const FaceCoefficient noRadiation = p(150, 0.8, 20, 0, 1);
        EXPECT_GT(both.hConv, 0);
        EXPECT_EQ(noWind.h, both.hRad);
        EXPECT_EQ(noRadiation.h, both.hConv);
    }
}

TEST(FaceCoefficients, HorizontalFacesBelowAmbientKeepRadiationAlone) {
    for (auto p : {lisket::HTChor_topDetail, lisket::HTChor_downDetail}) {
        const FaceCoefficient f = p(10, 0.5, 20, 1, 1);
        ASSERT_TRUE(f.valid);
        EXPECT_LT(f.Ra, 0);
        EXPECT_EQ(f.Nu, 0.0);
        EXPECT_GT(f.h, 0);
        EXPECT_EQ(f.h, f.hRad);
    }
}

TEST(FaceCoefficients, ABottomBelowItsRangeIsRadiationAlone) {
    // A small face: Ra below 1e5.
    const FaceCoefficient f = lisket::HTChor_downDetail(40, 0.02, 20, 1, 1);
    ASSERT_TRUE(f.valid);
    EXPECT_LT(f.Ra, 1e5);
    EXPECT_EQ(f.h, f.hRad);
}

// ---- The geometry ------------------------------------------------------------------------

// Expected: the area and face formulas of each shape worked by hand for L 1.2, H 1.8, W or D 0.8.
TEST(VesselFaces, AreasAndCharacteristicLengthsOfTheThreeShapes) {
    const lisket::VesselSize size{.L = 1.2, .H = 1.8, .WD = 0.8};
    const auto rect = lisket::VesselFaces(VesselShape::Rectangular, size);
    ASSERT_EQ(rect.faceCount, 3);
    EXPECT_NEAR(rect.area, 2 * (1.8 * 1.2 + 1.8 * 0.8 + 1.2 * 0.8), 1e-12);
    EXPECT_EQ(rect.faces[0].kind, lisket::FaceKind::Vertical);
    EXPECT_NEAR(rect.faces[0].Lc, 1.8, 1e-12);
    EXPECT_NEAR(rect.faces[0].area, 7.2, 1e-12);
    EXPECT_EQ(rect.faces[1].kind, lisket::FaceKind::Top);
    EXPECT_NEAR(rect.faces[1].Lc, 0.24, 1e-12);
    EXPECT_NEAR(rect.faces[1].area, 0.96, 1e-12);
    EXPECT_EQ(rect.faces[2].kind, lisket::FaceKind::Bottom);

    const auto horizontal = lisket::VesselFaces(VesselShape::HorizontalCylinder, size);
    ASSERT_EQ(horizontal.faceCount, 2);
    EXPECT_NEAR(horizontal.area, 2 * 3.14 * 0.64 / 4 + 3.14 * 0.8 * 1.2, 1e-12);
    EXPECT_EQ(horizontal.faces[0].kind, lisket::FaceKind::CylinderShell);
    EXPECT_NEAR(horizontal.faces[0].Lc, 0.8, 1e-12);
    EXPECT_EQ(horizontal.faces[1].kind, lisket::FaceKind::Vertical);
    EXPECT_NEAR(horizontal.faces[1].Lc, 0.8, 1e-12);

    const auto vertical = lisket::VesselFaces(VesselShape::VerticalCylinder, size);
    ASSERT_EQ(vertical.faceCount, 3);
    EXPECT_NEAR(vertical.area, 3.14 * 0.8 * 1.8 + 6.28 * 0.64 / 4, 1e-12);
    EXPECT_NEAR(vertical.faces[0].Lc, 1.8, 1e-12);
    EXPECT_NEAR(vertical.faces[1].Lc, 0.2, 1e-12);
    EXPECT_NEAR(vertical.faces[2].area, 3.14 * 0.64 / 4, 1e-12);

    const auto grown = lisket::GrowVessel(size, 50);
    EXPECT_NEAR(grown.L, 1.3, 1e-12);
    EXPECT_NEAR(grown.H, 1.9, 1e-12);
    EXPECT_NEAR(grown.WD, 0.9, 1e-12);
}

// ---- The stop rule ---------------------------------------------------------------------------

// A residual that gives `first` on the first pass and 0.01 W on the second.
struct TwoStepResidual {
    double first;
    int calls = 0;
    std::optional<lisket::VesselBalance> operator()(double) {
        ++calls;
        return calls == 1 ? lisket::VesselBalance{.Qout = 5, .f = first}
                          : lisket::VesselBalance{.Qout = 7, .f = 0.01};
    }
};

TEST(VesselSurfaceSecant, AResidualOfExactlyPointOneDoesNotStop) {
    TwoStepResidual residual{0.1};
    const auto r = lisket::VesselSurfaceSecant(150, 20, 100, std::ref(residual));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->passes, 2);
    EXPECT_EQ(r->Q, 7.0);
    EXPECT_FALSE(r->bisected);
}

TEST(VesselSurfaceSecant, AResidualJustBelowPointOneStopsAndShowsTheNewGuess) {
    TwoStepResidual residual{0.0999};
    const auto r = lisket::VesselSurfaceSecant(150, 20, 100, std::ref(residual));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->passes, 1);
    EXPECT_EQ(r->Q, 5.0);
    // The first guess is 85; the shown temperature is the secant step from (150, 100), (85, 0.0999).
    EXPECT_DOUBLE_EQ(r->Ts, 85 - 0.0999 * (85 - 150) / (0.0999 - 100));
}

// f = 0.001 (Ts - 60) W with a bare loss of 0.04 W: the first guess, 85 degC, meets the stop at
// once, and the step from there lands at -23.3 degC, below the ambient air. The balance is solved
// between Tout and T1 instead, whose first midpoint meets the stop.
TEST(VesselSurfaceSecant, AStopMetWithTheNextGuessOutsideTheSpanIsSolvedWithinIt) {
    const lisket::VesselResidual residual = [](double Ts) -> std::optional<lisket::VesselBalance> {
        return lisket::VesselBalance{.Qout = 0.03, .f = 0.001 * (Ts - 60)};
    };
    const auto r = lisket::VesselSurfaceSecant(150, 20, 0.04, residual);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->bisected);
    EXPECT_EQ(r->Ts, 85.0);
    EXPECT_EQ(r->TsQ, 85.0);
}

TEST(VesselSurfaceSecant, EqualResidualsFallBackToBisection) {
    // f = Ts - 60 everywhere except the first guess, which repeats f(0).
    const lisket::VesselResidual residual = [](double Ts) -> std::optional<lisket::VesselBalance> {
        return lisket::VesselBalance{.Qout = 1, .f = Ts == 85 ? 100 : Ts - 60};
    };
    const auto r = lisket::VesselSurfaceSecant(150, 20, 100, residual);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->bisected);
    EXPECT_NEAR(r->Ts, 60, 0.1);
}

// f jumps from -0.18 W to +1.07 W at 60 degC and meets the stop nowhere: the secant fails and
// the bisection closes on 60 degC and its lower neighbour, answering the one nearer to balance.
// Where a correlation changes range there, the jump is no balance and Q is the outer loss at its
// end; within one range the sign change is the balance to the last bit (rounding gives one with an
// absurd emissivity) and Q is the conduction through the insulation there, never the outer loss.
struct ClosingCase {
    const char* name;
    int rangesAbove; // the correlation ranges from 60 degC up; 0 below
    bool atJump;
};

void PrintTo(const ClosingCase& c, std::ostream* os) {
    *os << c.name;
}

class BisectionClosing : public testing::TestWithParam<ClosingCase> {};

TEST_P(BisectionClosing, OnNeighbouringTemperatures) {
    const ClosingCase& c = GetParam();
    const lisket::VesselResidual residual = [&c](double Ts) -> std::optional<lisket::VesselBalance> {
        const double f = 10 * (Ts - 60) + (Ts < 60 ? -0.18 : 1.07);
        return lisket::VesselBalance{.Qout = 600 + Ts,
                                     .f = f,
                                     .physical = true,
                                     .ranges = Ts < 60 ? 0 : c.rangesAbove,
                                     .Qcond = 450 - Ts};
    };
    const auto r = lisket::VesselSurfaceSecant(150, 20, 100, residual);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->bisected);
    EXPECT_EQ(r->atJump, c.atJump);
    EXPECT_EQ(r->Ts, std::nextafter(60.0, 0.0));
    EXPECT_EQ(r->TsQ, r->Ts);
    EXPECT_EQ(r->Q, c.atJump ? 600 + r->Ts : 450 - r->Ts);
}

INSTANTIATE_TEST_SUITE_P(Residuals, BisectionClosing,
                         testing::Values(ClosingCase{"AtARangeBoundIsAJump", 1, true},
                                         ClosingCase{"WithinOneRangeIsTheBalance", 0, false}),
                         CaseName{});

// A balance with a true root at 40 degC, f jumping down from +1 to -300 W at 40.1 degC (no sign
// change between 39.5 and 40.15 degC, two points of a coarse scan) and up from -250 to +200 W at
// 100 degC, each jump where the correlation ranges change. The residual cannot be evaluated at
// the first guess, so the secant fails and the bisection closes on the jump at 100 degC.
struct RootBesideJumps {
    int calls = 0;
    std::optional<lisket::VesselBalance> operator()(double Ts) {
        if (++calls == 1) return std::nullopt;
        if (Ts < 40.1)
            return lisket::VesselBalance{
                .Qout = 500 + Ts, .f = 10 * (Ts - 40), .physical = true, .ranges = 0};
        if (Ts < 100)
            return lisket::VesselBalance{
                .Qout = 400 + Ts, .f = -300 + (Ts - 40.1) * 50 / 59.9, .physical = true, .ranges = 1};
        return lisket::VesselBalance{.Qout = 600 + Ts, .f = 200 + (Ts - 100), .physical = true, .ranges = 2};
    }
};

TEST(VesselSurfaceSecant, ATrueRootIsPreferredToAJump) {
    RootBesideJumps residual;
    const auto r = lisket::VesselSurfaceSecant(150, 20, 100, std::ref(residual));
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->bisected);
    EXPECT_FALSE(r->atJump);
    EXPECT_NEAR(r->Ts, 40, 0.01);
    EXPECT_EQ(r->TsQ, r->Ts);
    EXPECT_EQ(r->Q, 500 + r->Ts);
}

// f = 10 (Ts - 60), with air properties that are not positive above T1 = 150 degC. The first
// step from the bare vessel's point overshoots to 193.3 degC; the secant goes on from there and
// meets the root on its next step.
TEST(VesselSurfaceSecant, AGuessWhereAPropertyIsNotPositiveIsPassedThrough) {
    const lisket::VesselResidual residual = [](double Ts) -> std::optional<lisket::VesselBalance> {
        return lisket::VesselBalance{
            .Qout = 1000 + Ts, .f = 10 * (Ts - 60), .physical = Ts <= 150, .ranges = 0};
    };
    const auto r = lisket::VesselSurfaceSecant(150, 20, 100, residual);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->bisected);
    EXPECT_EQ(r->passes, 3);
    EXPECT_NEAR(r->Ts, 60, 1e-9);
}

// The same balance with the properties not positive around its root: the secant's answer is
// refused, and the bracketed search meets the same place and refuses too.
TEST(VesselSurfaceSecant, AnAnswerWhereAPropertyIsNotPositiveIsRefused) {
    const lisket::VesselResidual residual = [](double Ts) -> std::optional<lisket::VesselBalance> {
        return lisket::VesselBalance{
            .Qout = 1000 + Ts, .f = 10 * (Ts - 60), .physical = std::fabs(Ts - 60) > 1, .ranges = 0};
    };
    EXPECT_FALSE(lisket::VesselSurfaceSecant(150, 20, 100, residual).has_value());
}

TEST(VesselSurfaceSecant, NoSignChangeIsNoSolution) {
    const lisket::VesselResidual residual = [](double) -> std::optional<lisket::VesselBalance> {
        return lisket::VesselBalance{.Qout = 1, .f = -5};
    };
    EXPECT_FALSE(lisket::VesselSurfaceSecant(150, 20, 100, residual).has_value());
}

// ---- The vessel calculation ----------------------------------------------------------------

// The vessel window's test data.
VesselInput testData(VesselShape shape) {
    return VesselInput{.shape = shape,
                       .size = {.L = 1.2, .H = 1.8, .WD = 0.8},
                       .T1 = 150,
                       .Tout = 20,
                       .k = 0.05,
                       .e = 1,
                       .WC = 1,
                       .tins = {20, 50, 75, 100}};
}

VesselInput with(VesselInput in, void (*change)(VesselInput&)) {
    change(in);
    return in;
}

struct VesselCase {
    std::string name;
    VesselInput input;
    std::vector<std::string> texts; // heat losses Label21..Label25, surfaces Label26..Label30
    std::array<int, 4> passes;      // -1: not quoted
    std::array<bool, 4> bisected{}; // the secant failed and the bracketed search answered
};

void PrintTo(const VesselCase& c, std::ostream* os) {
    *os << c.name;
}

class Vessel : public testing::TestWithParam<VesselCase> {};

TEST_P(Vessel, ShowsTheTexts) {
    const VesselCase& c = GetParam();
    const auto r = lisket::VesselLosses(c.input);
    ASSERT_TRUE(r.outcome.solved());
    const std::vector<common::ResultText> texts = rowTexts(lisket::kVesselResults, r.rows);
    EXPECT_EQ(texts.size(), 10u);
    for (const std::string& expected : c.texts)
        EXPECT_EQ(shownAs(texts, expected), expected);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.rows[i + 1].bisected, c.bisected[i]) << "thickness " << i + 1;
        EXPECT_FALSE(r.rows[i + 1].atJump) << "thickness " << i + 1;
        if (c.passes[i] >= 0) {
            EXPECT_EQ(r.rows[i + 1].passes, c.passes[i]) << "thickness " << i + 1;
        }
    }
}

// The worked example gives three significant digits, the surfaces to the shown decimal; the full
// texts and the pass counts are pinned from an earlier run.
INSTANTIATE_TEST_SUITE_P(
    TestData, Vessel,
    // Every value worked: 1.97e4, 2.49e3, 1.17e3, 838, 666 W at 44.5 ... 26.3 degC.
    testing::Values(
        VesselCase{"Rectangular",
                   testData(VesselShape::Rectangular),
                   {"Label21=19711.7", "Label22=2485.8", "Label23=1171.0", "Label24=838.2", "Label25=665.5",
                    "Label26=150.0", "Label27=44.5", "Label28=31.8", "Label29=28.3", "Label30=26.3"},
                   {5, 5, 5, 6}},
        // Worked: bare 8.37e3 W, tins1 1.10e3 W at 45.3 degC.
        // Pinned: tins2 to tins4.
        VesselCase{"HorizontalCylinder",
                   testData(VesselShape::HorizontalCylinder),
                   {"Label21=8371.3", "Label22=1098.8", "Label23=528.6", "Label24=383.7", "Label25=308.8",
                    "Label26=150.0", "Label27=45.3", "Label28=32.1", "Label29=28.3", "Label30=26.3"},
                   {-1, -1, -1, -1}},
        // Worked: bare 1.20e4 W, tins1 1.52e3 W at 44.4 degC.
        // Pinned: tins2 to tins4.
        VesselCase{"VerticalCylinder",
                   testData(VesselShape::VerticalCylinder),
                   {"Label21=11958.6", "Label22=1515.9", "Label23=719.6", "Label24=518.3", "Label25=414.0",
                    "Label26=150.0", "Label27=44.4", "Label28=31.7", "Label29=28.1", "Label30=26.2"},
                   {-1, -1, -1, -1}},
        // By hand: no insulation is the bare vessel at T1.
        VesselCase{"ZeroThicknessIsTheBareVessel",
                   with(testData(VesselShape::Rectangular), [](VesselInput& in) { in.tins[1] = 0; }),
                   {"Label21=19711.7", "Label22=2485.8", "Label23=19711.7", "Label24=838.2", "Label25=665.5",
                    "Label26=150.0", "Label27=44.5", "Label28=150.0", "Label29=28.3", "Label30=26.3"},
                   {5, 0, 5, 6}}),
    CaseName{});

// Faults mended, beside the test data's digits.
INSTANTIATE_TEST_SUITE_P(
    Mended, Vessel,
    testing::Values(
        // tins3: the specified secant's own digits (212.7 W at 25.2 degC in 10 passes), worked
        // by its literal form; its second guess, 1485 degC, lies where the air density polynomial
        // is negative. The other rows are pinned from an earlier run.
        VesselCase{"SecantGoesOnThroughNegativeAirDensity",
                   {.shape = VesselShape::Rectangular,
                    .size = {.L = 0.5, .H = 0.5, .WD = 0.5},
                    .T1 = 300,
                    .Tout = 20,
                    .k = 0.05,
                    .e = 0.9,
                    .WC = 1,
                    .tins = {20, 50, 219, 100}},
                   {"Label21=10605.4", "Label22=945.5", "Label23=471.5", "Label24=212.7", "Label25=297.9",
                    "Label26=300.0", "Label27=67.2", "Label28=42.3", "Label29=25.2", "Label30=31.6"},
                   {6, 5, 10, 6}},
        // tins1: the balance f(Ts) found by scanning it: a true root near 116.7 degC with about
        // 197 421 W; a jump of the top face's correlation over zero near 184.3 degC is no balance.
        // The bare loss and the other rows are pinned from an earlier run.
        VesselCase{"TrueRootBeforeAJumpOfAFlatTop",
                   {.shape = VesselShape::Rectangular,
                    .size = {.L = 19.7, .H = 0.7, .WD = 6.4},
                    .T1 = 599,
                    .Tout = 0,
                    .k = 0.06,
                    .e = 0.06,
                    .WC = 1,
                    .tins = {43, 20, 100, 200}},
                   {"Label21=1646476.6", "Label22=197421.4", "Label23=356260.1", "Label24=79270.1",
                    "Label25=47032.2", "Label26=599.0", "Label27=116.7", "Label28=190.7", "Label29=157.9",
                    "Label30=94.3"},
                   {-1, 5, 6, 6},
                   {true, false, false, false}},
        // The test data with an absurd emissivity: the surface sits at the air's temperature to
        // within 1e-8 K or less, and the loss is the conduction through the insulation, by hand
        // k/tins (A0 + Ai)/2 (T1 - Tout) with A0 9.12 m2 and Ai 9.7376, 10.7, 11.535, 12.4 m2:
        // 3064.36, 1288.3, 895.05 and 699.4 W (tins3's lies on a rounding tie and is left out).
        // At 1e10 the secant meets the stop; from 1e20 up the radiation rounds to 0 just above
        // 20 degC and is huge one step further, and the bisection closes there (showed 0.0 W).
        VesselCase{"Emissivity1e10",
                   with(testData(VesselShape::Rectangular), [](VesselInput& in) { in.e = 1e10; }),
                   {"Label22=3064.4", "Label23=1288.3", "Label25=699.4", "Label27=20.0", "Label28=20.0",
                    "Label29=20.0", "Label30=20.0"},
                   {-1, -1, -1, -1}},
        VesselCase{"Emissivity1e20",
                   with(testData(VesselShape::Rectangular), [](VesselInput& in) { in.e = 1e20; }),
                   {"Label22=3064.4", "Label23=1288.3", "Label25=699.4", "Label27=20.0", "Label28=20.0",
                    "Label29=20.0", "Label30=20.0"},
                   {-1, -1, -1, -1},
                   {true, true, true, true}},
        VesselCase{"Emissivity1e300",
                   with(testData(VesselShape::Rectangular), [](VesselInput& in) { in.e = 1e300; }),
                   {"Label22=3064.4", "Label23=1288.3", "Label25=699.4", "Label27=20.0", "Label28=20.0",
                    "Label29=20.0", "Label30=20.0"},
                   {-1, -1, -1, -1},
                   {true, true, true, true}},
        // In air at 300 degC a step of the last bit above it already radiates: the bisection
        // closes on the air's temperature itself. By hand as above with T1 - Tout 100 K: 2357.2,
        // 991.0, 688.5 and 538.0 W (was "There is no solution").
        VesselCase{"Emissivity1e20InAirAt300",
                   with(testData(VesselShape::Rectangular),
                        [](VesselInput& in) {
                            in.e = 1e20;
                            in.T1 = 400;
                            in.Tout = 300;
                        }),
                   {"Label22=2357.2", "Label23=991.0", "Label24=688.5", "Label25=538.0", "Label27=300.0",
                    "Label28=300.0", "Label29=300.0", "Label30=300.0"},
                   {-1, -1, -1, -1},
                   {true, true, true, true}}),
    CaseName{});

// The first secant step of these overshoots far above T1; bisection gives the surface.
struct OvershootCase {
    std::string name;
    VesselInput input;
    int thickness; // 1..4
};

void PrintTo(const OvershootCase& c, std::ostream* os) {
    *os << c.name;
}

class VesselOvershoot : public testing::TestWithParam<OvershootCase> {};

TEST_P(VesselOvershoot, IsSolvedByBisection) {
    const OvershootCase& c = GetParam();
    const auto r = lisket::VesselLosses(c.input);
    ASSERT_TRUE(r.outcome.solved());
    const auto& row = r.rows[c.thickness];
    EXPECT_TRUE(row.bisected);
    EXPECT_GT(row.Ts, c.input.Tout);
    EXPECT_LT(row.Ts, c.input.T1);
    EXPECT_GT(row.Q, 0);
    EXPECT_LT(row.Q, r.rows[0].Q); // less than the bare vessel loses
}

INSTANTIATE_TEST_SUITE_P(Reproducers, VesselOvershoot,
                         testing::Values(OvershootCase{"HorizontalCylinderWith300mm",
                                                       with(testData(VesselShape::HorizontalCylinder),
                                                            [](VesselInput& in) { in.tins[3] = 300; }),
                                                       4},
                                         OvershootCase{"RectangularAt300With500mm",
                                                       with(testData(VesselShape::Rectangular),
                                                            [](VesselInput& in) {
                                                                in.T1 = 300;
                                                                in.Tout = 0;
                                                                in.tins[0] = 500;
                                                            }),
                                                       1}),
                         CaseName{});

struct VesselFaultCase {
    std::string name;
    VesselInput input;
    Ending ending;
    VesselInputFault fault;
};

void PrintTo(const VesselFaultCase& c, std::ostream* os) {
    *os << c.name;
}

class VesselNoSolution : public testing::TestWithParam<VesselFaultCase> {};

TEST_P(VesselNoSolution, IsReportedNeverShown) {
    const VesselFaultCase& c = GetParam();
    const auto r = lisket::VesselLosses(c.input);
    EXPECT_EQ(r.outcome.ending, c.ending);
    EXPECT_EQ(r.outcome.detail, c.fault);
    if (c.ending != Ending::Solved) {
        EXPECT_EQ(r.outcome.message, "There is no solution");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, VesselNoSolution,
    testing::Values(
        VesselFaultCase{"FluidAtAmbient",
                        with(testData(VesselShape::Rectangular), [](VesselInput& in) { in.T1 = 20; }),
                        Ending::Refused, VesselInputFault::FluidNotAboveAmbient},
        VesselFaultCase{"ZeroConductivity",
                        with(testData(VesselShape::Rectangular), [](VesselInput& in) { in.k = 0; }),
                        Ending::Refused, VesselInputFault::ZeroConductivity},
        VesselFaultCase{
            "NegativeThickness",
            with(testData(VesselShape::VerticalCylinder), [](VesselInput& in) { in.tins[2] = -1; }),
            Ending::Refused, VesselInputFault::BelowEntryRange},
        // Values no entry box holds (its typing filter turns a negative number into "0").
        VesselFaultCase{"NegativeEmissivity",
                        with(testData(VesselShape::Rectangular), [](VesselInput& in) { in.e = -1; }),
                        Ending::Refused, VesselInputFault::BelowEntryRange},
        VesselFaultCase{"NegativeWindCoefficient",
                        with(testData(VesselShape::HorizontalCylinder), [](VesselInput& in) { in.WC = -1; }),
                        Ending::Refused, VesselInputFault::BelowEntryRange},
        VesselFaultCase{
            "ZeroThicknessIsAnswered",
            with(testData(VesselShape::VerticalCylinder), [](VesselInput& in) { in.tins[2] = 0; }),
            Ending::Solved, VesselInputFault::None},
        VesselFaultCase{
            "ZeroDiameter",
            with(testData(VesselShape::HorizontalCylinder), [](VesselInput& in) { in.size.WD = 0; }),
            Ending::Refused, VesselInputFault::ZeroDimension},
        VesselFaultCase{
            "HiddenZeroHeightIsIgnored",
            with(testData(VesselShape::HorizontalCylinder), [](VesselInput& in) { in.size.H = 0; }),
            Ending::Solved, VesselInputFault::None},
        VesselFaultCase{"NoEmissivityNoWind",
                        with(testData(VesselShape::Rectangular),
                             [](VesselInput& in) {
                                 in.e = 0;
                                 in.WC = 0;
                             }),
                        Ending::Refused, VesselInputFault::NoHeatTransfer},
        VesselFaultCase{"UnknownShape",
                        with(testData(VesselShape::Rectangular),
                             [](VesselInput& in) { in.shape = static_cast<VesselShape>(3); }),
                        Ending::Refused, VesselInputFault::UnknownShape},
        VesselFaultCase{"NegativeDensityAt1400",
                        with(testData(VesselShape::Rectangular), [](VesselInput& in) { in.T1 = 1400; }),
                        Ending::Failed, VesselInputFault::None},
        VesselFaultCase{"HorizontalCylinderAt900",
                        with(testData(VesselShape::HorizontalCylinder), [](VesselInput& in) { in.T1 = 900; }),
                        Ending::Failed, VesselInputFault::None}),
    CaseName{});

// Hostile inputs end in finite results or in a refusal, never in NaN; every shown surface lies
// between Tout and T1, also where a balance below 0.1 W at the first guess would show a secant
// step beyond them.
TEST(VesselRobustness, BoundedScanEndsInResultsOrARefusal) {
    const VesselShape shapes[] = {VesselShape::Rectangular, VesselShape::HorizontalCylinder,
                                  VesselShape::VerticalCylinder};
    const double conductivities[] = {0.001, 0.05, 50};
    const double thicknesses[] = {1, 20, 500, 2000};
    const std::pair<double, double> temperatures[] = {{150, 20}, {20.01, 20}, {300, 0}, {750, 20}};
    const std::pair<double, double> surfaces[] = {{1, 1}, {0, 1}, {1, 0}};
    for (VesselShape shape : shapes)
        for (double k : conductivities)
            for (double tins : thicknesses)
                for (auto [T1, Tout] : temperatures)
                    for (auto [e, WC] : surfaces) {
                        const VesselInput in{.shape = shape,
                                             .size = {.L = 1.2, .H = 1.8, .WD = 0.8},
                                             .T1 = T1,
                                             .Tout = Tout,
                                             .k = k,
                                             .e = e,
                                             .WC = WC,
                                             .tins = {tins, tins, tins, tins}};
                        const auto r = lisket::VesselLosses(in);
                        const std::string where = "shape " + std::to_string(static_cast<int>(shape)) + " k " +
                                                  std::to_string(k) + " tins " + std::to_string(tins) +
                                                  " T1 " + std::to_string(T1) + " e " + std::to_string(e) +
                                                  " WC " + std::to_string(WC);
                        if (!r.outcome.solved()) continue;
                        for (const auto& row : r.rows) {
                            EXPECT_TRUE(std::isfinite(row.Q) && std::isfinite(row.Ts)) << where;
                            EXPECT_GE(row.Q, 0) << where;
                            EXPECT_GE(row.Ts, Tout) << where;
                            EXPECT_LE(row.Ts, T1) << where;
                        }
                    }
}

// ---- The search over the whole input range beside the specified secant ---------------------

// The vessel's faces summed as the window specifies them, at surface temperature TT.
double literalFaceLosses(VesselShape shape, double L, double H, double WD, double TT, double Tamb, double e,
                         double WC) {
    switch (shape) {
    case VesselShape::Rectangular: {
        const double W = WD;
        const double Lc = L * W / (2 * (L + W));
        return lisket::HTCver(TT, H, Tamb, e, WC) * (2 * (H * W + H * L)) * (TT - Tamb) +
               lisket::HTChor_top(TT, Lc, Tamb, e, WC) * (L * W) * (TT - Tamb) +
               lisket::HTChor_down(TT, Lc, Tamb, e, WC) * (L * W) * (TT - Tamb);
    }
    case VesselShape::HorizontalCylinder: {
        const double D = WD;
        return lisket::HTChor_c(TT, D, Tamb, e, WC) * (3.14 * D * L) * (TT - Tamb) +
               lisket::HTCver(TT, D, Tamb, e, WC) * (2 * 3.14 * std::pow(D, 2) / 4) * (TT - Tamb);
    }
    case VesselShape::VerticalCylinder: {
        const double D = WD;
        return lisket::HTCver(TT, H, Tamb, e, WC) * (3.14 * D * H) * (TT - Tamb) +
               lisket::HTChor_top(TT, D / 4, Tamb, e, WC) * (3.14 * std::pow(D, 2) / 4) * (TT - Tamb) +
               lisket::HTChor_down(TT, D / 4, Tamb, e, WC) * (3.14 * std::pow(D, 2) / 4) * (TT - Tamb);
    }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double literalArea(VesselShape shape, double L, double H, double WD) {
    switch (shape) {
    case VesselShape::Rectangular:
        return 2 * (H * L + H * WD + L * WD);
    case VesselShape::HorizontalCylinder:
        return 2 * 3.14 * std::pow(WD, 2) / 4 + 3.14 * WD * L;
    case VesselShape::VerticalCylinder:
        return 3.14 * WD * H + 6.28 * std::pow(WD, 2) / 4;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Every air property the face procedures take is > 0: all four at the film temperature, and at
// the surface those of the cylinder shell.
bool airPropertiesPositive(VesselShape shape, double TT, double Tamb) {
    using namespace properties;
    const double Tm = (TT + Tamb) / 2;
    const bool film = RO(Tm) > 0 && CP(Tm) > 0 && LAM(Tm) > 0 && MI(Tm) > 0;
    const bool surface = CP(TT) > 0 && LAM(TT) > 0 && MI(TT) > 0;
    return film && (shape != VesselShape::HorizontalCylinder || surface);
}

// The balance of one insulated vessel as specified: Qout of the grown vessel and Qout - Qcond.
struct LiteralBalance {
    VesselInput in;
    int thickness; // 0..3
    double at(double Ts, double* Qout = nullptr) const {
        const double t = in.tins[thickness];
        const double L = in.size.L + 2 * t / 1000;
        const double H = in.size.H + 2 * t / 1000;
        const double WD = in.size.WD + 2 * t / 1000;
        const double A0 = literalArea(in.shape, in.size.L, in.size.H, in.size.WD);
        const double Ai = literalArea(in.shape, L, H, WD);
        const double Qcond = (in.k / (t / 1000)) * (A0 + Ai) / 2 * (in.T1 - Ts);
        const double out = literalFaceLosses(in.shape, L, H, WD, Ts, in.Tout, in.e, in.WC);
        if (Qout) *Qout = out;
        return out - Qcond;
    }
    bool evaluable(double Ts) const {
        return airPropertiesPositive(in.shape, Ts, in.Tout) && std::isfinite(at(Ts));
    }
};

// VesselSurfaceSecant word for word: the history Ts(0..1000), f(0..1000), so 999 passes at most.
struct LiteralSecant {
    bool converged = false;      // |f| < 0.1 reached with finite results
    bool answerPhysical = false; // every air property > 0 where the last pass evaluated f
    bool propertiesHeld = true;  // every air property on the way was > 0
    double highestGuess = 0;     // degC
    double Q = 0;
    double Ts = 0;
};

LiteralSecant literalSecant(const LiteralBalance& balance, double Q0) {
    const VesselInput& in = balance.in;
    std::vector<double> Ts(1001), f(1001);
    LiteralSecant r;
    Ts[0] = in.T1;
    f[0] = Q0;
    double guess = (in.T1 + in.Tout) / 2;
    r.highestGuess = guess;
    for (int j = 1; j <= 999; ++j) {
        double Qout = 0;
        f[j] = balance.at(guess, &Qout);
        r.answerPhysical = airPropertiesPositive(in.shape, guess, in.Tout);
        r.propertiesHeld = r.propertiesHeld && r.answerPhysical;
        Ts[j] = guess;
        Ts[j + 1] = Ts[j] - f[j] * (Ts[j] - Ts[j - 1]) / (f[j] - f[j - 1]);
        guess = Ts[j + 1];
        r.Ts = guess;
        if (guess < in.Tout) guess = in.Tout + 1;
        r.highestGuess = std::max(r.highestGuess, guess);
        r.Q = Qout;
        if (std::fabs(f[j]) < 0.1) {
            r.converged = std::isfinite(r.Q) && std::isfinite(r.Ts);
            return r;
        }
    }
    return r;
}

// Plain bisection of the balance between lo and hi (f of opposite signs there): true when it
// meets |f| < 0.1, false when it closes on a jump or meets a point it cannot evaluate.
bool bisectionMeetsTheStop(const LiteralBalance& balance, double lo, double hi) {
    const bool rising = balance.at(hi) > 0; // lo may be Tout, where f is 0/0
    for (int pass = 0; pass < 200; ++pass) {
        const double mid = (lo + hi) / 2;
        if (!(lo < mid && mid < hi) || !balance.evaluable(mid)) return false;
        const double f = balance.at(mid);
        if (std::fabs(f) < 0.1) return true;
        ((f < 0) == rising ? lo : hi) = mid;
    }
    return false;
}

// A true balance between Tout and T1, found by a fine scan of f for sign changes, each bisected.
bool hasTrueRoot(const LiteralBalance& balance) {
    constexpr int kSteps = 1000;
    const double Tout = balance.in.Tout;
    const double span = balance.in.T1 - Tout;
    double lo = Tout + span * 1e-9;
    if (!balance.evaluable(lo)) return false;
    double fLo = balance.at(lo);
    for (int j = 1; j <= kSteps; ++j) {
        const double hi = Tout + span * j / kSteps;
        if (!airPropertiesPositive(balance.in.shape, hi, Tout)) return false;
        const double fHi = balance.at(hi);
        if (!std::isfinite(fHi)) return false;
        if (std::fabs(fLo) < 0.1 || std::fabs(fHi) < 0.1) return true;
        if ((fLo < 0) != (fHi < 0) && bisectionMeetsTheStop(balance, lo, hi)) return true;
        lo = hi;
        fLo = fHi;
    }
    return false;
}

VesselInput typedVessel(testsupport::SeededSample& v) {
    VesselInput in;
    in.shape = static_cast<VesselShape>(v.index(3));
    in.size = {.L = v.logTyped(0.2, 20, 0.1), .H = v.logTyped(0.2, 20, 0.1), .WD = v.logTyped(0.2, 20, 0.1)};
    in.Tout = v.typed(0, 40, 1);
    // Now and then a fluid not above the ambient air; up to where the air polynomials end.
    in.T1 = std::max(0.0, v.typed(in.Tout - 20, 1000, 1));
    in.k = v.logTyped(0.02, 2, 0.01);
    const int surface = v.index(10); // a few bare-radiation and radiation-free surfaces
    in.e = surface == 0 ? 0 : v.typed(0.05, 1, 0.05);
    in.WC = surface == 1 ? 0 : surface == 2 && in.e == 0 ? 0 : v.typed(0.5, 3, 0.1);
    for (double& t : in.tins)
        t = v.typed(5, 400, 5);
    return in;
}

std::string describe(const VesselInput& in) {
    return "shape " + std::to_string(static_cast<int>(in.shape)) + " L " + std::to_string(in.size.L) + " H " +
           std::to_string(in.size.H) + " WD " + std::to_string(in.size.WD) + " T1 " + std::to_string(in.T1) +
           " Tout " + std::to_string(in.Tout) + " k " + std::to_string(in.k) + " e " + std::to_string(in.e) +
           " WC " + std::to_string(in.WC) + " tins " + std::to_string(in.tins[0]) + " " +
           std::to_string(in.tins[1]) + " " + std::to_string(in.tins[2]) + " " + std::to_string(in.tins[3]);
}

// A root or an upward jump of f lies between Tout and T1 when the balance can be evaluated all
// along and goes from negative just above Tout to positive at T1.
bool hasRoot(const LiteralBalance& balance) {
    const double Tout = balance.in.Tout;
    const double T1 = balance.in.T1;
    if (!(T1 > Tout)) return false;
    constexpr int kSteps = 16;
    const double nearTout = Tout + (T1 - Tout) * 1e-6;
    if (!balance.evaluable(nearTout) || !(balance.at(nearTout) < 0)) return false;
    for (int j = 1; j <= kSteps; ++j)
        if (!balance.evaluable(Tout + (T1 - Tout) * j / kSteps)) return false;
    return balance.at(T1) > 0;
}

// A loss and a surface temperature as the vessel window shows them.
std::string lossText(double Q_W) {
    return text(Q_W, common::patternOf(lisket::kVesselResults[0], &lisket::VesselSurface::Q));
}
std::string surfaceText(double Ts_C) {
    return text(Ts_C, common::patternOf(lisket::kVesselResults[0], &lisket::VesselSurface::Ts));
}

// What a sweep met, so that it shows it still reaches the cases it is for.
struct SweepTally {
    int jumps = 0;              // rows answered at a jump of the balance
    int trueRootsOverJumps = 0; // rows whose bisection between Tout and T1 closes on a jump
                                // while a true balance exists
    int farGuesses = 0;         // rows whose specified secant, converging, guessed 300 K above T1
    int throughNonPhysical = 0; // rows whose specified secant converges through a guess where
                                // an air property is not positive
    int stepsOutside = 0;       // rows whose specified secant, converging, shows a surface outside
                                // Tout..T1
    int refused = 0;            // vessels without a balance between Tout and T1 at some thickness
};

// Every vessel with a root gets an answer meeting the stop rule, or sitting at a jump of the
// balance where it has no true root, its surface between Tout and T1; the specified secant's
// shown digits wherever that secant converges to a physical answer (air properties positive, the
// shown surface between Tout and T1); a vessel without a root is refused.
void checkAgainstTheSpecifiedSecant(const VesselInput& in, SweepTally& tally) {
    const std::string where = describe(in);
    bool everyRoot = true;
    for (int i = 0; i < 4; ++i)
        everyRoot = everyRoot && hasRoot(LiteralBalance{in, i});
    const auto r = lisket::VesselLosses(in);
    if (!everyRoot) {
        ++tally.refused;
        EXPECT_FALSE(r.outcome.solved()) << where;
        return;
    }
    ASSERT_TRUE(r.outcome.solved()) << where;
    const double Q0 =
        literalFaceLosses(in.shape, in.size.L, in.size.H, in.size.WD, in.T1, in.Tout, in.e, in.WC);
    EXPECT_EQ(lossText(r.rows[0].Q), lossText(Q0)) << where;
    for (int i = 0; i < 4; ++i) {
        const LiteralBalance balance{in, i};
        const lisket::VesselSurface& row = r.rows[i + 1];
        const std::string thickness = where + " thickness " + std::to_string(i + 1);
        ASSERT_TRUE(std::isfinite(row.Q) && std::isfinite(row.Ts)) << thickness;
        EXPECT_GE(row.Ts, in.Tout) << thickness;
        EXPECT_LE(row.Ts, in.T1) << thickness;
        double Qout = 0;
        const double f = balance.at(row.TsQ, &Qout);
        EXPECT_NEAR(row.Q, Qout, 1e-9 * std::fabs(Qout) + 1e-12) << thickness;
        if (row.atJump) {
            ++tally.jumps;
            // f changes sign between TsQ and its neighbouring temperature without meeting the stop,
            // and meets it nowhere else between Tout and T1.
            const double below = balance.at(std::nextafter(row.TsQ, -kInf));
            const double above = balance.at(std::nextafter(row.TsQ, kInf));
            EXPECT_TRUE((f < 0 && above > 0) || (below < 0 && f > 0)) << thickness;
            EXPECT_EQ(row.Ts, row.TsQ) << thickness;
            EXPECT_FALSE(hasTrueRoot(balance)) << thickness;
        } else {
            EXPECT_LT(std::fabs(f), 0.1) << thickness;
            if (row.bisected && !bisectionMeetsTheStop(balance, in.Tout, in.T1)) ++tally.trueRootsOverJumps;
        }
        const LiteralSecant specified = literalSecant(balance, Q0);
        const bool shownBetween = in.Tout <= specified.Ts && specified.Ts <= in.T1;
        if (specified.converged && !shownBetween) ++tally.stepsOutside;
        if (specified.converged && specified.answerPhysical && shownBetween) {
            EXPECT_EQ(lossText(row.Q), lossText(specified.Q)) << thickness;
            EXPECT_EQ(surfaceText(row.Ts), surfaceText(specified.Ts)) << thickness;
            if (specified.highestGuess > in.T1 + 300) ++tally.farGuesses;
            if (!specified.propertiesHeld) ++tally.throughNonPhysical;
        }
    }
}

TEST(VesselSearch, RandomVesselsAgreeWithTheSpecifiedSecant) {
    constexpr int kVessels = 6000;
    testsupport::SeededSample values(20240611);
    SweepTally tally;
    for (int n = 0; n < kVessels; ++n)
        checkAgainstTheSpecifiedSecant(typedVessel(values), tally);
    // Guard: the sample still reaches a correlation's range bound (6 rows answered at a jump in
    // this seeded run).
    EXPECT_GT(tally.jumps, 0) << "the sample no longer reaches a correlation's range bound";
}

// Wide, low vessels: the flat top and bottom (characteristic length 2 to 3.5 m) cross the
// upper range bound of their correlations twice between Tout and a hot T1, so the balance can
// have a true root and jumps over zero beside it; little radiation leaves the jumps large.
VesselInput largeFlatVessel(testsupport::SeededSample& v) {
    VesselInput in;
    if (v.index(4) == 0) {
        in.shape = VesselShape::VerticalCylinder;
        in.size = {.L = 0, .H = v.typed(0.2, 1.5, 0.1), .WD = v.logTyped(8, 14, 0.1)};
    } else {
        in.shape = VesselShape::Rectangular;
        in.size = {.L = v.logTyped(10, 25, 0.1), .H = v.typed(0.2, 1.5, 0.1), .WD = v.logTyped(5, 10, 0.1)};
    }
    in.Tout = v.typed(0, 40, 1);
    in.T1 = v.typed(300, 1000, 1);
    in.k = v.logTyped(0.02, 0.2, 0.01);
    in.e = v.typed(0.02, 0.16, 0.01);
    in.WC = v.typed(0.5, 2.5, 0.1);
    for (double& t : in.tins)
        t = v.logTyped(10, 200, 1);
    return in;
}

// Small vessels under thick insulation: the first secant step from the bare vessel's point goes
// far above T1, often where an air polynomial is no longer positive.
VesselInput thickInsulatedSmallVessel(testsupport::SeededSample& v) {
    VesselInput in;
    in.shape = static_cast<VesselShape>(v.index(3));
    in.size = {.L = v.typed(0.1, 1, 0.05), .H = v.typed(0.1, 1, 0.05), .WD = v.typed(0.1, 1, 0.05)};
    in.Tout = v.typed(0, 40, 1);
    in.T1 = v.typed(in.Tout + 30, 1000, 1);
    in.k = v.logTyped(0.01, 0.2, 0.01);
    in.e = v.typed(0.05, 1, 0.05);
    in.WC = v.typed(0.5, 3, 0.1);
    for (double& t : in.tins)
        t = v.typed(100, 600, 1);
    return in;
}

TEST(VesselSearch, FlatVesselsAndFarGuessesAgreeWithTheSpecifiedSecant) {
    constexpr int kVessels = 4000;
    testsupport::SeededSample values(20250212);
    SweepTally tally;
    for (int n = 0; n < kVessels; ++n)
        checkAgainstTheSpecifiedSecant(
            n % 4 != 0 ? largeFlatVessel(values) : thickInsulatedSmallVessel(values), tally);
    // Guards: the sample still reaches what these vessels are for. Counts of this seeded run: 9 true
    // roots beside a jump, 478 specified secants guessing 300 K above T1, 113 through air with a
    // property not positive.
    EXPECT_GT(tally.trueRootsOverJumps, 0) << "no true root beside a jump in the sample";
    EXPECT_GT(tally.farGuesses, 0) << "no specified secant guessing far above T1 in the sample";
    EXPECT_GT(tally.throughNonPhysical, 0) << "no specified secant through non-physical air in the sample";
}

// Vessels barely warmer than their air: heat flows of milliwatts meet the 0.1 W stop at the
// first guess, and the specified secant's next guess, the one it shows, may lie below the ambient
// air or above the fluid. Now and then a fluid not above the air, refused.
VesselInput nearAmbientVessel(testsupport::SeededSample& v) {
    VesselInput in;
    in.shape = static_cast<VesselShape>(v.index(3));
    in.size = {.L = v.logTyped(0.1, 5, 0.05), .H = v.logTyped(0.1, 5, 0.05), .WD = v.logTyped(0.1, 5, 0.05)};
    in.Tout = v.typed(0, 40, 1);
    in.T1 = v.index(20) == 0 ? in.Tout - v.typed(0, 1, 0.1) : in.Tout + v.shownLog(0.01, 5, 2);
    in.k = v.logTyped(0.01, 1, 0.01);
    in.e = v.index(10) == 0 ? 0 : v.typed(0.05, 1, 0.05);
    in.WC = v.typed(0.5, 3, 0.1);
    for (double& t : in.tins)
        t = v.typed(5, 300, 5);
    return in;
}

TEST(VesselSearch, VesselsBarelyWarmerThanTheirAirShowSurfacesBetweenAirAndFluid) {
    constexpr int kVessels = 3000;
    testsupport::SeededSample values(20261215);
    SweepTally tally;
    for (int n = 0; n < kVessels; ++n)
        checkAgainstTheSpecifiedSecant(nearAmbientVessel(values), tally);
    // Guards, about half the counts of this seeded run (605 and 139 of 3000 vessels): the sample
    // still reaches the secant's steps beyond Tout..T1 and the impossible fluids.
    EXPECT_GT(tally.stepsOutside, 300) << "few specified secants show a surface outside Tout..T1";
    EXPECT_GT(tally.refused, 70) << "few fluids not above the air in the sample";
}

// A 0.1 m vessel at 20.1 degC in air at 20 degC: the specified secant shows 19.8 degC at 20 mm and
// 20.5 degC at 30 mm (by its literal form below); every shown surface lies between the air and the
// fluid, meeting the stop there.
struct NearAmbientCase {
    std::string name;
    VesselInput input;
};

void PrintTo(const NearAmbientCase& c, std::ostream* os) {
    *os << c.name;
}

class VesselNearAmbient : public testing::TestWithParam<NearAmbientCase> {};

TEST_P(VesselNearAmbient, ShowsSurfacesBetweenAirAndFluid) {
    const VesselInput& in = GetParam().input;
    const auto r = lisket::VesselLosses(in);
    ASSERT_TRUE(r.outcome.solved());
    for (int i = 0; i < 4; ++i) {
        const lisket::VesselSurface& row = r.rows[i + 1];
        const std::string thickness = "thickness " + std::to_string(i + 1);
        EXPECT_GE(row.Ts, in.Tout) << thickness;
        EXPECT_LE(row.Ts, in.T1) << thickness;
        double Qout = 0;
        EXPECT_LT(std::fabs(LiteralBalance{in, i}.at(row.TsQ, &Qout)), 0.1) << thickness;
        EXPECT_NEAR(row.Q, Qout, 1e-12) << thickness;
    }
}

INSTANTIATE_TEST_SUITE_P(TinyFlows, VesselNearAmbient,
                         testing::Values(NearAmbientCase{"Rectangular",
                                                         {.shape = VesselShape::Rectangular,
                                                          .size = {.L = 0.1, .H = 0.1, .WD = 0.1},
                                                          .T1 = 20.1,
                                                          .Tout = 20,
                                                          .k = 0.02,
                                                          .e = 1,
                                                          .WC = 1,
                                                          .tins = {20, 30, 50, 100}}},
                                         NearAmbientCase{"HorizontalCylinder",
                                                         {.shape = VesselShape::HorizontalCylinder,
                                                          .size = {.L = 0.1, .H = 0.1, .WD = 0.1},
                                                          .T1 = 20.1,
                                                          .Tout = 20,
                                                          .k = 0.02,
                                                          .e = 1,
                                                          .WC = 1,
                                                          .tins = {20, 30, 50, 100}}},
                                         NearAmbientCase{"VerticalCylinder",
                                                         {.shape = VesselShape::VerticalCylinder,
                                                          .size = {.L = 0.1, .H = 0.1, .WD = 0.1},
                                                          .T1 = 20.1,
                                                          .Tout = 20,
                                                          .k = 0.02,
                                                          .e = 1,
                                                          .WC = 1,
                                                          .tins = {20, 30, 50, 100}}}),
                         CaseName{});

TEST(VesselNearAmbient, TheSpecifiedSecantShowsSurfacesBeyondAirAndFluid) {
    const VesselInput in{.shape = VesselShape::Rectangular,
                         .size = {.L = 0.1, .H = 0.1, .WD = 0.1},
                         .T1 = 20.1,
                         .Tout = 20,
                         .k = 0.02,
                         .e = 1,
                         .WC = 1,
                         .tins = {20, 30, 50, 100}};
    const double Q0 = literalFaceLosses(in.shape, 0.1, 0.1, 0.1, in.T1, in.Tout, in.e, in.WC);
    EXPECT_EQ(surfaceText(literalSecant(LiteralBalance{in, 0}, Q0).Ts), "19.8");
    EXPECT_EQ(surfaceText(literalSecant(LiteralBalance{in, 1}, Q0).Ts), "20.5");
}

} // namespace
