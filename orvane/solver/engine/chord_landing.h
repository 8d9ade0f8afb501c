// Where a crawling chord iteration stops, found without running its every step (plain C++, no state).
#pragma once

#include <functional>
#include <optional>

namespace orvane::detail {

// The step x -> x + f(x) of a chord iteration and its first two derivatives, written through the
// residual r(x): f, f' and f'' at x from x and r, r', r'' there.
struct StepSlope {
    double f = 0, f1 = 0, f2 = 0;
};

// A chord iteration that falls from a point whose residual is at or above `stop` towards a root
// below, in steps that shrink with the residual, and stops at its first point whose residual is
// below `stop`.
struct FallingChord {
    std::function<std::optional<double>(double x)> residual; // exact; nothing where not finite
    std::function<double(double x, double r)> next;          // one step as the chord takes it
    std::function<StepSlope(double x, double r, double r1, double r2)> slope;
    double stop = 0;
    // A remainder of at most this many steps is stepped as the chord steps (exact, one residual
    // each): more where the chord is the reference, fewer where each residual is dear.
    double steppedRemainder = 2000;
};

// Where the chord stops and after how many steps from `start`.
struct ChordLanding {
    double x = 0;
    long long steps = 0;
};

// Where the chord started at `start` stops. Where it crawls (a flat relation: hundreds of thousands
// of steps) the point is found from the flow whose time-one map the step is: the stop's place by
// halving between `floor` (residual below the stop) and `start`, the residual fitted on that bracket
// by a Chebyshev series down to rounding level, the flow time to the stop integrated, and the point
// the first whole step past that time reaches. Point and count are the chord's own, but for the
// rounding the chord meets on its way (a small fraction of a step over a whole crawl). Nothing where a value
// is not finite, the fit does not reach rounding level or the chord does not fall.
std::optional<ChordLanding> LandFallingChord(const FallingChord& chord, double floor, double start);

} // namespace orvane::detail
