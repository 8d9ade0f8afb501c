// One side of the general flow-rate window: its fluid's properties and flow rates in one column,
// or in two for the two solutions of problems 18 and 20, as display texts.
#pragma once

#include "common/core/number_text.h"
#include "orvane/flowrates/engine/flow_rates.h"

#include <optional>
#include <string>

namespace orvane::flowrates {

struct GeneralSideInputs {
    FluidIndex fluid = FluidIndex::Water;
    double p = 0.0;               // bar
    FluidPropertyValues yourData; // used for FluidIndex::YourData
    bool twoColumns = false;      // problems 18 and 20
    // With two columns: the fluid has one mean temperature for both solutions (T2 is T1), so
    // its properties are found once and shown in the first column only.
    bool sharesProperties = false;
    // A column's property temperature [degC] and capacity rate [kW/K]; absent where the general
    // problem window shows no solution there.
    std::optional<double> t1, w1, t2, w2;
};

struct GeneralColumnTexts {
    std::string rho, cp, M, V; // empty where not computed
};

struct GeneralSideTexts {
    bool ok = false;
    std::string message;      // the failure message otherwise
    bool has1 = false;        // the first column has a solution
    bool has2 = false;        // the second column has a solution
    bool properties1 = false; // the first column shows properties (also for a shared second)
    GeneralColumnTexts first, second;
};

GeneralSideTexts GeneralSideFlowTexts(const GeneralSideInputs& in, const common::NumberSeparators& seps);

} // namespace orvane::flowrates
