/*
 * Helpers shared by every problem calculation. They round-trip numbers through text so that later
 * steps use exactly the digits a field or label shows. They build air states from the calculator
 * and round them the same way, and they compute cooling indicators and heat capacity. Showable
 * gates the results: a value that is not finite or is 1e15 or more in size fails it.
 */
#include "brumel/problems/engine/air_chain.h"

#include "brumel/problems/engine/tower_models.h"
#include "common/core/number_text.h"

#include <cmath>

namespace brumel {

namespace {

// The separators do not change the digits; a point is as good as the user's locale here.
const common::NumberSeparators kSeparators{};

// Exclusive bound: a value of exactly 1e15 already fails Showable.
constexpr double kShowableBelow = 1e15;

} // namespace

// Formats with the pattern and parses the text back, so the result carries only the pattern's
// decimals. If parsing fails, the unrounded value is returned.
double AsShown(double value, const char* pattern) {
    return common::parseNumber(common::formatPattern(value, pattern, kSeparators), kSeparators)
        .value_or(value);
}

double HandedOver(double value) {
    return common::parseNumber(common::formatPlain(value, kSeparators), kSeparators).value_or(value);
}

bool Showable(std::initializer_list<double> values) {
    // Infinity fails this comparison too, not only NaN.
    for (const double v : values)
        if (!(std::abs(v) < kShowableBelow)) return false; // also NaN
    return true;
}

bool Showable(const AirState& s) {
    return Showable({s.twb_degC, s.x_kg_kg, s.h_kJ_kg, s.RH_percent});
}

// Each field is rounded to its displayed pattern after the state is found, so callers compute with
// the numbers the calculator shows, not the full-precision ones.
std::optional<AirState> CalculatorAirState(AirStateOption option, double p_bar, double tdb_degC,
                                           double second) {
    const std::optional<AirState> state = CalculateAirState(option, p_bar, tdb_degC, second);
    if (!state) return std::nullopt;
    AirState shown;
    shown.twb_degC = AsShown(state->twb_degC, "###0.00");
    shown.x_kg_kg = AsShown(state->x_kg_kg, "##0.00000");
    shown.h_kJ_kg = AsShown(state->h_kJ_kg, "####0.0000");
    shown.RH_percent = AsShown(state->RH_percent, "##0.0");
    return shown;
}

std::optional<AirState> OutletAirState(double p_bar, double taOut_degC, double hOut_kJ_kg) {
    return CalculatorAirState(AirStateOption::DryBulbEnthalpy, p_bar, HandedOver(taOut_degC),
                              HandedOver(hOut_kJ_kg));
}

// For tw,in 40, tw,out 30 and twb 20: range 10 K, approach 10 K, degree 10/20 = 0.5. When tw,in
// equals twb the degree is not finite, and Showable then rejects it.
CoolingIndicators Indicators(double twIn_degC, double twOut_degC, double twb_degC) {
    return {.coolingDegree = (twIn_degC - twOut_degC) / (twIn_degC - twb_degC),
            .range_K = twIn_degC - twOut_degC,
            .approach_K = twOut_degC - twb_degC};
}

bool Showable(const CoolingIndicators& i) {
    return Showable({i.coolingDegree, i.range_K, i.approach_K});
}

// For L 100 kg/s cooled from 40 to 30 degC: 4.19 × 100 × 10 = 4190 kW.
double HeatCapacity_kW(double L_kg_s, double twIn_degC, double twOut_degC) {
    return kWaterSpecificHeat_kJ_kgK * L_kg_s * (twIn_degC - twOut_degC);
}

} // namespace brumel
