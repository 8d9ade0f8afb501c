// One operating point per flow arrangement 1 to 8 (hot side 138 kW, cold side 137.9 kW): the
// general problem window's "Test data" and the solver benchmark's inputs.
#pragma once

#include "orvane/solver/engine/general_solver.h"

#include <array>

namespace orvane {

// By arrangement number minus one. The row of arrangement 6 does not reproduce its own operating
// point; it is kept as given.
inline constexpr std::array<ExchangerQuantities, 8> kArrangementTestData{{
    {.wh = 3, .wc = 3.5, .thIn = 106, .thOut = 60, .tcIn = 15, .tcOut = 54.4, .ua = 4.5},
    {.wh = 3, .wc = 3.5, .thIn = 88, .thOut = 42, .tcIn = 15, .tcOut = 54.4, .ua = 4.57},
    {.wh = 3, .wc = 3.5, .thIn = 96, .thOut = 50, .tcIn = 15, .tcOut = 54.4, .ua = 4.89},
    {.wh = 3, .wc = 3.5, .thIn = 88, .thOut = 42, .tcIn = 15, .tcOut = 54.4, .ua = 5.02},
    {.wh = 3, .wc = 3.5, .thIn = 92, .thOut = 46, .tcIn = 15, .tcOut = 54.4, .ua = 4.72},
    {.wh = 3, .wc = 3.5, .thIn = 92, .thOut = 46, .tcIn = 15, .tcOut = 54.4, .ua = 4.72},
    {.wh = 3, .wc = 3.5, .thIn = 106, .thOut = 60, .tcIn = 15, .tcOut = 54.4, .ua = 3.26},
    {.wh = 3, .wc = 3.5, .thIn = 106, .thOut = 60, .tcIn = 15, .tcOut = 54.4, .ua = 3.24},
}};

} // namespace orvane
