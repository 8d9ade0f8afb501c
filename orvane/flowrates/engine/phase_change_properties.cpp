#include "phase_change_properties.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace orvane::flowrates {
namespace {

constexpr double kZeroCelsius = 273.15; // K
constexpr double kBarPerMPa = 10.0;

using Poly = std::array<double, 7>; // coefficients of x^0 .. x^6; a missing term is 0

enum class PressureForm {
    LogBar, // P(x) = ln(p / bar)
    MPa,    // P(x) = p in MPa
};

struct SaturationFit {
    bool absoluteTemperature; // x = theta [K] instead of T [degC]
    PressureForm pressureForm;
    Poly pressure;
    Poly hv;
    Poly hl;
};

constexpr std::array<SaturationFit, 6> kFits = {{
    // Steam, x = T
    {false,
     PressureForm::LogBar,
     {-5.05328, 0.0702206, -0.0002480116, 5.900254e-07, -6.538256e-10, 0.0, 0.0},
     {2502.947, 1.782124, 0.0001180326, -4.520002e-06, -2.199359e-08, 0.0, 0.0},
     {-1.090985, 4.236553, -0.0008442811, 4.983277e-06, 0.0, 0.0, 0.0}},
    // Ammonia, x = theta
    {true,
     PressureForm::LogBar,
     {-70.139, 0.917104, -0.00540927, 1.86522e-05, -3.81494e-08, 4.31141e-11, -2.07991e-14},
     {-140878.1, 3121.742, -28.15485, 0.1341619, -0.0003560635, 4.991343e-07, -2.889058e-10},
     {123189.0, -2698.94, 24.3835, -0.115947, 0.000306596, -4.27562e-07, 2.4578e-10}},
    // R11, x = T
    {false,
     PressureForm::LogBar,
     {-0.9069806, 0.04298876, -0.0001874503, 7.719469e-07, -1.760612e-09, 0.0, 0.0},
     {690.3117, 0.5230065, 6.126432e-05, -3.362007e-06, -4.830346e-09, 0.0, 0.0},
     {499.9982, 0.8693732, 0.0003530279, 1.640494e-06, 0.0, 0.0, 0.0}},
    // R12, x = T
    {false,
     PressureForm::LogBar,
     {1.13963, 0.0328566, -0.000135018, 5.97616e-07, -2.29397e-09, 9.69674e-12, -2.57341e-14},
     {656.221, 0.477695, -0.00239133, -3.9247e-05, 6.73575e-07, 5.07158e-09, -8.37524e-11},
     {499.886, 0.898846, 0.00174334, 2.39332e-05, -2.24314e-07, -2.33815e-09, 3.3373e-11}},
    // R22, x = T
    {false,
     PressureForm::MPa,
     {0.4979457, 0.0161032, 0.000198451, 1.157148e-06, 0.0, 0.0, 0.0},
     {249.8942, 0.3663502, -0.001382479, -1.912348e-05, -2.249246e-07, 9.253394e-09, -9.313726e-11},
     {44.61839, 1.163882, 0.001426224, 1.282051e-05, 0.0, 0.0, 0.0}},
    // R134a, x = T
    {false,
     PressureForm::MPa,
     {0.2923009, 0.01057348, 0.0001498492, 9.588733e-07, 5.211858e-10, -1.118089e-11, 2.265095e-13},
     {398.6492, 0.5838515, -0.001328445, -1.081076e-05, 1.011484e-07, -1.081608e-11, -2.575679e-11},
     {199.9817, 1.34366, 0.001456718, 6.147198e-06, -3.415991e-08, 8.771931e-11, 1.393189e-11}},
}};

// k0 + k1 x + ... + k6 x^6, term by term in rising powers.
double polynomial(const Poly& k, double x) {
    double sum = 0.0;
    for (std::size_t i = 0; i < k.size(); ++i)
        sum += k[i] * std::pow(x, static_cast<double>(i));
    return sum;
}

PhaseChangeFlowResult failure() {
    return PhaseChangeFlowResult{std::nullopt, common::Outcome<>::failure()};
}

} // namespace

std::optional<SaturationProperties> PhaseChangeProperties(double t, PhaseChangeFluid fluid,
                                                          const Enthalpies& yourData) {
    const int index = static_cast<int>(fluid);
    if (index < 0 || index >= kPhaseChangeFluidCount) return std::nullopt;
    if (fluid == PhaseChangeFluid::YourData) {
        if (!std::isfinite(yourData.hv) || !std::isfinite(yourData.hl)) return std::nullopt;
        return SaturationProperties{.p = std::nullopt, .hv = yourData.hv, .hl = yourData.hl};
    }
    if (!std::isfinite(t)) return std::nullopt;

    const SaturationFit& fit = kFits[static_cast<std::size_t>(index)];
    const double x = fit.absoluteTemperature ? t + kZeroCelsius : t;
    const double P = polynomial(fit.pressure, x);
    const double p = fit.pressureForm == PressureForm::LogBar ? std::exp(P) : kBarPerMPa * P;
    const double hv = polynomial(fit.hv, x);
    const double hl = polynomial(fit.hl, x);
    // A fit far outside its range can overflow or give a pressure of no physical meaning.
    if (!std::isfinite(p) || !(p > 0.0) || !std::isfinite(hv) || !std::isfinite(hl)) return std::nullopt;
    return SaturationProperties{.p = p, .hv = hv, .hl = hl};
}

PhaseChangeFlowResult PhaseChangeFlowRate(double t, double q, PhaseChangeFluid fluid,
                                          const Enthalpies& yourData) {
    // The phase-changing fluid takes up or gives off the duty: Q < 0 has no mass flow, a duty that
    // rounds to 0 in the window's label gives none.
    if (!std::isfinite(q) || q < 0.0) return failure();
    const auto saturation = PhaseChangeProperties(t, fluid, yourData);
    if (!saturation) return failure();
    // Latent heat in kJ/kg: zero divides, negative is no saturation state.
    const double latent = saturation->hv - saturation->hl;
    if (!(latent > 0.0)) return failure();
    const double m = q / latent;
    if (!std::isfinite(m)) return failure();
    return PhaseChangeFlowResult{PhaseChangeFlow{.t = t, .saturation = *saturation, .m = m},
                                 common::Outcome<>::success()};
}

PhaseChangeFlowTexts FormatPhaseChangeFlow(const PhaseChangeFlow& flow, PhaseChangeWindow window,
                                           const common::NumberSeparators& seps) {
    const bool condenser = window == PhaseChangeWindow::Condenser;
    const std::string_view pressurePattern =
        condenser ? kCondenserPressurePattern : kEvaporatorPressurePattern;
    const std::string_view temperaturePattern =
        condenser ? kCondenserTemperaturePattern : kEvaporatorTemperaturePattern;
    PhaseChangeFlowTexts texts;
    texts.mass = common::formatPattern(flow.m, kPhaseChangeMassPattern, seps);
    if (flow.saturation.p) texts.pressure = common::formatPattern(*flow.saturation.p, pressurePattern, seps);
    texts.temperature = common::formatPattern(flow.t, temperaturePattern, seps);
    texts.hv = common::formatPattern(flow.saturation.hv, kEnthalpyPattern, seps);
    texts.hl = common::formatPattern(flow.saturation.hl, kEnthalpyPattern, seps);
    return texts;
}

} // namespace orvane::flowrates
