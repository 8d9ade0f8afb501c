// One operating point per flow arrangement 1 to 8 (hot side 138 kW, cold side 137.9 kW): the
// general problem window's "Test data" and the solver benchmark's inputs.
#pragma once

#include "orvane/solver/engine/general_solver.h"

#include <array>

namespace orvane {

// By arrangement number minus one. The row of arrangement 6 does not reproduce its own operating
// point; it is kept as given.
inline constexpr std::array<ExchangerQuantities, 8> kArrangementTestData{{
    {3, 3.5, 106, 60, 15, 54.4, 4.5},
    {3, 3.5, 88, 42, 15, 54.4, 4.57},
    {3, 3.5, 96, 50, 15, 54.4, 4.89},
    {3, 3.5, 88, 42, 15, 54.4, 5.02},
    {3, 3.5, 92, 46, 15, 54.4, 4.72},
    {3, 3.5, 92, 46, 15, 54.4, 4.72},
    {3, 3.5, 106, 60, 15, 54.4, 3.26},
    {3, 3.5, 106, 60, 15, 54.4, 3.24},
}};

} // namespace orvane
