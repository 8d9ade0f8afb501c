// How a Lisket calculation ended: its results, a refusal from the inputs, or a failure on the way.
#pragma once

namespace lisket {

enum class CalcStatus {
    Ok,      // every result finite and meaningful
    Refused, // the inputs have no solution; found before anything was computed
    Failed,  // computing started and met a non-finite value or a property value <= 0
};

} // namespace lisket
