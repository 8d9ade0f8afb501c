// Mass and volume flow rates of a single-phase fluid from its capacity rate.
#pragma once

#include "common/core/number_text.h"
#include "common/core/outcome.h"
#include "orvane/flowrates/engine/fluid_properties.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvane::flowrates {

struct SinglePhaseFlow {
    FluidPropertyValues properties; // rho [kg/m3], cp [J/(kg K)]
    double m = 0.0;                 // kg/s: mass flow rate M = W / (cp / 1000)
    double v = 0.0;                 // m3/s: volume flow rate V = M / rho
};

struct SinglePhaseFlowResult {
    std::optional<SinglePhaseFlow> flow; // set when solved
    common::Outcome<> outcome;
};

// M and V of a fluid with capacity rate W [kW/K], from properties already found; W = 0 gives no
// flow. Fails with "There is no solution" for W below 0, rho or cp not above 0 or a non-finite value.
SinglePhaseFlowResult SinglePhaseFlowRates(double w, const FluidPropertyValues& properties);

// The same, with the properties of the fluid at T [degC] and p [bar] (FluidProperties).
SinglePhaseFlowResult SinglePhaseFlowRates(double w, double t, double p, FluidIndex fluid,
                                           const FluidPropertyValues& yourData);

// The condenser flow-rate window takes the cold fluid's properties at its mean temperature
// Tc,ave, the caption of this result label of the condenser window.
inline constexpr std::string_view kCondenserColdPropertyTemperatureLabel = "Label23";

// Display patterns: the general flow-rate window shows rho and cp with one decimal,
// the condenser and evaporator flow-rate windows with two; M and V alike in all three.
inline constexpr std::string_view kGeneralPropertyPattern = "####0.0";
inline constexpr std::string_view kPhaseChangeWindowPropertyPattern = "###0.00";
inline constexpr std::string_view kFlowRatePattern = "0.0000E+00";

struct SinglePhaseFlowTexts {
    std::string rho; // for the density label and box
    std::string cp;  // for the specific-heat label and box
    std::string M;
    std::string V;
};

SinglePhaseFlowTexts FormatSinglePhaseFlow(const SinglePhaseFlow& flow, std::string_view propertyPattern,
                                           const common::NumberSeparators& seps);

} // namespace orvane::flowrates
