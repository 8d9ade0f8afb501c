// Where a crawling chord iteration stops, found without running its every step (plain C++, no state).
#pragma once

#include <functional>
#include <optional>

namespace orvane::detail {

// A chord iteration with a fixed end (fixedEnd, -fixedMagnitude) that falls from a point whose
// residual is at or above `stop` towards a root below, in steps that shrink with the residual, and
// stops at its first point whose residual is below `stop`. Each step puts x at the zero of the line
// through the fixed end and (x, r): x -> x - (x - fixedEnd) r / (fixedMagnitude + r).
struct FallingChord {
    std::function<std::optional<double>(double x)> residual; // exact; nothing where not finite
    std::function<double(double x, double r)> next;          // one step as the chord takes it
    double fixedEnd = 0;
    double fixedMagnitude = 0; // the magnitude of the fixed end's residual (> 0)
    double stop = 0;
    // The chord's last this many steps are stepped as the chord steps (exact, one residual each):
    // more where the chord is the reference, fewer where each residual is dear.
    double steppedRemainder = 2000;
};

// Where the chord stops and after how many steps from `start`.
struct ChordLanding {
    double x = 0;
    long long steps = 0;
};

// Where the residual crosses the stop between `floor` (residual below it) and `start` (not below
// it), by halving down to adjacent numbers: `below` the highest number found with a residual below
// the stop, `above` the next one found not below it, and its residual.
struct StopPlace {
    double below = 0;
    double above = 0;
    double aboveResidual = 0;
};
std::optional<StopPlace> HalveToStop(const FallingChord& chord, double floor, double start);

// Where the chord started at `start` stops. Where it crawls (a flat relation: hundreds of thousands
// of steps) the point is found from the flow whose time-one map the step is: the stop's place by
// halving between `floor` (residual below the stop) and `start`, the residual fitted on that bracket
// by a Chebyshev series in ln(x - fixedEnd), the flow time to the stop integrated, the point the flow
// reaches `steppedRemainder` whole steps before the stop, and from there the chord's own steps.
// Point and count are the chord's own, but for the rounding the chord meets on its way: a small
// fraction of a step over a whole crawl, a few ten-thousandths where the residual's own rounding is
// a ten-millionth of the stop. Nothing where a value is not finite, the fit does not reach rounding
// level or misses the residual at the stop's place, or the chord does not fall.
std::optional<ChordLanding> LandFallingChord(const FallingChord& chord, double floor, double start);

} // namespace orvane::detail
