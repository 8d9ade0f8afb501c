/*
 * Computes a moist-air state from pressure, dry bulb and one second property. Relative humidity
 * gives x and h directly. A wet bulb gives h as saturated air at that wet bulb, and x and RH then
 * follow at the dry bulb. An enthalpy gives x and RH. Apart from the wet-bulb case, the dew point
 * is found from the vapour pressure and bounds an iterative wet-bulb search. Every check that
 * fails returns nothing rather than a partial state.
 */
#include "brumel/problems/engine/air_state.h"

#include "properties/moist_air.h"
#include "properties/wet_bulb.h"

#include <cmath>

namespace brumel {

namespace {

constexpr double kSaturated_percent = 100;

// The x at which Enthalpy(tdb, x) equals h.
double humidityForEnthalpy(double tdb, double h) {
    // Solves the enthalpy relation for x: the numerator subtracts the dry-air term and the
    // denominator is the vapour term per kg, so an h below the dry-air value gives a negative x.
    return (h - (1.0029 + 5.4E-05 * tdb) * tdb) / (2500.84 + (1.856 + 0.0002 * tdb) * tdb);
}

double relativeHumidity(double tdb, double x, double p) {
    const double ps = properties::pvsateis(tdb);
    // The vapour partial pressure p·x/(ratio + x) divided by the saturation pressure at tdb, in
    // per cent.
    return 100 * x * p / ((properties::kMolarMassRatio + x) * ps);
}

bool finite(const AirState& s) {
    return std::isfinite(s.twb_degC) && std::isfinite(s.x_kg_kg) && std::isfinite(s.h_kJ_kg) &&
           std::isfinite(s.RH_percent);
}

} // namespace

std::optional<AirState> CalculateAirState(AirStateOption option, double p_bar, double tdb_degC,
                                          double second) {
    const double p = p_bar;
    const double tdb = tdb_degC;
    // The negated comparison also rejects a NaN pressure, as well as zero and negative ones.
    if (!(p > 0) || !std::isfinite(p) || !std::isfinite(tdb) || !std::isfinite(second)) return std::nullopt;

    AirState s;
    switch (option) {
    case AirStateOption::DryBulbRelativeHumidity: {
        s.RH_percent = second;
        // Any RH passes, above 100 included, as long as the pressure exceeds the vapour pressure
        // it implies.
        if (!(p > second / 100 * properties::pvsateis(tdb))) return std::nullopt;
        s.x_kg_kg = properties::AbsoluteHumidity(tdb, s.RH_percent, p);
        s.h_kJ_kg = properties::Enthalpy(tdb, s.x_kg_kg);
        break;
    }
    case AirStateOption::DryBulbWetBulb: {
        s.twb_degC = second;
        if (!(p > properties::pvsateis(second))) return std::nullopt;
        // The state lies on the constant-enthalpy line through saturated air at the wet bulb. It
        // returns early because the wet bulb is given and needs no search.
        s.h_kJ_kg = properties::Enthalpy(second, properties::AbsoluteHumidity(second, kSaturated_percent, p));
        s.x_kg_kg = humidityForEnthalpy(tdb, s.h_kJ_kg);
        s.RH_percent = relativeHumidity(tdb, s.x_kg_kg, p);
        return s.x_kg_kg >= 0 && finite(s) ? std::optional(s) : std::nullopt;
    }
    case AirStateOption::DryBulbEnthalpy: {
        s.h_kJ_kg = second;
        s.x_kg_kg = humidityForEnthalpy(tdb, s.h_kJ_kg);
        s.RH_percent = relativeHumidity(tdb, s.x_kg_kg, p);
        break;
    }
    default:
        return std::nullopt;
    }
    // Written negated so that a NaN x is refused as well as a negative one.
    if (!(s.x_kg_kg >= 0)) return std::nullopt;

    // Dew point, the lower end of the wet-bulb search.
    const double pvx = p * s.x_kg_kg / (properties::kMolarMassRatio + s.x_kg_kg);
    // At RH exactly 0 the vapour pressure is 0 and has no dew point, so the fixed lower end is
    // used instead.
    const double tdp = s.RH_percent == 0 ? kDewPointOfDryAir_degC : properties::DewPoint(pvx);

    // Only exact equality skips the search; 99.99 per cent still iterates.
    if (s.RH_percent == kSaturated_percent) {
        s.twb_degC = tdb;
    } else {
        const properties::WetBulbResult wb = properties::WetBulbIteration(
            p, tdb, s.h_kJ_kg, tdp, kWetBulbTolerance_kJ_kg, properties::BeyondSaturation::RootAboveDryBulb);
        if (wb.end == properties::WetBulbEnd::Failed) return std::nullopt;
        s.twb_degC = wb.twb;
    }
    return finite(s) ? std::optional(s) : std::nullopt;
}

} // namespace brumel
