// Heat-loss table over 19 outside diameters: the bare pipe and five insulation thicknesses
// of the single-pipe data, the data of the heat-loss diagram.
#pragma once

#include "common/core/number_text.h"
#include "lisket/engine/pipe_loss.h"

#include <array>
#include <string>

namespace lisket {

inline constexpr int kDiagramDiameters = 19;
inline constexpr int kDiagramColumns = 7;         // D, q0, q1..q5
inline constexpr double kDiagramTolerance = 1e-5; // W/m
inline constexpr int kDiagramPassLimit = 100;

// D(i) in mm, i = 1..19: 10 to 100 in steps of 10, then 200 to 1000 in steps of 100.
double DiagramDiameter(int i);

struct DiagramRow {
    double D_mm = 0;
    std::array<double, kPipeThicknesses + 1> q{}; // W/m: [0] bare, [1..5] tins1..tins5
    std::array<int, kPipeThicknesses> passes{};   // of tins1..tins5
};

struct DiagramResult {
    PipeOutcome outcome; // failed until every row is computed
    std::array<DiagramRow, kDiagramDiameters> rows{};
};

// The whole table, or a refusal (a negative or non-finite input, T1 <= Tout, k <= 0, e and WC both 0) or a
// failure (a non-finite value or an air property <= 0 on the way). tins in mm.
DiagramResult DiagramTable(double T1, double Tout, double k, double e, double WC,
                           const std::array<double, kPipeThicknesses>& tins);

// The 19 x 7 texts the table worker shows: D with "####0", the losses with "####0.#0".
using DiagramTexts = std::array<std::array<std::string, kDiagramColumns>, kDiagramDiameters>;
DiagramTexts DiagramTableTexts(const DiagramResult& table, const common::NumberSeparators& seps);

} // namespace lisket
