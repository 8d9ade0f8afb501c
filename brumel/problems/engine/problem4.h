// Problem 4 of both tower types: the water flow that rejects a desired heat capacity at
// Problem 3's L/G, the characteristic scaled from Problem 3. Units as in problem1.h.
#pragma once

#include "brumel/problems/engine/air_chain.h"

namespace brumel {

struct Problem4Inputs {
    // As typed.
    double Q_kW = 0;
    double twIn_degC = 0;
    double tdb_degC = 0;
    double twb_degC = 0;
    // Problem 3's characteristic and flows and Problem 1's pressure, as their windows show them.
    double NTU3 = 0;
    double L3_kg_s = 0;
    double G3_kg_s = 0;
    double p_bar = 0;
};

// What the fields of both tower types let through, 0 up to the upper bounds (each bound itself
// passes), and so the calculation. The heat capacity's limit is twice Problem 1's, which the window
// reads from Problem 1's window.
struct Problem4Bounds {
    double twIn_degC;
    double tdb_degC;
    double twb_degC;
    double lowest = 0; // of every field: the typing filter drops a minus sign
};
inline constexpr Problem4Bounds kProblem4Bounds{.twIn_degC = 90, .tdb_degC = 70, .twb_degC = 35};

struct Problem4Result {
    ProblemOutcome outcome; // failed until the calculation says otherwise
    double Q_kW = 0;        // the inputs as used
    double twIn_degC = 0;
    double tdb_degC = 0;
    double twb_degC = 0;
    double LoverG3 = 0; // L(3) / G(3)
    AirState inlet;     // from tdb and twb, as the calculator shows it
    double L_kg_s = 0;
    double G_kg_s = 0;
    double NTU = 0; // the scaled characteristic at L, G
    double twOut_degC = 0;
    double hOut_kJ_kg = 0;
    double taOut_degC = 0;
    AirState outlet;
    CoolingIndicators indicators;
    bool solved() const { return outcome.solved(); }
};

// Bisection on L with the Merkel sum; Q, tw,in and tdb as redisplayed, twb as typed, G(3) formed
// back from L(3)/G(3). Refuses as the window does (a typed value below 0 or beyond its field's
// bound, typed twb above tdb), Q, NTU(3), L(3), G(3) or p not above 0 and tw,in not above twb;
// fails where an air state or the search has no answer or a result cannot be shown.
Problem4Result CounterFlowProblem4(const Problem4Inputs& in);
// Bisection on L with one grid run per trial; Q, tdb and twb as redisplayed, tw,in as typed.
// Refusals and failures as above.
Problem4Result CrossFlowProblem4(const Problem4Inputs& in);

} // namespace brumel
