// Properties of dry air at atmospheric pressure as polynomials of the air temperature.
#pragma once

namespace properties {

// Density in kg/m3; T in degC.
double RO(double T);
// Specific heat at constant pressure in kJ/(kg K); T in degC.
double CP(double T);
// Thermal conductivity in W/(m K); T in degC.
double LAM(double T);
// Dynamic viscosity in Pa s; T in degC.
double MI(double T);

} // namespace properties
