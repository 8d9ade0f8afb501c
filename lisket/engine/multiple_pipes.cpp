// Heat loss of the multiple-pipes table.
#include "lisket/engine/multiple_pipes.h"

#include <cmath>
#include <vector>

namespace lisket {

MultiplePipesResult MultiplePipesLosses(const MultiplePipesInput& in) {
    MultiplePipesResult result;
    // Every filled row's length and counts join the thickness here, so a negative value in any of
    // them is refused before any row is computed. Empty rows add nothing.
    std::vector<double> others{in.delta}; // the thickness and every filled row's length and counts
    for (const auto& row : in.rows)
        if (row) others.insert(others.end(), {row->L, row->Nv, row->Nf});
    const PipeInputFault fault = CheckPipeConditions(in.T1, in.Tout, in.k, in.e, in.WC, others);
    if (fault != PipeInputFault::None) {
        result.outcome = PipeOutcome::refusal(common::kNoSolutionMessage, fault);
        return result;
    }

    double totalBare = 0; // W
    double totalIns = 0;  // W
    for (int i = 0; i < kPipeRows; ++i) {
        if (!in.rows[i]) continue;
        const PipeRunInput& run = *in.rows[i];
        const double OD = kPipeRowSizes[i].OD_mm;
        const double Dins = OD + 2 * in.delta;
        // The bare pipe's film temperature is the mean of T1 and Tout, its surface being at T1.
        const double tm0 = (in.T1 + in.Tout) / 2;
        const HTChpParts h0 = HTChpDetail(tm0, in.Tout, OD, in.e, in.WC);
        if (!h0.valid) return result;
        // Loss per metre of the bare pipe; OD in mm is divided by 1000 to give the perimeter in m.
        const double q0 = (in.T1 - in.Tout) * h0.h * kPi * OD / 1000; // W/m
        const auto q = PipeLossIteration(in.T1, in.Tout, OD, Dins, in.k, in.e, in.WC, kMultiplePipesTolerance,
                                         kMultiplePipesPassLimit);
        // Any failure leaves the outcome failed, with only the rows before this one filled.
        if (!q || !std::isfinite(q0)) return result;
        PipeRunResult r;
        // Valves count 1 m each and flanges 0.5 m each. The test row ND 32 gives 78 + 25 + 0.5 *
        // 14 = 110 m.
        r.Le = run.L + 1.0 * run.Nv + 0.5 * run.Nf;
        r.Qbare = q0 * r.Le;
        r.Qins = q->q * r.Le;
        r.passes = q->passes;
        if (!std::isfinite(r.Qbare) || !std::isfinite(r.Qins)) return result;
        totalBare += r.Qbare;
        totalIns += r.Qins;
        result.rows[i] = r;
    }
    // The row losses are in W, so the sums are divided by 1000 for the kW shown.
    result.totalBare_kW = totalBare / 1000;
    result.totalIns_kW = totalIns / 1000;
    result.outcome = PipeOutcome::success();
    return result;
}

} // namespace lisket
