// Boundary values shown in the "Boundary values" frame and used by the leave checks of the entry boxes.
// Temperatures in degC, pressures in bar, x in kg/kg dry air, h in kJ/kg dry air.
#pragma once

#include "common/core/result_table.h"
#include "pesmor/engine/moist_air_state.h"

#include <array>
#include <optional>
#include <span>

namespace pesmor {

// What the entry boxes admit: the pressure in bar (both ends pass), and in option 0 the relative
// humidity in %, which the typing filters also keep at or below these maxima.
inline constexpr double kPressureMin_bar = 0.1;
inline constexpr double kPressureMax_bar = 10.0;
inline constexpr double kRelativeHumidityMin_percent = 0.0;
inline constexpr double kRelativeHumidityMax_percent = 100.0;

// Row 1 (Label12): the maximum dry bulb in degC at p in bar: 0.9 x the boiling temperature in
// option 0, the boiling temperature in options 1 to 4.
double MaximumDryBulb(SelectionOption option, double p);

// True where the saturation pressure at tdb in degC reaches p in bar: such a dry bulb is refused
// with the boiling message although it lies below the shown maximum.
bool DryBulbBoils(double p, double tdb);

// Option 1, row 2 (Label19): the lowest wet bulb in degC that dry air at tdb can have, stepping down
// from tdb by 0.1 K until the saturated enthalpy is at or below the dry-air enthalpy.
// None when the pass limit is reached or a value is not finite.
std::optional<double> MinimumWetBulb(double p, double tdb);
inline constexpr int kMinimumWetBulbPassLimit = 20000;

// Option 2, row 2 (Label19): the dry-air enthalpy at tdb in kJ/kg.
double MinimumEnthalpyAtDryBulb(double tdb);
// Option 2, row 3 (Label21): the enthalpy at tdb and 95 % relative humidity in kJ/kg.
double MaximumEnthalpyShownAtDryBulb(double p, double tdb);
// Option 2, leave check of Text4: the enthalpy of saturated air at tdb in kJ/kg (the admitted maximum).
double MaximumEnthalpyAtDryBulb(double p, double tdb);

// Option 3, row 2 (Label19) and leave check: the enthalpy in kJ/kg at the dew point of x and x, with
// pv = p (x/0.622) / (1 + x/0.622); x = 0 gives the dew point -273 (-269.8 kJ/kg).
double MinimumEnthalpyAtHumidity(double p, double x);
// Option 3, row 3 (Label21) and leave check: the enthalpy in kJ/kg at the shown maximum dry bulb tmax.
double MaximumEnthalpyAtHumidity(double tmax, double x);

// Option 4, row 2 (Label19): the saturated absolute humidity xmax in kg/kg dry air at tdb and p.
double MaximumAbsoluteHumidity(double p, double tdb);

// The values the boundary rows show; a leave check writes each row whose inputs it has.
struct BoundaryValues {
    double tmax = 0;   // row 1: the maximum dry bulb, degC
    double twbmin = 0; // row 2, option 1: the minimum wet bulb, degC
    double hmin = 0;   // row 2, options 2 and 3: the minimum enthalpy, kJ/kg
    double xmax = 0;   // row 2, option 4: the maximum absolute humidity, kg/kg dry air
    double hmax = 0;   // row 3, options 2 and 3: the maximum enthalpy, kJ/kg
};
using BoundaryRow = common::ResultRow<BoundaryValues>;

// What the "Boundary values" frame shows of them: row 2's value label serves three quantities, each
// with its own pattern.
inline constexpr auto kBoundaryResults = std::to_array<BoundaryRow>({
    {"Label12", "##0.0", &BoundaryValues::tmax},
    {"Label19", "##0.0", &BoundaryValues::twbmin},
    {"Label19", "###0.0", &BoundaryValues::hmin},
    {"Label19", "0.00000", &BoundaryValues::xmax},
    {"Label21", "###0.0", &BoundaryValues::hmax},
});

// The row of kBoundaryResults that shows `value`, as a table of its own: a check writes one row at a
// time.
constexpr std::span<const BoundaryRow> boundaryRow(double BoundaryValues::*value) {
    for (const BoundaryRow& row : kBoundaryResults)
        if (row.value == value) return {&row, 1};
    return {};
}

} // namespace pesmor
