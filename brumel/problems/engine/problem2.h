// Problem 2 of both tower types, the acceptance test: Problem 1's characteristic held at
// Problem 1's flows with the design inlet water and air. Units as in problem1.h.
#pragma once

#include "brumel/problems/engine/air_chain.h"

namespace brumel {

struct Problem2Inputs {
    // Name-plate values as typed.
    double Ld_kg_s = 0;
    double twIn_degC = 0;
    double twOut_degC = 0;
    double twb_degC = 0;
    double tdb_degC = 0;
    // Problem 1's values as its window shows them.
    double NTU1 = 0;
    double L1_kg_s = 0;
    double G1_kg_s = 0;
    double p_bar = 0;
    // The name-plate air flow as typed: checked and shown again, used nowhere else.
    double Gd_kg_s = 0;
};

// What the name-plate fields let through, 0 up to the upper bounds (each bound itself passes), and
// so the calculation.
struct Problem2Bounds {
    double Ld_kg_s;
    double Gd_kg_s;
    double twIn_degC;
    double twOut_degC;
    double twb_degC;
    double tdb_degC;
    double lowest = 0; // of every field: the typing filter drops a minus sign
};
inline constexpr Problem2Bounds kCounterProblem2Bounds{
    .Ld_kg_s = 200, .Gd_kg_s = 200, .twIn_degC = 90, .twOut_degC = 80, .twb_degC = 35, .tdb_degC = 70};
// The cross-flow window bounds its wet bulb by 70 and its dry bulb by 35.
inline constexpr Problem2Bounds kCrossProblem2Bounds{
    .Ld_kg_s = 200, .Gd_kg_s = 200, .twIn_degC = 90, .twOut_degC = 80, .twb_degC = 70, .tdb_degC = 35};

struct Problem2Result {
    ProblemOutcome outcome; // failed until the calculation says otherwise
    double tdb_degC = 0;    // the design dry bulb and Problem 1's NTU as given
    double NTU1 = 0;
    double twIn_degC = 0; // the design values the calculation used
    double twb_degC = 0;
    double Qd_kW = 0; // design heat capacity
    AirState inlet;   // from tdb and twb, as the calculator shows it
    double t2_degC = 0;
    double Qa_kW = 0; // at t2 with Problem 1's water flow
    double deviation_percent = 0;
    double hOut_kJ_kg = 0;
    double taOut_degC = 0;
    AirState outlet;
    CoolingIndicators indicators; // at t2
    bool solved() const { return outcome.solved(); }
};

// The outlet temperature at which the Merkel sum meets NTU1, with Ld, tw,in and twb as their
// fields show them (two decimals) and tw,out, tdb as typed. Refuses as the window does (a typed
// value below 0 or beyond its field's bound, tw,out not below tw,in, twb above tdb), twb not below
// tw,in and a design heat capacity of 0;
// fails where the air states or the search have no answer or a result cannot be shown.
Problem2Result CounterFlowProblem2(const Problem2Inputs& in);
// One grid run at NTU1 with every value as typed, every cell searching down to the lower of twb
// and the wet bulb of the inlet enthalpy (CellSearchLowerEnd). Refuses as the window does, twb not
// below tw,in and Ld not above 0; fails where the air states or the grid have no answer or a
// result (the deviation over a vanishing Qd) cannot be shown.
Problem2Result CrossFlowProblem2(const Problem2Inputs& in);

} // namespace brumel
