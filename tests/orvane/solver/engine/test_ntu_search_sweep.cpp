// Problems 1 to 7 on every arrangement over random real operating points, as measured, with the
// streams swapped and with a pair typed outlet first, beside a literal transcription of the NTU
// search and the problem steps: every state with a root is answered with the smallest NTU that
// reaches its effectiveness, a state without one is refused, a mirror state (a negative duty, the
// hot stream heated) is refused, and wherever the literal search converges to a physical state the
// solver gives the same numbers.
#include "orvane/solver/engine/general_solver.h"

#include "orvane/solver/engine/absolute_zero.h"
#include "tests/common/seeded_sample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

namespace orvane {
namespace {

constexpr int kLiteralPassCap = 1000000; // the literal chord has no limit; far past any convergent case
constexpr double kResidualStop = 1e-7;
constexpr int kScanLast = 20;
constexpr double kRounding = 1e-12; // an answer may miss its target by rounding only

// Rounded to two decimals, as typed.
double typed(double value) {
    return std::round(value * 100.0) / 100.0;
}

double effectiveness(double ntu, double omega, FlowArrangement a, WminSide side) {
    return EffectivenessFromNtu(ntu, omega, a, side).value();
}

// What a problem step hands to the NTU search, and the search's answer.
struct LiteralPoint {
    double target = 0, omega = 0;
    WminSide side = WminSide::Cold;
    bool searched = false; // the step reached the search (its divisors non-zero)
    std::optional<double> ntu;
    double wh = 0, wc = 0, thIn = 0, thOut = 0, tcIn = 0, tcOut = 0, ua = 0, q = 0;
};

// The search as written: whole NTUs 0..20 up to the first positive residual, then the chord anchored
// at NTU 0 until a residual below 1e-7. No positive residual: no result.
std::optional<double> literalSearch(double target, double omega, FlowArrangement a, WminSide side) {
    const double start = effectiveness(0, omega, a, side) - target;
    double r = 0;
    int n = 0;
    for (n = 0; n <= kScanLast; ++n) {
        r = effectiveness(n, omega, a, side) - target;
        if (r > 0) break;
    }
    if (n > kScanLast) return std::nullopt;
    double ntu = n;
    int pass = 0;
    do {
        ntu = ntu / (r / std::abs(start) + 1);
        r = effectiveness(ntu, omega, a, side) - target;
        if (++pass > kLiteralPassCap) return std::nullopt;
    } while (r >= kResidualStop);
    return ntu;
}

// Problems 1 to 7 as written, for givens where every divisor is non-zero.
LiteralPoint literalProblem(FlowArrangement a, int problem, const GeneralInputs& in) {
    LiteralPoint p;
    p.wh = in.wh.value_or(0);
    p.wc = in.wc.value_or(0);
    p.thIn = in.thIn.value_or(0);
    p.thOut = in.thOut.value_or(0);
    p.tcIn = in.tcIn.value_or(0);
    p.tcOut = in.tcOut.value_or(0);
    p.ua = in.ua.value_or(0);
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
    p.ntu = literalSearch(p.target, p.omega, a, p.side);
    if (!p.ntu) return p;
    if (problem == 7) {
        wmin = p.ua / *p.ntu;
        if (coldIsWmin) {
            p.wc = wmin;
            p.wh = wmin / p.omega;
        } else {
            p.wh = wmin;
            p.wc = wmin / p.omega;
        }
        p.q = p.wh * (p.thIn - p.thOut);
    } else {
        p.ua = *p.ntu * wmin;
    }
    return p;
}

// A random operating point of an arrangement, every quantity as typed (two decimals).
GeneralInputs operatingPoint(testsupport::SeededSample& u, FlowArrangement a) {
    const double wh = typed(u.logUniform(0.5, 50));
    const double wc = typed(u.logUniform(0.5, 50));
    const double thIn = typed(u.uniform(40, 200));
    const double tcIn = typed(u.uniform(0, thIn - 5));
    const double ntu = u.logUniform(0.2, 8);
    const bool coldIsWmin = !(wh < wc);
    const double wmin = coldIsWmin ? wc : wh;
    const double omega = coldIsWmin ? wc / wh : wh / wc;
    const double q =
        effectiveness(ntu, omega, a, coldIsWmin ? WminSide::Cold : WminSide::Hot) * wmin * (thIn - tcIn);
    return {wh, wc, thIn, typed(thIn - q / wh), tcIn, typed(tcIn + q / wc), typed(ntu * wmin)};
}

constexpr double kGridStep = 0.05;
constexpr double kFineStep = 1e-4;

// The highest residual on a grid of NTUs from 0 up to `upTo` (excluded), at most 20.
double highestResidualBelow(const LiteralPoint& p, FlowArrangement a, double upTo) {
    double highest = -p.target;
    for (int k = 1; k * kGridStep < upTo && k * kGridStep <= kScanLast; ++k)
        highest = std::max(highest, effectiveness(k * kGridStep, p.omega, a, p.side) - p.target);
    return highest;
}

// The highest residual for NTUs up to 20: the grid, then a fine grid around its best point.
double highestResidual(const LiteralPoint& p, FlowArrangement a) {
    double best = 0;
    double highest = -p.target;
    for (int k = 1; k * kGridStep <= kScanLast; ++k) {
        const double r = effectiveness(k * kGridStep, p.omega, a, p.side) - p.target;
        if (r > highest) {
            highest = r;
            best = k * kGridStep;
        }
    }
    for (double x = std::max(kFineStep, best - kGridStep); x <= std::min<double>(kScanLast, best + kGridStep);
         x += kFineStep)
        highest = std::max(highest, effectiveness(x, p.omega, a, p.side) - p.target);
    return highest;
}

// A point the window may show: a positive duty that cools the hot stream and heats the cold one,
// every temperature above absolute zero. For problems 1 to 7 this follows from the givens and the
// steps before the search (problem 7's duty has the sign of the hot change).
bool physical(const LiteralPoint& p, int problem) {
    const bool positiveDuty = problem == 7 ? p.thIn > p.thOut : p.q > 0;
    return positiveDuty && p.thIn > p.thOut && p.tcOut > p.tcIn &&
           !AnyBelowAbsoluteZero({p.thIn, p.thOut, p.tcIn, p.tcOut});
}

// How the givens of a real operating point reach the boxes: as measured, the two streams swapped,
// or one pair typed outlet first (no leave check compares them then).
enum class Typing { AsMeasured, StreamsSwapped, HotPairOutletFirst, ColdPairOutletFirst };

GeneralInputs typedAs(GeneralInputs in, Typing typing) {
    if (typing == Typing::StreamsSwapped) {
        std::swap(in.thIn, in.tcIn);
        std::swap(in.thOut, in.tcOut);
    }
    if (typing == Typing::HotPairOutletFirst) std::swap(in.thIn, in.thOut);
    if (typing == Typing::ColdPairOutletFirst) std::swap(in.tcIn, in.tcOut);
    return in;
}

class NtuSearchSweep : public ::testing::TestWithParam<int> {};

TEST_P(NtuSearchSweep, AnswersEveryRootWithTheSmallestNtuAndKeepsTheSpecifiedDigits) {
    const auto a = static_cast<FlowArrangement>(GetParam());
    testsupport::SeededSample u(20240917u + static_cast<std::uint32_t>(GetParam()));
    int specified = 0;
    int belowPeak = 0;
    int mirrors = 0;
    for (int state = 0; state < 150; ++state) {
        const GeneralInputs measured = operatingPoint(u, a);
        for (const Typing typing : {Typing::AsMeasured, Typing::StreamsSwapped, Typing::HotPairOutletFirst,
                                    Typing::ColdPairOutletFirst}) {
            const GeneralInputs in = typedAs(measured, typing);
            for (int problem = 1; problem <= 7; ++problem) {
                SCOPED_TRACE(testing::Message()
                             << "state " << state << " typing " << static_cast<int>(typing) << " problem "
                             << problem << ": Wh " << *in.wh << " Wc " << *in.wc << " Th,in " << *in.thIn
                             << " Th,out " << *in.thOut << " Tc,in " << *in.tcIn << " Tc,out " << *in.tcOut
                             << " UA " << *in.ua);
                const GeneralResult result = SolveGeneralProblem(a, problem, in);
                const LiteralPoint literal = literalProblem(a, problem, in);
                const bool shown = physical(literal, problem);
                if (literal.ntu && !shown) {
                    // The literal steps reach a mirror state: no solution.
                    ++mirrors;
                    EXPECT_FALSE(result.outcome.solved());
                }
                if (literal.ntu && shown) {
                    ++specified;
                    ASSERT_TRUE(result.outcome.solved());
                    const OperatingPoint& p = *result.solution->first;
                    EXPECT_EQ(p.ntu, *literal.ntu);
                    EXPECT_EQ(p.ua, literal.ua);
                    EXPECT_EQ(p.wh, literal.wh);
                    EXPECT_EQ(p.wc, literal.wc);
                    EXPECT_EQ(p.thIn, literal.thIn);
                    EXPECT_EQ(p.thOut, literal.thOut);
                    EXPECT_EQ(p.tcIn, literal.tcIn);
                    EXPECT_EQ(p.tcOut, literal.tcOut);
                    EXPECT_EQ(p.q, literal.q);
                    EXPECT_EQ(p.effectiveness, literal.target);
                }
                if (result.outcome.solved()) {
                    ASSERT_TRUE(literal.searched && shown);
                    const OperatingPoint& p = *result.solution->first;
                    EXPECT_TRUE(p.q > 0 && p.thIn > p.thOut && p.tcOut > p.tcIn);
                    if (result.solution->diagnostics.scanStop > kScanLast) ++belowPeak;
                    // It reaches the target by less than the stop tolerance, and no smaller NTU
                    // reaches it by more: the answer lies on the rising side.
                    const double r = effectiveness(p.ntu, literal.omega, a, literal.side) - literal.target;
                    EXPECT_GE(r, -kRounding);
                    EXPECT_LT(r, kResidualStop);
                    EXPECT_LT(highestResidualBelow(literal, a, p.ntu), kResidualStop);
                    continue;
                }
                EXPECT_EQ(result.outcome.message, common::kNoSolutionMessage);
                // Refused with a physical state: no NTU up to 20 reaches the target.
                if (literal.searched && shown) {
                    EXPECT_LT(highestResidual(literal, a), 0.0);
                }
            }
        }
    }
    // Guards on the sample, taken from the seeded run: at least 1430 cases answered with the literal
    // search's numbers and 846 mirror states refused on every arrangement, and 35 targets between
    // whole NTUs on cross flow with both fluids mixed, the one arrangement with a maximum there.
    EXPECT_GT(specified, 1300);
    EXPECT_GT(mirrors, 750);
    if (a == FlowArrangement::CrossFlowBothMixed) {
        EXPECT_GT(belowPeak, 20);
    } else {
        EXPECT_EQ(belowPeak, 0);
    }
}

std::string arrangementName(const ::testing::TestParamInfo<int>& p) {
    constexpr const char* kNames[] = {"ParallelFlow",       "CounterFlow",          "OneShellPass",
                                      "TwoShellPasses",     "CrossFlowBothUnmixed", "CrossFlowBothMixed",
                                      "CrossFlowColdMixed", "CrossFlowHotMixed"};
    return kNames[p.param - 1];
}

INSTANTIATE_TEST_SUITE_P(AllArrangements, NtuSearchSweep, ::testing::Range(1, 9), arrangementName);

} // namespace
} // namespace orvane
