// The columns of one side of the general flow-rate window, from the values of the general
// problem window, as display texts.
#include "orvane/flowrates/engine/general_flow_columns.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using namespace orvane::flowrates;

const common::NumberSeparators kPoint{".", ","};
const common::NumberSeparators kComma{",", "."};

struct ColumnCase {
    const char* name;
    GeneralSideInputs inputs;
    common::NumberSeparators seps;
    GeneralSideTexts expected;
};

void PrintTo(const ColumnCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneralColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(GeneralColumns, GiveTheShownTexts) {
    const ColumnCase& c = GetParam();
    const GeneralSideTexts t = GeneralSideFlowTexts(c.inputs, c.seps);
    EXPECT_EQ(t.ok, c.expected.ok);
    EXPECT_EQ(t.message, c.expected.message);
    EXPECT_EQ(t.has1, c.expected.has1);
    EXPECT_EQ(t.has2, c.expected.has2);
    EXPECT_EQ(t.properties1, c.expected.properties1);
    for (auto [got, want] :
         {std::pair{&t.first, &c.expected.first}, std::pair{&t.second, &c.expected.second}}) {
        EXPECT_EQ(got->rho, want->rho);
        EXPECT_EQ(got->cp, want->cp);
        EXPECT_EQ(got->M, want->M);
        EXPECT_EQ(got->V, want->V);
    }
}

// Your Data rho 1000 kg/m3, cp 4180 J/(kg K): M = W / 4.18, V = M / 1000.
constexpr FluidPropertyValues kWaterLike{.rho = 1000.0, .cp = 4180.0};
// A column's property temperature [degC] and capacity rate [kW/K], absent where the general problem
// window shows no solution there.
struct Columns {
    std::optional<double> t1{}, w1{}, t2{}, w2{};
};
GeneralSideInputs yourData(bool two, bool shares, const Columns& columns) {
    GeneralSideInputs in;
    in.fluid = FluidIndex::YourData;
    in.p = 1.0;
    in.yourData = kWaterLike;
    in.twoColumns = two;
    in.sharesProperties = shares;
    in.t1 = columns.t1;
    in.w1 = columns.w1;
    in.t2 = columns.t2;
    in.w2 = columns.w2;
    return in;
}

// Reference texts by hand: "Your Data" 1000 kg/m3 and 4180 J/(kg K) with W = 4.18 and 8.36 kW/K
// give 1 and 2 kg/s, 0.001 and 0.002 m3/s.
INSTANTIATE_TEST_SUITE_P(
    Sides, GeneralColumns,
    ::testing::Values(
        ColumnCase{"OneColumn",
                   yourData(false, false, {.t1 = 20.0, .w1 = 4.18}),
                   kPoint,
                   {true, "", true, false, true, {"1000.0", "4180.0", "1.0000E+00", "1.0000E-03"}, {}}},
        ColumnCase{"OneColumnCommaLocale",
                   yourData(false, false, {.t1 = 20.0, .w1 = 4.18}),
                   kComma,
                   {true, "", true, false, true, {"1000,0", "4180,0", "1,0000E+00", "1,0000E-03"}, {}}},
        ColumnCase{"TwoColumnsOwnProperties",
                   yourData(true, false, {.t1 = 20.0, .w1 = 4.18, .t2 = 30.0, .w2 = 8.36}),
                   kPoint,
                   {true,
                    "",
                    true,
                    true,
                    true,
                    {"1000.0", "4180.0", "1.0000E+00", "1.0000E-03"},
                    {"1000.0", "4180.0", "2.0000E+00", "2.0000E-03"}}},
        // One mean temperature: properties once, in the first column.
        ColumnCase{"TwoColumnsSharedProperties",
                   yourData(true, true, {.t1 = 20.0, .w1 = 4.18, .w2 = 8.36}),
                   kPoint,
                   {true,
                    "",
                    true,
                    true,
                    true,
                    {"1000.0", "4180.0", "1.0000E+00", "1.0000E-03"},
                    {"", "", "2.0000E+00", "2.0000E-03"}}},
        // Only the second solution exists: the first column stays empty.
        ColumnCase{"SecondSolutionOnly",
                   yourData(true, false, {.t2 = 30.0, .w2 = 8.36}),
                   kPoint,
                   {true, "", false, true, false, {}, {"1000.0", "4180.0", "2.0000E+00", "2.0000E-03"}}},
        ColumnCase{"NoSolutionShown",
                   yourData(true, false, {}),
                   kPoint,
                   {false, "There is no solution", false, false, false, {}, {}}},
        ColumnCase{"SecondColumnIgnoredForOneColumnProblems",
                   yourData(false, false, {.t2 = 30.0, .w2 = 8.36}),
                   kPoint,
                   {false, "There is no solution", false, false, false, {}, {}}}),
    [](const ::testing::TestParamInfo<ColumnCase>& c) { return std::string(c.param.name); });

TEST(GeneralColumnsFailures, ZeroDensityIsNoSolution) {
    GeneralSideInputs in = yourData(false, false, {.t1 = 20.0, .w1 = 4.18});
    in.yourData = {.rho = 0.0, .cp = 4180.0};
    const GeneralSideTexts t = GeneralSideFlowTexts(in, kPoint);
    EXPECT_FALSE(t.ok);
    EXPECT_EQ(t.message, "There is no solution");
}

} // namespace
