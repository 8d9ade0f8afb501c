// Problems 1 to 7 on every arrangement over random real operating points, as measured, with the
// streams swapped and with a pair typed outlet first, beside the literal NTU search and problem steps
// of literal_general_steps.h: every state with a root is answered with the smallest NTU that reaches
// its effectiveness, a state without one is refused, a mirror state (a negative duty, the hot stream
// heated) is refused. Wherever the literal chord converges to a physical state the window shows the
// same texts; where the solver ran the same chord steps one by one (up to 10 000) every number is the
// same, bit for bit, and where the chord crawls on, the solver stops where it stops: after as many
// steps, within a thousandth of its last step. Past NTU 20 the answer is the chord's from the first
// whole NTU that reaches the target, as the literal scan continued finds it, and a refusal has its
// target at or above the relation's limit. Both sides call the engine's effectiveness relations, so
// a wrong relation shows in neither: test_exchanger_relations guards them.
#include "orvane/solver/engine/general_solver.h"

#include "orvane/solver/engine/absolute_zero.h"
#include "tests/common/seeded_sample.h"
#include "tests/orvane/solver/engine/literal_general_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace orvane {
namespace {

using literal::effectiveness;
using literal::kNtuScanLast;
using literal::kNtuStop;
using literal::NtuPoint;
using literal::Typing;

constexpr double kRounding = 1e-12; // an answer may miss its target by rounding only
// The solver runs the literal chord this many steps one by one before it finds a crawl's stop in one
// stride; past NTU 20, fewer.
constexpr int kChordStepsKept = 10000;
constexpr int kChordStepsKeptPastScan = 100;
// A crawl's stop found in one stride lies this share of the chord's last step from the literal one.
constexpr double kLandingShare = 1e-3;
// The literal scan continued past 20 up to this whole NTU.
constexpr int kScanContinued = 2000;

constexpr double kGridStep = 0.05;
constexpr double kFineStep = 1e-4;

// The highest residual on a grid of NTUs from 0 up to `upTo` (excluded), at most 20.
double highestResidualBelow(const NtuPoint& p, FlowArrangement a, double upTo) {
    double highest = -p.target;
    for (int k = 1; k * kGridStep < upTo && k * kGridStep <= kNtuScanLast; ++k)
        highest = std::max(highest, effectiveness(k * kGridStep, p.omega, a, p.side) - p.target);
    return highest;
}

// The highest residual for NTUs up to 20: the grid, then a fine grid around its best point.
double highestResidual(const NtuPoint& p, FlowArrangement a) {
    double best = 0;
    double highest = -p.target;
    for (int k = 1; k * kGridStep <= kNtuScanLast; ++k) {
        const double r = effectiveness(k * kGridStep, p.omega, a, p.side) - p.target;
        if (r > highest) {
            highest = r;
            best = k * kGridStep;
        }
    }
    for (double x = std::max(kFineStep, best - kGridStep);
         x <= std::min<double>(kNtuScanLast, best + kGridStep); x += kFineStep)
        highest = std::max(highest, effectiveness(x, p.omega, a, p.side) - p.target);
    return highest;
}

// The relation's limit as NTU grows without end, by hand from the relations (for one fluid mixed,
// relation B where the mixed fluid is the Wmin fluid, A where it is the Wmax fluid).
double limitOf(FlowArrangement a, double omega, WminSide side) {
    const double w = omega;
    const double oneShell = 2.0 / (1.0 + w + std::sqrt(1.0 + w * w));
    const double relationA = -std::expm1(-w) / w;
    const double relationB = -std::expm1(-1.0 / w);
    switch (a) {
    case FlowArrangement::ParallelFlow:
    case FlowArrangement::CrossFlowBothMixed:
        return 1.0 / (1.0 + w);
    case FlowArrangement::CounterFlow:
    case FlowArrangement::CrossFlowBothUnmixed:
        return 1.0;
    case FlowArrangement::OneShellPass:
        return oneShell;
    case FlowArrangement::TwoShellPasses: {
        if (w == 1.0) return 2.0 * oneShell / (1.0 + oneShell);
        const double r = (1.0 - oneShell * w) / (1.0 - oneShell);
        return (r * r - 1.0) / (r * r - w);
    }
    case FlowArrangement::CrossFlowColdMixed:
        return side == WminSide::Cold ? relationB : relationA;
    case FlowArrangement::CrossFlowHotMixed:
        return side == WminSide::Hot ? relationB : relationA;
    }
    return 0.0;
}

// The last step of the literal chord, as it nears its stop: NTU x 1e-7 / target.
double lastChordStep(double ntu, double target) {
    return ntu * kNtuStop / target;
}

// A point the window may show: a positive duty that cools the hot stream and heats the cold one,
// every temperature above absolute zero. For problems 1 to 7 this follows from the givens and the
// steps before the search (problem 7's duty has the sign of the hot change).
bool physical(const NtuPoint& p, int problem) {
    const bool positiveDuty = problem == 7 ? p.thIn > p.thOut : p.q > 0;
    return positiveDuty && p.thIn > p.thOut && p.tcOut > p.tcIn &&
           !AnyBelowAbsoluteZero({p.thIn, p.thOut, p.tcIn, p.tcOut});
}

// What one sweep met, for the guards on its sample.
struct Counts {
    int specified = 0;   // answered as the literal steps answer
    int crawls = 0;      // among them, a chord that crawled past the steps taken one by one
    int belowPeak = 0;   // answered below a maximum between whole NTUs
    int pastScan = 0;    // answered past NTU 20, as the literal scan continued answers
    int beyondLimit = 0; // a physical state refused: its target at or above the relation's limit
    int mirrors = 0;     // the literal steps reach a mirror state
};

// The solver's NTU and step count against the literal chord's: the same numbers where the solver
// took every step one by one, else after as many steps within a small share of the last one.
void expectTheChordsStop(const GeneralResult& result, const literal::NtuChord& chord, double target,
                         int stepsKept, Counts& n) {
    const OperatingPoint& p = *result.solution->first;
    if (chord.steps <= stepsKept) {
        EXPECT_EQ(p.ntu, *chord.ntu);
        return;
    }
    ++n.crawls;
    EXPECT_EQ(result.solution->diagnostics.chordSteps, chord.steps);
    EXPECT_NEAR(p.ntu, *chord.ntu, kLandingShare * lastChordStep(*chord.ntu, target));
}

// Checks one problem on one set of givens and counts what it met.
void checkProblem(FlowArrangement a, int problem, const GeneralInputs& in, Counts& n) {
    const GeneralResult result = SolveGeneralProblem(a, problem, in);
    const NtuPoint literal = literal::ntuProblem(a, problem, in);
    const bool shown = physical(literal, problem);
    if (literal.chord.ntu && !shown) {
        // The literal steps reach a mirror state: no solution.
        ++n.mirrors;
        EXPECT_FALSE(result.outcome.solved());
    }
    if (literal.chord.ntu && shown) {
        ++n.specified;
        ASSERT_TRUE(result.outcome.solved());
        literal::expectSameTexts(result, literal::shownTexts(a, problem, in, literal::pointOf(literal)));
        const OperatingPoint& p = *result.solution->first;
        expectTheChordsStop(result, literal.chord, literal.target, kChordStepsKept, n);
        if (literal.chord.steps <= kChordStepsKept) literal::expectSameNumbers(p, literal::pointOf(literal));
    }
    if (result.outcome.solved()) {
        ASSERT_TRUE(literal.searched && shown);
        const OperatingPoint& p = *result.solution->first;
        EXPECT_TRUE(p.q > 0 && p.thIn > p.thOut && p.tcOut > p.tcIn);
        const long long scanStop = result.solution->diagnostics.scanStop;
        if (scanStop == 0) ++n.belowPeak;
        if (scanStop > kNtuScanLast && scanStop <= kScanContinued) {
            // Past NTU 20: the chord from the first whole NTU that reaches the target.
            ++n.pastScan;
            const NtuPoint continued = literal::ntuProblem(a, problem, in, kScanContinued);
            EXPECT_EQ(scanStop, continued.chord.scanStop);
            if (continued.chord.ntu) {
                expectTheChordsStop(result, continued.chord, literal.target, kChordStepsKeptPastScan, n);
                literal::expectSameTexts(result,
                                         literal::shownTexts(a, problem, in, literal::pointOf(continued)));
            }
        }
        // It reaches the target by less than the stop tolerance, and no smaller NTU reaches it by
        // more: the answer lies on the rising side.
        const double r = effectiveness(p.ntu, literal.omega, a, literal.side) - literal.target;
        EXPECT_GE(r, -kRounding);
        EXPECT_LT(r, kNtuStop);
        EXPECT_LT(highestResidualBelow(literal, a, p.ntu), kNtuStop);
        return;
    }
    EXPECT_EQ(result.outcome.message, common::kNoSolutionMessage);
    // Refused with a physical state: no NTU up to 20 reaches the target, nor any beyond (the target
    // lies at or above the relation's limit, but for rounding).
    if (literal.searched && shown) {
        ++n.beyondLimit;
        EXPECT_LT(highestResidual(literal, a), 0.0);
        EXPECT_GE(literal.target, limitOf(a, literal.omega, literal.side) * (1.0 - kRounding));
    }
}

// Runs problems 1 to 7 on `states` operating points drawn with NTU in [ntuLo, ntuHi), each typed in
// the given ways, and returns what the sweep met.
template <class Typings>
Counts sweep(FlowArrangement a, std::uint32_t seed, int states, double ntuLo, double ntuHi,
             const Typings& typings) {
    testsupport::SeededSample u(seed);
    Counts n;
    for (int state = 0; state < states; ++state) {
        const GeneralInputs measured = literal::operatingPoint(u, a, ntuLo, ntuHi);
        for (const Typing typing : typings) {
            const GeneralInputs in = literal::typedAs(measured, typing, u);
            for (int problem = 1; problem <= 7; ++problem) {
                SCOPED_TRACE(testing::Message()
                             << "state " << state << " typing " << static_cast<int>(typing) << " problem "
                             << problem << ": Wh " << *in.wh << " Wc " << *in.wc << " Th,in " << *in.thIn
                             << " Th,out " << *in.thOut << " Tc,in " << *in.tcIn << " Tc,out " << *in.tcOut
                             << " UA " << *in.ua);
                checkProblem(a, problem, in, n);
                if (::testing::Test::HasFatalFailure()) return n;
            }
        }
    }
    return n;
}

class NtuSearchSweep : public ::testing::TestWithParam<int> {};

TEST_P(NtuSearchSweep, AnswersEveryRootWithTheSmallestNtuAndKeepsTheSpecifiedDigits) {
    const auto a = static_cast<FlowArrangement>(GetParam());
    const Counts n = sweep(a, 20240917u + static_cast<std::uint32_t>(GetParam()), 150, 0.2, 8,
                           std::array{Typing::AsMeasured, Typing::StreamsSwapped, Typing::HotPairOutletFirst,
                                      Typing::ColdPairOutletFirst});
    // Guards on the sample, taken from the seeded run: at least 1430 cases answered with the literal
    // search's numbers and 846 mirror states refused on every arrangement, and 35 targets between
    // whole NTUs on cross flow with both fluids mixed, the one arrangement with a maximum there.
    EXPECT_GT(n.specified, 1300);
    EXPECT_GT(n.mirrors, 750);
    if (a == FlowArrangement::CrossFlowBothMixed) {
        EXPECT_GT(n.belowPeak, 20);
    } else {
        EXPECT_EQ(n.belowPeak, 0);
    }
}

// Large NTU, where the relations flatten towards their limit and the chord crawls: past 10 000
// steps the solver finds where the chord stops in one stride, and the window shows the texts of the
// literal chord.
TEST_P(NtuSearchSweep, FlatRelationsStopWhereTheLiteralChordStops) {
    const auto a = static_cast<FlowArrangement>(GetParam());
    // Cross flow with both fluids unmixed sums a series at every step: fewer states.
    const int states = a == FlowArrangement::CrossFlowBothUnmixed ? 100 : 400;
    const Counts n = sweep(a, 20261217u + static_cast<std::uint32_t>(GetParam()), states, 3, 20,
                           std::array{Typing::AsMeasured});
    // Guards on the sample, taken from the seeded run: at least 646 answers and 7 crawls past 10 000
    // steps on every arrangement (366 on one shell pass).
    EXPECT_GT(n.specified, 600);
    EXPECT_GT(n.crawls, 5);
}

// Operating points at NTU 20 to 60, as measured and with the streams swapped: the relations lie so
// close to their limits that a target typed with two decimals is often beyond reach. Every state
// with a root is answered as the scan continued past 20 answers it, every other refused.
TEST_P(NtuSearchSweep, PastNtu20TheScanGoesOnAndRefusesOnlyBeyondTheLimit) {
    const auto a = static_cast<FlowArrangement>(GetParam());
    const int states = a == FlowArrangement::CrossFlowBothUnmixed ? 20 : 150;
    const Counts n = sweep(a, 20270101u + static_cast<std::uint32_t>(GetParam()), states, 20, 60,
                           std::array{Typing::AsMeasured, Typing::StreamsSwapped});
    // Guards on the sample, taken from the seeded run: at least 22 answers past 20 on every
    // arrangement whose relation still rises there (one shell pass reaches its limit, in floating
    // point, and cross flow with both fluids mixed falls to it, within 20), and 3 physical states
    // beyond the limit on every arrangement.
    if (a != FlowArrangement::OneShellPass && a != FlowArrangement::CrossFlowBothMixed) {
        EXPECT_GT(n.pastScan, 15);
    }
    EXPECT_GT(n.beyondLimit, 0);
}

// Chords that crawl for tens or hundreds of thousands of steps, found by earlier sweeps (cross flow
// with both fluids unmixed near its limit). The literal chord is the reference: the solver stops
// after as many steps, where it stops, and shows its texts.
struct CrawlCase {
    const char* name;
    int problem;
    GeneralInputs inputs;
    int literalSteps; // of the literal chord, pinned from an earlier run
};

void PrintTo(const CrawlCase& c, std::ostream* os) {
    *os << c.name;
}

class CrawlingChords : public ::testing::TestWithParam<CrawlCase> {};

TEST_P(CrawlingChords, StopWhereTheLiteralChordStops) {
    const CrawlCase& c = GetParam();
    const auto a = FlowArrangement::CrossFlowBothUnmixed;
    const GeneralResult result = SolveGeneralProblem(a, c.problem, c.inputs);
    ASSERT_TRUE(result.outcome.solved());
    const NtuPoint literal = literal::ntuProblem(a, c.problem, c.inputs);
    ASSERT_TRUE(literal.chord.ntu);
    EXPECT_EQ(literal.chord.steps, c.literalSteps);
    Counts n;
    expectTheChordsStop(result, literal.chord, literal.target, kChordStepsKept, n);
    literal::expectSameTexts(result, literal::shownTexts(a, c.problem, c.inputs, literal::pointOf(literal)));
}

INSTANTIATE_TEST_SUITE_P(
    CrossFlowBothUnmixed, CrawlingChords,
    ::testing::Values(
        // The streams within 0.14 K.
        CrawlCase{"StreamsWithinATenthOfAKelvin",
                  4,
                  {.wh = 6.8305239160086,
                   .wc = 0.39301802225659549,
                   .thIn = 445.59830668148021,
                   .thOut = 445.59033256989301,
                   .tcIn = 445.45971915176989},
                  174140},
        // The same temperatures at larger capacity rates: UA 100.00 as the chord stops,
        // 100.01 one step above it, where halving to the stop's place ended.
        CrawlCase{"StreamsWithinATenthOfAKelvinUaOnARoundingEdge",
                  4,
                  {.wh = 89.775629885893693,
                   .wc = 5.1655540538992568,
                   .thIn = 445.59830668148021,
                   .thOut = 445.59033256989301,
                   .tcIn = 445.45971915176989},
                  174140},
        // Typed with two decimals.
        CrawlCase{"TypedWithTwoDecimals",
                  4,
                  {.wh = 15.46, .wc = 2.42, .thIn = 196.15, .thOut = 179.43, .tcIn = 89.33},
                  10098},
        CrawlCase{"ProblemOneTypedWithTwoDecimals",
                  1,
                  {.wh = 34.23, .wc = 1.58, .thOut = 107.52, .tcIn = 98.01, .tcOut = 107.98},
                  24616}),
    [](const ::testing::TestParamInfo<CrawlCase>& p) { return std::string(p.param.name); });

INSTANTIATE_TEST_SUITE_P(AllArrangements, NtuSearchSweep, ::testing::Range(1, 9), literal::arrangementName);

} // namespace
} // namespace orvane
