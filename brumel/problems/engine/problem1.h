// Problem 1 of both tower types: the performance indicators from measurements. Flows in kg/s,
// temperatures in degC, pressure in bar, enthalpies in kJ/kg dry air, NTU in kW/(kJ/kg), Q in kW.
#pragma once

#include "brumel/problems/engine/air_chain.h"

namespace brumel {

// The measured values as typed.
struct Problem1Inputs {
    double L_kg_s = 0;
    double G_kg_s = 0;
    double twIn_degC = 0;
    double twOut_degC = 0;
    double p_bar = 0;
    double tdb_degC = 0;
    double RH_percent = 0;
};

// What the fields of a Problem 1 window let through, and so its calculation: 0 up to the upper
// bounds (each bound itself passes) and the pressure range, the same for both tower types.
struct Problem1Bounds {
    double L_kg_s;
    double G_kg_s;
    double twIn_degC;
    double twOut_degC;
    double tdb_degC;
    double RH_percent;
    double lowest = 0; // of every field but the pressure: the typing filter drops a minus sign
};
inline constexpr Problem1Bounds kCounterProblem1Bounds{
    .L_kg_s = 200, .G_kg_s = 200, .twIn_degC = 90, .twOut_degC = 80, .tdb_degC = 80, .RH_percent = 100};
inline constexpr Problem1Bounds kCrossProblem1Bounds{
    .L_kg_s = 200, .G_kg_s = 200, .twIn_degC = 90, .twOut_degC = 80, .tdb_degC = 70, .RH_percent = 100};
inline constexpr double kPressureMin_bar = 0.9;
inline constexpr double kPressureMax_bar = 1.15;

struct Problem1Result {
    ProblemOutcome outcome; // failed until the calculation says otherwise
    AirState inlet;         // from tdb and RH, as the calculator shows it
    double NTU = 0;
    double Q_kW = 0;
    double hOut_kJ_kg = 0; // outlet air of the tower model
    double taOut_degC = 0;
    AirState outlet; // from ta,out and h,out, as the calculator shows it
    CoolingIndicators indicators;
    bool solved() const { return outcome.solved(); }
};

// The 25-step Merkel sum at the measured temperatures. Refuses what the window refuses (a value
// below 0 or beyond its field's bound, a pressure outside 0.9 to 1.15 bar, tw,out above tw,in)
// and a flow not above 0; fails where the inlet wet bulb is not below tw,in, the sum is not valid (outlet
// water below the inlet wet bulb included), an air state has no solution or a result cannot be shown.
Problem1Result CounterFlowProblem1(const Problem1Inputs& in);
// The NTU at which the cell grid gives the measured tw,out. Refusals and failures as above, the
// search failing in place of the sum.
Problem1Result CrossFlowProblem1(const Problem1Inputs& in);

} // namespace brumel
