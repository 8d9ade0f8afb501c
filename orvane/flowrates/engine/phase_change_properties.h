// Saturation properties of the condensing or evaporating fluid and its mass flow rate M = Q/(hv - hl).
#pragma once

#include "common/core/number_text.h"
#include "common/core/outcome.h"
#include "orvane/flowrates/engine/fluid_properties.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvane::flowrates {

// Position in the phase-change fluid lists; the list ends with "Your Data".
enum class PhaseChangeFluid : int {
    Steam = 0,
    Ammonia = 1,
    R11 = 2,
    R12 = 3,
    R22 = 4,
    R134a = 5,
    YourData = 6,
};

inline constexpr int kPhaseChangeFluidCount = 7;

struct Enthalpies {
    double hv = 0.0; // kJ/kg: saturated vapour
    double hl = 0.0; // kJ/kg: saturated liquid
};

struct SaturationProperties {
    std::optional<double> p; // bar: saturation pressure; none for "Your Data"
    double hv = 0.0;         // kJ/kg
    double hl = 0.0;         // kJ/kg
};

// p, hv and hl at T [degC]; for PhaseChangeFluid::YourData the user's hv and hl pass through, no pressure.
// Nothing for an index outside the list or a non-finite value (or a pressure <= 0) from the fits.
std::optional<SaturationProperties> PhaseChangeProperties(double t, PhaseChangeFluid fluid,
                                                          const Enthalpies& yourData);

struct PhaseChangeFlow {
    double t = 0.0; // degC: phase-change temperature as read
    SaturationProperties saturation;
    double m = 0.0; // kg/s: mass flow rate of the phase-changing fluid
};

struct PhaseChangeFlowResult {
    std::optional<PhaseChangeFlow> flow; // set when solved
    common::Outcome<> outcome;
};

// The "Calculation" of the condensing or evaporating fluid: T [degC] and Q [kW] from the
// condenser or evaporator results; Q = 0 gives M = 0. Fails with "There is no solution" when Q < 0, when hv
// <= hl (the latent heat divides) or when the properties fail.
PhaseChangeFlowResult PhaseChangeFlowRate(double t, double q, PhaseChangeFluid fluid,
                                          const Enthalpies& yourData);

// Display of the two windows that run the calculation.
enum class PhaseChangeWindow { Condenser, Evaporator };

inline constexpr std::string_view kPhaseChangeMassPattern = "0.0000E+00";
inline constexpr std::string_view kEnthalpyPattern = "###0.00";
inline constexpr std::string_view kCondenserPressurePattern = "##0.0";
inline constexpr std::string_view kCondenserTemperaturePattern = "###0.0";
inline constexpr std::string_view kEvaporatorPressurePattern = "###0.00";
inline constexpr std::string_view kEvaporatorTemperaturePattern = "###0.00";

struct PhaseChangeFlowTexts {
    std::string mass;        // M
    std::string pressure;    // p; empty for "Your Data"
    std::string temperature; // T
    std::string hv;          // for the hv label and box
    std::string hl;          // for the hl label and box
};

PhaseChangeFlowTexts FormatPhaseChangeFlow(const PhaseChangeFlow& flow, PhaseChangeWindow window,
                                           const common::NumberSeparators& seps);

} // namespace orvane::flowrates
