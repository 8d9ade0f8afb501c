// Heat loss of a set of pipe runs of 13 standard sizes, bare and insulated, with valves and
// flanges counted as extra length.
#pragma once

#include "common/core/result_table.h"
#include "lisket/engine/pipe_loss.h"

#include <array>
#include <optional>

namespace lisket {

inline constexpr int kPipeRows = 13;
inline constexpr int kFirstPipeRow = 13; // control index of the first row

// One row of the multiple-pipes table: the captions it shows and the diameter it computes with.
struct PipeRowSize {
    const char* nominalCaption; // "NO [mm]"
    const char* odCaption;      // "OD [mm]"
    double OD_mm;               // the same diameter as a number
};

// ND 125 is 139.7 mm here (141.3 mm in the single-pipe list).
inline constexpr auto kPipeRowSizes = std::to_array<PipeRowSize>({
    {"20", "26.9", 26.9},
    {"25", "33.7", 33.7},
    {"32", "42.4", 42.4},
    {"40", "48.3", 48.3},
    {"50", "60.3", 60.3},
    {"65", "76.1", 76.1},
    {"80", "88.9", 88.9},
    {"100", "114.3", 114.3},
    {"125", "139.7", 139.7},
    {"150", "168.3", 168.3},
    {"200", "219.1", 219.1},
    {"250", "273.0", 273.0},
    {"310", "324.0", 324.0},
});
static_assert(kPipeRowSizes.size() == kPipeRows, "a size for every row of the table");

inline constexpr double kMultiplePipesTolerance = 1e-5; // W/m
inline constexpr int kMultiplePipesPassLimit = 1000;

// A filled row: length and the counts of valves and flanges (a count may be fractional).
struct PipeRunInput {
    double L = 0;  // m
    double Nv = 0; // valves, 1 m each
    double Nf = 0; // flanges, 0.5 m each
};

struct MultiplePipesInput {
    double Tout = 0;  // ambient temperature, degC
    double T1 = 0;    // fluid temperature, degC
    double delta = 0; // insulation thickness, mm
    double k = 0;     // insulation conductivity, W/(m K)
    double e = 0;     // emissivity
    double WC = 0;    // wind coefficient
    // Row i is the control index kFirstPipeRow + i; an empty row (no length) is nothing.
    std::array<std::optional<PipeRunInput>, kPipeRows> rows{};
};

struct PipeRunResult {
    double Le = 0;    // equivalent length L + Nv + 0.5 Nf, m
    double Qbare = 0; // W
    double Qins = 0;  // W
    int passes = 0;   // of the insulated pipe's iteration
};

struct MultiplePipesResult {
    PipeOutcome outcome;                                        // failed until every row is computed
    std::array<std::optional<PipeRunResult>, kPipeRows> rows{}; // nothing for a skipped row
    double totalBare_kW = 0;
    double totalIns_kW = 0;
};

// Every filled row with tolerance 1e-5 W/m and at most 1000 passes, and the totals.
MultiplePipesResult MultiplePipesLosses(const MultiplePipesInput& in);

// What the multiple-pipes window shows of a computed row, in that row's Label16 and Label17 ...
inline constexpr auto kPipeRunResults = std::to_array<common::ResultRow<PipeRunResult>>({
    {"Label16", "####0", &PipeRunResult::Qbare},
    {"Label17", "####0.0", &PipeRunResult::Qins},
});
// ... and the totals in kW.
inline constexpr auto kPipeTotalResults = std::to_array<common::ResultRow<MultiplePipesResult>>({
    {"Label20", "####0.#0", &MultiplePipesResult::totalBare_kW},
    {"Label21", "####0.#0", &MultiplePipesResult::totalIns_kW},
});

} // namespace lisket
