#include "properties/dry_air.h"

#include <cmath>

namespace properties {

// Each term is its coefficient times a floating-point power of T, summed from the highest
// power down with the constant added last: that order fixes the last bits that the pipe and
// vessel iterations carry on.

double RO(double T) {
    return -5.38313e-14 * std::pow(T, 5) + 7.90076e-11 * std::pow(T, 4) - 4.76553e-08 * std::pow(T, 3) +
           1.70063e-05 * std::pow(T, 2) - 0.00477689 * std::pow(T, 1) + 1.29381;
}

double CP(double T) {
    return -9.86675e-10 * std::pow(T, 3) + 9.62734e-07 * std::pow(T, 2) - 6.56758e-05 * std::pow(T, 1) +
           1.00692;
}

double LAM(double T) {
    return -2.6142e-14 * std::pow(T, 4) + 2.85943e-12 * std::pow(T, 3) - 1.94021e-08 * std::pow(T, 2) +
           7.83035e-05 * std::pow(T, 1) + 0.0243714;
}

double MI(double T) {
    return -9.1359e-19 * std::pow(T, 5) + 9.78776e-16 * std::pow(T, 4) - 3.0689e-13 * std::pow(T, 3) -
           1.35537e-12 * std::pow(T, 2) + 5.02298e-08 * std::pow(T, 1) + 1.71531e-05;
}

} // namespace properties
