// The searches of the cooling-tower problems on the two tower models: NtuSearch (cross-flow
// Problem 1), OutletTemperatureForNtu (counter-flow Problems 2 and 3) and
// WaterFlowForHeatCapacity (Problem 4 of both tower types). Units as in tower_models.h.
#pragma once

#include "brumel/problems/engine/tower_type.h"

#include "brumel/problems/engine/tower_models.h"

namespace brumel {

inline constexpr int kSearchPassLimit = 200; // normal searches need 20 to 30 passes

enum class SearchStatus {
    Found,
    InvalidInput, // a precondition fails: a flow, Q or NTU not above 0, an empty interval, a non-finite input
    NoBracket,    // NtuSearch: no NTU reaches the measured tw,out (the grid stopped cooling)
    NoConvergence, // pass limit reached, or a pass that no longer narrows the interval
    RootNotValid,  // the tolerance was met only where MerkelSum is not valid (beyond a pole of the sum)
    ModelFailed,   // a grid run failed, or a sum was NaN
};

// ---- NtuSearch: the NTU at which the grid gives the measured water outlet temperature.

inline constexpr int kNtuSteps = 100; // step table 0, 5, ..., 495
inline constexpr double kNtuStep = 5; // kW/(kJ/kg)
inline constexpr double kNtuSearchTolerance_K = 0.01;
// Past 495 each step is twice the one before (10, 20, 40, ...), at most this many: NTU 5.6e15.
inline constexpr int kNtuGrowingSteps = 50;

struct NtuSearchInputs {
    double G_kg_s = 0;
    double L_kg_s = 0;
    double twIn_degC = 0;
    double twOut_degC = 0; // measured
    double p_bar = 0;
    double hIn_kJ_kg = 0;  // inlet air
    double twbIn_degC = 0; // inlet air wet bulb, the lower end of every cell's search
    double taIn_degC = 0;  // inlet air dry bulb
};

struct NtuSearchResult {
    double NTU = 0;
    double hOut_kJ_kg = 0; // means of the last grid run (with air temperature)
    double taOut_degC = 0;
    double twOutGrid_degC = 0;
    SearchStatus status = SearchStatus::InvalidInput;
    GridStatus gridStatus = GridStatus::Valid; // of the run that failed, with ModelFailed
    int bracketRuns = 0;                       // grid runs without air temperature
    int narrowingRuns = 0;                     // grid runs with air temperature
    double bracketLow = 0;                     // the NTU bracket that the steps gave
    double bracketHigh = 0;
    bool bracketHighFailed = false; // the bracket's upper end is the first step whose grid failed
    bool found() const { return status == SearchStatus::Found; }
};

// Bracketing over the step table without air temperature, then bisection with it, both
// comparing the grid's tw,out strictly below the measured one, until within 0.01 K. Past 495
// the steps grow while the grid still cools. A step or midpoint whose grid fails is an upper
// end, the bracket's lower end the last valid step; such a bracket answers only once a valid run
// in it has reached the measured tw,out. Water leaving as warm as it came has NTU 0, whatever the
// run at NTU 0 cools. Fails when the grid fails at NTU 0, when only the dry bulb of a run is not
// finite, and where no valid NTU reaches tw,out.
NtuSearchResult NtuSearch(const NtuSearchInputs& in);

// ---- OutletTemperatureForNtu: the water outlet temperature at which MerkelSum meets a target NTU.

inline constexpr double kAcceptanceTestTolerance = 1e-6; // counter-flow Problem 2
inline constexpr double kNewFlowRatesTolerance = 1e-5;   // counter-flow Problem 3

struct OutletSearchInputs {
    double targetNTU = 0;
    double tLower_degC = 0; // the inlet wet bulb
    double twIn_degC = 0;   // the upper end
    double tolerance = 0;   // on |NTU(t) - target|
    double L_kg_s = 0;
    double G_kg_s = 0;
    double p_bar = 0;
    double hIn_kJ_kg = 0; // inlet air
    double taIn_degC = 0; // inlet air dry bulb
};

struct OutletSearchResult {
    double twOut_degC = 0; // t of the answer
    MerkelResult sum;      // MerkelSum at that t
    SearchStatus status = SearchStatus::InvalidInput;
    int passes = 0;              // of the bisection as specified
    int validBranchPasses = 0;   // of the second bisection, 0 when the first found the root
    int scanPasses = 0;          // sums of the look for a true root beside a jump
    bool atFreezingJump = false; // the answer is the jump of the sum at 0 degC, not a root
    bool found() const { return status == SearchStatus::Found; }
};

// Bisection on t in [tLower, twIn]: NTU(t) > target moves the lower end, otherwise the upper
// end. Every trial steers; only a point whose sum is valid is accepted. Where that ends without
// a root, a second bisection over the same interval takes a trial with an invalid sum as lying
// below the pole of the sum (the lower end rises), with the same stop. Where a bisection closes
// on the target between two valid sums, the sum jumps there (a step's mean water temperature
// passing 0 degC): a true root found by scanning the interval is the answer, else the jump's
// upper side.
OutletSearchResult OutletTemperatureForNtu(const OutletSearchInputs& in);

// ---- WaterFlowForHeatCapacity: the water flow that rejects Q at Problem 3's L/G.

inline constexpr double kWaterFlowCounterTolerance = 1e-5;   // on |sum - NTU|
inline constexpr double kWaterFlowCrossTolerance_kW = 0.001; // on |Qc - Q|
inline constexpr double kSmallestRange_K = 0.1;              // the upper bound's range

struct WaterFlowInputs {
    TowerType tower = TowerType::CounterFlow;
    double Q_kW = 0;
    double twIn_degC = 0;
    double twb_degC = 0; // lower bound; with cross flow also every cell's lower end
    double tdb_degC = 0; // inlet air dry bulb
    double p_bar = 0;
    double hIn_kJ_kg = 0; // inlet air
    double NTU3 = 0;      // Problem 3's characteristic
    double L3_kg_s = 0;   // Problem 3's flows
    double G3_kg_s = 0;   // counter flow: L(3) / LoverG3, as Problem 4 forms it
    double LoverG3 = 0;   // L(3)/G(3) as the window forms it; a trial's G = L / LoverG3
};

struct WaterFlowResult {
    double L_kg_s = 0; // all of the last trial
    double G_kg_s = 0;
    double NTU = 0; // the scaled characteristic at L, G
    double twOut_degC = 0;
    double haOut_kJ_kg = 0; // outlet air
    double taOut_degC = 0;
    double sumNTU = 0;          // counter flow: MerkelSum's NTU
    double Qc_kW = 0;           // cross flow: the grid's heat capacity
    double lowerBound_kg_s = 0; // Q / (4.19 (tw,in - twb))
    SearchStatus status = SearchStatus::InvalidInput;
    int passes = 0;              // of the bisection as specified
    int failedTrials = 0;        // cross flow: trials whose grid failed, each an upper end
    int validBranchPasses = 0;   // counter flow: of the second bisection, 0 when not needed
    int scanPasses = 0;          // counter flow: sums of the look for a true root beside a jump
    bool atFreezingJump = false; // counter flow: the answer is the jump of the sum at 0 degC
    bool found() const { return status == SearchStatus::Found; }
};

// Bisection on L between Q / (4.19 (tw,in - twb)) and Q / (4.19 x 0.1). Counter flow: one
// MerkelSum per trial, sum < NTU moves the upper bound, stop at 1e-5, only a valid sum accepted;
// where that ends without a root, again with an invalid sum raising the lower bound; a jump of
// the sum at 0 degC is answered as with the outlet temperature.
// Cross flow: one grid run with air temperature per trial, Qc > Q moves the upper bound,
// stop at 0.001 kW; a trial whose grid fails is an upper bound too, and a bracket so ended answers
// only once a valid run in it has reached Q. Refuses Q <= 0, tw,in <= twb, NTU3 <= 0 and flows <= 0.
WaterFlowResult WaterFlowForHeatCapacity(const WaterFlowInputs& in);

} // namespace brumel
