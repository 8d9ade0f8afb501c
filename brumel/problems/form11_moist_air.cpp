/*
 * Parses the three input texts as numbers, computes the moist-air state for the chosen option and
 * writes the four outputs in fixed display patterns. hold skips the calculation and stores a state
 * that was already computed.
 */
#include "brumel/problems/form11_moist_air.h"

#include "common/ui/locale_numbers.h"

namespace brumel {

bool Form11::Pesmor(AirStateOption option) {
    const auto p = common::toNumber(Text2);
    const auto tdb = common::toNumber(Text3);
    const auto second = common::toNumber(Text4);
    // All three texts are parsed before any check, and show runs only after the state exists, so a
    // failure leaves the outputs as they were.
    if (!p || !tdb || !second) return false;
    const auto state = CalculateAirState(option, *p, *tdb, *second);
    if (!state) return false;
    show(*state);
    return true;
}

void Form11::hold(const QString& p, const QString& tdb, const QString& second, const AirState& state) {
    Text2 = p;
    Text3 = tdb;
    Text4 = second;
    show(state);
}

void Form11::show(const AirState& state) {
    Text9 = common::fmt(state.twb_degC, "###0.00");
    Text11 = common::fmt(state.x_kg_kg, "##0.00000");
    Text13 = common::fmt(state.h_kJ_kg, "####0.0000");
    Text15 = common::fmt(state.RH_percent, "##0.0");
}

} // namespace brumel
