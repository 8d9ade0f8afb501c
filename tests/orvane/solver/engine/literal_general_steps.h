// The general problems as written, step by step, for the sweeps that run the solver beside them:
// the NTU search and problems 1 to 7, the closed forms of 8 to 13, the capacity scans of 14 to 17,
// 19 and 21, and the trial table of 18 and 20. Both sides call the engine's effectiveness relations,
// mean temperature and LMTD, so a sweep against these steps tests the steps, not the relations
// (test_exchanger_relations guards those). Also the random operating points both sweeps draw and
// the texts a literal result would show, formatted through the window's result tables.
#pragma once

#include "orvane/solver/engine/absolute_zero.h"
#include "orvane/solver/engine/general_solver.h"
#include "tests/common/seeded_sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane::literal {

inline constexpr int kPassCap = 1000000; // the literal chords have no limit; far past any convergent case
inline constexpr double kNtuStop = 1e-7; // NTU chord of problems 1 to 7
inline constexpr int kNtuScanLast = 20;
inline constexpr double kCapacityStop = 1e-9; // capacity chord of 14 to 17, 19 and 21
inline constexpr int kScanTrials = 250;

inline const common::NumberSeparators kPoint{".", ","};

inline double effectiveness(double ntu, double omega, FlowArrangement a, WminSide side) {
    return EffectivenessFromNtu(ntu, omega, a, side).value_or(std::nan(""));
}

// Rounded to `decimals`, as typed.
inline double typed(double value, int decimals = 2) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

inline OperatingPoint givenPoint(const GeneralInputs& in) {
    return OperatingPoint{GivenValues(in)};
}

// The common tail as written: mean temperatures, LMTD (NaN without one) and dTfluids = Q/UA.
inline OperatingPoint withTail(OperatingPoint p) {
    p.thAve = MeanTemperature(p.thIn, p.thOut);
    p.tcAve = MeanTemperature(p.tcIn, p.tcOut);
    p.lmtd = Lmtd(p.thIn, p.thOut, p.tcIn, p.tcOut).value_or(std::nan(""));
    p.dTfluids = p.q / p.ua;
    return p;
}

// ---- Problems 1 to 7 ----

// The NTU chord's answer and how many chord steps it took.
struct NtuChord {
    std::optional<double> ntu;
    int scanStop = 0; // the whole NTU the chord starts from
    int steps = 0;
};

// The search as written: whole NTUs 0..20 up to the first positive residual, then the chord anchored
// at NTU 0 until a residual below 1e-7. No positive residual: no result. With a larger `lastWhole`,
// the same scan continued past 20 (where the solver looks further) up to that whole NTU.
inline NtuChord search(double target, double omega, FlowArrangement a, WminSide side,
                       int lastWhole = kNtuScanLast) {
    NtuChord out;
    const double start = effectiveness(0, omega, a, side) - target;
    double r = 0;
    int n = 0;
    for (n = 0; n <= lastWhole; ++n) {
        r = effectiveness(n, omega, a, side) - target;
        if (r > 0) break;
    }
    if (n > lastWhole) return out;
    out.scanStop = n;
    double ntu = n;
    do {
        ntu = ntu / (r / std::abs(start) + 1);
        r = effectiveness(ntu, omega, a, side) - target;
        if (++out.steps > kPassCap) return out;
    } while (r >= kNtuStop);
    out.ntu = ntu;
    return out;
}

// What a problem step hands to the NTU search, and the search's answer: the point as far as the
// steps set it, the target effectiveness and the Wmin side.
struct NtuPoint : OperatingPoint {
    double target = 0;
    WminSide side = WminSide::Cold;
    bool searched = false; // the step reached the search (its divisors non-zero)
    NtuChord chord;
};

// Problems 1 to 7 as written, for givens where every divisor is non-zero; with a larger `lastWhole`,
// their search's scan continued past 20.
inline NtuPoint ntuProblem(FlowArrangement a, int problem, const GeneralInputs& in,
                           int lastWhole = kNtuScanLast) {
    NtuPoint p;
    static_cast<OperatingPoint&>(p) = givenPoint(in);
    double wmin = 0;
    bool coldIsWmin = false;
    if (problem <= 4) {
        if (!(p.wh > 0 && p.wc > 0)) return p;
        coldIsWmin = !(p.wh < p.wc); // the Omega rule: Wh not smaller than Wc
        p.omega = coldIsWmin ? p.wc / p.wh : p.wh / p.wc;
        wmin = coldIsWmin ? p.wc : p.wh;
        if (problem == 1 || problem == 2)
            p.q = p.wc * (p.tcOut - p.tcIn);
        else
            p.q = p.wh * (p.thIn - p.thOut);
        if (problem == 1) p.thIn = p.q / p.wh + p.thOut;
        if (problem == 2) p.thOut = p.thIn - p.q / p.wh;
        if (problem == 3) p.tcIn = p.tcOut - p.q / p.wc;
        if (problem == 4) p.tcOut = p.q / p.wc + p.tcIn;
        p.target = p.q / (wmin * (p.thIn - p.tcIn));
    } else {
        if (p.thIn == p.thOut || p.tcOut == p.tcIn) return p;
        const double R = (p.tcOut - p.tcIn) / (p.thIn - p.thOut);
        coldIsWmin = R > 1;
        p.omega = coldIsWmin ? (p.thIn - p.thOut) / (p.tcOut - p.tcIn) : R;
        if (problem == 5) {
            p.wh = coldIsWmin ? p.wc / p.omega : p.wc * p.omega;
            wmin = coldIsWmin ? p.wc : p.wh;
            p.q = p.wc * (p.tcOut - p.tcIn);
            p.target = p.q / (wmin * (p.thIn - p.tcIn));
        } else if (problem == 6) {
            p.wc = coldIsWmin ? p.wh * p.omega : p.wh / p.omega;
            wmin = coldIsWmin ? p.wc : p.wh;
            p.q = p.wh * (p.thIn - p.thOut);
            p.target = p.q / (wmin * (p.thIn - p.tcIn));
        } else {
            p.target =
                coldIsWmin ? (p.tcOut - p.tcIn) / (p.thIn - p.tcIn) : (p.thIn - p.thOut) / (p.thIn - p.tcIn);
        }
    }
    p.side = coldIsWmin ? WminSide::Cold : WminSide::Hot;
    if (!(p.target > 0) || !(p.omega > 0 && p.omega <= 1)) return p;
    p.searched = true;
    p.chord = search(p.target, p.omega, a, p.side, lastWhole);
    if (!p.chord.ntu) return p;
    const double ntu = *p.chord.ntu;
    if (problem == 7) {
        wmin = p.ua / ntu;
        if (coldIsWmin) {
            p.wc = wmin;
            p.wh = wmin / p.omega;
        } else {
            p.wh = wmin;
            p.wc = wmin / p.omega;
        }
        p.q = p.wh * (p.thIn - p.thOut);
    } else {
        p.ua = ntu * wmin;
    }
    return p;
}

// The operating point of a converged NTU search, with the common tail.
inline OperatingPoint pointOf(const NtuPoint& p) {
    OperatingPoint o = p;
    o.ntu = p.chord.ntu.value_or(std::nan(""));
    o.effectiveness = p.target;
    return withTail(o);
}

// ---- Problems 8 to 13 ----

// The Omega rule, NTU = UA/Wmin, one effectiveness, the closed forms.
inline std::optional<OperatingPoint> closedForm(FlowArrangement a, int problem, const GeneralInputs& in) {
    OperatingPoint p = givenPoint(in);
    if (!(p.wh > 0 && p.wc > 0 && p.ua > 0)) return std::nullopt;
    const bool coldIsWmin = !(p.wh < p.wc);
    p.omega = coldIsWmin ? p.wc / p.wh : p.wh / p.wc;
    const double wmin = coldIsWmin ? p.wc : p.wh;
    p.ntu = p.ua / wmin;
    const double e = effectiveness(p.ntu, p.omega, a, coldIsWmin ? WminSide::Cold : WminSide::Hot);
    p.effectiveness = e;
    switch (problem) {
    case 8:
        p.q = p.wc * (p.tcOut - p.tcIn);
        p.thIn = p.q / (e * wmin) + p.tcIn;
        p.thOut = p.thIn - p.q / p.wh;
        break;
    case 9:
        p.q = (p.thOut - p.tcOut) / (1 / (e * wmin) - 1 / p.wh - 1 / p.wc);
        p.thIn = p.q / p.wh + p.thOut;
        p.tcIn = p.tcOut - p.q / p.wc;
        break;
    case 10:
        p.q = (p.thOut - p.tcIn) / (1 / (e * wmin) - 1 / p.wh);
        p.thIn = p.q / p.wh + p.thOut;
        p.tcOut = p.q / p.wc + p.tcIn;
        break;
    case 11:
        p.q = (p.thIn - p.tcOut) / (1 / (e * wmin) - 1 / p.wc);
        p.thOut = p.thIn - p.q / p.wh;
        p.tcIn = p.tcOut - p.q / p.wc;
        break;
    case 12:
        p.q = e * wmin * (p.thIn - p.tcIn);
        p.thOut = p.thIn - p.q / p.wh;
        p.tcOut = p.q / p.wc + p.tcIn;
        break;
    default:
        p.q = p.wh * (p.thIn - p.thOut);
        p.tcIn = p.thIn - p.q / (e * wmin);
        p.tcOut = p.q / p.wc + p.tcIn;
        break;
    }
    return withTail(p);
}

// ---- Problems 14 to 17, 19 and 21 ----

// The literal chord's answer, how many chord steps it took and the rate change of its last step
// [kW/K]: a chord that stops where its residual falls below 1e-9 lands anywhere within that step
// past the rate where the residual crosses 1e-9.
struct CapacityChord {
    std::optional<OperatingPoint> point;
    int steps = 0;
    double lastStep = 0;
};

// The scan W = Wg i/10 up to the first positive residual, the chord anchored at the trial before it
// until a residual below 1e-9, then the energy balance.
class CapacityScan {
  public:
    struct Trial {
        double w = 0, omega = 0, ntu = 0, q = 0, residual = 0;
        WminSide side = WminSide::Cold;
    };

    CapacityScan(FlowArrangement a, int problem, const GeneralInputs& in)
        : a_(a), problem_(problem), g_(givenPoint(in)) {
        soughtIsHot_ = problem == 14 || problem == 15 || problem == 21;
        wg_ = soughtIsHot_ ? g_.wc : g_.wh;
        if (problem == 14 || problem == 15) fixedQ_ = g_.wc * (g_.tcOut - g_.tcIn);
        if (problem == 16 || problem == 17) fixedQ_ = g_.wh * (g_.thIn - g_.thOut);
    }

    Trial evaluate(double w) const {
        Trial t;
        t.w = w;
        const double wmin = w > wg_ ? wg_ : w;
        const double wmax = w > wg_ ? w : wg_;
        const bool soughtIsWmin = !(w > wg_);
        t.side = soughtIsWmin == soughtIsHot_ ? WminSide::Hot : WminSide::Cold;
        t.omega = wmin / wmax;
        t.ntu = g_.ua / wmin;
        double thIn = g_.thIn;
        double tcIn = g_.tcIn;
        t.q = fixedQ_;
        if (problem_ == 19) t.q = w * (g_.tcOut - g_.tcIn);
        if (problem_ == 21) t.q = w * (g_.thIn - g_.thOut);
        if (problem_ == 14) thIn = t.q / w + g_.thOut;
        if (problem_ == 16) tcIn = g_.tcOut - t.q / w;
        const double eps = effectiveness(t.ntu, t.omega, a_, t.side);
        const double target = t.q / (wmin * (thIn - tcIn));
        t.residual = problem_ == 15 || problem_ == 17 ? eps - target : target - eps;
        return t;
    }

    // The operating point a chord ending at trial t shows, with the common tail.
    OperatingPoint pointAt(const Trial& t) const {
        OperatingPoint p = g_;
        p.q = t.q;
        p.ntu = t.ntu;
        p.omega = t.omega;
        p.effectiveness = effectiveness(p.ntu, p.omega, a_, t.side);
        (soughtIsHot_ ? p.wh : p.wc) = t.w;
        if (problem_ == 14) p.thIn = p.q / p.wh + g_.thOut;
        if (problem_ == 15 || problem_ == 19) p.thOut = g_.thIn - p.q / p.wh;
        if (problem_ == 16) p.tcIn = g_.tcOut - p.q / p.wc;
        if (problem_ == 17 || problem_ == 21) p.tcOut = g_.tcIn + p.q / p.wc;
        return withTail(p);
    }

    // No point without a bracket (or with one at the first trial), or where the chord does not end.
    CapacityChord solve() const {
        CapacityChord out;
        std::optional<Trial> previous;
        std::optional<Trial> moving;
        for (int i = 1; i <= kScanTrials; ++i) {
            const Trial t = evaluate(wg_ * i / 10);
            if (t.residual > 0) {
                moving = t;
                break;
            }
            previous = t;
        }
        if (!moving || !previous) return out;
        do {
            const double ratio = std::abs(previous->residual / moving->residual);
            const double w = (ratio * moving->w + previous->w) / (ratio + 1);
            out.lastStep = moving->w - w;
            moving = evaluate(w);
            if (++out.steps > kPassCap || !std::isfinite(moving->residual)) return out;
        } while (moving->residual >= kCapacityStop);
        out.point = pointAt(*moving);
        return out;
    }

    double givenRate() const { return wg_; }
    bool soughtIsHot() const { return soughtIsHot_; }

  private:
    FlowArrangement a_;
    int problem_;
    OperatingPoint g_;
    bool soughtIsHot_ = false;
    double wg_ = 0;
    double fixedQ_ = 0;
};

inline CapacityChord capacityScan(FlowArrangement a, int problem, const GeneralInputs& in) {
    return CapacityScan(a, problem, in).solve();
}

// ---- Problems 18 and 20 ----

// One entry of the trial table, at a whole or fractional index.
struct Entry {
    double w = 0, omega = 0, ntu = 0, eps = 0, residual = 0, t = 0;
};

struct TableColumns {
    int k1 = 0, k2 = 0;
    std::array<std::optional<OperatingPoint>, 2> columns; // the means at k1 and k2, with the tail
    std::array<Entry, 2> lo, hi;                          // the two entries of each column
};

class TrialTable {
  public:
    TrialTable(FlowArrangement a, int problem, const GeneralInputs& in)
        : a_(a), p18_(problem == 18), g_(givenPoint(in)) {
        wg_ = p18_ ? g_.wh : g_.wc;
        target_ =
            p18_ ? (g_.tcOut - g_.tcIn) / (g_.thOut - g_.tcIn) : (g_.thIn - g_.thOut) / (g_.thIn - g_.tcOut);
    }

    Entry at(double i) const {
        Entry e;
        double ratio = 0;
        if (i <= 1000) {
            e.w = (i / 1000) * wg_;
            e.omega = e.w / wg_;
            e.ntu = g_.ua / e.w;
            e.eps = effectiveness(e.ntu, e.omega, a_, p18_ ? WminSide::Cold : WminSide::Hot);
            ratio = e.eps / (1 - e.eps * e.omega);
            e.t = p18_ ? g_.tcIn + (g_.tcOut - g_.tcIn) / e.eps : g_.thIn - (g_.thIn - g_.thOut) / e.eps;
        } else {
            e.w = wg_ / (1 - (i - 1000) / 1000);
            e.omega = wg_ / e.w;
            e.ntu = g_.ua / wg_;
            e.eps = effectiveness(e.ntu, e.omega, a_, p18_ ? WminSide::Hot : WminSide::Cold);
            ratio = e.eps * e.omega / (1 - e.eps);
            e.t = p18_ ? g_.thOut + (g_.thOut - g_.tcIn) * e.eps / (1 - e.eps)
                       : g_.tcOut - (g_.thIn - g_.tcOut) * e.eps / (1 - e.eps);
        }
        e.residual = target_ - ratio;
        return e;
    }

    // The point of a sought rate and temperature (means, or values at one index), with the tail.
    OperatingPoint point(double w, double t, double eps, double omega, double ntu) const {
        OperatingPoint p = g_;
        p.effectiveness = eps;
        p.omega = omega;
        p.ntu = ntu;
        if (p18_) {
            p.wc = w;
            p.thIn = t;
            p.q = g_.wh * (p.thIn - g_.thOut);
        } else {
            p.wh = w;
            p.tcIn = t;
            p.q = g_.wc * (g_.tcOut - p.tcIn);
        }
        return withTail(p);
    }

    TableColumns solve() const {
        std::vector<Entry> table(2000);
        for (int i = 1; i <= 1999; ++i)
            table[i] = at(i);
        TableColumns out;
        for (int i = 1; i <= 1998; ++i)
            if (table[i].residual > 0 && table[i + 1].residual < 0) out.k1 = i;
        for (int i = out.k1 + 1; i <= 1998; ++i)
            if (table[i].residual < 0 && table[i + 1].residual > 0) out.k2 = i;
        for (int c = 0; c < 2; ++c) {
            const int s = c == 0 ? out.k1 : out.k2;
            if (s == 0) continue;
            const Entry& a = table[s];
            const Entry& b = table[s + 1];
            out.lo[c] = a;
            out.hi[c] = b;
            out.columns[c] = point((a.w + b.w) / 2, (a.t + b.t) / 2, (a.eps + b.eps) / 2,
                                   (a.omega + b.omega) / 2, (a.ntu + b.ntu) / 2);
        }
        return out;
    }

    // Whether the givens admit an operating point at a root of the residual: the given pair ordered
    // and the given outlet beyond the other inlet (at a root, T - Th,out or Tc,out - T has its sign).
    bool rootsArePhysical() const {
        return p18_ ? g_.tcOut > g_.tcIn && g_.thOut > g_.tcIn : g_.thIn > g_.thOut && g_.thIn > g_.tcOut;
    }

    // The residual of a point found between two entries, from its effectiveness and Omega.
    double residualOf(const OperatingPoint& p) const {
        const double w = p18_ ? p.wc : p.wh;
        const double ratio = w <= wg_ ? p.effectiveness / (1 - p.effectiveness * p.omega)
                                      : p.effectiveness * p.omega / (1 - p.effectiveness);
        return target_ - ratio;
    }

    bool usable() const { return wg_ > 0 && g_.ua > 0 && std::isfinite(target_); }
    double target() const { return target_; }

  private:
    FlowArrangement a_;
    bool p18_;
    OperatingPoint g_;
    double wg_ = 0;
    double target_ = 0;
};

// ---- Shown texts ----

// The givens of a problem as the solver keeps them: its two sought quantities absent.
inline GeneralInputs givensOf(int problem, GeneralInputs in) {
    for (const GeneralQuantity q : kSoughtQuantities[static_cast<std::size_t>(problem - 1)])
        in.*q = std::nullopt;
    return in;
}

// What the window would show for these columns (problems 18 and 20 use both), through its tables.
inline GeneralResultTexts shownTexts(FlowArrangement a, int problem, const GeneralInputs& in,
                                     std::optional<OperatingPoint> first,
                                     std::optional<OperatingPoint> second = std::nullopt) {
    GeneralSolution s;
    s.arrangement = a;
    s.problem = problem;
    s.givens = givensOf(problem, in);
    s.first = std::move(first);
    s.second = std::move(second);
    return GeneralResults(s, kPoint);
}

// The single solution's result table shows every quantity of an operating point, one row each: a
// quantity added to OperatingPoint without its row does not compile here, so the loops below check
// it too.
static_assert(sizeof(OperatingPoint) == kSingleSolutionResults.size() * sizeof(double));

// Every quantity of a point finite.
inline bool finite(const OperatingPoint& p) {
    return std::ranges::all_of(kSingleSolutionResults,
                               [&p](const GeneralResultRow& row) { return std::isfinite(p.*row.value); });
}

// The solver's numbers are the literal steps', bit for bit, quantity by quantity.
inline void expectSameNumbers(const OperatingPoint& got, const OperatingPoint& literal) {
    for (const GeneralResultRow& row : kSingleSolutionResults)
        EXPECT_EQ(got.*row.value, literal.*row.value) << row.control;
}

// The solver's labels show what the literal ones show, label by label.
inline void expectSameTexts(const GeneralResult& result, const GeneralResultTexts& literal) {
    ASSERT_TRUE(result.solution);
    const GeneralResultTexts got = GeneralResults(*result.solution, kPoint);
    EXPECT_EQ(got.hidden, literal.hidden);
    ASSERT_EQ(got.shown.size(), literal.shown.size());
    for (std::size_t i = 0; i < got.shown.size(); ++i) {
        EXPECT_EQ(got.shown[i].control, literal.shown[i].control);
        EXPECT_EQ(got.shown[i].text, literal.shown[i].text) << literal.shown[i].control;
    }
}

// ---- The sample ----

// How the givens of a real operating point reach the boxes: as measured, the two streams swapped,
// one pair typed outlet first (no leave check compares them then), or all temperatures at random.
enum class Typing { AsMeasured, StreamsSwapped, HotPairOutletFirst, ColdPairOutletFirst, AnyOrder };

inline GeneralInputs typedAs(GeneralInputs in, Typing typing, testsupport::SeededSample& u) {
    switch (typing) {
    case Typing::AsMeasured:
        break;
    case Typing::StreamsSwapped:
        std::swap(in.thIn, in.tcIn);
        std::swap(in.thOut, in.tcOut);
        break;
    case Typing::HotPairOutletFirst:
        std::swap(in.thIn, in.thOut);
        break;
    case Typing::ColdPairOutletFirst:
        std::swap(in.tcIn, in.tcOut);
        break;
    case Typing::AnyOrder:
        for (auto* t : {&in.thIn, &in.thOut, &in.tcIn, &in.tcOut})
            *t = typed(u.uniform(0, 200));
        break;
    }
    return in;
}

// A random operating point of an arrangement, NTU log-uniform in [ntuLo, ntuHi): capacity rates
// and UA typed with two decimals, temperatures with `decimals`.
inline GeneralInputs operatingPoint(testsupport::SeededSample& u, FlowArrangement a, double ntuLo,
                                    double ntuHi, int decimals = 2) {
    const double wh = typed(u.logUniform(0.5, 50));
    const double wc = typed(u.logUniform(0.5, 50));
    const double thIn = typed(u.uniform(40, 200), decimals);
    const double tcIn = typed(u.uniform(0, thIn - 5), decimals);
    const double ntu = u.logUniform(ntuLo, ntuHi);
    const bool coldIsWmin = !(wh < wc);
    const double wmin = coldIsWmin ? wc : wh;
    const double omega = coldIsWmin ? wc / wh : wh / wc;
    const double q =
        effectiveness(ntu, omega, a, coldIsWmin ? WminSide::Cold : WminSide::Hot) * wmin * (thIn - tcIn);
    return {.wh = wh,
            .wc = wc,
            .thIn = thIn,
            .thOut = typed(thIn - q / wh, decimals),
            .tcIn = tcIn,
            .tcOut = typed(tcIn + q / wc, decimals),
            .ua = std::max(0.01, typed(ntu * wmin))};
}

inline std::string arrangementName(const ::testing::TestParamInfo<int>& p) {
    constexpr const char* kNames[] = {"ParallelFlow",       "CounterFlow",          "OneShellPass",
                                      "TwoShellPasses",     "CrossFlowBothUnmixed", "CrossFlowBothMixed",
                                      "CrossFlowColdMixed", "CrossFlowHotMixed"};
    return kNames[p.param - 1];
}

} // namespace orvane::literal
