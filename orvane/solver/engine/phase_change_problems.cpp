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
bool positiveDuty(double Q_kW) {
    return Q_kW >= std::numeric_limits<double>::min();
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
    double Tcon = in.Tcon_degC;
    double Wc = in.Wc_kW_K;
    double TcIn = in.TcIn_degC;
    double TcOut = in.TcOut_degC;
    double UA = in.UA_kW_K;
    double Q = 0.0;
    double NTU = 0.0;
    double eps = 0.0;

    switch (problem) {
    case CondenserProblem::UA:
    case CondenserProblem::Wc: {
        if (!allFinite({Tcon, TcIn, TcOut})) return condenserFailure();
        // 0 < eps < 1 only for Tc,in < Tc,out < Tcon: otherwise a zero divisor or a log of a non-positive
        // number.
        if (!(TcIn < TcOut && TcOut < Tcon)) return condenserFailure();
        if (problem == CondenserProblem::UA) {
            if (!(std::isfinite(Wc) && Wc > 0.0)) return condenserFailure();
            Q = Wc * (TcOut - TcIn);
            eps = (TcOut - TcIn) / (Tcon - TcIn);
            NTU = -std::log(1.0 - eps);
            UA = Wc * NTU;
        } else {
            if (!(std::isfinite(UA) && UA > 0.0)) return condenserFailure();
            eps = (TcOut - TcIn) / (Tcon - TcIn);
            NTU = -std::log(1.0 - eps);
            Wc = UA / NTU;
            Q = Wc * (TcOut - TcIn);
        }
        if (!(NTU > 0.0)) return condenserFailure();
        // A subnormal Wc or UA leaves a duty that underflows.
        if (!positiveDuty(Q)) return condenserFailure();
        break;
    }
    case CondenserProblem::Tcon:
    case CondenserProblem::TcIn:
    case CondenserProblem::TcOut: {
        if (!(std::isfinite(UA) && UA > 0.0 && std::isfinite(Wc) && Wc > 0.0)) return condenserFailure();
        NTU = UA / Wc;
        eps = 1.0 - std::exp(-NTU);
        // The cold stream is heated and lies below Tcon at both ends. Problem 3 puts Tcon above both
        // ends when Tc,out is above Tc,in; problems 4 and 5 put the sought end between the given
        // one and Tcon when the given end lies below Tcon.
        const bool belowTcon = problem == CondenserProblem::Tcon   ? TcIn < TcOut
                               : problem == CondenserProblem::TcIn ? TcOut < Tcon
                                                                   : TcIn < Tcon;
        if (!belowTcon) return condenserFailure();
        if (problem == CondenserProblem::Tcon) {
            if (!allFinite({TcIn, TcOut}) || !(eps > 0.0)) return condenserFailure();
            Q = Wc * (TcOut - TcIn);
            Tcon = (TcOut - TcIn) / eps + TcIn;
        } else {
            if (problem == CondenserProblem::TcIn) {
                // eps rounding to 1 at a large NTU leaves no finite Tc,in.
                if (!allFinite({Tcon, TcOut}) || !(eps < 1.0)) return condenserFailure();
                TcIn = (TcOut - eps * Tcon) / (1.0 - eps);
            } else {
                if (!allFinite({Tcon, TcIn})) return condenserFailure();
                TcOut = eps * Tcon + (1.0 - eps) * TcIn;
            }
            // The duty as the effectiveness times its largest value Wc (Tcon - Tc,in), not as
            // Wc (Tc,out - Tc,in): at a tiny NTU the sought end lies within rounding of the given
            // one, and 1 - e^-NTU is 0 below NTU 1e-16, while -expm1(-NTU) keeps every digit. So a
            // normal duty is answered and only one that has underflowed is refused.
            Q = Wc * -std::expm1(-NTU) * (Tcon - TcIn);
        }
        if (!positiveDuty(Q)) return condenserFailure();
        break;
    }
    default:
        return condenserFailure();
    }

    CondenserOperatingPoint p;
    p.Tcon_degC = Tcon;
    p.UA_kW_K = UA;
    p.Q_kW = Q;
    p.NTU = NTU;
    p.Omega = kOmegaPhaseChange;
    p.effectiveness = eps;
    p.dTfluids_K = Q / UA;
    p.Wc_kW_K = Wc;
    p.TcIn_degC = TcIn;
    p.TcOut_degC = TcOut;
    p.TcAve_degC = (TcIn + TcOut) / 2.0;
    if (!allFinite({p.Tcon_degC, p.UA_kW_K, p.Q_kW, p.NTU, p.effectiveness, p.dTfluids_K, p.Wc_kW_K,
                    p.TcIn_degC, p.TcOut_degC, p.TcAve_degC}))
        return condenserFailure();
    return {p, common::Outcome<>::success()};
}

} // namespace

CondenserResult SolveCondenser(CondenserProblem problem, const CondenserInputs& in) {
    CondenserResult r = solveHeatedStream(problem, in);
    // Problem 4 at a large NTU: Tc,in = Tcon - (Tcon - Tc,out) e^NTU.
    if (r.outcome.solved() &&
        AnyBelowAbsoluteZero({r.point->Tcon_degC, r.point->TcIn_degC, r.point->TcOut_degC}))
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
        CondenserInputs{-in.Teva_degC, in.Wh_kW_K, -in.ThIn_degC, -in.ThOut_degC, in.UA_kW_K});
    if (!mirrored.outcome.solved()) return {std::nullopt, mirrored.outcome};
    const CondenserOperatingPoint& m = *mirrored.point;
    EvaporatorOperatingPoint p;
    p.Wh_kW_K = m.Wc_kW_K;
    p.ThIn_degC = -m.TcIn_degC;
    p.ThOut_degC = -m.TcOut_degC;
    p.ThAve_degC = -m.TcAve_degC;
    p.UA_kW_K = m.UA_kW_K;
    p.Q_kW = m.Q_kW;
    p.NTU = m.NTU;
    p.Omega = m.Omega;
    p.effectiveness = m.effectiveness;
    p.dTfluids_K = m.dTfluids_K;
    p.Teva_degC = -m.Tcon_degC;
    // Problem 3 at a small NTU: Teva = Th,in - (Th,in - Th,out)/(1 - e^-NTU).
    if (AnyBelowAbsoluteZero({p.Teva_degC, p.ThIn_degC, p.ThOut_degC}))
        return {std::nullopt, common::Outcome<>::failure()};
    return {p, common::Outcome<>::success()};
}

std::optional<std::string_view> CondenserTcOutOrderMessage(double TcOut_degC, std::optional<double> TcIn_degC,
                                                           std::optional<double> Tcon_degC) {
    if (TcIn_degC) {
        if (TcOut_degC < *TcIn_degC) return kTcInOrderMessage;
        return std::nullopt;
    }
    if (Tcon_degC && TcOut_degC > *Tcon_degC) return kTcOutOrderMessage;
    return std::nullopt;
}

} // namespace orvane::solver
