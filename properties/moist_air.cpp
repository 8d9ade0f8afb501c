/*
 * Computes the saturation pressure of water vapour, the humidity ratio and enthalpy of moist air,
 * the dew point and the boiling temperature from fitted correlations. Each fit is a coefficient
 * table evaluated by horner: the saturation pressures are exp of a polynomial in t, and the dew
 * and boiling temperatures are polynomials in ln p. AbsoluteHumidity calls pvsateis, so its
 * saturation pressure switches from ice to water at 0 degC. The functions share only the constant
 * tables.
 */
#include "properties/moist_air.h"

#include <cmath>

namespace properties {

namespace {

// Polynomial c[0] + c[1] u + ... + c[n] u^n by Horner's rule.
template <std::size_t N> double horner(const double (&c)[N], double u) {
    // Starts from the highest coefficient and does one multiply-add per lower one: for c = {1, 2,
    // 3} and u = 2 this gives 3, then 3*2+2 = 8, then 8*2+1 = 17 = 1 + 2*2 + 3*4.
    double sum = c[N - 1];
    for (std::size_t i = N - 1; i-- > 0;) {
        sum = sum * u + c[i];
    }
    return sum;
}

constexpr double kIce[] = {-5.101152,    0.07729193,    -0.002017579, -0.0002065871,
                           -1.12064e-05, -2.733306e-07, -2.465132e-09};
constexpr double kWater[] = {-5.098158,     0.07261845,   -0.0002974345, 1.096061e-06,
                             -3.381446e-09, 7.363934e-12, -7.789316e-15};
constexpr double kFrost[] = {2133.115, 1895.048, 709.0106, 141.4955, 15.77327, 0.9304916, 0.02269088};
constexpr double kDew[] = {99.6343, 27.9482, 2.39768, 0.21188, 0.0178628, 0.00128514, 5.51819e-05};
constexpr double kBoiling[] = {99.6172, 27.9062, 2.42628, 0.227202, 0.0147968};

constexpr double kFrostBranchBelow_bar = 0.0061;
constexpr double kTriplePoint_K = 273.16;
constexpr double kZeroCelsius_K = 273.15;

} // namespace

double pvsateis(double t) {
    return std::exp(horner(t < 0 ? kIce : kWater, t));
}

double pvsatwater(double t) {
    if (t >= 0) {
        return std::exp(horner(kWater, t));
    }
    const double T = t + kZeroCelsius_K;
    const double ratio = T / kTriplePoint_K;
    const double E = 10.79586 * (1 - kTriplePoint_K / T) - 5.020808 * (std::log(ratio) / std::log(10.0)) +
                     0.000150474 * (1 - std::pow(10.0, -8.29692 * (ratio - 1))) +
                     0.00042873 * (std::pow(10.0, 4.76955 * (1 - kTriplePoint_K / T)) - 1) - 2.2195983;
    return 1.01325 * std::pow(10.0, E);
}

double AbsoluteHumidity(double t, double RH, double p) {
    const double ps = pvsateis(t);
    const double f = RH / 100;
    // The denominator reaches zero once f ps reaches p, and beyond that x turns negative.
    return kMolarMassRatio * f * ps / (p - f * ps);
}

double Enthalpy(double t, double x) {
    return (1.0029 + 5.4e-05 * t) * t + x * (2500.84 + (1.856 + 0.0002 * t) * t);
}

double DewPoint(double pv) {
    const double L = std::log(pv);
    return horner(pv < kFrostBranchBelow_bar ? kFrost : kDew, L);
}

double SaturationTemperature(double p) {
    return horner(kBoiling, std::log(p));
}

} // namespace properties
