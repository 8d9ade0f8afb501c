// Density and specific heat of Orvane's eleven single-phase fluids (built-in correlations or the user's
// values).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvane::flowrates {

// Position in every single-phase fluid list; the list ends with "Your Data".
enum class FluidIndex : int {
    Water = 0,
    Hydrogen = 1,
    Nitrogen = 2,
    Oxygen = 3,
    CarbonMonoxide = 4,
    CarbonDioxide = 5,
    SulfurDioxide = 6,
    DryAir = 7,
    AmmoniaLiquid = 8,
    R22Liquid = 9,
    YourData = 10,
};

inline constexpr int kFluidCount = 11;

// Chemical formula of each built-in fluid by FluidIndex, as the reports write it ("Your Data" has
// none: each report writes its own text there).
inline constexpr std::array<std::string_view, kFluidCount> kFluidFormulas = {
    "H2O", "H2", "N2", "O2", "CO", "CO2", "SO2", "Air", "R717", "R22", ""};

struct FluidPropertyValues {
    double rho = 0.0; // kg/m3: density
    double cp = 0.0;  // J/(kg K): specific heat at constant pressure
};

// rho and cp of a fluid at T [degC] and p [bar]; for FluidIndex::YourData the user's values pass through.
// Nothing for an index outside the list, nor where a correlation gives no finite positive value
// (a gas at or below absolute zero or at p <= 0, a liquid above its fit's reference temperature,
// a polynomial that turns non-positive far outside its range, a "Your Data" value of 0).
std::optional<FluidPropertyValues> FluidProperties(double t, double p, FluidIndex fluid,
                                                   const FluidPropertyValues& yourData);

} // namespace orvane::flowrates
