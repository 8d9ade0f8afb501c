// Water vapour and moist air: saturation pressure, absolute humidity, enthalpy, dew point and
// boiling temperature. Temperatures in degC, pressures in bar, x in kg per kg of dry air,
// h in kJ per kg of dry air, RH in per cent.
#pragma once

namespace properties {

// Molar mass of water vapour over that of dry air.
inline constexpr double kMolarMassRatio = 0.62198;

// Saturation pressure of water vapour in bar: over ice below 0 degC, over water from 0 degC.
double pvsateis(double t);
// Saturation pressure over liquid water in bar (supercooled water below 0 degC).
double pvsatwater(double t);
// x in kg/kg dry air from t in degC, RH in %, p in bar.
double AbsoluteHumidity(double t, double RH, double p);
// h in kJ/kg dry air from t in degC and x in kg/kg dry air.
double Enthalpy(double t, double x);
// Dew (frost) point in degC from the vapour pressure pv in bar: the fitted polynomials from 1.5e-4 bar,
// below that the temperature where pvsateis equals pv; -273 for pv <= 0.
double DewPoint(double pv);
// Boiling temperature of water in degC at p in bar (> 0).
double SaturationTemperature(double p);

} // namespace properties
