// State of moist air from the pressure and one of five input pairs, its thermophysical properties and
// the texts the main window shows. Temperatures in degC, pressures in bar, x in kg/kg dry air,
// h in kJ/kg dry air, RH in %.
#pragma once

#include "common/core/number_text.h"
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

// The nine state values (labels l7..l15).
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

// Specific heat per kg dry air, thermal conductivity, dynamic viscosity and Prandtl number (l16..l19).
struct MixtureValues {
    double cp = 0;  // kJ/(kg dry air K)
    double lam = 0; // W/(m K)
    double mi = 0;  // Pa s
    double Pr = 0;  // -
};

// The input boxes of the main window.
enum class InputBox { Text2, Text3, Text4 };

// A refusal found from the typed values: its message, the boxes to empty and the box to focus.
struct Refusal {
    std::string message;
    std::vector<InputBox> emptied;
    std::optional<InputBox> focus;
};

inline constexpr std::string_view kWetAboveDryMessage =
    "Wet bulb temperature must be less then Dry bulb temperature";
inline constexpr std::string_view kWrongWetBulbMessage = "Wrong tdb or twb input";
inline constexpr std::string_view kAboveXmaxMessage = "Absolute humidity has to be less than xmax";
// Option 3: the enthalpy lies outside the range the boundary rows show for x (below it, the air would
// be supersaturated).
inline constexpr std::string_view kEnthalpyOutOfRangeMessage =
    "Invalid entries, Enthalpy must be in written range";
// No finite state exists (title "Error", critical icon).
inline constexpr std::string_view kNoSolutionMessage = "There is no solution";

enum class StateOutcome { Computed, Refused, Failed };

struct StateResult {
    StateOutcome outcome = StateOutcome::Failed;
    MoistAirState state;   // Computed only
    MixtureValues mixture; // Computed only
    int passes = 0;        // wet-bulb passes of the search that gave twb; 0 where no search ran
    properties::WetBulbEnd wetBulbEnd = properties::WetBulbEnd::Failed; // Computed after a search
    bool searched = false;                                              // a wet-bulb search ran
    Refusal refusal;                                                    // Refused only
};

// Option 0's wet bulb in degC (p in bar, tdb and tdp in degC, h in kJ/kg dry air): the Illinois
// step where the tolerance settles the shown text of twb, the specified sequence everywhere else,
// so the window shows what the specified sequence gives.
properties::WetBulbResult WetBulbOption0(double p, double tdb, double h, double tdp);

// The state calculation behind "Calculate": p in bar, in1 and in2 the values of Text3 and Text4.
// A refusal changes nothing; a failure means no finite state exists ("There is no solution").
StateResult computeState(SelectionOption option, double p, double in1, double in2);

// Thermophysical properties of the mixture from tdb in degC, x in kg/kg dry air and pv in bar.
MixtureValues MixtureProperties(double tdb, double x, double pv);

// Display patterns of l7..l19.
inline constexpr std::array<std::string_view, 13> kResultPatterns = {
    "##0.000",  "###0.00", "###0.00", "###0.00",   "##0.00000",  "##0.0000", "####0.00",
    "#0.00000", "##0.0",   "#0.0000", "#0.000000", "#0.000E+00", "#0.000"};

// The thirteen texts of l7..l19 for a computed state.
std::array<std::string, 13> resultTexts(const MoistAirState& state, const MixtureValues& mixture,
                                        const common::NumberSeparators& seps);

} // namespace pesmor
