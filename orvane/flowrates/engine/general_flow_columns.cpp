/*
 * Builds the display texts of one side of the general flow-rate window, for one column or two. A
 * column has a solution only when both its temperature and its capacity rate are set. Properties
 * are looked up first, once only when the columns share them, and flow rates follow. Any failure
 * returns only ok = false and a message, dropping texts already built.
 */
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
    const bool has1 = in.t1 && in.w1;
    // With shared properties the second column uses T1, so it can have a solution while t2 is
    // absent.
    const std::optional<double> t2 = in.sharesProperties ? in.t1 : in.t2;
    const bool has2 = in.twoColumns && t2 && in.w2;
    if (!has1 && !has2) return failure(noSolution);

    std::optional<FluidPropertyValues> properties1;
    std::optional<FluidPropertyValues> properties2;
    if (has1 || (has2 && in.sharesProperties)) {
        // in.t1 is set on both paths into this branch, so the 0.0 fallback is never used.
        properties1 = FluidProperties(in.t1.value_or(0.0), in.p, in.fluid, in.yourData);
        if (!properties1) return failure(noSolution);
    }
    if (has2) {
        properties2 = in.sharesProperties ? properties1 : FluidProperties(*t2, in.p, in.fluid, in.yourData);
        if (!properties2) return failure(noSolution);
    }

    GeneralSideTexts t;
    t.ok = true;
    t.has1 = has1;
    t.has2 = has2;
    // True also when only a shared second column has a solution, since its properties are shown in
    // the first column.
    t.properties1 = properties1.has_value();
    if (properties1) {
        t.first.rho = format(properties1->rho, kGeneralPropertyPattern, seps);
        t.first.cp = format(properties1->cp, kGeneralPropertyPattern, seps);
    }
    if (has1) {
        const auto flow = SinglePhaseFlowRates(*in.w1, *properties1);
        if (!flow.outcome.solved()) return failure(flow.outcome.message);
        t.first.M = format(flow.flow->m, kFlowRatePattern, seps);
        t.first.V = format(flow.flow->v, kFlowRatePattern, seps);
    }
    if (has2) {
        const auto flow = SinglePhaseFlowRates(*in.w2, *properties2);
        if (!flow.outcome.solved()) return failure(flow.outcome.message);
        // Shared properties are already shown in the first column, so the second column's rho and
        // cp stay empty.
        if (!in.sharesProperties) {
            t.second.rho = format(properties2->rho, kGeneralPropertyPattern, seps);
            t.second.cp = format(properties2->cp, kGeneralPropertyPattern, seps);
        }
        t.second.M = format(flow.flow->m, kFlowRatePattern, seps);
        t.second.V = format(flow.flow->v, kFlowRatePattern, seps);
    }
    return t;
}

} // namespace orvane::flowrates
