#include "phase_change_problems.h"

#include "orvane/solver/engine/absolute_zero.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace orvane::solver {
namespace {

constexpr double kOmegaPhaseChange = 0.0; // capacity ratio with one fluid at constant temperature

// A duty below the smallest normal double has underflowed (a subnormal Wc, Wh or UA): its digits are
// gone and it shows as 0.00, so it is no heat flow.
bool positiveDuty(double q) {
    return q >= std::numeric_limits<double>::min();
}

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

CondenserResult condenserFailure() {
    return {std::nullopt, common::Outcome<>::failure()};
}

// The condenser's relations with their checks, but not yet the check against absolute zero, which the
// evaporator applies to its own (mirrored) temperatures.
CondenserResult solveHeatedStream(CondenserProblem problem, const CondenserInputs& in) {
    double tcon = in.tcon;
    double wc = in.wc;
    double tcIn = in.tcIn;
    double tcOut = in.tcOut;
    double ua = in.ua;
    double q = 0.0;
    double ntu = 0.0;
    double eps = 0.0;

    switch (problem) {
    case CondenserProblem::UA:
    case CondenserProblem::Wc: {
        if (!allFinite({tcon, tcIn, tcOut})) return condenserFailure();
        // 0 < eps < 1 only for Tc,in < Tc,out < Tcon: otherwise a zero divisor or a log of a non-positive
        // number.
        if (!(tcIn < tcOut && tcOut < tcon)) return condenserFailure();
        if (problem == CondenserProblem::UA) {
            if (!(std::isfinite(wc) && wc > 0.0)) return condenserFailure();
            q = wc * (tcOut - tcIn);
            eps = (tcOut - tcIn) / (tcon - tcIn);
            ntu = -std::log(1.0 - eps);
            ua = wc * ntu;
        } else {
            if (!(std::isfinite(ua) && ua > 0.0)) return condenserFailure();
            eps = (tcOut - tcIn) / (tcon - tcIn);
            ntu = -std::log(1.0 - eps);
            wc = ua / ntu;
            q = wc * (tcOut - tcIn);
        }
        if (!(ntu > 0.0)) return condenserFailure();
        // A subnormal Wc or UA leaves a duty that underflows.
        if (!positiveDuty(q)) return condenserFailure();
        break;
    }
    case CondenserProblem::Tcon:
    case CondenserProblem::TcIn:
    case CondenserProblem::TcOut: {
        if (!(std::isfinite(ua) && ua > 0.0 && std::isfinite(wc) && wc > 0.0)) return condenserFailure();
        ntu = ua / wc;
        eps = 1.0 - std::exp(-ntu);
        // The cold stream is heated and lies below Tcon at both ends. Problem 3 puts Tcon above both
        // ends when Tc,out is above Tc,in; problems 4 and 5 put the sought end between the given
        // one and Tcon when the given end lies below Tcon.
        const bool belowTcon = problem == CondenserProblem::Tcon   ? tcIn < tcOut
                               : problem == CondenserProblem::TcIn ? tcOut < tcon
                                                                   : tcIn < tcon;
        if (!belowTcon) return condenserFailure();
        if (problem == CondenserProblem::Tcon) {
            if (!allFinite({tcIn, tcOut}) || !(eps > 0.0)) return condenserFailure();
            q = wc * (tcOut - tcIn);
            tcon = (tcOut - tcIn) / eps + tcIn;
        } else {
            if (problem == CondenserProblem::TcIn) {
                // eps rounding to 1 at a large NTU leaves no finite Tc,in.
                if (!allFinite({tcon, tcOut}) || !(eps < 1.0)) return condenserFailure();
                tcIn = (tcOut - eps * tcon) / (1.0 - eps);
            } else {
                if (!allFinite({tcon, tcIn})) return condenserFailure();
                tcOut = eps * tcon + (1.0 - eps) * tcIn;
            }
            // The duty as the effectiveness times its largest value Wc (Tcon - Tc,in), not as
            // Wc (Tc,out - Tc,in): at a tiny NTU the sought end lies within rounding of the given
            // one, and 1 - e^-NTU is 0 below NTU 1e-16, while -expm1(-NTU) keeps every digit. So a
            // normal duty is answered and only one that has underflowed is refused.
            q = wc * -std::expm1(-ntu) * (tcon - tcIn);
        }
        if (!positiveDuty(q)) return condenserFailure();
        break;
    }
    default:
        return condenserFailure();
    }

    CondenserOperatingPoint p;
    p.tcon = tcon;
    p.ua = ua;
    p.q = q;
    p.ntu = ntu;
    p.omega = kOmegaPhaseChange;
    p.effectiveness = eps;
    p.dTfluids = q / ua;
    p.wc = wc;
    p.tcIn = tcIn;
    p.tcOut = tcOut;
    p.tcAve = (tcIn + tcOut) / 2.0;
    if (!allFinite({p.tcon, p.ua, p.q, p.ntu, p.effectiveness, p.dTfluids, p.wc, p.tcIn, p.tcOut, p.tcAve}))
        return condenserFailure();
    return {p, common::Outcome<>::success()};
}

} // namespace

CondenserResult SolveCondenser(CondenserProblem problem, const CondenserInputs& in) {
    CondenserResult r = solveHeatedStream(problem, in);
    // Problem 4 at a large NTU: Tc,in = Tcon - (Tcon - Tc,out) e^NTU.
    if (r.outcome.solved() && AnyBelowAbsoluteZero({r.point->tcon, r.point->tcIn, r.point->tcOut}))
        return condenserFailure();
    return r;
}

// The evaporator is the condenser with every temperature negated: the single-phase stream is cooled
// towards Teva instead of heated towards Tcon. Negation is exact, so both give the same digits as
// their own relations would; a zero may come back as -0, which is shown as 0. Only absolute zero is no
// mirror image: it bounds the evaporator's own temperatures from below.
EvaporatorResult SolveEvaporator(EvaporatorProblem problem, const EvaporatorInputs& in) {
    static_assert(int(EvaporatorProblem::Wh) == int(CondenserProblem::Wc) &&
                  int(EvaporatorProblem::Teva) == int(CondenserProblem::Tcon) &&
                  int(EvaporatorProblem::ThIn) == int(CondenserProblem::TcIn) &&
                  int(EvaporatorProblem::ThOut) == int(CondenserProblem::TcOut));
    const CondenserResult mirrored = solveHeatedStream(
        static_cast<CondenserProblem>(problem),
        CondenserInputs{.tcon = -in.teva, .wc = in.wh, .tcIn = -in.thIn, .tcOut = -in.thOut, .ua = in.ua});
    if (!mirrored.outcome.solved()) return {std::nullopt, mirrored.outcome};
    const CondenserOperatingPoint& m = *mirrored.point;
    EvaporatorOperatingPoint p;
    p.wh = m.wc;
    p.thIn = -m.tcIn;
    p.thOut = -m.tcOut;
    p.thAve = -m.tcAve;
    p.ua = m.ua;
    p.q = m.q;
    p.ntu = m.ntu;
    p.omega = m.omega;
    p.effectiveness = m.effectiveness;
    p.dTfluids = m.dTfluids;
    p.teva = -m.tcon;
    // Problem 3 at a small NTU: Teva = Th,in - (Th,in - Th,out)/(1 - e^-NTU).
    if (AnyBelowAbsoluteZero({p.teva, p.thIn, p.thOut})) return {std::nullopt, common::Outcome<>::failure()};
    return {p, common::Outcome<>::success()};
}

std::optional<std::string_view> CondenserTcOutOrderMessage(double tcOut, std::optional<double> tcIn,
                                                           std::optional<double> tcon) {
    if (tcIn) {
        if (tcOut < *tcIn) return kTcInOrderMessage;
        return std::nullopt;
    }
    if (tcon && tcOut > *tcon) return kTcOutOrderMessage;
    return std::nullopt;
}

} // namespace orvane::solver
