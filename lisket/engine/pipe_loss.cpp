// Outside coefficient of a horizontal pipe and the pipe surface-temperature iteration.
#include "lisket/engine/pipe_loss.h"

#include "lisket/engine/value_checks.h"
#include "properties/dry_air.h"

#include <cmath>

namespace lisket {

using detail::allEntryNumbers;
using detail::allFinite;
using detail::allPositive;
using properties::CP;
using properties::LAM;
using properties::MI;
using properties::RO;

HTChpParts HTChpDetail(double Tm, double Tamb, double Dcar_mm, double e, double WC) {
    HTChpParts p;
    // Ts inverts Tm = (Ts + Tamb) / 2: Tm = 85 and Tamb = 20 give Ts = 150. Gr and Pr use
    // properties at Tm, while Prs and the convective conductivity use properties at Ts.
    p.Ts = 2 * Tm - Tamb;
    const double rho = RO(Tm);
    const double cp = CP(Tm);
    const double lambda = LAM(Tm);
    const double mu = MI(Tm);
    // The diameter is taken in m, and the expansion coefficient is 1 / (Tm in K).
    p.Gr = ((((std::pow(Dcar_mm / 1000, 3) * std::pow(rho, 2)) * kGravity) * (1 / (kKelvin + Tm))) *
            (p.Ts - Tamb)) /
           std::pow(mu, 2);
    p.Pr = ((cp * 1000) * mu) / lambda;
    const double cps = CP(p.Ts);
    const double lambdas = LAM(p.Ts);
    const double mus = MI(p.Ts);
    p.Prs = ((cps * 1000) * mus) / lambdas;
    // Nu = 0.5 (Gr Pr)^0.25 (Pr / Prs)^0.25.
    p.Nu = (0.5 * std::pow(p.Gr * p.Pr, 0.25)) * std::pow(p.Pr / p.Prs, 0.25);
    // The convective part takes the conductivity at the surface temperature.
    p.hc = ((WC * p.Nu) * lambdas) / (Dcar_mm / 1000);
    // When Ts equals Tamb (Tm == Tamb), this is 0 / 0, so hr is not finite and `valid` turns
    // false.
    p.hr = ((kRadiation * e) * (std::pow((p.Ts + kKelvin) / 100, 4) - std::pow((Tamb + kKelvin) / 100, 4))) /
           (p.Ts - Tamb);
    p.h = p.hc + p.hr;
    // Callers check only `valid`; h itself is returned even when it is invalid.
    p.valid = allPositive({rho, cp, lambda, mu, cps, lambdas, mus}) &&
              allFinite({p.Ts, p.Gr, p.Pr, p.Prs, p.Nu, p.hc, p.hr, p.h});
    return p;
}

double HTChp(double Tm, double Tamb, double Dcar_mm, double e, double WC) {
    return HTChpDetail(Tm, Tamb, Dcar_mm, e, WC).h;
}

PipeInputFault CheckPipeConditions(double T1, double Tout, double k, double e, double WC,
                                   std::span<const double> others) {
    // Checks run in this order and the first fault found is returned. For example, T1 = -5 with
    // Tout = 20 reports BelowEntryRange, not FluidNotAboveAmbient.
    if (!allFinite({T1, Tout, k, e, WC}) || !allFinite(others)) return PipeInputFault::NotFinite;
    if (!allEntryNumbers({T1, Tout, k, e, WC}) || !allEntryNumbers(others))
        return PipeInputFault::BelowEntryRange;
    if (!(T1 > Tout)) return PipeInputFault::FluidNotAboveAmbient;
    if (!(k > 0)) return PipeInputFault::ZeroConductivity;
    if (e == 0 && WC == 0) return PipeInputFault::NoHeatTransfer;
    return PipeInputFault::None;
}

PipeInputFault CheckPipeInputs(double T1, double Tout, double D2_mm, double k, double e, double WC,
                               std::span<const double> others) {
    // A non-finite D2 reports NotFinite ahead of every other check, while D2 <= 0 is reported only
    // after all the shared conditions pass.
    if (!std::isfinite(D2_mm)) return PipeInputFault::NotFinite;
    if (const auto fault = CheckPipeConditions(T1, Tout, k, e, WC, others); fault != PipeInputFault::None)
        return fault;
    if (!(D2_mm > 0)) return PipeInputFault::ZeroDiameter;
    return PipeInputFault::None;
}

std::optional<double> BarePipeLoss(double T1, double Tout, double D2_mm, double e, double WC) {
    const double tm = (T1 + Tout) / 2;
    const HTChpParts h0 = HTChpDetail(tm, Tout, D2_mm, e, WC);
    if (!h0.valid) return std::nullopt;
    // 1 / (1 / h) gives back h for any finite non-zero h.
    const double K0 = 1 / (1 / h0.h);
    const double q0 = (T1 - Tout) * (K0 * ((kPi * D2_mm) / 1000));
    if (!std::isfinite(q0)) return std::nullopt;
    return q0;
}

std::optional<PipeLoss> PipeLossIteration(double T1, double Tout, double D2_mm, double Dins_mm, double k,
                                          double e, double WC, double tolerance, int passLimit) {
    double tm = (T1 + Tout) / 2; // first pass as if the surface were at T1
    PipeLoss r;
    for (int pass = 1; pass <= passLimit; ++pass) {
        // r.q starts at 0, so pass 1 stops only if its q is itself below the tolerance.
        const double qPrev = r.q;
        const HTChpParts h = HTChpDetail(tm, Tout, Dins_mm, e, WC);
        if (!h.valid) return std::nullopt;
        // Overall coefficient on the insulation surface, conduction through a cylindrical layer.
        const double K = 1 / (1 / h.h + ((Dins_mm / 1000) * std::log(Dins_mm / D2_mm)) / (2 * k));
        r.q = (((kPi * Dins_mm) / 1000) * K) * (T1 - Tout);
        // Ts is solved from q = h pi Dins (Ts - Tout), with Dins taken in m.
        r.Ts = Tout + r.q / (h.h * ((kPi * Dins_mm) / 1000));
        r.passes = pass;
        if (!allFinite({K, r.q, r.Ts})) return std::nullopt;
        // The next pass evaluates h at the film temperature between the new surface temperature
        // and the ambient.
        tm = (Tout + r.Ts) / 2;
        // The stop test comes after r has been updated, so the returned values are always those of
        // the last pass run.
        if (std::fabs(qPrev - r.q) < tolerance) break;
    }
    if (r.passes == 0) return std::nullopt; // a pass limit below 1 computes nothing
    return r;
}

SinglePipeResult SinglePipeLosses(const SinglePipeInput& in) {
    SinglePipeResult result;
    // The thicknesses go in as `others`, so a negative thickness is refused.
    const PipeInputFault fault = CheckPipeInputs(in.T1, in.Tout, in.D2, in.k, in.e, in.WC, in.tins);
    if (fault != PipeInputFault::None) {
        result.outcome = PipeOutcome::refusal(common::kNoSolutionMessage, fault);
        return result;
    }

    const auto q0 = BarePipeLoss(in.T1, in.Tout, in.D2, in.e, in.WC);
    if (!q0) return result;
    // Row 0 is the bare pipe, its surface taken at T1, with no iteration.
    result.rows[0] = PipeLoss{.q = *q0, .Ts = in.T1, .passes = 0};
    for (int i = 0; i < kPipeThicknesses; ++i) {
        const double Dins = in.D2 + 2 * in.tins[i];
        const auto loss = PipeLossIteration(in.T1, in.Tout, in.D2, Dins, in.k, in.e, in.WC,
                                            kSinglePipeTolerance, kSinglePipePassLimit);
        // A failing thickness returns with the outcome still failed and only the earlier rows
        // filled.
        if (!loss) return result;
        result.rows[i + 1] = *loss;
    }
    result.outcome = PipeOutcome::success();
    return result;
}

} // namespace lisket
