#include "flow_rates.h"

#include <cmath>

namespace orvane::flowrates {
namespace {

constexpr double kJPerKJ = 1000.0;

SinglePhaseFlowResult failure() {
    return SinglePhaseFlowResult{std::nullopt, common::Outcome<>::failure()};
}

} // namespace

SinglePhaseFlowResult SinglePhaseFlowRates(double W_kW_K, const FluidPropertyValues& properties) {
    const double rho = properties.rho_kg_m3;
    const double cp = properties.cp_J_kgK;
    // The windows read W from a shown capacity rate, never below 0; a rate shown as "0.00" has no flow.
    if (!std::isfinite(W_kW_K) || W_kW_K < 0.0) return failure();
    if (!std::isfinite(rho) || !std::isfinite(cp) || !(rho > 0.0) || !(cp > 0.0)) return failure();
    const double M_kg_s = W_kW_K / (cp / kJPerKJ);
    const double V_m3_s = M_kg_s / rho;
    if (!std::isfinite(M_kg_s) || !std::isfinite(V_m3_s)) return failure();
    return SinglePhaseFlowResult{SinglePhaseFlow{properties, M_kg_s, V_m3_s}, common::Outcome<>::success()};
}

SinglePhaseFlowResult SinglePhaseFlowRates(double W_kW_K, double T_degC, double p_bar, FluidIndex fluid,
                                           const FluidPropertyValues& yourData) {
    const auto properties = FluidProperties(T_degC, p_bar, fluid, yourData);
    if (!properties) return failure();
    return SinglePhaseFlowRates(W_kW_K, *properties);
}

SinglePhaseFlowTexts FormatSinglePhaseFlow(const SinglePhaseFlow& flow, std::string_view propertyPattern,
                                           const common::NumberSeparators& seps) {
    return SinglePhaseFlowTexts{common::formatPattern(flow.properties.rho_kg_m3, propertyPattern, seps),
                                common::formatPattern(flow.properties.cp_J_kgK, propertyPattern, seps),
                                common::formatPattern(flow.M_kg_s, kFlowRatePattern, seps),
                                common::formatPattern(flow.V_m3_s, kFlowRatePattern, seps)};
}

} // namespace orvane::flowrates
