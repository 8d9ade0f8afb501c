#include "properties/dry_air.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace {

using properties::CP;
using properties::LAM;
using properties::MI;
using properties::RO;

struct DryAirCase {
    std::string name;
    double (*function)(double);
    double T;
    double expected;
    double relativeTolerance;
};

void PrintTo(const DryAirCase& c, std::ostream* os) {
    *os << c.name;
}

class DryAir : public testing::TestWithParam<DryAirCase> {};

TEST_P(DryAir, MatchesReference) {
    const DryAirCase& c = GetParam();
    const double value = c.function(c.T);
    EXPECT_NEAR(value, c.expected, std::fabs(c.expected) * c.relativeTolerance) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Polynomials, DryAir,
    testing::Values(
        // Worked example: the constant terms at 0 degC, three significant digits at -50 degC.
        DryAirCase{"DensityAt0IsConstant", RO, 0, 1.29381, 1e-15},
        DryAirCase{"SpecificHeatAt0IsConstant", CP, 0, 1.00692, 1e-15},
        DryAirCase{"ConductivityAt0IsConstant", LAM, 0, 0.0243714, 1e-15},
        DryAirCase{"ViscosityAt0IsConstant", MI, 0, 1.71531e-05, 1e-15},
        DryAirCase{"DensityAtMinus50", RO, -50, 1.58, 5e-3},
        DryAirCase{"ViscosityAtMinus50", MI, -50, 1.47e-05, 5e-3},
        // The fits' coefficients summed exactly in decimal arithmetic, rounded as written; the worked
        // example gives 1.20, 1.01, 2.59e-02, 1.82e-05 at 20 degC and about -0.140 at 700 degC.
        DryAirCase{"DensityAt20", RO, 20, 1.2047059, 1e-7},
        DryAirCase{"SpecificHeatAt20", CP, 20, 1.0059837, 1e-7},
        DryAirCase{"ConductivityAt20", LAM, 20, 0.02592973, 1e-7},
        DryAirCase{"ViscosityAt20", MI, 20, 1.8154852e-05, 1e-7},
        DryAirCase{"DensityNegativeAt700", RO, 700, -0.1403957, 1e-6},
        // Air at 20 degC and 1 atm from a published property table (which one was not recorded). The
        // reference equations of Lemmon et al. (2000) and Lemmon and Jacobsen (2004) give the same
        // conductivity and viscosity digits, density 1.2046 and cp 1.0061: inside the 0.5 % allowed.
        DryAirCase{"TableDensityAt20", RO, 20, 1.2043, 5e-3},
        DryAirCase{"TableSpecificHeatAt20", CP, 20, 1.0064, 5e-3},
        DryAirCase{"TableConductivityAt20", LAM, 20, 0.02587, 5e-3},
        DryAirCase{"TableViscosityAt20", MI, 20, 1.8206e-5, 5e-3}),
    [](const testing::TestParamInfo<DryAirCase>& p) { return p.param.name; });

} // namespace
