// NtuSearch as Form8 calls it. The search's header declares an engine enum whose name the window
// headers use as well, so the window reaches the search through this small declaration.
#pragma once

namespace brumel {

struct CrossNtuOutcome {
    bool found = false;
    double NTU = 0;
    double hOut_kJ_kg = 0; // outlet air of the last grid run
    double taOut_degC = 0;
};

// Flows in kg/s, temperatures in degC, p in bar, h,in in kJ/kg dry air.
CrossNtuOutcome crossFlowNtu(double G_kg_s, double L_kg_s, double twIn_degC, double twOut_degC, double p_bar,
                             double hIn_kJ_kg, double twbIn_degC, double taIn_degC);

} // namespace brumel
