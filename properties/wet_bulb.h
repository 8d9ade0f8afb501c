// Wet-bulb temperature of moist air: the temperature at which saturated air has the air's enthalpy.
// Shared by Pesmor's state calculation and Brumel's moist-air calculator.
#pragma once

namespace properties {

// What the search does when the state lies at or beyond saturation (no root below tdb).
enum class BeyondSaturation {
    WetBulbIsDryBulb /* moist-air program */,
    RootAboveDryBulb /* cooling towers */
};

// How the search ended:
// Converged            the false position (fixed fraction, or the Illinois step) met the tolerance;
// AtOrBeyondSaturation no root below tdb: twb = tdb (WetBulbIsDryBulb), or the root found above tdb
//                      (RootAboveDryBulb);
// EnthalpyGap          h lies in the jump of the saturated enthalpy at 0 degC: twb = 0;
// Bisected             the false position stalled or hit its pass limit; halving the bracket gave twb;
// Failed               no finite answer (non-finite or non-positive inputs, no bracket at all).
enum class WetBulbEnd { Converged, AtOrBeyondSaturation, EnthalpyGap, Bisected, Failed };

struct WetBulbResult {
    double twb = 0;
    int passes = 0;
    WetBulbEnd end = WetBulbEnd::Failed;
};

// Passes of the false position before the bracket is halved instead (a pass that makes no progress
// hands over at once).
inline constexpr int kWetBulbPassLimit = 100000;

// Saturated-air residual e(t) = Enthalpy(t, AbsoluteHumidity(t, 100, p)) - h in kJ/kg dry air;
// t in degC, p in bar, h in kJ/kg dry air.
double WetBulbResidual(double t, double p, double h);

// Wet bulb in degC: root of Enthalpy(t, AbsoluteHumidity(t, 100, p)) - h between lowerEnd (the dew point,
// or the dry-air lower end) and tdb, by the fixed-d0/d9 false position with the project's guards.
// p in bar, tdb and lowerEnd in degC, h in kJ/kg dry air, tolerance in kJ/kg.
WetBulbResult WetBulbIteration(double p, double tdb, double h, double lowerEnd, double tolerance,
                               BeyondSaturation rule);

// The same search with an Illinois step (the value at an end kept twice in a row is halved): the
// same bracket, guards and stop rule, far fewer passes, a twb that differs from WetBulbIteration's
// only within the tolerance. Used only where the displayed wet bulb is shown to stay the same.
WetBulbResult WetBulbIllinois(double p, double tdb, double h, double lowerEnd, double tolerance,
                              BeyondSaturation rule);

} // namespace properties
