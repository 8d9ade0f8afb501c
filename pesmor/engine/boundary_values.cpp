/*
 * Computes the boundary values through the moist-air property functions. Each function makes one
 * or two property calls with the values the entry boxes give; MinimumWetBulb instead searches
 * downward in fixed steps.
 */
#include "pesmor/engine/boundary_values.h"

#include "properties/moist_air.h"

#include <cmath>

namespace pesmor {

namespace {

using properties::AbsoluteHumidity;
using properties::Enthalpy;

constexpr double kMaximumDryBulbFractionOption0 = 0.9;
constexpr double kMinimumWetBulbStep_K = 0.1;
constexpr double kShownMaximumRH = 95.0; // %
// Molar-mass ratio as the option 3 boundary writes it (not the 0.62198 of AbsoluteHumidity).
constexpr double kMolarMassRatioOption3 = 0.622;

} // namespace

double MaximumDryBulb(SelectionOption option, double p) {
    const double tsat = properties::SaturationTemperature(p);
    // Example: a saturation temperature of 100 gives 90 in option 0 and 100 in every other option.
    return option == SelectionOption::DryBulbAndRelativeHumidity ? kMaximumDryBulbFractionOption0 * tsat
                                                                 : tsat;
}

bool DryBulbBoils(double p, double tdb) {
    return properties::pvsateis(tdb) >= p;
}

std::optional<double> MinimumWetBulb(double p, double tdb) {
    const double hmin = Enthalpy(tdb, 0);
    double t = tdb;
    // Example: tdb 20 tries t = 20, 19.9, 19.8 and so on, and returns the first t whose saturated
    // enthalpy is at or below the dry-air enthalpy. The pass limit stops the search at tdb minus
    // 1999.9 K.
    for (int pass = 0; pass < kMinimumWetBulbPassLimit; ++pass) {
        const double hs = Enthalpy(t, AbsoluteHumidity(t, 100, p));
        // The check must come before the comparison: a NaN would fail hmin - hs >= 0 on every pass
        // and run the loop to its limit.
        if (!std::isfinite(hs) || !std::isfinite(t)) return std::nullopt;
        // Equality counts as reached.
        if (hmin - hs >= 0) return t;
        t = t - kMinimumWetBulbStep_K;
    }
    return std::nullopt;
}

double MinimumEnthalpyAtDryBulb(double tdb) {
    return Enthalpy(tdb, 0);
}

double MaximumEnthalpyShownAtDryBulb(double p, double tdb) {
    // 95 % is what the frame shows; the leave check admits values up to saturation through
    // MaximumEnthalpyAtDryBulb.
    return Enthalpy(tdb, AbsoluteHumidity(tdb, kShownMaximumRH, p));
}

double MaximumEnthalpyAtDryBulb(double p, double tdb) {
    return Enthalpy(tdb, AbsoluteHumidity(tdb, 100, p));
}

double MinimumEnthalpyAtHumidity(double p, double x) {
    // Example: x = 0.622 gives a ratio of 1, so pv = p / 2.
    const double pv = p * (x / kMolarMassRatioOption3) / (1 + x / kMolarMassRatioOption3);
    return Enthalpy(properties::DewPoint(pv), x);
}

double MaximumEnthalpyAtHumidity(double tmax, double x) {
    return Enthalpy(tmax, x);
}

double MaximumAbsoluteHumidity(double p, double tdb) {
    return AbsoluteHumidity(tdb, 100, p);
}

} // namespace pesmor
