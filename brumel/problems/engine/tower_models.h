// The two tower models of the cooling-tower problems and the scaling of a tower characteristic:
// the counter-flow 25-step Merkel sum, the cross-flow 20 x 20 cell grid and NtuForFlowRates.
// Flows in kg/s, temperatures in degC, pressure in bar, enthalpies in kJ per kg of dry air,
// the tower characteristic NTU in kW/(kJ/kg), heat flows in kW.
#pragma once

#include <functional>

namespace brumel {

inline constexpr double kWaterSpecificHeat_kJ_kgK = 4.19;
inline constexpr int kMerkelSteps = 25;
inline constexpr int kGridRows = 20;              // air streams, from the top
inline constexpr int kGridColumns = 20;           // water streams, from the air inlet face
inline constexpr double kCellTolerance_kW = 1e-5; // water and air heat flow of a cell
inline constexpr int kCellPassLimit = 200;        // normal cells need fewer than 30
inline constexpr double kFlowRateExponent = 0.72;

// hs(t): enthalpy of saturated air in kJ/kg dry air at the water temperature t in degC.
using SaturatedEnthalpy = std::function<double(double t_degC)>;

// Enthalpy(t, AbsoluteHumidity(t, 100, p)): saturated air at t in degC and p in bar.
double SaturatedAirEnthalpy(double t_degC, double p_bar);

// ---- Counter flow: MerkelSum over the water range, from the bottom (tw,out) to the top (tw,in).

struct MerkelInputs {
    double L_kg_s = 0;     // water
    double G_kg_s = 0;     // air
    double twIn_degC = 0;  // water entering at the top
    double twOut_degC = 0; // water leaving at the bottom
    double p_bar = 0;      // for hs(t) when no hs is given
    double h0_kJ_kg = 0;   // air entering at the bottom
    double ta0_degC = 0;   // dry bulb of that air
};

enum class MerkelStatus {
    Valid,
    NoAirFlow,              // G <= 0
    AirAtOrAboveSaturation, // hs - ha <= 0 at a step or at either end of the tower
    NotFinite,              // a result is not finite
};

// The values are returned whatever the status, so that searches can steer by them.
struct MerkelResult {
    double NTU = 0;
    double haOut_kJ_kg = 0; // air after the last step, leaving at the top
    double taOut_degC = 0;  // its dry bulb
    MerkelStatus status = MerkelStatus::Valid;
    bool valid() const { return status == MerkelStatus::Valid; }
};

// hs(t) from the moist-air routines at in.p_bar.
MerkelResult MerkelSum(const MerkelInputs& in);
// hs(t) given (in.p_bar unused).
MerkelResult MerkelSum(const MerkelInputs& in, const SaturatedEnthalpy& hs);

// ---- Cross flow: CrossFlowCellGrid, cells row by row from the top, each row from the air inlet face.

struct GridInputs {
    double G_kg_s = 0;
    double L_kg_s = 0;
    double NTU = 0;
    double p_bar = 0;     // for hs(t) when no hs is given
    double hIn_kJ_kg = 0; // air entering every row
    double twIn_degC = 0; // water entering every column
    double tLow_degC = 0; // lower end of every cell's search
    bool withAirTemperature = false;
    double taIn_degC = 0; // dry bulb of the inlet air (with air temperature only)
};

enum class GridStatus {
    Valid,
    NoAirFlow,        // G <= 0
    CellWithoutRoot,  // a cell met no root in [tlow, its inlet water temperature] within its pass limit
    NotFinite,        // a cell, or a mean over the cells, is not finite
    DryBulbNotFinite, // only the dry-bulb tables are not finite; the water and enthalpies are
};

struct GridResult {
    double twOut_degC = 0; // mean water temperature leaving the bottom row
    double hOut_kJ_kg = 0; // mean enthalpy of the air leaving the last column
    double taOut_degC = 0; // mean dry bulb of that air (with air temperature only, else 0)
    GridStatus status = GridStatus::Valid;
    int maxCellPasses = 0;       // the most passes any cell needed
    int cellsAtFreezingJump = 0; // cells whose balance has no root but the jump of hs at 0 degC
    int failedColumn = 0;        // the cell (k, j) that failed, 1-based; 0 when no cell failed
    int failedRow = 0;
    bool valid() const { return status == GridStatus::Valid; }
};

// The lower end of every cell's search from a wet bulb shown with two decimals: the lower of
// twb and the temperature at which saturated air has the enthalpy hIn (the inlet air's own wet
// bulb, from its enthalpy as shown). Water in a cell can near that temperature, so its root may
// lie just below a twb rounded up. twb itself where that temperature has no finite answer.
double CellSearchLowerEnd(double twb_degC, double hIn_kJ_kg, double p_bar);

// A failed run stops at the failing cell and returns NaN means. A cell whose balance changes
// sign only across the jump of hs at 0 degC answers with the jump: outlet water at 0 degC.
GridResult CrossFlowCellGrid(const GridInputs& in);
GridResult CrossFlowCellGrid(const GridInputs& in, const SaturatedEnthalpy& hs);

// ---- NtuForFlowRates: NTU1 found at L1, G1 scaled to Lnew, Gnew with the exponent 0.72.

struct ScaledNtu {
    double NTU = 0;
    bool valid = false; // every flow > 0 and a finite result
};

ScaledNtu NtuForFlowRates(double NTU1, double L1_kg_s, double G1_kg_s, double Lnew_kg_s, double Gnew_kg_s);

} // namespace brumel
