#include "fluid_properties.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace orvane::flowrates {
namespace {

constexpr double kZeroCelsius = 273.15; // K
constexpr double kPaPerBar = 100000.0;
constexpr double kJPerKJ = 1000.0;

// Sum of c[i] x^i, term by term in rising powers.
template <std::size_t N> double powerSeries(const std::array<double, N>& c, double x) {
    double sum = 0.0;
    for (std::size_t i = 0; i < N; ++i)
        sum += c[i] * std::pow(x, static_cast<double>(i));
    return sum;
}

// Water, T in degC: rho in kg/m3, cp in J/(kg K).
constexpr std::array<double, 7> kWaterRho = {999.945,      0.0410381,   -0.00726539, 4.28877e-05,
                                             -2.08168e-07, 5.56465e-10, -6.44703e-13};
constexpr std::array<double, 7> kWaterCp = {4216.29,     -3.70637,     0.109452,   -0.00142353,
                                            9.76851e-06, -3.17259e-08, 4.00424e-11};

// Ideal gases: R in J/(kg K); cp polynomial in T [degC] giving kJ/(kg K).
struct GasFit {
    double r;                 // J/(kg K): gas constant R
    std::array<double, 5> cp; // kJ/(kg K)
};
constexpr std::array<GasFit, 7> kGases = {{
    {4125.0, {14.381, 0.000200328, -3.56131e-08, 3.42031e-10, -1.08329e-13}},  // hydrogen
    {296.7, {1.03937, -8.57115e-06, 1.73326e-07, -1.069e-10, 2.07571e-14}},    // nitrogen
    {259.9, {0.907389, 0.000144682, 1.50961e-08, -4.43486e-11, 1.23574e-14}},  // oxygen
    {297.0, {1.03823, 1.24096e-05, 1.76241e-07, -1.2074e-10, 2.51706e-14}},    // carbon monoxide
    {189.0, {0.82031, 0.000516236, -2.98914e-07, 1.04359e-10, -1.56925e-14}},  // carbon dioxide
    {129.8, {0.606803, 0.000321094, -2.01319e-07, 6.53115e-11, -8.04281e-15}}, // sulfur dioxide
    {287.0, {1.00361, 2.18551e-05, 1.42841e-07, -9.68901e-11, 1.99627e-14}},   // dry air
}};

// Saturated liquids: rho = sum a_i tau^((i-1)/3), tau = 1 - theta/theta_ref.
constexpr double kAmmoniaReference = 406.8; // K
constexpr std::array<double, 6> kAmmoniaRho = {237.63863,  220.3034,  1199.9997,
                                               -1914.5612, 1735.8862, -555.87491};
// Ammonia cp polynomial in theta [K], kJ/(kg K).
constexpr std::array<double, 4> kAmmoniaCp = {-3.78409, 0.094846, -0.000373119, 5.0603e-07};

constexpr double kR22Reference = 369.17; // K
constexpr std::array<double, 5> kR22Rho = {524.76606, 875.161285, 588.66257, -357.093464, 327.951374};
// R22 cp polynomial in T [degC], kJ/(kg K).
constexpr std::array<double, 4> kR22Cp = {1.11782, 0.000134991, -8.0798e-06, 3.03989e-06};

// Reduced-temperature sum; the exponents (i-1)/3 are fractions. Nothing when tau < 0 (above theta_ref).
template <std::size_t N>
std::optional<double> reducedTemperatureDensity(const std::array<double, N>& a, double theta,
                                                double reference) {
    const double tau = 1.0 - theta / reference;
    if (!(tau >= 0.0)) return std::nullopt;
    double rho = 0.0;
    for (std::size_t i = 1; i <= N; ++i)
        rho += a[i - 1] * std::pow(tau, static_cast<double>(i - 1) / 3.0);
    return rho;
}

bool usable(double v) {
    return std::isfinite(v) && v > 0.0;
}

std::optional<FluidPropertyValues> checked(double rho, double cp) {
    if (!usable(rho) || !usable(cp)) return std::nullopt;
    return FluidPropertyValues{.rho = rho, .cp = cp};
}

} // namespace

std::optional<FluidPropertyValues> FluidProperties(double t, double p, FluidIndex fluid,
                                                   const FluidPropertyValues& yourData) {
    const int index = static_cast<int>(fluid);
    if (index < 0 || index >= kFluidCount) return std::nullopt;
    if (fluid == FluidIndex::YourData) return checked(yourData.rho, yourData.cp);
    if (!std::isfinite(t)) return std::nullopt;

    const double theta = t + kZeroCelsius; // K
    switch (fluid) {
    case FluidIndex::Water:
        return checked(powerSeries(kWaterRho, t), powerSeries(kWaterCp, t));
    case FluidIndex::AmmoniaLiquid: {
        const auto rho = reducedTemperatureDensity(kAmmoniaRho, theta, kAmmoniaReference);
        if (!rho) return std::nullopt;
        return checked(*rho, kJPerKJ * powerSeries(kAmmoniaCp, theta));
    }
    case FluidIndex::R22Liquid: {
        const auto rho = reducedTemperatureDensity(kR22Rho, theta, kR22Reference);
        if (!rho) return std::nullopt;
        return checked(*rho, kJPerKJ * powerSeries(kR22Cp, t));
    }
    default: {
        // Gases 1..7: ideal-gas law with p in bar.
        if (!std::isfinite(p) || !(theta > 0.0)) return std::nullopt;
        const GasFit& gas = kGases[static_cast<std::size_t>(index - 1)];
        const double rho = kPaPerBar * p / (gas.r * theta);
        return checked(rho, kJPerKJ * powerSeries(gas.cp, t));
    }
    }
}

} // namespace orvane::flowrates
