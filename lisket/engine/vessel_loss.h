// Heat loss of a vessel, bare and insulated: the outside coefficients of its faces, the
// area and face table of the three shapes, the surface-temperature search VesselSurfaceSecant
// and the vessel calculation over four thicknesses.
#pragma once

#include "common/core/outcome.h"
#include "common/core/result_table.h"

#include <array>
#include <functional>
#include <optional>

namespace lisket {

// Every step of a face coefficient, for checks and tests.
struct FaceCoefficient {
    double Ra = 0;    // Rayleigh number
    double Pr = 0;    // Prandtl number at the film temperature
    double Prw = 0;   // Prandtl number at the surface (HTChor_c only, else 0)
    double Nu = 0;    // Nusselt number; 0 outside the correlation's range
    double hConv = 0; // W/(m2 K), WC included
    double hRad = 0;  // W/(m2 K)
    double h = 0;     // hConv + hRad, W/(m2 K)
    // The range of the correlation that gave Nu (horizontal faces: 0 none, 1 the first, 2 the
    // second); the others have one range for every Ra and keep 0. A change of range is a jump of h.
    int range = 0;
    bool finite = false; // every value above is finite
    bool valid = false;  // finite, and every air property evaluated was > 0
};

// Nusselt numbers of the horizontal faces; the range bounds are strict (Nu 0 outside).
double NuHorTop(double Ra);    // 0.54 Ra^1/4 on (1e4, 1e7), 0.15 Ra^1/3 on (1e7, 1e11)
double NuHorDown(double Ra);   // 0.27 Ra^1/4 on (1e5, 1e11)
int NuHorTopRange(double Ra);  // 1 on (1e4, 1e7), 2 on (1e7, 1e11), else 0
int NuHorDownRange(double Ra); // 1 on (1e5, 1e11), else 0

// Outside coefficients of vessel faces, h in W/(m2 K): TT surface and Tamb ambient temperature
// in degC, Lc characteristic length in m, e emissivity, WC wind coefficient.
FaceCoefficient HTChor_topDetail(double TT, double Lc, double Tamb, double e, double WC);  // upward face
FaceCoefficient HTChor_downDetail(double TT, double Lc, double Tamb, double e, double WC); // downward face
FaceCoefficient HTCverDetail(double TT, double Lc, double Tamb, double e, double WC);      // vertical face
FaceCoefficient HTChor_cDetail(double TT, double Lc, double Tamb, double e, double WC);    // cylinder shell
double HTChor_top(double TT, double Lc, double Tamb, double e, double WC);
double HTChor_down(double TT, double Lc, double Tamb, double e, double WC);
double HTCver(double TT, double Lc, double Tamb, double e, double WC);
double HTChor_c(double TT, double Lc, double Tamb, double e, double WC);

// The shape list's index.
enum class VesselShape { Rectangular = 0, HorizontalCylinder = 1, VerticalCylinder = 2 };

// Dimensions in m; a shape reads only its own (rectangular L, H, W; horizontal cylinder L, D;
// vertical cylinder H, D). WD is the width W or the diameter D.
struct VesselSize {
    double L = 0;
    double H = 0;
    double WD = 0;
};

// Each dimension grown by twice the thickness (mm).
VesselSize GrowVessel(VesselSize size, double tins_mm);

enum class FaceKind { Vertical, Top, Bottom, CylinderShell };

struct VesselFace {
    FaceKind kind = FaceKind::Vertical;
    double Lc = 0;   // m
    double area = 0; // m2
};

// Outer area and faces of a shape, faces in the order their losses are summed.
struct VesselGeometry {
    double area = 0; // m2
    int faceCount = 0;
    std::array<VesselFace, 3> faces{};
};

VesselGeometry VesselFaces(VesselShape shape, VesselSize size);

// h of one face at surface temperature TT.
FaceCoefficient FaceCoefficientOf(FaceKind kind, double TT, double Lc, double Tamb, double e, double WC);

// Sum over the faces of h x face area x (TT - Tamb), W, with how far it can be trusted.
struct FacesLoss {
    double Q = 0;          // W
    bool finite = false;   // every value on the way finite
    bool physical = false; // finite, and every air property > 0
    // The correlation ranges of the faces, one base-3 digit a face: the loss is continuous in TT
    // while this stays the same, and jumps where it changes.
    int ranges = 0;
};
FacesLoss VesselFacesLossAt(const VesselGeometry& geometry, double TT, double Tamb, double e, double WC);
// The sum where it is physical, else nothing.
std::optional<double> VesselFacesLoss(const VesselGeometry& geometry, double TT, double Tamb, double e,
                                      double WC);

// The heat balance at a surface temperature: loss from the outer surface, its excess over the
// conduction through the insulation, and that conduction, all W.
struct VesselBalance {
    double Qout = 0;
    double f = 0;         // Qout - Qcond
    bool physical = true; // every air property > 0 there
    int ranges = 0;       // as FacesLoss::ranges: f is continuous between points of equal ranges
    double Qcond = 0;
};
// Nothing when the balance cannot be evaluated there (a non-finite value).
using VesselResidual = std::function<std::optional<VesselBalance>(double Ts)>;

inline constexpr double kVesselResidualStop = 0.1; // W, |f| strictly below ends the search
inline constexpr int kVesselSecantPassLimit = 999; // the history holds 1001 entries
inline constexpr int kVesselBisectionPassLimit = 200;
inline constexpr int kVesselRootScanSteps = 200; // scan of f between Tout and T1 past a jump

struct VesselSurface {
    double Q = 0;          // Qout of the last pass, W
    double Ts = 0;         // surface temperature shown, degC
    int passes = 0;        // passes of the search that gave the result
    bool bisected = false; // the secant failed and bisection between Tout and T1 answered
    double TsQ = 0;        // surface temperature at which Q was evaluated, degC
    bool atJump = false;   // no balance between Tout and T1 but a jump of f over zero; Ts = TsQ is its point
};

// The secant on the surface temperature: Ts(0) = T1 and f(0) = Q0 (the bare loss), first guess
// (T1 + Tout)/2, a guess below Tout lifted to Tout + 1 for the next pass, Ts shown is the new
// guess and Q the last pass's Qout, stop when |f| < 0.1 W. A guess goes on like any other while
// its values are finite, also at or above T1 or where an air property is not positive; the
// answer itself must be physical (every air property positive, the shown surface between Tout
// and T1: a tiny flow meets the stop at once and its next guess may lie outside). Where the secant fails (a
// non-finite value, equal residuals, 999 passes, an answer that is not physical) the balance is solved by
// bisection between Tout and T1 with the same stop, every point physical. A bisection that closes on two
// neighbouring temperatures with the same correlation ranges has found the balance to the last bit (the
// stop out of reach, as with an absurd emissivity): it answers the end nearer to balance with the
// conduction Qcond there as Q. One that closes on a jump of f over zero (a face correlation changing
// range at a bound) has found no balance: the lowest balance between Tout and T1 answers if there is one,
// else the jump's end nearer to balance. Nothing when f has no sign change there or cannot be evaluated
// on the way.
std::optional<VesselSurface> VesselSurfaceSecant(double T1, double Tout, double Q0,
                                                 const VesselResidual& residual);

// The vessel window's calculation.
inline constexpr int kVesselThicknesses = 4;

struct VesselInput {
    VesselShape shape = VesselShape::Rectangular;
    VesselSize size;                               // m
    double T1 = 0;                                 // fluid temperature, degC
    double Tout = 0;                               // ambient temperature, degC
    double k = 0;                                  // insulation conductivity, W/(m K)
    double e = 0;                                  // emissivity
    double WC = 0;                                 // wind coefficient
    std::array<double, kVesselThicknesses> tins{}; // tins1..tins4, mm
};

enum class VesselInputFault {
    None,
    UnknownShape,         // a shape index other than 0, 1, 2
    NotFinite,            // an input is not a finite number
    BelowEntryRange,      // an input no entry box holds: a negative number (a thickness of 0 is bare)
    FluidNotAboveAmbient, // T1 <= Tout
    ZeroConductivity,     // k <= 0
    ZeroDimension,        // a dimension the shape uses <= 0
    NoHeatTransfer,       // e and WC both 0
};

VesselInputFault CheckVesselInputs(const VesselInput& in);

// How the vessel calculation ended: solved; refused before anything is computed, naming the fault
// it found; or failed on the way. Not solved, its message is "There is no solution".
using VesselOutcome = common::Outcome<VesselInputFault>;

struct VesselResult {
    VesselOutcome outcome; // failed until every row is computed
    // [0] the bare vessel (Ts = T1, passes 0), [1..4] tins1..tins4; a thickness of 0 repeats [0].
    std::array<VesselSurface, kVesselThicknesses + 1> rows{};
};

// Bare vessel and four thicknesses; one thickness that fails fails the whole calculation.
VesselResult VesselLosses(const VesselInput& in);

// What the vessel window shows of each row of a result: the heat loss in Label21..Label25 and the
// surface temperature in Label26..Label30, row 0 the bare vessel.
using VesselRowResults = std::array<common::ResultRow<VesselSurface>, 2>;
inline constexpr auto kVesselResults = std::to_array<VesselRowResults>({
    {{{"Label21", "#######0.0", &VesselSurface::Q}, {"Label26", "###0.0", &VesselSurface::Ts}}},
    {{{"Label22", "#######0.0", &VesselSurface::Q}, {"Label27", "###0.0", &VesselSurface::Ts}}},
    {{{"Label23", "#######0.0", &VesselSurface::Q}, {"Label28", "###0.0", &VesselSurface::Ts}}},
    {{{"Label24", "#######0.0", &VesselSurface::Q}, {"Label29", "###0.0", &VesselSurface::Ts}}},
    {{{"Label25", "#######0.0", &VesselSurface::Q}, {"Label30", "###0.0", &VesselSurface::Ts}}},
});
static_assert(kVesselResults.size() == kVesselThicknesses + 1, "the bare vessel and each thickness");

} // namespace lisket
