// Outside coefficients of vessel faces, the surface-temperature search and the vessel calculation.
#include "lisket/engine/vessel_loss.h"
#include "lisket_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

using lisket::CalcStatus;
using lisket::FaceCoefficient;
using lisket::VesselInput;
using lisket::VesselInputFault;
using lisket::VesselShape;
using lisket_test::CaseName;
using lisket_test::halfUnit;
using lisket_test::text;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNotQuoted = std::numeric_limits<double>::quiet_NaN();

// ---- Nusselt selection at the range bounds -------------------------------------------------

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

TEST_P(FaceCoefficients, MatchTheWorkedValues) {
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

TEST(VesselFaces, AreasAndCharacteristicLengthsOfTheThreeShapes) {
    const lisket::VesselSize size{1.2, 1.8, 0.8};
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
        return calls == 1 ? lisket::VesselBalance{5, first} : lisket::VesselBalance{7, 0.01};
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

TEST(VesselSurfaceSecant, EqualResidualsFallBackToBisection) {
    // f = Ts - 60 everywhere except the first guess, which repeats f(0).
    const lisket::VesselResidual residual = [](double Ts) -> std::optional<lisket::VesselBalance> {
        return lisket::VesselBalance{1, Ts == 85 ? 100 : Ts - 60};
    };
    const auto r = lisket::VesselSurfaceSecant(150, 20, 100, residual);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->bisected);
    EXPECT_NEAR(r->Ts, 60, 0.1);
}

TEST(VesselSurfaceSecant, NoSignChangeIsNoSolution) {
    const lisket::VesselResidual residual = [](double) -> std::optional<lisket::VesselBalance> {
        return lisket::VesselBalance{1, -5};
    };
    EXPECT_FALSE(lisket::VesselSurfaceSecant(150, 20, 100, residual).has_value());
}

// ---- The vessel calculation ----------------------------------------------------------------

// The vessel window's test data.
VesselInput testData(VesselShape shape) {
    return VesselInput{shape, {1.2, 1.8, 0.8}, 150, 20, 0.05, 1, 1, {20, 50, 75, 100}};
}

struct VesselCase {
    std::string name;
    VesselInput input;
    std::array<const char*, 5> losses;   // "#######0.0"
    std::array<const char*, 5> surfaces; // "###0.0"
    std::array<int, 4> passes;           // -1: not quoted
};

void PrintTo(const VesselCase& c, std::ostream* os) {
    *os << c.name;
}

class Vessel : public testing::TestWithParam<VesselCase> {};

TEST_P(Vessel, ShowsTheWorkedTexts) {
    const VesselCase& c = GetParam();
    const auto r = lisket::VesselLosses(c.input);
    ASSERT_EQ(r.status, CalcStatus::Ok);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(text(r.rows[i].Q, "#######0.0"), c.losses[i]) << "row " << i;
        EXPECT_EQ(text(r.rows[i].Ts, "###0.0"), c.surfaces[i]) << "row " << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(r.rows[i + 1].bisected) << "thickness " << i + 1;
        if (c.passes[i] >= 0) {
            EXPECT_EQ(r.rows[i + 1].passes, c.passes[i]) << "thickness " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TestData, Vessel,
                         testing::Values(VesselCase{"Rectangular",
                                                    testData(VesselShape::Rectangular),
                                                    {"19711.7", "2485.8", "1171.0", "838.2", "665.5"},
                                                    {"150.0", "44.5", "31.8", "28.3", "26.3"},
                                                    {5, 5, 5, 6}},
                                         VesselCase{"HorizontalCylinder",
                                                    testData(VesselShape::HorizontalCylinder),
                                                    {"8371.3", "1098.8", "528.6", "383.7", "308.8"},
                                                    {"150.0", "45.3", "32.1", "28.3", "26.3"},
                                                    {-1, -1, -1, -1}},
                                         VesselCase{"VerticalCylinder",
                                                    testData(VesselShape::VerticalCylinder),
                                                    {"11958.6", "1515.9", "719.6", "518.3", "414.0"},
                                                    {"150.0", "44.4", "31.7", "28.1", "26.2"},
                                                    {-1, -1, -1, -1}}),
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
    ASSERT_EQ(r.status, CalcStatus::Ok);
    const auto& row = r.rows[c.thickness];
    EXPECT_TRUE(row.bisected);
    EXPECT_GT(row.Ts, c.input.Tout);
    EXPECT_LT(row.Ts, c.input.T1);
    EXPECT_GT(row.Q, 0);
    EXPECT_LT(row.Q, r.rows[0].Q); // less than the bare vessel loses
}

VesselInput with(VesselInput in, void (*change)(VesselInput&)) {
    change(in);
    return in;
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
    CalcStatus status;
    VesselInputFault fault;
};

void PrintTo(const VesselFaultCase& c, std::ostream* os) {
    *os << c.name;
}

class VesselNoSolution : public testing::TestWithParam<VesselFaultCase> {};

TEST_P(VesselNoSolution, IsReportedNeverShown) {
    const VesselFaultCase& c = GetParam();
    const auto r = lisket::VesselLosses(c.input);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.fault, c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, VesselNoSolution,
    testing::Values(
        VesselFaultCase{"FluidAtAmbient",
                        with(testData(VesselShape::Rectangular), [](VesselInput& in) { in.T1 = 20; }),
                        CalcStatus::Refused, VesselInputFault::FluidNotAboveAmbient},
        VesselFaultCase{"ZeroConductivity",
                        with(testData(VesselShape::Rectangular), [](VesselInput& in) { in.k = 0; }),
                        CalcStatus::Refused, VesselInputFault::ZeroConductivity},
        VesselFaultCase{
            "ZeroThickness",
            with(testData(VesselShape::VerticalCylinder), [](VesselInput& in) { in.tins[2] = 0; }),
            CalcStatus::Refused, VesselInputFault::ZeroThickness},
        VesselFaultCase{
            "ZeroDiameter",
            with(testData(VesselShape::HorizontalCylinder), [](VesselInput& in) { in.size.WD = 0; }),
            CalcStatus::Refused, VesselInputFault::ZeroDimension},
        VesselFaultCase{
            "HiddenZeroHeightIsIgnored",
            with(testData(VesselShape::HorizontalCylinder), [](VesselInput& in) { in.size.H = 0; }),
            CalcStatus::Ok, VesselInputFault::None},
        VesselFaultCase{"NoEmissivityNoWind",
                        with(testData(VesselShape::Rectangular),
                             [](VesselInput& in) {
                                 in.e = 0;
                                 in.WC = 0;
                             }),
                        CalcStatus::Refused, VesselInputFault::NoHeatTransfer},
        VesselFaultCase{"UnknownShape",
                        with(testData(VesselShape::Rectangular),
                             [](VesselInput& in) { in.shape = static_cast<VesselShape>(3); }),
                        CalcStatus::Refused, VesselInputFault::UnknownShape},
        VesselFaultCase{"NegativeDensityAt1400",
                        with(testData(VesselShape::Rectangular), [](VesselInput& in) { in.T1 = 1400; }),
                        CalcStatus::Failed, VesselInputFault::None},
        VesselFaultCase{"HorizontalCylinderAt900",
                        with(testData(VesselShape::HorizontalCylinder), [](VesselInput& in) { in.T1 = 900; }),
                        CalcStatus::Failed, VesselInputFault::None}),
    CaseName{});

// Hostile inputs end in finite results or in a refusal, never in NaN. (A balance below 0.1 W
// at the first guess stops there and shows the secant step, which may lie below Tout.)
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
                        const VesselInput in{shape, {1.2, 1.8, 0.8},         T1, Tout, k, e,
                                             WC,    {tins, tins, tins, tins}};
                        const auto r = lisket::VesselLosses(in);
                        const std::string where = "shape " + std::to_string(static_cast<int>(shape)) + " k " +
                                                  std::to_string(k) + " tins " + std::to_string(tins) +
                                                  " T1 " + std::to_string(T1) + " e " + std::to_string(e) +
                                                  " WC " + std::to_string(WC);
                        if (r.status != CalcStatus::Ok) continue;
                        for (const auto& row : r.rows) {
                            EXPECT_TRUE(std::isfinite(row.Q) && std::isfinite(row.Ts)) << where;
                            EXPECT_GE(row.Q, 0) << where;
                            EXPECT_LE(row.Ts, T1) << where;
                        }
                    }
}

} // namespace
