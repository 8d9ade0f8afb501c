// What the entry boxes of the flow-rate windows hold, box by box as numbers: the members their entry
// rows name. A single-phase fluid's frame holds its pressure and, for "Your Data", its density and
// specific heat; a phase-changing fluid's frame its "Your Data" enthalpies.
#pragma once

namespace orvane::flowrates {

struct FlowRateBoxes {
    double p = 0.0;   // bar: mean pressure of the single-phase fluid
    double rho = 0.0; // kg/m3: its density
    double cp = 0.0;  // J/(kg K): its specific heat
    double hv = 0.0;  // kJ/kg: saturated vapour enthalpy of the phase-changing fluid
    double hl = 0.0;  // kJ/kg: its saturated liquid enthalpy
};

} // namespace orvane::flowrates
