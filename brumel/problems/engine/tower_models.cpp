#include "brumel/problems/engine/tower_models.h"

#include "properties/moist_air.h"

#include <cmath>
#include <limits>

namespace brumel {

namespace {

constexpr double kSaturated_percent = 100;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLowerEndFirstStep_K = 0.01; // a wet bulb shown with two decimals
constexpr int kLowerEndPassLimit = 200;

// The air's dry bulb after a step of the trapezoidal balance ta1 - ta0 = 2k (tm - (ta0 + ta1) / 2)
// with the water at tw0 and tw1, tm their mean: ta1 - tm = (ta0 - tm) (1 - k) / (1 + k). Past k = 1
// that factor turns negative and the air would end beyond the water's temperature, further the
// larger k: there the air ends the step at the water's temperature, as the factor does at k = 1.
double airDryBulbStep(double ta0, double k, double tw0, double tw1) {
    if (k > 1) return (tw1 + tw0) / 2;
    return (ta0 - k * ((ta0 - tw1) - tw0)) / (1 + k);
}

template <class Hs> MerkelResult merkelSum(const MerkelInputs& in, Hs&& hs) {
    const double L = in.L_kg_s;
    const double G = in.G_kg_s;
    const double dT = (in.twIn_degC - in.twOut_degC) / kMerkelSteps;

    MerkelResult r;
    bool stepAtOrAboveSaturation = false;
    double tPrev = in.twOut_degC; // T(i-1)
    double taPrev = in.ta0_degC;  // ta(i-1)
    double ntu = 0;
    double ha = in.h0_kJ_kg;
    for (int i = 1; i <= kMerkelSteps; ++i) {
        const double t = tPrev + dT;
        const double tm = (t + tPrev) / 2;
        const double hsm = hs(tm);
        ha = ha + dT * (kWaterSpecificHeat_kJ_kgK * (L / G));
        // Air enthalpy at the end of the step against hs at the step's mean water temperature.
        const double drive = hsm - ha;
        if (drive <= 0) stepAtOrAboveSaturation = true;
        const double dNtu = (dT * (kWaterSpecificHeat_kJ_kgK * L)) / drive;
        ntu = ntu + dNtu;
        // Implicit trapezoidal step of dta = (dNTU / G) (tw - ta).
        const double k = dNtu / (2 * G);
        taPrev = airDryBulbStep(taPrev, k, tPrev, t);
        tPrev = t;
    }
    // The air may not reach the saturation line at either end of the tower either: at the bottom
    // it meets the leaving water (water colder than the inlet wet bulb), at the top the entering one.
    if (!(hs(in.twOut_degC) - in.h0_kJ_kg > 0) || !(hs(in.twIn_degC) - ha > 0))
        stepAtOrAboveSaturation = true;
    r.NTU = ntu;
    r.haOut_kJ_kg = ha;
    r.taOut_degC = taPrev;
    if (!(G > 0))
        r.status = MerkelStatus::NoAirFlow;
    else if (!std::isfinite(ntu) || !std::isfinite(ha) || !std::isfinite(taPrev))
        r.status = MerkelStatus::NotFinite;
    else if (stepAtOrAboveSaturation)
        r.status = MerkelStatus::AirAtOrAboveSaturation;
    return r;
}

GridResult failedGrid(GridResult r, GridStatus status, int column, int row) {
    r.status = status;
    r.failedColumn = column;
    r.failedRow = row;
    r.twOut_degC = r.hOut_kJ_kg = r.taOut_degC = kNaN;
    return r;
}

template <class Hs> GridResult cellGrid(const GridInputs& in, Hs&& hs) {
    GridResult r;
    if (!(in.G_kg_s > 0)) return failedGrid(r, GridStatus::NoAirFlow, 0, 0);

    const double Gc = in.G_kg_s / kGridRows;
    const double Lc = in.L_kg_s / kGridColumns;
    const double kc = in.NTU / (kGridColumns * kGridRows);
    const double waterRate = kWaterSpecificHeat_kJ_kgK * Lc; // kW/K of one column
    const double airRatio = kc / (2 * Gc);                   // r of the dry-bulb balance

    // Water entering each column of the current row; row 1 gets tw,in.
    double win[kGridColumns];
    for (double& w : win)
        w = in.twIn_degC;

    double twSum = 0;
    double hSum = 0;
    double taSum = 0;
    for (int j = 1; j <= kGridRows; ++j) {
        double hin = in.hIn_kJ_kg;
        double ain = in.taIn_degC;
        for (int k = 1; k <= kGridColumns; ++k) {
            const double wIn = win[k - 1];
            // hs at the cell's inlet water temperature does not change within the cell.
            const double hsIn = hs(wIn);
            // Gc (Hout - Hin) = kc ((hs,in + hs(w)) / 2 - (Hin + Hout) / 2), solved for Hout.
            const auto outletEnthalpy = [&](double w) {
                return (Gc * hin + kc * ((hsIn + hs(w)) - hin) / 2) / (Gc + kc / 2);
            };
            if (!(in.tLow_degC <= wIn)) return failedGrid(r, GridStatus::CellWithoutRoot, k, j);
            double lo = in.tLow_degC;
            double hi = wIn;
            double w = 0;
            double hout = 0;
            int passes = 0;
            bool balanced = false;
            bool waterWarmerTried = false; // a trial moved lo: the water gave more than the air took
            bool waterCoolerTried = false; // a trial moved hi
            while (passes < kCellPassLimit) {
                ++passes;
                w = (hi + lo) / 2;
                const double qw = (wIn - w) * waterRate;
                hout = outletEnthalpy(w);
                const double qa = (hout - hin) * Gc;
                if (!std::isfinite(qw) || !std::isfinite(hout) || !std::isfinite(qa))
                    return failedGrid(r, GridStatus::NotFinite, k, j);
                if (std::abs(qw - qa) < kCellTolerance_kW) {
                    balanced = true;
                    break;
                }
                // The water gives more than the air takes: the outlet water must be warmer.
                const bool moved = qw > qa ? lo != w : hi != w;
                if (!moved) break;
                (qw > qa ? lo : hi) = w;
                (qw > qa ? waterWarmerTried : waterCoolerTried) = true;
            }
            if (!balanced) {
                // The balance changes sign across the jump of hs at 0 degC (ice below, water
                // from 0) and has no root there: the cell's answer is the jump.
                if (!(waterWarmerTried && waterCoolerTried && lo < 0 && hi >= 0))
                    return failedGrid(r, GridStatus::CellWithoutRoot, k, j);
                w = 0;
                hout = outletEnthalpy(w);
                ++r.cellsAtFreezingJump;
            }
            if (passes > r.maxCellPasses) r.maxCellPasses = passes;
            if (in.withAirTemperature) {
                // The dry-bulb balance at the cell's answer w.
                const double aout = airDryBulbStep(ain, airRatio, wIn, w);
                if (!std::isfinite(aout)) return failedGrid(r, GridStatus::DryBulbNotFinite, k, j);
                ain = aout;
            }
            hin = hout;
            win[k - 1] = w;
            if (j == kGridRows) twSum = twSum + w;
        }
        hSum = hSum + hin;
        taSum = taSum + ain;
    }
    r.twOut_degC = twSum / kGridColumns;
    r.hOut_kJ_kg = hSum / kGridRows;
    r.taOut_degC = in.withAirTemperature ? taSum / kGridRows : 0;
    // Finite cells can still add up beyond the largest double.
    if (!std::isfinite(r.twOut_degC) || !std::isfinite(r.hOut_kJ_kg))
        return failedGrid(r, GridStatus::NotFinite, 0, 0);
    if (!std::isfinite(r.taOut_degC)) return failedGrid(r, GridStatus::DryBulbNotFinite, 0, 0);
    return r;
}

} // namespace

double SaturatedAirEnthalpy(double t_degC, double p_bar) {
    return properties::Enthalpy(t_degC, properties::AbsoluteHumidity(t_degC, kSaturated_percent, p_bar));
}

MerkelResult MerkelSum(const MerkelInputs& in) {
    const double p = in.p_bar;
    return merkelSum(in, [p](double t) { return SaturatedAirEnthalpy(t, p); });
}

MerkelResult MerkelSum(const MerkelInputs& in, const SaturatedEnthalpy& hs) {
    return merkelSum(in, hs);
}

GridResult CrossFlowCellGrid(const GridInputs& in) {
    const double p = in.p_bar;
    return cellGrid(in, [p](double t) { return SaturatedAirEnthalpy(t, p); });
}

GridResult CrossFlowCellGrid(const GridInputs& in, const SaturatedEnthalpy& hs) {
    return cellGrid(in, hs);
}

double CellSearchLowerEnd(double twb_degC, double hIn_kJ_kg, double p_bar) {
    const auto excess = [&](double t) { return SaturatedAirEnthalpy(t, p_bar) - hIn_kJ_kg; };
    // Saturated air at twb holds no more than the inlet air: twb already lies at or below.
    if (!(excess(twb_degC) > 0)) return twb_degC;
    // Steps down, each twice the one before, to saturated air holding less than the inlet air.
    double hi = twb_degC;
    double step = kLowerEndFirstStep_K;
    double lo = hi - step;
    for (int pass = 0; !(excess(lo) < 0); ++pass) {
        if (pass == kLowerEndPassLimit || !std::isfinite(lo)) return twb_degC;
        hi = lo;
        step = 2 * step;
        lo = hi - step;
    }
    // Halved until the interval no longer shrinks. The answer is its lower end, below the root
    // (hs jumps at 0 degC: there the jump).
    for (int pass = 0; pass < kLowerEndPassLimit; ++pass) {
        const double mid = (lo + hi) / 2;
        if (mid == lo || mid == hi) break;
        (excess(mid) < 0 ? lo : hi) = mid;
    }
    return lo;
}

ScaledNtu NtuForFlowRates(double NTU1, double L1_kg_s, double G1_kg_s, double Lnew_kg_s, double Gnew_kg_s) {
    ScaledNtu s;
    s.NTU = std::pow((L1_kg_s / Lnew_kg_s) * (Gnew_kg_s / G1_kg_s), kFlowRateExponent) *
            (NTU1 * Lnew_kg_s / L1_kg_s);
    s.valid = L1_kg_s > 0 && G1_kg_s > 0 && Lnew_kg_s > 0 && Gnew_kg_s > 0 && std::isfinite(s.NTU);
    return s;
}

} // namespace brumel
