// Problem 3 of both tower types: Problem 1's tower at new flow rates under Problem 1's inlet
// conditions, its characteristic scaled by NtuForFlowRates. Units as in problem1.h.
#pragma once

#include "brumel/problems/engine/air_chain.h"

namespace brumel {

struct Problem3Inputs {
    // The new flow rates as typed.
    double L3_kg_s = 0;
    double G3_kg_s = 0;
    // Problem 1's values as its window shows them.
    double NTU1 = 0;
    double L1_kg_s = 0;
    double G1_kg_s = 0;
    double twIn1_degC = 0;
    double p_bar = 0;
    double tdb1_degC = 0;
    double RH1_percent = 0; // cross flow: the inlet air is computed again from tdb1 and RH1
    double twb1_degC = 0;   // counter flow: Problem 1's inlet air as shown
    double hIn1_kJ_kg = 0;
};

// What the new-flow fields of both tower types let through, 0 up to the upper bounds (each bound
// itself passes), and so the calculation.
struct Problem3Bounds {
    double L3_kg_s;
    double G3_kg_s;
    double lowest = 0; // of both fields: the typing filter drops a minus sign
};
inline constexpr Problem3Bounds kProblem3Bounds{.L3_kg_s = 200, .G3_kg_s = 200};

struct Problem3Result {
    ProblemOutcome outcome; // failed until the calculation says otherwise
    double L3_kg_s = 0;     // the new flows as used
    double G3_kg_s = 0;
    double LoverG3 = 0; // L3 / G3
    double NTU3 = 0;
    AirState inlet; // cross flow: Problem 1's inlet air computed again
    double t3_degC = 0;
    double Q3_kW = 0;
    double hOut_kJ_kg = 0;
    double taOut_degC = 0;
    AirState outlet;
    CoolingIndicators indicators; // at t3
    bool solved() const { return outcome.solved(); }
};

// The outlet temperature at which the Merkel sum meets NTU3, with the new flows as their fields
// show them (two decimals). Refuses typed flows below 0 or beyond their fields' bounds and flows
// for which NTU3 has no value; fails where the search or the outlet air has no answer.
Problem3Result CounterFlowProblem3(const Problem3Inputs& in);
// One grid run at NTU3 with the new flows as typed, every cell searching down to the lower of the
// inlet wet bulb and the wet bulb of the inlet enthalpy (CellSearchLowerEnd). Refuses as above;
// fails where the inlet air, a wet bulb not below tw,in1, the grid or the outlet air has no answer.
Problem3Result CrossFlowProblem3(const Problem3Inputs& in);

} // namespace brumel
