// Problems 1 to 7 on every arrangement over random real operating points, as measured, with the
// streams swapped and with a pair typed outlet first, beside the literal NTU search and problem steps
// of literal_general_steps.h: every state with a root is answered with the smallest NTU that reaches
// its effectiveness, a state without one is refused, a mirror state (a negative duty, the hot stream
// heated) is refused. Wherever the literal chord converges to a physical state the window shows the
// same texts, and where the solver ran the same chord steps (all but a crawl past 10 000 steps,
// finished by halving) every number is the same, bit for bit. Both sides call the engine's
// effectiveness relations, so a wrong relation shows in neither: test_exchanger_relations guards them.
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
// The solver runs the literal chord this many steps before it finishes a crawl by halving.
constexpr int kChordStepsKept = 10000;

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
    int specified = 0; // answered as the literal steps answer
    int halved = 0;    // among them, a crawling chord finished by halving
    int belowPeak = 0; // answered below a maximum between whole NTUs
    int mirrors = 0;   // the literal steps reach a mirror state
};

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
        if (literal.chord.steps > kChordStepsKept) {
            ++n.halved;
        } else {
            EXPECT_EQ(p.ntu, *literal.chord.ntu);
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
    }
    if (result.outcome.solved()) {
        ASSERT_TRUE(literal.searched && shown);
        const OperatingPoint& p = *result.solution->first;
        EXPECT_TRUE(p.q > 0 && p.thIn > p.thOut && p.tcOut > p.tcIn);
        if (result.solution->diagnostics.scanStop > kNtuScanLast) ++n.belowPeak;
        // It reaches the target by less than the stop tolerance, and no smaller NTU reaches it by
        // more: the answer lies on the rising side.
        const double r = effectiveness(p.ntu, literal.omega, a, literal.side) - literal.target;
        EXPECT_GE(r, -kRounding);
        EXPECT_LT(r, kNtuStop);
        EXPECT_LT(highestResidualBelow(literal, a, p.ntu), kNtuStop);
        return;
    }
    EXPECT_EQ(result.outcome.message, common::kNoSolutionMessage);
    // Refused with a physical state: no NTU up to 20 reaches the target.
    if (literal.searched && shown) {
        EXPECT_LT(highestResidual(literal, a), 0.0);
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
// steps the solver finishes by halving, and the window shows the texts of the literal chord.
TEST_P(NtuSearchSweep, FlatRelationsFinishedByHalvingShowTheTextsOfTheLiteralChord) {
    const auto a = static_cast<FlowArrangement>(GetParam());
    // Cross flow with both fluids unmixed sums a series at every step: fewer states.
    const int states = a == FlowArrangement::CrossFlowBothUnmixed ? 100 : 400;
    const Counts n = sweep(a, 20261217u + static_cast<std::uint32_t>(GetParam()), states, 3, 20,
                           std::array{Typing::AsMeasured});
    // Guards on the sample, taken from the seeded run: at least 646 answers and 7 crawls finished by
    // halving on every arrangement (366 on one shell pass).
    EXPECT_GT(n.specified, 600);
    EXPECT_GT(n.halved, 5);
}

// A crawl of 174 140 chord steps (cross flow with both fluids unmixed near its limit, the streams
// within 0.14 K): the halving ends it within 200 more evaluations and shows the literal chord's texts.
TEST(NtuSearch, CrawlingChordIsFinishedByHalvingWithTheLiteralTexts) {
    const auto a = FlowArrangement::CrossFlowBothUnmixed;
    const GeneralInputs in{6.8305239160086,    0.39301802225659549, 445.59830668148021, 445.59033256989301,
                           445.45971915176989, std::nullopt,        std::nullopt};
    const GeneralResult result = SolveGeneralProblem(a, 4, in);
    ASSERT_TRUE(result.outcome.solved());
    EXPECT_LT(result.solution->diagnostics.chordSteps, kChordStepsKept + 200);
    const NtuPoint literal = literal::ntuProblem(a, 4, in);
    ASSERT_TRUE(literal.chord.ntu);
    EXPECT_EQ(literal.chord.steps, 174140);
    literal::expectSameTexts(result, literal::shownTexts(a, 4, in, literal::pointOf(literal)));
}

INSTANTIATE_TEST_SUITE_P(AllArrangements, NtuSearchSweep, ::testing::Range(1, 9), literal::arrangementName);

} // namespace
} // namespace orvane
