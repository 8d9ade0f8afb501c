// Heat loss of a horizontal pipe, bare and insulated: the outside coefficient HTChp, the
// surface-temperature iteration PipeLossIteration and the single-pipe calculation.
#pragma once

#include "common/core/outcome.h"
#include "common/core/result_table.h"

#include <array>
#include <optional>
#include <span>

namespace lisket {

// Constants of the insulation calculations.
inline constexpr double kPi = 3.14;       // pi as the calculations take it
inline constexpr double kKelvin = 273.15; // degC to K
inline constexpr double kGravity = 9.81;  // m/s2
inline constexpr double kRadiation = 5.7; // W/(m2 K4), temperatures in hundreds of K

// Every step of HTChp, for checks and tests.
struct HTChpParts {
    double Ts = 0;  // surface temperature, degC
    double Gr = 0;  // Grashof number at the film temperature
    double Pr = 0;  // Prandtl number at the film temperature
    double Prs = 0; // Prandtl number at the surface
    double Nu = 0;  // Nusselt number
    double hc = 0;  // convective part, W/(m2 K), WC included
    double hr = 0;  // radiative part, W/(m2 K)
    double h = 0;   // hc + hr, W/(m2 K)
    // Every air property evaluated was > 0 and every value above is finite.
    bool valid = false;
};

// h in W/(m2 K) on a horizontal cylinder: natural convection times WC plus radiation.
// Tm film and Tamb ambient temperature in degC, Dcar_mm outside diameter in mm, e emissivity.
HTChpParts HTChpDetail(double Tm, double Tamb, double Dcar_mm, double e, double WC);
double HTChp(double Tm, double Tamb, double Dcar_mm, double e, double WC);

// Why a pipe calculation has no solution before anything is computed.
enum class PipeInputFault {
    None,
    NotFinite,            // an input is not a finite number
    BelowEntryRange,      // an input no entry box holds (a negative number)
    FluidNotAboveAmbient, // T1 <= Tout
    ZeroConductivity,     // k <= 0
    ZeroDiameter,         // D2 <= 0
    NoHeatTransfer,       // e and WC both 0
};

// How a pipe calculation ended: solved; refused before anything is computed, naming the fault it
// found; or failed on the way (a non-finite value or an air property <= 0). Not solved, its message
// is "There is no solution".
using PipeOutcome = common::Outcome<PipeInputFault>;

// Every input a number an entry box can hold (none negative), T1 > Tout, k > 0, e and WC not both 0
// (the diagram table and the multiple-pipes table, which use no D2); `others` are the calculation's
// further inputs (thicknesses, lengths, counts), held by entry boxes too.
PipeInputFault CheckPipeConditions(double T1, double Tout, double k, double e, double WC,
                                   std::span<const double> others = {});
// The same and D2 > 0 (single pipe).
PipeInputFault CheckPipeInputs(double T1, double Tout, double D2_mm, double k, double e, double WC,
                               std::span<const double> others = {});

// Loss per metre of the bare pipe, its surface at T1: q0 = (T1 - Tout) (K0 pi D2); W/m.
// Nothing when HTChp fails (a property value <= 0, a non-finite value).
std::optional<double> BarePipeLoss(double T1, double Tout, double D2_mm, double e, double WC);

// Result of PipeLossIteration.
struct PipeLoss {
    double q = 0;   // W/m
    double Ts = 0;  // insulation surface temperature, degC
    int passes = 0; // passes run, the last included
};

// Fixed-point iteration on the insulation surface temperature of one pipe (D2 pipe outside
// and Dins insulation outside diameter in mm, k in W/(m K)). Stops when q changes by less than
// `tolerance` W/m or after `passLimit` passes (the last pass counts, silently). Nothing when a
// value turns non-finite or an air property <= 0.
std::optional<PipeLoss> PipeLossIteration(double T1, double Tout, double D2_mm, double Dins_mm, double k,
                                          double e, double WC, double tolerance, int passLimit);

// The single-pipe window's calculation.
inline constexpr int kPipeThicknesses = 5;
inline constexpr double kSinglePipeTolerance = 1e-7; // W/m
inline constexpr int kSinglePipePassLimit = 100;

struct SinglePipeInput {
    double T1 = 0;                               // fluid temperature, degC
    double Tout = 0;                             // ambient temperature, degC
    double D2 = 0;                               // pipe outside diameter, mm
    double k = 0;                                // insulation conductivity, W/(m K)
    double e = 0;                                // emissivity
    double WC = 0;                               // wind coefficient
    std::array<double, kPipeThicknesses> tins{}; // tins1..tins5, mm
};

struct SinglePipeResult {
    PipeOutcome outcome; // failed until every row is computed
    // [0] the bare pipe (Ts = T1, passes 0), [1..5] tins1..tins5.
    std::array<PipeLoss, kPipeThicknesses + 1> rows{};
};

// Bare pipe and five thicknesses, tolerance 1e-7 W/m, at most 100 passes each.
SinglePipeResult SinglePipeLosses(const SinglePipeInput& in);

// What the single-pipe window shows of each row of a result: the heat loss per metre in
// Label18..Label23 and the surface temperature in Label24..Label29, row 0 the bare pipe.
using PipeRowResults = std::array<common::ResultRow<PipeLoss>, 2>;
inline constexpr auto kSinglePipeResults = std::to_array<PipeRowResults>({
    {{{"Label18", "####0.#0", &PipeLoss::q}, {"Label24", "####.0", &PipeLoss::Ts}}},
    {{{"Label19", "####0.#0", &PipeLoss::q}, {"Label25", "####.0", &PipeLoss::Ts}}},
    {{{"Label20", "####0.#0", &PipeLoss::q}, {"Label26", "####.0", &PipeLoss::Ts}}},
    {{{"Label21", "####0.#0", &PipeLoss::q}, {"Label27", "####.0", &PipeLoss::Ts}}},
    {{{"Label22", "####0.#0", &PipeLoss::q}, {"Label28", "####.0", &PipeLoss::Ts}}},
    {{{"Label23", "####0.#0", &PipeLoss::q}, {"Label29", "####.0", &PipeLoss::Ts}}},
});
static_assert(kSinglePipeResults.size() == kPipeThicknesses + 1, "the bare pipe and each thickness");

} // namespace lisket
