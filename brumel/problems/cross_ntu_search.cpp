/*
 * Runs NtuSearch on the given flows and states, and reports found only when the search succeeded
 * and all three outputs are finite.
 */
#include "brumel/problems/cross_ntu_search.h"

#include "brumel/problems/engine/tower_searches.h"

#include <cmath>

namespace brumel {

CrossNtuOutcome crossFlowNtu(double G_kg_s, double L_kg_s, double twIn_degC, double twOut_degC, double p_bar,
                             double hIn_kJ_kg, double twbIn_degC, double taIn_degC) {
    const NtuSearchResult r =
        NtuSearch({G_kg_s, L_kg_s, twIn_degC, twOut_degC, p_bar, hIn_kJ_kg, twbIn_degC, taIn_degC});
    CrossNtuOutcome out;
    // An infinite or NaN NTU, outlet enthalpy or outlet temperature counts as not found even when
    // the search reports success.
    out.found =
        r.found() && std::isfinite(r.NTU) && std::isfinite(r.hOut_kJ_kg) && std::isfinite(r.taOut_degC);
    out.NTU = r.NTU;
    out.hOut_kJ_kg = r.hOut_kJ_kg;
    out.taOut_degC = r.taOut_degC;
    return out;
}

} // namespace brumel
