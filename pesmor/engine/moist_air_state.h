// State of moist air from the pressure and one of five input pairs, its thermophysical properties and
// the tables of what the main window shows of them. Temperatures in degC, pressures in bar, x in kg/kg dry
// air, h in kJ/kg dry air, RH in %.
#pragma once

#include "common/core/outcome.h"
#include "common/core/result_table.h"
#include "properties/wet_bulb.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pesmor {

// The input pair chosen in Combo1 (its list index).
enum class SelectionOption {
    DryBulbAndRelativeHumidity = 0,  // Text3 tdb, Text4 RH
    DryAndWetBulb = 1,               // Text3 tdb, Text4 twb
    DryBulbAndEnthalpy = 2,          // Text3 tdb, Text4 h
    AbsoluteHumidityAndEnthalpy = 3, // Text3 x, Text4 h
    DryBulbAndAbsoluteHumidity = 4,  // Text3 tdb, Text4 x
};

// The option of a list index 0..4; none for any other index.
std::optional<SelectionOption> selectionOptionFromIndex(int listIndex);

// Tolerances of the wet-bulb search in kJ/kg dry air.
inline constexpr double kWetBulbToleranceOption0 = 1e-10;
inline constexpr double kWetBulbToleranceOption2 = 1e-6;
inline constexpr double kWetBulbToleranceOptions3And4 = 1e-7;
// Dew point shown for air without vapour, degC; also the lower end of its wet-bulb search.
inline constexpr double kDryAirDewPoint_C = -273.0;
// Factor lifting an enthalpy at or below that of dry air (option 2).
inline constexpr double kEnthalpyLift = 1.001;

// The nine state values (labels l7..l15, kStateResults).
struct MoistAirState {
    double p = 0;   // bar
    double tdb = 0; // degC
    double twb = 0; // degC
    double tdp = 0; // degC, -273 for dry air
    double x = 0;   // kg/kg dry air
    double ro = 0;  // kg/m3
    double h = 0;   // kJ/kg dry air
    double pv = 0;  // bar
    double RH = 0;  // %
};

// Specific heat per kg dry air, thermal conductivity, dynamic viscosity and Prandtl number (l16..l19,
// kMixtureResults).
struct MixtureValues {
    double cp = 0;  // kJ/(kg dry air K)
    double lam = 0; // W/(m K)
    double mi = 0;  // Pa s
    double Pr = 0;  // -
};

// The input boxes of the main window.
enum class InputBox { Text2, Text3, Text4 };

// What a refusal found from the typed values names besides its message: the boxes to empty and the
// box to focus.
struct RefusedBoxes {
    std::vector<InputBox> emptied;
    std::optional<InputBox> focus;
    bool operator==(const RefusedBoxes&) const = default;
};

inline constexpr std::string_view kWetAboveDryMessage =
    "Wet bulb temperature must be less then Dry bulb temperature";
inline constexpr std::string_view kWrongWetBulbMessage = "Wrong tdb or twb input";
inline constexpr std::string_view kAboveXmaxMessage = "Absolute humidity has to be less than xmax";
// Option 2: the enthalpy lies outside dry air's to saturated air's at tdb.
inline constexpr std::string_view kEnthalpyOutsideSaturationMessage =
    "Invalid entries, Enthalpy in sturated region must be between hmin and hmax";
// Option 3: the enthalpy lies outside the range the boundary rows show for x (below it, the air would
// be supersaturated).
inline constexpr std::string_view kEnthalpyOutOfRangeMessage =
    "Invalid entries, Enthalpy must be in written range";
// Solved; refused with its message and boxes; or failed: no finite state exists ("There is no
// solution").
using StateOutcome = common::Outcome<RefusedBoxes>;

struct StateResult {
    StateOutcome outcome;  // failed until the state is computed
    MoistAirState state;   // solved only
    MixtureValues mixture; // solved only
    int passes = 0;        // wet-bulb passes of the search that gave twb; 0 where no search ran
    properties::WetBulbEnd wetBulbEnd = properties::WetBulbEnd::Failed; // solved after a search
    bool searched = false;                                              // a wet-bulb search ran
};

// Option 0's wet bulb in degC (p in bar, tdb and tdp in degC, h in kJ/kg dry air): the Illinois
// step where the tolerance settles the shown text of twb, the specified sequence everywhere else,
// so the window shows what the specified sequence gives.
properties::WetBulbResult WetBulbOption0(double p, double tdb, double h, double tdp);

// The state calculation behind "Calculate": p in bar, in1 and in2 the values of Text3 and Text4.
// A refusal changes nothing; a failure means no finite state exists ("There is no solution").
StateResult computeState(SelectionOption option, double p, double in1, double in2);

// What the three entry boxes hold: the pressure in bar (Text2), the pair's first (Text3) and second
// (Text4) input, as the option names them.
struct StateInputs {
    double p = 0;
    double first = 0;
    double second = 0;
};
inline StateResult computeState(SelectionOption option, const StateInputs& in) {
    return computeState(option, in.p, in.first, in.second);
}

// Thermophysical properties of the mixture from tdb in degC, x in kg/kg dry air and pv in bar.
MixtureValues MixtureProperties(double tdb, double x, double pv);

// The output frame: the thermodynamic properties of the state in l7..l15 ...
inline constexpr auto kStateResults = std::to_array<common::ResultRow<MoistAirState>>({
    {"l7", "##0.000", &MoistAirState::p},
    {"l8", "###0.00", &MoistAirState::tdb},
    {"l9", "###0.00", &MoistAirState::twb},
    {"l10", "###0.00", &MoistAirState::tdp},
    {"l11", "##0.00000", &MoistAirState::x},
    {"l12", "##0.0000", &MoistAirState::ro},
    {"l13", "####0.00", &MoistAirState::h},
    {"l14", "#0.00000", &MoistAirState::pv},
    {"l15", "##0.0", &MoistAirState::RH},
});
// ... and the thermophysical properties of the mixture in l16..l19.
inline constexpr auto kMixtureResults = std::to_array<common::ResultRow<MixtureValues>>({
    {"l16", "#0.0000", &MixtureValues::cp},
    {"l17", "#0.000000", &MixtureValues::lam},
    {"l18", "#0.000E+00", &MixtureValues::mi},
    {"l19", "#0.000", &MixtureValues::Pr},
});

} // namespace pesmor
