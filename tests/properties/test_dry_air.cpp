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

// The fits at 20 degC to their own digits, and against independent tables of air at 1 atm.
INSTANTIATE_TEST_SUITE_P(Polynomials, DryAir,
                         testing::Values(DryAirCase{"DensityAt20", RO, 20, 1.2047059, 1e-7},
                                         DryAirCase{"SpecificHeatAt20", CP, 20, 1.0059837, 1e-7},
                                         DryAirCase{"ConductivityAt20", LAM, 20, 0.02592973, 1e-7},
                                         DryAirCase{"ViscosityAt20", MI, 20, 1.8154852e-05, 1e-7},
                                         DryAirCase{"DensityNegativeAt700", RO, 700, -0.1403957, 1e-6},
                                         DryAirCase{"DensityAt0IsConstant", RO, 0, 1.29381, 1e-15},
                                         DryAirCase{"SpecificHeatAt0IsConstant", CP, 0, 1.00692, 1e-15},
                                         DryAirCase{"ConductivityAt0IsConstant", LAM, 0, 0.0243714, 1e-15},
                                         DryAirCase{"ViscosityAt0IsConstant", MI, 0, 1.71531e-05, 1e-15},
                                         DryAirCase{"TableDensityAt20", RO, 20, 1.2043, 5e-3},
                                         DryAirCase{"TableSpecificHeatAt20", CP, 20, 1.0064, 5e-3},
                                         DryAirCase{"TableConductivityAt20", LAM, 20, 0.02587, 5e-3},
                                         DryAirCase{"TableViscosityAt20", MI, 20, 1.8206e-5, 5e-3},
                                         DryAirCase{"DensityAtMinus50", RO, -50, 1.58, 5e-3},
                                         DryAirCase{"ViscosityAtMinus50", MI, -50, 1.47e-05, 5e-3}),
                         [](const testing::TestParamInfo<DryAirCase>& p) { return p.param.name; });

} // namespace
