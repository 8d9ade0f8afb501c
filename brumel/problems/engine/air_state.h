// The air state of the moist-air calculator: wet bulb, absolute humidity, enthalpy and relative
// humidity from the pressure, the dry bulb and a second property. Pressure in bar, temperatures
// in degC, x in kg/kg dry air, h in kJ/kg dry air, RH in per cent.
#pragma once

#include <optional>

namespace brumel {

// The calculator's option: which property accompanies the dry bulb.
enum class AirStateOption { DryBulbWetBulb = 1, DryBulbEnthalpy = 2, DryBulbRelativeHumidity = 3 };

inline constexpr double kWetBulbTolerance_kJ_kg = 1e-8;
inline constexpr double kDewPointOfDryAir_degC = -1000; // lower end of the search at RH exactly 0

struct AirState {
    double twb_degC = 0; // option 1: the given wet bulb
    double x_kg_kg = 0;
    double h_kJ_kg = 0;
    double RH_percent = 0; // option 3: the given relative humidity
};

// Nothing when there is no physical state: x < 0 (a wet bulb or enthalpy below what dry air
// allows), a pressure not above the vapour pressure, a non-finite value, or a wet bulb that
// cannot be found. Supersaturated air (RH above 100) gets the wet bulb of saturated air with
// the same enthalpy, above the dry bulb.
std::optional<AirState> CalculateAirState(AirStateOption option, double p_bar, double tdb_degC,
                                          double second);

} // namespace brumel
