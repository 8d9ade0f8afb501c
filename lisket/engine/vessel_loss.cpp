// Outside coefficients of vessel faces, the vessel geometry and the surface-temperature search.
#include "lisket/engine/vessel_loss.h"

#include "lisket/engine/pipe_loss.h"
#include "lisket/engine/value_checks.h"
#include "properties/dry_air.h"

#include <cmath>
#include <utility>

namespace lisket {

using detail::allEntryNumbers;
using detail::allFinite;
using detail::allPositive;
using properties::CP;
using properties::LAM;
using properties::MI;
using properties::RO;

namespace {

// Which temperature a face correlation takes for beta.
enum class BetaAt { Film, Surface };

// Film properties, Grashof, Prandtl and Rayleigh numbers and the radiative part; the caller
// adds Nu and the convective part.
struct FaceStart {
    FaceCoefficient c;
    double lambdaFilm = 0;
    bool propertiesPositive = false;
};

FaceStart startFace(double TT, double Lc, double Tamb, double e, BetaAt betaAt) {
    FaceStart s;
    const double Tm = (TT + Tamb) / 2;
    const double rho = RO(Tm);
    const double cp = CP(Tm);
    const double lambda = LAM(Tm);
    const double mu = MI(Tm);
    const double beta = 1 / ((betaAt == BetaAt::Film ? Tm : TT) + kKelvin);
    const double Gr =
        ((((std::pow(Lc, 3) * std::pow(rho, 2)) * kGravity) * beta) * (TT - Tamb)) / std::pow(mu, 2);
    s.c.Pr = ((cp * 1000) * mu) / lambda;
    s.c.Ra = Gr * s.c.Pr;
    s.c.hRad =
        ((kRadiation * e) * (std::pow((TT + kKelvin) / 100, 4) - std::pow((Tamb + kKelvin) / 100, 4))) /
        (TT - Tamb);
    s.lambdaFilm = lambda;
    s.propertiesPositive = allPositive({rho, cp, lambda, mu, beta});
    return s;
}

FaceCoefficient finishFace(FaceStart s, double Lc, double WC, double lambdaConv, bool propertiesPositive) {
    FaceCoefficient& c = s.c;
    c.hConv = ((WC * c.Nu) * lambdaConv) / Lc;
    c.h = c.hConv + c.hRad;
    c.finite = allFinite({c.Ra, c.Pr, c.Prw, c.Nu, c.hConv, c.hRad, c.h});
    c.valid = propertiesPositive && c.finite;
    return c;
}

} // namespace

int NuHorTopRange(double Ra) {
    if (1e4 < Ra && Ra < 1e7) return 1;
    if (1e7 < Ra && Ra < 1e11) return 2;
    return 0;
}

int NuHorDownRange(double Ra) {
    return 1e5 < Ra && Ra < 1e11 ? 1 : 0;
}

double NuHorTop(double Ra) {
    switch (NuHorTopRange(Ra)) {
    case 1:
        return 0.54 * std::pow(Ra, 1.0 / 4.0);
    case 2:
        return 0.15 * std::pow(Ra, 1.0 / 3.0);
    default:
        return 0;
    }
}

double NuHorDown(double Ra) {
    return NuHorDownRange(Ra) == 1 ? 0.27 * std::pow(Ra, 1.0 / 4.0) : 0;
}

FaceCoefficient HTChor_topDetail(double TT, double Lc, double Tamb, double e, double WC) {
    FaceStart s = startFace(TT, Lc, Tamb, e, BetaAt::Film);
    s.c.Nu = NuHorTop(s.c.Ra);
    s.c.range = NuHorTopRange(s.c.Ra);
    return finishFace(s, Lc, WC, s.lambdaFilm, s.propertiesPositive);
}

FaceCoefficient HTChor_downDetail(double TT, double Lc, double Tamb, double e, double WC) {
    FaceStart s = startFace(TT, Lc, Tamb, e, BetaAt::Film);
    s.c.Nu = NuHorDown(s.c.Ra);
    s.c.range = NuHorDownRange(s.c.Ra);
    return finishFace(s, Lc, WC, s.lambdaFilm, s.propertiesPositive);
}

FaceCoefficient HTCverDetail(double TT, double Lc, double Tamb, double e, double WC) {
    FaceStart s = startFace(TT, Lc, Tamb, e, BetaAt::Surface);
    // Churchill-Chu form with the program's constants (0.5 / Pr, 0.331 x 1.17).
    const double X = 1.17 / std::pow(1 + std::pow(0.5 / s.c.Pr, 9.0 / 16.0), 8.0 / 27.0);
    s.c.Nu = std::pow(0.825 + (0.331 * X) * std::pow(s.c.Ra, 1.0 / 6.0), 2);
    return finishFace(s, Lc, WC, s.lambdaFilm, s.propertiesPositive);
}

FaceCoefficient HTChor_cDetail(double TT, double Lc, double Tamb, double e, double WC) {
    FaceStart s = startFace(TT, Lc, Tamb, e, BetaAt::Surface);
    const double cpw = CP(TT);
    const double muw = MI(TT);
    const double lambdaw = LAM(TT);
    s.c.Prw = ((cpw * 1000) * muw) / lambdaw;
    s.c.Nu = (0.5 * std::pow(s.c.Ra, 1.0 / 4.0)) * std::pow(s.c.Pr / s.c.Prw, 1.0 / 4.0);
    // The shell's convective part takes the conductivity at the surface temperature.
    return finishFace(s, Lc, WC, lambdaw, s.propertiesPositive && allPositive({cpw, muw, lambdaw}));
}

double HTChor_top(double TT, double Lc, double Tamb, double e, double WC) {
    return HTChor_topDetail(TT, Lc, Tamb, e, WC).h;
}
double HTChor_down(double TT, double Lc, double Tamb, double e, double WC) {
    return HTChor_downDetail(TT, Lc, Tamb, e, WC).h;
}
double HTCver(double TT, double Lc, double Tamb, double e, double WC) {
    return HTCverDetail(TT, Lc, Tamb, e, WC).h;
}
double HTChor_c(double TT, double Lc, double Tamb, double e, double WC) {
    return HTChor_cDetail(TT, Lc, Tamb, e, WC).h;
}

VesselSize GrowVessel(VesselSize size, double tins_mm) {
    const double grow = 2 * tins_mm / 1000; // m
    return VesselSize{.L = size.L + grow, .H = size.H + grow, .WD = size.WD + grow};
}

VesselGeometry VesselFaces(VesselShape shape, VesselSize size) {
    const double L = size.L;
    const double H = size.H;
    VesselGeometry g;
    switch (shape) {
    case VesselShape::Rectangular: {
        const double W = size.WD;
        const double LcFlat = (L * W) / (2 * (L + W));
        g.area = 2 * ((H * L + H * W) + L * W);
        g.faceCount = 3;
        g.faces = {VesselFace{.kind = FaceKind::Vertical, .Lc = H, .area = 2 * (H * W + H * L)},
                   VesselFace{.kind = FaceKind::Top, .Lc = LcFlat, .area = L * W},
                   VesselFace{.kind = FaceKind::Bottom, .Lc = LcFlat, .area = L * W}};
        break;
    }
    case VesselShape::HorizontalCylinder: {
        const double D = size.WD;
        g.area = ((2 * kPi) * std::pow(D, 2)) / 4 + (kPi * D) * L;
        g.faceCount = 2;
        g.faces = {VesselFace{.kind = FaceKind::CylinderShell, .Lc = D, .area = (kPi * D) * L},
                   VesselFace{.kind = FaceKind::Vertical, .Lc = D, .area = ((2 * kPi) * std::pow(D, 2)) / 4},
                   VesselFace{}};
        break;
    }
    case VesselShape::VerticalCylinder: {
        const double D = size.WD;
        constexpr double k2Pi = 6.28;
        g.area = (kPi * D) * H + (k2Pi * std::pow(D, 2)) / 4;
        g.faceCount = 3;
        g.faces = {VesselFace{.kind = FaceKind::Vertical, .Lc = H, .area = (kPi * D) * H},
                   VesselFace{.kind = FaceKind::Top, .Lc = D / 4, .area = (kPi * std::pow(D, 2)) / 4},
                   VesselFace{.kind = FaceKind::Bottom, .Lc = D / 4, .area = (kPi * std::pow(D, 2)) / 4}};
        break;
    }
    }
    return g;
}

FaceCoefficient FaceCoefficientOf(FaceKind kind, double TT, double Lc, double Tamb, double e, double WC) {
    switch (kind) {
    case FaceKind::Vertical:
        return HTCverDetail(TT, Lc, Tamb, e, WC);
    case FaceKind::Top:
        return HTChor_topDetail(TT, Lc, Tamb, e, WC);
    case FaceKind::Bottom:
        return HTChor_downDetail(TT, Lc, Tamb, e, WC);
    case FaceKind::CylinderShell:
        return HTChor_cDetail(TT, Lc, Tamb, e, WC);
    }
    return FaceCoefficient{};
}

FacesLoss VesselFacesLossAt(const VesselGeometry& geometry, double TT, double Tamb, double e, double WC) {
    FacesLoss loss;
    if (geometry.faceCount == 0) return loss;
    bool physical = true;
    int digit = 1;
    for (int i = 0; i < geometry.faceCount; ++i) {
        const VesselFace& face = geometry.faces[i];
        const FaceCoefficient c = FaceCoefficientOf(face.kind, TT, face.Lc, Tamb, e, WC);
        if (!c.finite) return loss;
        physical = physical && c.valid;
        loss.ranges += c.range * digit;
        digit *= 3;
        loss.Q += (c.h * face.area) * (TT - Tamb);
    }
    loss.finite = std::isfinite(loss.Q);
    loss.physical = loss.finite && physical;
    return loss;
}

std::optional<double> VesselFacesLoss(const VesselGeometry& geometry, double TT, double Tamb, double e,
                                      double WC) {
    const FacesLoss loss = VesselFacesLossAt(geometry, TT, Tamb, e, WC);
    if (!loss.physical) return std::nullopt;
    return loss.Q;
}

namespace {

bool evaluable(const std::optional<VesselBalance>& b) {
    return b && allFinite({b->Qout, b->f});
}

bool physical(const std::optional<VesselBalance>& b) {
    return evaluable(b) && b->physical;
}

bool meetsStop(const VesselBalance& b) {
    return std::fabs(b.f) < kVesselResidualStop;
}

// The secant as the vessel window specifies it, also where a guess lies at or above T1 or where
// an air property is not positive; nothing where it fails (a non-finite value, equal residuals,
// 999 passes) or where its answer is not physical (an air property not positive, a surface
// outside Tout..T1).
std::optional<VesselSurface> secant(double T1, double Tout, double Q0, const VesselResidual& residual) {
    double TsPrev = T1; // Ts(0)
    double fPrev = Q0;  // f(0)
    double Ts = (T1 + Tout) / 2;
    for (int pass = 1; pass <= kVesselSecantPassLimit; ++pass) {
        const auto b = residual(Ts);
        if (!evaluable(b) || b->f == fPrev) return std::nullopt;
        const double next = Ts - (b->f * (Ts - TsPrev)) / (b->f - fPrev);
        if (!std::isfinite(next)) return std::nullopt;
        if (meetsStop(*b)) {
            // A tiny flow meets the stop at once, and the step from there may leave the span
            // between ambient and fluid: no surface lies there.
            if (!b->physical || !(Tout <= next && next <= T1)) return std::nullopt;
            return VesselSurface{
                .Q = b->Qout, .Ts = next, .passes = pass, .bisected = false, .TsQ = Ts, .atJump = false};
        }
        TsPrev = Ts;
        fPrev = b->f;
        Ts = next < Tout ? Tout + 1 : next;
    }
    return std::nullopt;
}

// One evaluated point of the balance.
struct Point {
    double Ts = 0;
    VesselBalance b;
};

// A balance between lo and hi, whose residuals have opposite signs, by bisection with the stop
// rule; nothing when it closes on a jump or meets a point that is not physical.
std::optional<Point> bisect(Point lo, Point hi, const VesselResidual& residual) {
    const bool rising = lo.b.f < 0;
    for (int pass = 1; pass <= kVesselBisectionPassLimit; ++pass) {
        const double mid = (lo.Ts + hi.Ts) / 2;
        if (!(lo.Ts < mid && mid < hi.Ts)) return std::nullopt;
        const auto b = residual(mid);
        if (!physical(b)) return std::nullopt;
        const Point p{mid, *b};
        if (meetsStop(*b)) return p;
        if ((b->f < 0) == rising)
            lo = p;
        else
            hi = p;
    }
    return std::nullopt;
}

// Two neighbouring temperatures between a and b (of different ranges) where the ranges change:
// the last point with a's ranges and the first without. Nothing when a point is not physical.
std::optional<std::pair<Point, Point>> rangeChange(Point a, Point b, const VesselResidual& residual) {
    for (int pass = 1; pass <= kVesselBisectionPassLimit; ++pass) {
        const double mid = (a.Ts + b.Ts) / 2;
        if (!(a.Ts < mid && mid < b.Ts)) return std::pair{a, b};
        const auto m = residual(mid);
        if (!physical(m)) return std::nullopt;
        if (m->ranges == a.b.ranges)
            a = Point{mid, *m};
        else
            b = Point{mid, *m};
    }
    return std::nullopt;
}

// A balance between a and b, on whose span f is continuous; nothing when its ends have the
// same sign.
std::optional<Point> continuousRoot(const Point& a, const Point& b, const VesselResidual& residual) {
    if (meetsStop(a.b)) return a;
    if (meetsStop(b.b)) return b;
    if ((a.b.f < 0) == (b.b.f < 0)) return std::nullopt;
    return bisect(a, b, residual);
}

// The lowest balance between Tout and T1. f is continuous wherever the faces' correlation ranges
// stay the same, so the scan splits its steps where they change and looks for a sign change on
// each continuous piece; a jump between pieces is no balance.
std::optional<Point> lowestBalance(double T1, double Tout, const VesselResidual& residual) {
    // Tout itself has no balance (radiation 0/0 there); start just above it.
    const double span = T1 - Tout;
    std::optional<Point> a;
    for (int step = 0; step <= kVesselRootScanSteps; ++step) {
        const double Ts = step == 0 ? Tout + span * 0x1p-30 : Tout + span * step / kVesselRootScanSteps;
        const auto at = residual(Ts);
        if (!physical(at)) return std::nullopt;
        Point b{Ts, *at};
        if (!a) {
            if (meetsStop(b.b)) return b;
            a = b;
            continue;
        }
        for (int piece = 0; a->b.ranges != b.b.ranges && piece < kVesselRootScanSteps; ++piece) {
            const auto change = rangeChange(*a, b, residual);
            if (!change) return std::nullopt;
            if (auto root = continuousRoot(*a, change->first, residual)) return root;
            a = change->second;
        }
        if (auto root = continuousRoot(*a, b, residual)) return root;
        a = b;
    }
    return std::nullopt;
}

// Bisection between Tout and T1. f is negative just above Tout (the outer loss vanishes while
// the insulation conducts) and must be positive at T1 (no conduction, the outer loss alone).
// A bracket that closes on two neighbouring temperatures without meeting the stop has found
// either the balance to the last bit, where no correlation changes range between them, or a
// jump of the residual where one does: there a balance elsewhere between Tout and T1 is the
// answer, else the jump's end nearer to balance.
std::optional<VesselSurface> bisection(double T1, double Tout, const VesselResidual& residual) {
    const auto top = residual(T1);
    if (!physical(top) || !(top->f > 0)) return std::nullopt;
    double lo = Tout;
    double hi = T1;
    std::optional<VesselBalance> atLo; // Tout itself is not evaluated (radiation 0/0 there)
    VesselBalance atHi = *top;
    for (int pass = 1; pass <= kVesselBisectionPassLimit; ++pass) {
        const double mid = (lo + hi) / 2;
        if (!(lo < mid && mid < hi)) {
            // Ra is 0 at Tout itself, outside every range. With the same ranges at both ends f is
            // continuous between them and changes sign there: the stop is out of reach only where
            // one step of the last bit moves f by more than 0.1 W (an absurd emissivity, whose
            // radiation rounds to 0 just above Tout and is huge one step further). The heat flow
            // is the conduction through the insulation, which the balance carries at its root;
            // the outer loss at either end is 0 or far off.
            if ((atLo ? atLo->ranges : 0) == atHi.ranges) {
                const bool atLower = atLo && std::fabs(atLo->f) < std::fabs(atHi.f);
                const double Ts = atLower ? lo : hi;
                return VesselSurface{.Q = (atLower ? *atLo : atHi).Qcond,
                                     .Ts = Ts,
                                     .passes = pass,
                                     .bisected = true,
                                     .TsQ = Ts,
                                     .atJump = false};
            }
            if (!atLo) return std::nullopt;
            if (const auto balance = lowestBalance(T1, Tout, residual))
                return VesselSurface{.Q = balance->b.Qout,
                                     .Ts = balance->Ts,
                                     .passes = pass,
                                     .bisected = true,
                                     .TsQ = balance->Ts,
                                     .atJump = false};
            if (std::fabs(atLo->f) < std::fabs(atHi.f))
                return VesselSurface{
                    .Q = atLo->Qout, .Ts = lo, .passes = pass, .bisected = true, .TsQ = lo, .atJump = true};
            return VesselSurface{
                .Q = atHi.Qout, .Ts = hi, .passes = pass, .bisected = true, .TsQ = hi, .atJump = true};
        }
        const auto b = residual(mid);
        if (!physical(b)) return std::nullopt;
        if (meetsStop(*b))
            return VesselSurface{
                .Q = b->Qout, .Ts = mid, .passes = pass, .bisected = true, .TsQ = mid, .atJump = false};
        if (b->f < 0) {
            lo = mid;
            atLo = b;
        } else {
            hi = mid;
            atHi = *b;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<VesselSurface> VesselSurfaceSecant(double T1, double Tout, double Q0,
                                                 const VesselResidual& residual) {
    if (!allFinite({T1, Tout, Q0}) || !(T1 > Tout)) return std::nullopt;
    if (auto found = secant(T1, Tout, Q0, residual)) return found;
    return bisection(T1, Tout, residual);
}

VesselInputFault CheckVesselInputs(const VesselInput& in) {
    const VesselSize& s = in.size;
    double dims[2] = {0, 0};
    switch (in.shape) {
    case VesselShape::Rectangular:
        if (!allFinite({s.L, s.H, s.WD})) return VesselInputFault::NotFinite;
        if (!allPositive({s.L, s.H, s.WD})) return VesselInputFault::ZeroDimension;
        break;
    case VesselShape::HorizontalCylinder:
        dims[0] = s.L;
        dims[1] = s.WD;
        break;
    case VesselShape::VerticalCylinder:
        dims[0] = s.H;
        dims[1] = s.WD;
        break;
    default:
        return VesselInputFault::UnknownShape;
    }
    if (in.shape != VesselShape::Rectangular) {
        if (!allFinite({dims[0], dims[1]})) return VesselInputFault::NotFinite;
        if (!allPositive({dims[0], dims[1]})) return VesselInputFault::ZeroDimension;
    }
    if (!allFinite({in.T1, in.Tout, in.k, in.e, in.WC}) || !allFinite(in.tins))
        return VesselInputFault::NotFinite;
    if (!allEntryNumbers({in.T1, in.Tout, in.k, in.e, in.WC}) || !allEntryNumbers(in.tins))
        return VesselInputFault::BelowEntryRange;
    if (!(in.T1 > in.Tout)) return VesselInputFault::FluidNotAboveAmbient;
    if (!(in.k > 0)) return VesselInputFault::ZeroConductivity;
    if (in.e == 0 && in.WC == 0) return VesselInputFault::NoHeatTransfer;
    return VesselInputFault::None;
}

VesselResult VesselLosses(const VesselInput& in) {
    VesselResult result;
    if (const VesselInputFault fault = CheckVesselInputs(in); fault != VesselInputFault::None) {
        result.outcome = VesselOutcome::refusal(common::kNoSolutionMessage, fault);
        return result;
    }

    const VesselGeometry bare = VesselFaces(in.shape, in.size);
    const auto Q0 = VesselFacesLoss(bare, in.T1, in.Tout, in.e, in.WC);
    if (!Q0) return result;
    result.rows[0] =
        VesselSurface{.Q = *Q0, .Ts = in.T1, .passes = 0, .bisected = false, .TsQ = in.T1, .atJump = false};

    for (int i = 0; i < kVesselThicknesses; ++i) {
        const double tins = in.tins[i];
        if (tins == 0) {
            result.rows[i + 1] = result.rows[0]; // no insulation: the bare vessel
            continue;
        }
        const VesselGeometry grown = VesselFaces(in.shape, GrowVessel(in.size, tins));
        // Conduction through a plane wall whose area is the mean of the bare and the grown area.
        const double conductance = ((in.k / (tins / 1000)) * (bare.area + grown.area)) / 2; // W/K
        const VesselResidual residual = [&](double Ts) -> std::optional<VesselBalance> {
            const FacesLoss out = VesselFacesLossAt(grown, Ts, in.Tout, in.e, in.WC);
            if (!out.finite) return std::nullopt;
            const double Qcond = conductance * (in.T1 - Ts);
            return VesselBalance{.Qout = out.Q,
                                 .f = out.Q - Qcond,
                                 .physical = out.physical,
                                 .ranges = out.ranges,
                                 .Qcond = Qcond};
        };
        const auto surface = VesselSurfaceSecant(in.T1, in.Tout, *Q0, residual);
        if (!surface) return result;
        result.rows[i + 1] = *surface;
    }
    result.outcome = VesselOutcome::success();
    return result;
}

} // namespace lisket
