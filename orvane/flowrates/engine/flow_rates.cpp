/*
 * Turns a capacity rate W [kW/K] into mass and volume flow rates, either from properties already
 * found or from properties looked up with FluidProperties, and formats them for display. The
 * lookup overload fails when the lookup fails and otherwise hands over to the first overload, so
 * every check on W, rho and cp lives in one place. Failures come back as a failure outcome with no
 * flow.
 */
#include "flow_rates.h"

#include <cmath>

namespace orvane::flowrates {
namespace {

constexpr double kJPerKJ = 1000.0;

SinglePhaseFlowResult failure() {
    return SinglePhaseFlowResult{std::nullopt, common::Outcome<>::failure()};
}

} // namespace

SinglePhaseFlowResult SinglePhaseFlowRates(double w, const FluidPropertyValues& properties) {
    const double rho = properties.rho;
    const double cp = properties.cp;
    // The windows read W from a shown capacity rate, never below 0; a rate shown as "0.00" has no flow.
    if (!std::isfinite(w) || w < 0.0) return failure();
    // Requiring rho and cp above 0 keeps both divisions below from dividing by zero.
    if (!std::isfinite(rho) || !std::isfinite(cp) || !(rho > 0.0) || !(cp > 0.0)) return failure();
    // cp / 1000 turns J/(kg K) into kJ/(kg K) to match W: W = 4.18 kW/K with cp = 4180 gives m = 1
    // kg/s, and rho = 1000 then gives v = 0.001 m3/s.
    const double m = w / (cp / kJPerKJ);
    const double v = m / rho;
    if (!std::isfinite(m) || !std::isfinite(v)) return failure();
    return SinglePhaseFlowResult{SinglePhaseFlow{.properties = properties, .m = m, .v = v},
                                 common::Outcome<>::success()};
}

SinglePhaseFlowResult SinglePhaseFlowRates(double w, double t, double p, FluidIndex fluid,
                                           const FluidPropertyValues& yourData) {
    const auto properties = FluidProperties(t, p, fluid, yourData);
    if (!properties) return failure();
    return SinglePhaseFlowRates(w, *properties);
}

SinglePhaseFlowTexts FormatSinglePhaseFlow(const SinglePhaseFlow& flow, std::string_view propertyPattern,
                                           const common::NumberSeparators& seps) {
    // rho and cp take the caller's pattern, which differs by window; M and V always take the
    // scientific pattern.
    return SinglePhaseFlowTexts{common::formatPattern(flow.properties.rho, propertyPattern, seps),
                                common::formatPattern(flow.properties.cp, propertyPattern, seps),
                                common::formatPattern(flow.m, kFlowRatePattern, seps),
                                common::formatPattern(flow.v, kFlowRatePattern, seps)};
}

} // namespace orvane::flowrates
