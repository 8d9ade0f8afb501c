// Heat-loss table over the diagram's 19 outside diameters.
#include "lisket/engine/diagram_table.h"

#include <cmath>

namespace lisket {

double DiagramDiameter(int i) {
    // Ten steps of 10 mm, then steps of 100 mm: i = 1 gives 10, i = 10 gives 100, i = 11 gives 100
    // * 2 = 200 and i = 19 gives 1000.
    return i <= 10 ? 10.0 * i : 100.0 * (i - 9);
}

DiagramResult DiagramTable(double T1, double Tout, double k, double e, double WC,
                           const std::array<double, kPipeThicknesses>& tins) {
    DiagramResult result;
    // The checks run before any row is computed, so a refusal returns with every row still zero.
    const PipeInputFault fault = CheckPipeConditions(T1, Tout, k, e, WC, tins);
    if (fault != PipeInputFault::None) {
        result.outcome = PipeOutcome::refusal(common::kNoSolutionMessage, fault);
        return result;
    }

    // An early return inside this loop keeps the default failed outcome; the rows filled before it
    // keep their values.
    for (int i = 1; i <= kDiagramDiameters; ++i) {
        DiagramRow& row = result.rows[i - 1];
        row.D_mm = DiagramDiameter(i);
        // The bare pipe's film temperature is the mean of T1 and Tout, because its surface is
        // taken to be at T1.
        const double tm0 = (T1 + Tout) / 2;
        const HTChpParts h0 = HTChpDetail(tm0, Tout, row.D_mm, e, WC);
        if (!h0.valid) return result;
        row.q[0] = (T1 - Tout) * h0.h * row.D_mm * kPi / 1000;
        if (!std::isfinite(row.q[0])) return result;
        for (int n = 0; n < kPipeThicknesses; ++n) {
            // The thickness lies on both sides of the pipe: D = 10 mm with tins = 20 mm gives Dins
            // = 50 mm.
            const double Dins = row.D_mm + 2 * tins[n];
            const auto loss =
                PipeLossIteration(T1, Tout, row.D_mm, Dins, k, e, WC, kDiagramTolerance, kDiagramPassLimit);
            if (!loss) return result;
            row.q[n + 1] = loss->q;
            row.passes[n] = loss->passes;
        }
    }
    result.outcome = PipeOutcome::success();
    return result;
}

DiagramTexts DiagramTableTexts(const DiagramResult& table, const common::NumberSeparators& seps) {
    DiagramTexts texts;
    for (int i = 0; i < kDiagramDiameters; ++i) {
        texts[i][0] = common::formatPattern(table.rows[i].D_mm, "####0", seps);
        // Text column 0 holds D, and columns 1..6 hold q[0] (bare) through q[5].
        for (int c = 0; c <= kPipeThicknesses; ++c)
            texts[i][c + 1] = common::formatPattern(table.rows[i].q[c], "####0.#0", seps);
    }
    return texts;
}

} // namespace lisket
