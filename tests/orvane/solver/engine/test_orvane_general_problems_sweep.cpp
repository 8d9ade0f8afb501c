// Problems 8 to 21 on every arrangement over random givens, beside a literal transcription of the
// closed forms, the capacity scans and the trial table: the givens of real operating points, the
// same with the streams swapped or a pair typed outlet first, and temperatures in any order. Every
// answer is a physical state; wherever the literal steps give one, the solver gives the same numbers;
// where a table mean of problems 18 and 20 is no state but a root lies between its two entries,
// the solver answers that root; a state without a root is refused.
#include "orvane/solver/engine/general_solver.h"

#include "orvane/solver/engine/absolute_zero.h"
#include "tests/common/seeded_sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {
namespace {

constexpr int kLiteralPassCap = 1000000; // the literal chord has no limit; far past any convergent case
constexpr double kChordStop = 1e-9;
constexpr int kScanTrials = 250;

double effectiveness(double ntu, double omega, FlowArrangement a, WminSide side) {
    return EffectivenessFromNtu(ntu, omega, a, side).value_or(std::nan(""));
}

bool finite(const OperatingPoint& p) {
    for (double v :
         {p.wh, p.wc, p.thIn, p.thOut, p.tcIn, p.tcOut, p.ua, p.q, p.ntu, p.omega, p.effectiveness})
        if (!std::isfinite(v)) return false;
    return true;
}

// What a window may show: finite, above absolute zero, a positive duty that cools the hot stream and
// heats the cold one, and an LMTD (the end differences not opposite).
bool physical(const OperatingPoint& p) {
    return finite(p) && !AnyBelowAbsoluteZero({p.thIn, p.thOut, p.tcIn, p.tcOut}) && p.q > 0 &&
           p.thIn > p.thOut && p.tcOut > p.tcIn && Lmtd(p.thIn, p.thOut, p.tcIn, p.tcOut).has_value();
}

// Problems 8 to 13 as written: the Omega rule, NTU = UA/Wmin, one effectiveness, the closed forms.
std::optional<OperatingPoint> literalClosedForm(FlowArrangement a, int problem, const GeneralInputs& in) {
    OperatingPoint p{GivenValues(in)};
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
    return p;
}

// Problems 14 to 17, 19 and 21 as written: the scan W = Wg i/10 up to the first positive residual,
// the chord anchored at the trial before it until a residual below 1e-9, then the energy balance.
// Nothing without a bracket (or one at the first trial), or where the chord does not end.
std::optional<OperatingPoint> literalCapacityScan(FlowArrangement a, int problem, const GeneralInputs& in) {
    OperatingPoint g{GivenValues(in)};
    const bool soughtIsHot = problem == 14 || problem == 15 || problem == 21;
    const double wg = soughtIsHot ? g.wc : g.wh;
    double fixedQ = 0;
    if (problem == 14 || problem == 15) fixedQ = g.wc * (g.tcOut - g.tcIn);
    if (problem == 16 || problem == 17) fixedQ = g.wh * (g.thIn - g.thOut);
    struct Trial {
        double w, omega, ntu, q, residual;
        WminSide side;
    };
    const auto evaluate = [&](double w) {
        Trial t{};
        t.w = w;
        const double wmin = w > wg ? wg : w;
        const double wmax = w > wg ? w : wg;
        const bool soughtIsWmin = !(w > wg);
        t.side = soughtIsWmin == soughtIsHot ? WminSide::Hot : WminSide::Cold;
        t.omega = wmin / wmax;
        t.ntu = g.ua / wmin;
        double thIn = g.thIn;
        double tcIn = g.tcIn;
        t.q = fixedQ;
        if (problem == 19) t.q = w * (g.tcOut - g.tcIn);
        if (problem == 21) t.q = w * (g.thIn - g.thOut);
        if (problem == 14) thIn = t.q / w + g.thOut;
        if (problem == 16) tcIn = g.tcOut - t.q / w;
        const double eps = effectiveness(t.ntu, t.omega, a, t.side);
        const double target = t.q / (wmin * (thIn - tcIn));
        t.residual = problem == 15 || problem == 17 ? eps - target : target - eps;
        return t;
    };
    std::optional<Trial> previous;
    std::optional<Trial> moving;
    for (int i = 1; i <= kScanTrials; ++i) {
        const Trial t = evaluate(wg * i / 10);
        if (t.residual > 0) {
            moving = t;
            break;
        }
        previous = t;
    }
    if (!moving || !previous) return std::nullopt;
    int pass = 0;
    do {
        const double ratio = std::abs(previous->residual / moving->residual);
        moving = evaluate((ratio * moving->w + previous->w) / (ratio + 1));
        if (++pass > kLiteralPassCap || !std::isfinite(moving->residual)) return std::nullopt;
    } while (moving->residual >= kChordStop);

    OperatingPoint p = g;
    p.q = moving->q;
    p.ntu = moving->ntu;
    p.omega = moving->omega;
    p.effectiveness = effectiveness(p.ntu, p.omega, a, moving->side);
    (soughtIsHot ? p.wh : p.wc) = moving->w;
    if (problem == 14) p.thIn = p.q / p.wh + g.thOut;
    if (problem == 15 || problem == 19) p.thOut = g.thIn - p.q / p.wh;
    if (problem == 16) p.tcIn = g.tcOut - p.q / p.wc;
    if (problem == 17 || problem == 21) p.tcOut = g.tcIn + p.q / p.wc;
    return p;
}

// One entry of the trial table of problems 18 and 20 as written, at a whole or fractional index.
struct Entry {
    double w = 0, omega = 0, ntu = 0, eps = 0, residual = 0, t = 0;
};

struct LiteralTable {
    int k1 = 0, k2 = 0;
    std::array<std::optional<OperatingPoint>, 2> columns; // the means at k1 and k2
    std::array<Entry, 2> lo, hi;                          // the two entries of each column
};

class TrialTable {
  public:
    TrialTable(FlowArrangement a, int problem, const GeneralInputs& in)
        : a_(a), p18_(problem == 18), g_{GivenValues(in)} {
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

    // The point of a sought rate and temperature (means, or values at one index).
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
        return p;
    }

    LiteralTable solve() const {
        std::vector<Entry> table(2000);
        for (int i = 1; i <= 1999; ++i)
            table[i] = at(i);
        LiteralTable out;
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

  private:
    FlowArrangement a_;
    bool p18_;
    OperatingPoint g_;
    double wg_ = 0;
    double target_ = 0;
};

void expectSameNumbers(const OperatingPoint& got, const OperatingPoint& literal) {
    EXPECT_EQ(got.wh, literal.wh);
    EXPECT_EQ(got.wc, literal.wc);
    EXPECT_EQ(got.thIn, literal.thIn);
    EXPECT_EQ(got.thOut, literal.thOut);
    EXPECT_EQ(got.tcIn, literal.tcIn);
    EXPECT_EQ(got.tcOut, literal.tcOut);
    EXPECT_EQ(got.ua, literal.ua);
    EXPECT_EQ(got.q, literal.q);
    EXPECT_EQ(got.ntu, literal.ntu);
    EXPECT_EQ(got.omega, literal.omega);
    EXPECT_EQ(got.effectiveness, literal.effectiveness);
}

// Rounded to two decimals, as typed.
double typed(double value) {
    return std::round(value * 100.0) / 100.0;
}

// How the givens of a real operating point reach the boxes.
enum class Typing { AsMeasured, StreamsSwapped, HotPairOutletFirst, ColdPairOutletFirst, AnyOrder };
constexpr std::array kTypings = {Typing::AsMeasured, Typing::StreamsSwapped, Typing::HotPairOutletFirst,
                                 Typing::ColdPairOutletFirst, Typing::AnyOrder};

// A random operating point of an arrangement, every quantity as typed; NTU log-uniform in
// [ntuLo, ntuHi).
GeneralInputs operatingPoint(testsupport::SeededSample& u, FlowArrangement a, double ntuLo, double ntuHi) {
    const double wh = typed(u.logUniform(0.5, 50));
    const double wc = typed(u.logUniform(0.5, 50));
    const double thIn = typed(u.uniform(40, 200));
    const double tcIn = typed(u.uniform(0, thIn - 5));
    const double ntu = u.logUniform(ntuLo, ntuHi);
    const bool coldIsWmin = !(wh < wc);
    const double wmin = coldIsWmin ? wc : wh;
    const double omega = coldIsWmin ? wc / wh : wh / wc;
    const double q =
        effectiveness(ntu, omega, a, coldIsWmin ? WminSide::Cold : WminSide::Hot) * wmin * (thIn - tcIn);
    return {
        wh, wc, thIn, typed(thIn - q / wh), tcIn, typed(tcIn + q / wc), std::max(0.01, typed(ntu * wmin))};
}

GeneralInputs typedAs(GeneralInputs in, Typing typing, testsupport::SeededSample& u) {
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

// The counts of one sweep, for the guards on what its sample meets.
struct Counts {
    int specified = 0;    // answered with the literal steps' numbers
    int refused = 0;      // the literal steps give no physical state, or none at all
    int rootAnswered = 0; // problems 18 and 20: a table mean on the wrong side, its root answered
    int rootRefused = 0;  // the same without a physical root: the column left out
};

// Checks one problem on one set of givens and counts what it met.
void checkProblem(FlowArrangement a, int problem, const GeneralInputs& in, Counts& n) {
    const GeneralResult result = SolveGeneralProblem(a, problem, in);
    if (result.outcome.solved()) {
        for (const auto& column : {result.solution->first, result.solution->second})
            if (column) {
                EXPECT_TRUE(physical(*column));
            }
    } else {
        EXPECT_EQ(result.outcome.message, common::kNoSolutionMessage);
    }

    if (problem != 18 && problem != 20) {
        const auto literal =
            problem <= 13 ? literalClosedForm(a, problem, in) : literalCapacityScan(a, problem, in);
        const bool shown = literal && physical(*literal);
        ASSERT_EQ(result.outcome.solved(), shown);
        if (!shown) {
            ++n.refused;
            return;
        }
        ++n.specified;
        expectSameNumbers(*result.solution->first, *literal);
        return;
    }

    const TrialTable table(a, problem, in);
    if (!table.usable()) {
        EXPECT_FALSE(result.outcome.solved());
        return;
    }
    const LiteralTable literal = table.solve();
    if (!result.outcome.solved()) {
        ++n.refused;
    } else {
        EXPECT_EQ(result.solution->diagnostics.k1, literal.k1);
        EXPECT_EQ(result.solution->diagnostics.k2, literal.k2);
    }
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "first column" : "second column");
        const std::optional<OperatingPoint> got =
            result.outcome.solved() ? (c == 0 ? result.solution->first : result.solution->second)
                                    : std::nullopt;
        if (!literal.columns[c]) {
            EXPECT_FALSE(got);
            continue;
        }
        if (physical(*literal.columns[c])) {
            ++n.specified;
            ASSERT_TRUE(got);
            expectSameNumbers(*got, *literal.columns[c]);
            continue;
        }
        // The mean is no state. The residual changes sign between the two entries, so a root lies
        // there; it is an operating point exactly where the givens admit one and its temperature
        // lies above absolute zero (the sought temperature runs between those of the entries).
        const Entry& lo = literal.lo[c];
        const Entry& hi = literal.hi[c];
        const bool rootAboveAbsoluteZero = !AnyBelowAbsoluteZero({lo.t, hi.t});
        if (table.rootsArePhysical() && rootAboveAbsoluteZero) {
            ++n.rootAnswered;
            ASSERT_TRUE(got);
            // Between the two entries, with a residual below the stop.
            EXPECT_GE(problem == 18 ? got->wc : got->wh, lo.w);
            EXPECT_LE(problem == 18 ? got->wc : got->wh, hi.w);
            EXPECT_LT(std::abs(table.residualOf(*got)), kChordStop);
        } else if (!table.rootsArePhysical()) {
            ++n.rootRefused;
            EXPECT_FALSE(got);
        }
    }
}

std::string arrangementName(const ::testing::TestParamInfo<int>& p) {
    constexpr const char* kNames[] = {"ParallelFlow",       "CounterFlow",          "OneShellPass",
                                      "TwoShellPasses",     "CrossFlowBothUnmixed", "CrossFlowBothMixed",
                                      "CrossFlowColdMixed", "CrossFlowHotMixed"};
    return kNames[p.param - 1];
}

class GeneralProblemsSweep : public ::testing::TestWithParam<int> {};

TEST_P(GeneralProblemsSweep, AnswersOnlyPhysicalStatesWithTheSpecifiedDigits) {
    const auto a = static_cast<FlowArrangement>(GetParam());
    testsupport::SeededSample u(20261215u + static_cast<std::uint32_t>(GetParam()));
    Counts n;
    // The both-unmixed relation sums a series at each of the table's 1999 entries: fewer states.
    const int states = a == FlowArrangement::CrossFlowBothUnmixed ? 10 : 40;
    for (int state = 0; state < states; ++state) {
        const GeneralInputs measured = operatingPoint(u, a, 0.2, 8);
        for (const Typing typing : kTypings) {
            const GeneralInputs in = typedAs(measured, typing, u);
            for (int problem = 8; problem <= 21; ++problem) {
                SCOPED_TRACE(testing::Message()
                             << "state " << state << " typing " << static_cast<int>(typing) << " problem "
                             << problem << ": Wh " << *in.wh << " Wc " << *in.wc << " Th,in " << *in.thIn
                             << " Th,out " << *in.thOut << " Tc,in " << *in.tcIn << " Tc,out " << *in.tcOut
                             << " UA " << *in.ua);
                checkProblem(a, problem, in, n);
                if (HasFatalFailure()) return;
            }
        }
    }
    // Guards on the sample, taken from the seeded run (at least 29 answers and 40 refusals per state
    // on every arrangement): it keeps meeting the answered states and the impossible ones.
    EXPECT_GT(n.specified, 25 * states);
    EXPECT_GT(n.refused, 35 * states);
}

// Small NTU, where the sought rate of problems 18 and 20 changes fast between two table entries and
// their mean can fall on the wrong side of a given outlet.
TEST_P(GeneralProblemsSweep, TwoSolutionProblemsAtSmallUaAnswerTheRootBetweenTheEntries) {
    const auto a = static_cast<FlowArrangement>(GetParam());
    testsupport::SeededSample u(20261216u + static_cast<std::uint32_t>(GetParam()));
    Counts n;
    for (int state = 0; state < 60; ++state) {
        const GeneralInputs measured = operatingPoint(u, a, 0.002, 0.2);
        for (const Typing typing :
             {Typing::AsMeasured, Typing::StreamsSwapped, Typing::ColdPairOutletFirst}) {
            GeneralInputs in = typedAs(measured, typing, u);
            in.ua = std::max(1e-5, u.shownLog(1e-4, 0.1, 5));
            for (int problem : {18, 20}) {
                SCOPED_TRACE(testing::Message()
                             << "state " << state << " typing " << static_cast<int>(typing) << " problem "
                             << problem << ": Wh " << *in.wh << " Wc " << *in.wc << " Th,in " << *in.thIn
                             << " Th,out " << *in.thOut << " Tc,in " << *in.tcIn << " Tc,out " << *in.tcOut
                             << " UA " << *in.ua);
                checkProblem(a, problem, in, n);
                if (HasFatalFailure()) return;
            }
        }
    }
    // Guards on the sample, taken from the seeded run (at least 101 columns with the table's mean,
    // 35 with the root between the entries and 96 without a physical root on every arrangement):
    // small NTU keeps meeting means on the wrong side, with and without a root.
    EXPECT_GT(n.specified, 90);
    EXPECT_GT(n.rootAnswered, 30);
    EXPECT_GT(n.rootRefused, 90);
}

INSTANTIATE_TEST_SUITE_P(AllArrangements, GeneralProblemsSweep, ::testing::Range(1, 9), arrangementName);

} // namespace
} // namespace orvane
