#include "general_flow_columns.h"

#include "common/core/shared_texts.h"

namespace orvane::flowrates {

namespace {

GeneralSideTexts failure(std::string message) {
    GeneralSideTexts t;
    t.message = std::move(message);
    return t;
}

std::string format(double value, std::string_view pattern, const common::NumberSeparators& seps) {
    return common::formatPattern(value, pattern, seps);
}

} // namespace

GeneralSideTexts GeneralSideFlowTexts(const GeneralSideInputs& in, const common::NumberSeparators& seps) {
    const std::string noSolution(common::kNoSolutionMessage);
    const bool has1 = in.T1_degC && in.W1_kW_K;
    const std::optional<double> T2 = in.sharesProperties ? in.T1_degC : in.T2_degC;
    const bool has2 = in.twoColumns && T2 && in.W2_kW_K;
    if (!has1 && !has2) return failure(noSolution);

    std::optional<FluidPropertyValues> properties1;
    std::optional<FluidPropertyValues> properties2;
    if (has1 || (has2 && in.sharesProperties)) {
        properties1 = FluidProperties(in.T1_degC.value_or(0.0), in.p_bar, in.fluid, in.yourData);
        if (!properties1) return failure(noSolution);
    }
    if (has2) {
        properties2 =
            in.sharesProperties ? properties1 : FluidProperties(*T2, in.p_bar, in.fluid, in.yourData);
        if (!properties2) return failure(noSolution);
    }

    GeneralSideTexts t;
    t.ok = true;
    t.has1 = has1;
    t.has2 = has2;
    t.properties1 = properties1.has_value();
    if (properties1) {
        t.first.rho = format(properties1->rho_kg_m3, kGeneralPropertyPattern, seps);
        t.first.cp = format(properties1->cp_J_kgK, kGeneralPropertyPattern, seps);
    }
    if (has1) {
        const auto flow = SinglePhaseFlowRates(*in.W1_kW_K, *properties1);
        if (!flow.outcome.solved()) return failure(flow.outcome.message);
        t.first.M = format(flow.flow->M_kg_s, kFlowRatePattern, seps);
        t.first.V = format(flow.flow->V_m3_s, kFlowRatePattern, seps);
    }
    if (has2) {
        const auto flow = SinglePhaseFlowRates(*in.W2_kW_K, *properties2);
        if (!flow.outcome.solved()) return failure(flow.outcome.message);
        if (!in.sharesProperties) {
            t.second.rho = format(properties2->rho_kg_m3, kGeneralPropertyPattern, seps);
            t.second.cp = format(properties2->cp_J_kgK, kGeneralPropertyPattern, seps);
        }
        t.second.M = format(flow.flow->M_kg_s, kFlowRatePattern, seps);
        t.second.V = format(flow.flow->V_m3_s, kFlowRatePattern, seps);
    }
    return t;
}

} // namespace orvane::flowrates
