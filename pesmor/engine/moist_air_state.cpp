#include "pesmor/engine/moist_air_state.h"

#include "pesmor/engine/boundary_values.h"
#include "properties/dry_air.h"
#include "properties/moist_air.h"

#include <cmath>
#include <limits>

namespace pesmor {

namespace {

using properties::AbsoluteHumidity;
using properties::DewPoint;
using properties::Enthalpy;
using properties::kMolarMassRatio;
using properties::pvsateis;

constexpr double kWaterVapourGasConstant = 461.56; // J/(kg K)
constexpr double kPascalPerBar = 100000.0;
constexpr double kZeroCelsius_K = 273.15;
// The saturated enthalpy rises by at least this much per K at every temperature a search visits
// (0.97 at -273 degC): two temperatures whose residuals both lie within the tolerance are at most
// 2 tolerance / slope apart.
constexpr double kLeastSaturatedEnthalpySlope = 0.9; // kJ/(kg dry air K)

// F1: x of the enthalpy h at tdb (the inverse of Enthalpy in x).
double HumidityFromEnthalpy(double tdb, double h) {
    return (h - (1.0029 + 5.4e-05 * tdb) * tdb) / (2500.84 + (1.856 + 0.0002 * tdb) * tdb);
}

// F2: relative humidity in % from x, p and the saturation pressure ps.
double RelativeHumidity(double x, double p, double ps) {
    return x * p / ((kMolarMassRatio + x) * ps) * 100;
}

// F3: vapour pressure in bar.
double VapourPressure(double RH, double ps) {
    return RH / 100 * ps;
}

// F4: density of the moist air in kg/m3.
double Density(double x, double p, double tdb) {
    return (1 + x) / (kWaterVapourGasConstant * (kMolarMassRatio + x)) * p * kPascalPerBar /
           (tdb + kZeroCelsius_K);
}

// F5: dew point; dry air (the option's zero test) gets -273.
double DewPointOf(bool dry, double p, double x) {
    if (dry) return kDryAirDewPoint_C;
    const double pvd = p * x / (kMolarMassRatio + x);
    return DewPoint(pvd);
}

StateResult Refused(std::string_view message, std::vector<InputBox> emptied, std::optional<InputBox> focus) {
    StateResult r;
    r.outcome = StateOutcome::refusal(message, {std::move(emptied), focus});
    return r;
}

// RH, density and vapour pressure of a state whose dry bulb and absolute humidity are known.
void HumidityFromDryBulbAndX(MoistAirState& s, double p) {
    const double ps = pvsateis(s.tdb);
    s.RH = RelativeHumidity(s.x, p, ps);
    s.ro = Density(s.x, p, s.tdb);
    s.pv = VapourPressure(s.RH, ps);
}

bool AllFinite(const MoistAirState& s) {
    for (double v : {s.p, s.tdb, s.twb, s.tdp, s.x, s.ro, s.h, s.pv, s.RH}) {
        if (!std::isfinite(v)) return false;
    }
    return true;
}

bool AllFinite(const MixtureValues& m) {
    return std::isfinite(m.cp) && std::isfinite(m.lam) && std::isfinite(m.mi) && std::isfinite(m.Pr);
}

// F6 into the result; false when the search finds no finite wet bulb.
bool RunWetBulb(StateResult& r, double tolerance, bool illinois = false) {
    MoistAirState& s = r.state;
    const properties::WetBulbResult wb =
        illinois ? WetBulbOption0(s.p, s.tdb, s.h, s.tdp)
                 : properties::WetBulbIteration(s.p, s.tdb, s.h, s.tdp, tolerance,
                                                properties::BeyondSaturation::WetBulbIsDryBulb);
    r.searched = true;
    r.passes = wb.passes;
    r.wetBulbEnd = wb.end;
    s.twb = wb.twb;
    return wb.end != properties::WetBulbEnd::Failed;
}

} // namespace

properties::WetBulbResult WetBulbOption0(double p, double tdb, double h, double tdp) {
    constexpr auto rule = properties::BeyondSaturation::WetBulbIsDryBulb;
    const properties::WetBulbResult fast =
        properties::WetBulbIllinois(p, tdb, h, tdp, kWetBulbToleranceOption0, rule);
    if (fast.end == properties::WetBulbEnd::Converged) {
        // Any temperature whose residual meets the tolerance lies within `band` of fast.twb (a few
        // ulps added for a search that ends on adjacent numbers); where the whole band shows one
        // text, the specified sequence shows it too.
        const double band = 2 * kWetBulbToleranceOption0 / kLeastSaturatedEnthalpySlope +
                            8 * std::numeric_limits<double>::epsilon() * std::fmax(1.0, std::fabs(fast.twb));
        const common::NumberSeparators point;
        const std::string_view shown = common::patternOf(kStateResults, &MoistAirState::twb);
        if (common::formatPattern(fast.twb - band, shown, point) ==
            common::formatPattern(fast.twb + band, shown, point)) {
            return fast;
        }
    }
    return properties::WetBulbIteration(p, tdb, h, tdp, kWetBulbToleranceOption0, rule);
}

std::optional<SelectionOption> selectionOptionFromIndex(int listIndex) {
    if (listIndex < 0 || listIndex > 4) return std::nullopt;
    return static_cast<SelectionOption>(listIndex);
}

StateResult computeState(SelectionOption option, double p, double in1, double in2) {
    StateResult failed;
    if (!(std::isfinite(p) && p > 0 && std::isfinite(in1) && std::isfinite(in2))) return failed;

    StateResult r;
    MoistAirState& s = r.state;
    s.p = p;
    switch (option) {
    case SelectionOption::DryBulbAndRelativeHumidity: {
        s.tdb = in1;
        s.RH = in2;
        const double ps = pvsateis(s.tdb);
        s.x = AbsoluteHumidity(s.tdb, s.RH, p);
        if (!(s.x >= 0)) return failed;
        s.h = Enthalpy(s.tdb, s.x);
        s.pv = VapourPressure(s.RH, ps);
        s.ro = Density(s.x, p, s.tdb);
        s.tdp = DewPointOf(s.RH == 0, p, s.x);
        if (s.RH == 100) {
            s.twb = s.tdb;
            s.tdp = s.tdb;
        } else if (!RunWetBulb(r, kWetBulbToleranceOption0, true)) {
            return failed;
        }
        break;
    }
    case SelectionOption::DryAndWetBulb: {
        s.tdb = in1;
        s.twb = in2;
        if (s.twb > s.tdb) {
            return Refused(kWetAboveDryMessage, {InputBox::Text2, InputBox::Text3, InputBox::Text4},
                           InputBox::Text2);
        }
        s.h = Enthalpy(s.twb, AbsoluteHumidity(s.twb, 100, p));
        s.x = HumidityFromEnthalpy(s.tdb, s.h);
        if (s.x < 0) return Refused(kWrongWetBulbMessage, {}, std::nullopt);
        if (!(s.x >= 0)) return failed;
        HumidityFromDryBulbAndX(s, p);
        s.tdp = DewPointOf(s.RH == 0, p, s.x);
        break;
    }
    case SelectionOption::DryBulbAndEnthalpy: {
        s.tdb = in1;
        s.h = in2;
        // More than saturated air holds at tdb, refused as the window's check refuses it.
        if (s.h > MaximumEnthalpyAtDryBulb(p, s.tdb)) {
            return Refused(kEnthalpyOutsideSaturationMessage, {InputBox::Text4}, InputBox::Text4);
        }
        const double hmin = Enthalpy(s.tdb, 0);
        if (s.h <= hmin) s.h = kEnthalpyLift * hmin;
        s.x = HumidityFromEnthalpy(s.tdb, s.h);
        if (!(s.x >= 0)) return failed;
        HumidityFromDryBulbAndX(s, p);
        s.tdp = DewPointOf(s.RH == 0, p, s.x);
        if (s.RH == 100) {
            s.twb = s.tdb;
            s.tdp = s.tdb;
        } else if (!RunWetBulb(r, kWetBulbToleranceOption2)) {
            return failed;
        }
        break;
    }
    case SelectionOption::AbsoluteHumidityAndEnthalpy: {
        s.x = in1;
        s.h = in2;
        if (!(s.x >= 0)) return failed;
        s.tdp = DewPointOf(s.x == 0, p, s.x);
        // tdb: the positive root of Enthalpy(t, x) = h, a quadratic in t.
        const double a = 5.4e-05 + 0.0002 * s.x;
        const double b = 1.0029 + 1.856 * s.x;
        s.tdb = (-b + std::pow(b * b + 4 * a * (s.h - 2500.84 * s.x), 0.5)) / (2 * a);
        if (!std::isfinite(s.tdb)) return failed;
        // More vapour than saturated air at tdb holds (refused as option 4 refuses x above xmax);
        // where the saturation pressure reaches p, air holds any x.
        if (pvsateis(s.tdb) < p && s.x > AbsoluteHumidity(s.tdb, 100, p)) {
            return Refused(kEnthalpyOutOfRangeMessage, {InputBox::Text4}, InputBox::Text4);
        }
        HumidityFromDryBulbAndX(s, p);
        if (!RunWetBulb(r, kWetBulbToleranceOptions3And4)) return failed;
        break;
    }
    case SelectionOption::DryBulbAndAbsoluteHumidity: {
        s.tdb = in1;
        s.x = in2;
        const double xmax = AbsoluteHumidity(s.tdb, 100, p);
        if (s.x > xmax) return Refused(kAboveXmaxMessage, {InputBox::Text4}, InputBox::Text4);
        if (!(s.x >= 0)) return failed;
        s.h = Enthalpy(s.tdb, s.x);
        s.tdp = DewPointOf(s.x == 0, p, s.x);
        HumidityFromDryBulbAndX(s, p);
        if (!RunWetBulb(r, kWetBulbToleranceOptions3And4)) return failed;
        break;
    }
    default:
        return failed;
    }
    if (!AllFinite(s)) return failed;
    r.mixture = MixtureProperties(s.tdb, s.x, s.pv);
    if (!AllFinite(r.mixture)) return failed;
    r.outcome = StateOutcome::success();
    return r;
}

MixtureValues MixtureProperties(double tdb, double x, double pv) {
    // Vapour at the saturation temperature of its partial pressure.
    double cp_v = 0;
    double lam_v = 0;
    double mi_v = 0;
    if (pv != 0) {
        const double Tv = properties::SaturationTemperature(pv);
        cp_v = (1864.59 + 0.784614 * Tv + 0.00461955 * Tv * Tv + 9.95693e-05 * Tv * Tv * Tv) / 1000;
        lam_v = (1.74822 + 0.00769127 * Tv - 3.23464e-05 * Tv * Tv + 2.59524e-07 * Tv * Tv * Tv -
                 3.1765e-10 * Tv * Tv * Tv * Tv) /
                100;
        mi_v = (8.1587 + 0.0375325 * Tv + 7.62281e-06 * Tv * Tv) * 1e-06;
    }
    // Dry air at the dry bulb.
    const double t = tdb;
    const double cp_a = 1.00653 - 8.57498e-05 * t + 1.23082e-06 * t * t - 1.24099e-09 * t * t * t -
                        2.64671e-12 * t * t * t * t + 4.54745e-15 * t * t * t * t * t;
    const double lam_a = properties::LAM(t);
    const double mi_a = properties::MI(t);

    MixtureValues m;
    if (pv == 0) {
        m.cp = cp_a;
        m.lam = lam_a;
        m.mi = mi_a;
        m.Pr = 1000 * mi_a * cp_a / lam_a;
        return m;
    }
    constexpr double kVapour = 18.0;    // kg/kmol
    constexpr double kDryAir = 29.0;    // kg/kmol
    constexpr double kMoleRatio = 1.61; // mol vapour per mol dry air per unit x
    constexpr double kSutherlandAir_K = 111.0;
    constexpr double kSutherlandVapour_K = 961.0;
    constexpr double kSutherlandPair_K = 239.40166;

    m.cp = cp_a + x * cp_v;

    // Wilke's mixing rule.
    const double phiAV = std::pow(1 + std::pow(mi_a / mi_v, 0.5) * std::pow(kVapour / kDryAir, 0.25), 2) /
                         (std::sqrt(8.0) * std::pow(1 + kDryAir / kVapour, 0.5));
    const double phiVA = std::pow(1 + std::pow(mi_v / mi_a, 0.5) * std::pow(kDryAir / kVapour, 0.25), 2) /
                         (std::sqrt(8.0) * std::pow(1 + kVapour / kDryAir, 0.5));
    m.mi = mi_a / (1 + phiAV * kMoleRatio * x) + mi_v / (1 + phiVA / (kMoleRatio * x));

    // Lindsay-Bromley with Sutherland constants.
    const double T = tdb + kZeroCelsius_K;
    const double sa = 1 + kSutherlandAir_K / T;
    const double sv = 1 + kSutherlandVapour_K / T;
    const double sp = 1 + kSutherlandPair_K / T;
    const double aAV =
        0.25 * std::pow(1 + std::pow((mi_a / mi_v) * std::pow(kVapour / kDryAir, 0.75) * sa / sv, 0.5), 2) *
        sp / sa;
    const double aVA =
        0.25 * std::pow(1 + std::pow((mi_v / mi_a) * std::pow(kDryAir / kVapour, 0.75) * sv / sa, 0.5), 2) *
        sp / sv;
    m.lam = lam_a / (1 + aAV * kMoleRatio * x) + lam_v / (1 + aVA / (kMoleRatio * x));

    m.Pr = 1000 * m.mi * m.cp / (1 + x) / m.lam;
    return m;
}

} // namespace pesmor
