// Problems 8 to 21 on every arrangement over random givens, beside the literal closed forms, capacity
// scans and trial table of literal_general_steps.h: the givens of real operating points, the same
// with the streams swapped or a pair typed outlet first, and temperatures in any order. Every answer
// is a physical state. Wherever the literal steps give an operating point, the solver gives the same
// numbers, bit for bit, and the window the same texts; where the literal capacity chord crawls past
// the steps the solver keeps, the solver stops where it stops: after as many steps, within a
// thousandth of its last step, with its texts. Where the capacity scan finds no bracket, a root
// beyond it is answered with the same stop and duties that agree within 0.5 % of Q, and a state
// without a root is refused. A table mean of problems 18 and 20 is such a point only where it is a
// physical state whose two energy balances and relation agree within 0.5 % of Q; otherwise, where a
// root lies between its two entries, the solver answers that root, and a state without a root is
// refused. Both sides call the engine's effectiveness relations, mean temperature and LMTD, so a
// wrong relation shows in neither: test_exchanger_relations guards them.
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
#include <string>
#include <vector>

namespace orvane {
namespace {

using literal::Entry;
using literal::expectSameNumbers;
using literal::finite;
using literal::Typing;

constexpr std::array kTypings = {Typing::AsMeasured, Typing::StreamsSwapped, Typing::HotPairOutletFirst,
                                 Typing::ColdPairOutletFirst, Typing::AnyOrder};

// What a window may show: finite, above absolute zero, a positive duty that cools the hot stream and
// heats the cold one, and an LMTD (the end differences not opposite).
bool physical(const OperatingPoint& p) {
    return finite(p) && !AnyBelowAbsoluteZero({p.thIn, p.thOut, p.tcIn, p.tcOut}) && p.q > 0 &&
           p.thIn > p.thOut && p.tcOut > p.tcIn && Lmtd(p.thIn, p.thOut, p.tcIn, p.tcOut).has_value();
}

// The largest gap between the duty Q a column shows and each of Wh (Th,in - Th,out),
// Wc (Tc,out - Tc,in) and the relation's eps Wmin (Th,in - Tc,in) at the column's NTU and Omega,
// as a share of Q.
double dutySpread(const OperatingPoint& p, FlowArrangement a) {
    const bool coldIsWmin = !(p.wh < p.wc);
    const double wmin = coldIsWmin ? p.wc : p.wh;
    const double eps = literal::effectiveness(p.ntu, p.omega, a, coldIsWmin ? WminSide::Cold : WminSide::Hot);
    double spread = 0;
    for (const double duty :
         {p.wh * (p.thIn - p.thOut), p.wc * (p.tcOut - p.tcIn), eps * wmin * (p.thIn - p.tcIn)})
        spread = std::max(spread, std::abs(duty - p.q) / p.q);
    return spread;
}

constexpr double kDutyAgreement = 0.005; // an answer is an operating point within this spread

// The counts of one sweep, for the guards on what its sample meets.
struct Counts {
    int specified = 0;     // answered with the literal steps' numbers
    int refused = 0;       // the literal steps give no physical state, or none at all
    int rootAnswered = 0;  // problems 18 and 20: a table mean that is no operating point, its root answered
    int rootForDuties = 0; // among them, a physical mean whose duties disagree
    int rootRefused = 0;   // the same without a physical root: the column left out
    int beyondScan = 0;    // 14 to 17, 19 and 21: no bracket in the scan, a root answered beyond it
    int crawled = 0;       // the literal chord ran past the steps the solver keeps
    int edgeMisses = 0;    // labels of a crawl whose rounding edge lies within the landing's share
};

// The solver runs the literal capacity chord this many steps one by one before it finds a crawl's
// stop in one stride.
constexpr int kCapacityChordStepsKept = 100;
// A crawl's stop found in one stride lies this share of the chord's last step from the literal one.
constexpr double kLandingShare = 1e-3;

// The sought rate of problems 14 to 17, 19 and 21 in a point.
double soughtRate(const literal::CapacityScan& scan, const OperatingPoint& p) {
    return scan.soughtIsHot() ? p.wh : p.wc;
}

// A crawling chord finished in one stride: after as many steps as the literal chord, within a small
// share of its last step of the literal rate, and every label shows the literal text. A label may
// differ only where the literal rate lies within that share of a step of the label's rounding edge
// (its rounding meets on the way what no stride can reproduce); such labels are counted.
void expectTheChordsStop(const GeneralResult& result, const literal::CapacityScan& scan,
                         const literal::CapacityChord& chord, FlowArrangement a, int problem,
                         const GeneralInputs& in, Counts& n) {
    ASSERT_TRUE(result.outcome.solved());
    EXPECT_EQ(result.solution->diagnostics.chordSteps, chord.steps);
    const double w = soughtRate(scan, *result.solution->first);
    const double wLiteral = soughtRate(scan, *chord.point);
    const double share = kLandingShare * chord.lastStep;
    EXPECT_NEAR(w, wLiteral, share);
    const GeneralResultTexts got = GeneralResults(*result.solution, literal::kPoint);
    const GeneralResultTexts at = literal::shownTexts(a, problem, in, chord.point);
    const GeneralResultTexts below =
        literal::shownTexts(a, problem, in, scan.pointAt(scan.evaluate(wLiteral - share)));
    const GeneralResultTexts above =
        literal::shownTexts(a, problem, in, scan.pointAt(scan.evaluate(wLiteral + share)));
    ASSERT_EQ(got.shown.size(), at.shown.size());
    for (std::size_t i = 0; i < at.shown.size(); ++i) {
        if (got.shown[i].text == at.shown[i].text) continue;
        ++n.edgeMisses;
        EXPECT_TRUE(below.shown[i].text != at.shown[i].text || above.shown[i].text != at.shown[i].text)
            << at.shown[i].control << " shows " << got.shown[i].text << " for " << at.shown[i].text;
    }
}

// Whether the residual changes sign from below to above 0 between neighbouring rates on a grid of
// Wg x 10^(k/20) from 1e-6 to 1e6 Wg, at a physical state.
bool physicalRootOnTheGrid(const literal::CapacityScan& scan) {
    std::optional<literal::CapacityScan::Trial> previous;
    for (int k = -120; k <= 120; ++k) {
        const auto t = scan.evaluate(scan.givenRate() * std::pow(10.0, k / 20.0));
        if (previous && previous->residual < 0 && t.residual > 0 && physical(scan.pointAt(t))) return true;
        previous = t;
    }
    return false;
}

// Problems 14 to 17, 19 and 21: wherever the scan brackets a root, the literal chord's numbers (up to
// the steps the solver keeps) or its texts (a crawl, expectWithinTheLastStep); without a bracket (or
// a literal chord that does not end), a root found beyond the scan, by the same stop, whose duties
// agree within 0.5 % of Q; a refusal only where a grid of rates shows no physical root.
void checkCapacityProblem(FlowArrangement a, int problem, const GeneralInputs& in,
                          const GeneralResult& result, Counts& n) {
    const literal::CapacityScan scan(a, problem, in);
    const literal::CapacityChord chord = scan.solve();
    if (chord.point) {
        const bool shown = physical(*chord.point);
        ASSERT_EQ(result.outcome.solved(), shown);
        if (!shown) {
            ++n.refused;
            return;
        }
        ++n.specified;
        if (chord.steps > kCapacityChordStepsKept) {
            ++n.crawled;
            expectTheChordsStop(result, scan, chord, a, problem, in, n);
            return;
        }
        expectSameNumbers(*result.solution->first, *chord.point);
        literal::expectSameTexts(result, literal::shownTexts(a, problem, in, chord.point));
        return;
    }
    if (!result.outcome.solved()) {
        ++n.refused;
        EXPECT_FALSE(physicalRootOnTheGrid(scan));
        return;
    }
    const OperatingPoint& p = *result.solution->first;
    const double w = soughtRate(scan, p);
    if (chord.steps == 0) {
        ++n.beyondScan;
        EXPECT_TRUE(w < scan.givenRate() / 10 || w > 25 * scan.givenRate()) << w;
    }
    EXPECT_LT(scan.evaluate(w).residual, literal::kCapacityStop);
    EXPECT_LE(dutySpread(p, a), kDutyAgreement);
}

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

    if (problem >= 14 && problem != 18 && problem != 20) {
        checkCapacityProblem(a, problem, in, result, n);
        return;
    }
    if (problem <= 13) {
        const auto literal = literal::closedForm(a, problem, in);
        const bool shown = literal && physical(*literal);
        ASSERT_EQ(result.outcome.solved(), shown);
        if (!shown) {
            ++n.refused;
            return;
        }
        ++n.specified;
        expectSameNumbers(*result.solution->first, *literal);
        literal::expectSameTexts(result, literal::shownTexts(a, problem, in, literal));
        return;
    }

    const literal::TrialTable table(a, problem, in);
    if (!table.usable()) {
        EXPECT_FALSE(result.outcome.solved());
        return;
    }
    const literal::TableColumns literal = table.solve();
    std::array<std::optional<OperatingPoint>, 2> shownAsWritten; // the columns the literal steps show
    bool comparable = result.outcome.solved(); // every shown column is one of the literal steps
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
        const bool operatingPoint = physical(*literal.columns[c]);
        if (operatingPoint && dutySpread(*literal.columns[c], a) <= kDutyAgreement) {
            ++n.specified;
            ASSERT_TRUE(got);
            expectSameNumbers(*got, *literal.columns[c]);
            shownAsWritten[c] = literal.columns[c];
            continue;
        }
        // The mean is no operating point. The residual changes sign between the two entries, so a root lies
        // there; it is an operating point exactly where the givens admit one and its temperature
        // lies above absolute zero (the sought temperature runs between those of the entries).
        const Entry& lo = literal.lo[c];
        const Entry& hi = literal.hi[c];
        const bool rootAboveAbsoluteZero = !AnyBelowAbsoluteZero({lo.t, hi.t});
        if (table.rootsArePhysical() && rootAboveAbsoluteZero) {
            ++n.rootAnswered;
            if (operatingPoint) ++n.rootForDuties;
            comparable = false;
            ASSERT_TRUE(got);
            // Between the two entries, with a residual below the stop relative to the target ratio
            // (as small as 1e-4 where the given stream changes by a few hundredths of a kelvin), and
            // duties that agree within 0.5 % of Q.
            EXPECT_GE(problem == 18 ? got->wc : got->wh, lo.w);
            EXPECT_LE(problem == 18 ? got->wc : got->wh, hi.w);
            EXPECT_LT(std::abs(table.residualOf(*got)), literal::kCapacityStop * std::abs(table.target()));
            EXPECT_LE(dutySpread(*got, a), kDutyAgreement);
        } else if (!table.rootsArePhysical()) {
            ++n.rootRefused;
            EXPECT_FALSE(got);
        } else {
            comparable = false;
        }
    }
    if (comparable) {
        literal::expectSameTexts(result,
                                 literal::shownTexts(a, problem, in, shownAsWritten[0], shownAsWritten[1]));
    }
}

class GeneralProblemsSweep : public ::testing::TestWithParam<int> {};

TEST_P(GeneralProblemsSweep, AnswersOnlyPhysicalStatesWithTheSpecifiedDigits) {
    const auto a = static_cast<FlowArrangement>(GetParam());
    testsupport::SeededSample u(20261215u + static_cast<std::uint32_t>(GetParam()));
    Counts n;
    // The both-unmixed relation sums a series at each of the table's 1999 entries: fewer states.
    const int states = a == FlowArrangement::CrossFlowBothUnmixed ? 10 : 40;
    for (int state = 0; state < states; ++state) {
        const GeneralInputs measured = literal::operatingPoint(u, a, 0.2, 8);
        for (const Typing typing : kTypings) {
            const GeneralInputs in = literal::typedAs(measured, typing, u);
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
    // Sought rates beyond the scan, answered: at least 0.75 per state on every arrangement.
    EXPECT_GT(n.beyondScan, states / 2);
}

// Hostile givens on which the capacity chord crawls: an inlet of 1e3 to 1e10 degC on counter flow, the
// other stream brought within 1 to 1000 K of it, so that the target effectiveness lies within 1e-7 of
// 1 and the residual stays just above the stop for up to 300 000 steps.
TEST(CapacityChord, CrawlsOnCounterFlowStopWhereTheLiteralChordStops) {
    const auto a = FlowArrangement::CounterFlow;
    testsupport::SeededSample u(20261219u);
    Counts n;
    for (int state = 0; state < 60; ++state) {
        const double thIn = literal::typed(std::pow(10.0, u.uniform(3, 10)));
        const double approach = literal::typed(std::pow(10.0, u.uniform(0, 3)));
        const double w = literal::typed(u.uniform(1, 50));
        const double ua = literal::typed(w * std::pow(10.0, u.uniform(1, 8)));
        // Problem 17: the hot stream cooled to within `approach` of the cold inlet; problem 15: the
        // cold stream heated to within `approach` of the hot inlet.
        const GeneralInputs p17{.wh = w, .thIn = thIn, .thOut = approach, .tcIn = 0.0, .ua = ua};
        const GeneralInputs p15{.wc = w, .thIn = thIn, .tcIn = 0.0, .tcOut = thIn - approach, .ua = ua};
        for (const auto& [problem, in] : {std::pair{17, p17}, std::pair{15, p15}}) {
            SCOPED_TRACE(testing::Message()
                         << "state " << state << " problem " << problem << ": Th,in " << thIn << " approach "
                         << approach << " W " << w << " UA " << ua);
            checkProblem(a, problem, in, n);
            if (HasFatalFailure()) return;
        }
    }
    // Guards on the sample, taken from the seeded run (48 crawls, 720 labels; one label differs: Tc,ave
    // after 55 668 steps, 2908537732.65064 as written, 1.7e-5 of a step above its rounding edge): it
    // keeps meeting crawls, and their labels keep the literal texts.
    EXPECT_GT(n.crawled, 40);
    EXPECT_LE(n.edgeMisses, 1);
}

// A crawl on cross flow with both fluids unmixed at NTU 2.3e7, a hot stream cooled from 1e9 degC to
// 95.2: the literal chord takes 6 293 steps of about 0.1 ms each.
TEST(CapacityChord, CrawlOnCrossFlowBothUnmixedStopsWhereTheLiteralChordStops) {
    const auto a = FlowArrangement::CrossFlowBothUnmixed;
    const GeneralInputs in{.wh = 43.2, .thIn = 1e9, .thOut = 95.2, .tcIn = 0.0, .ua = 1e9};
    const literal::CapacityScan scan(a, 17, in);
    const literal::CapacityChord chord = scan.solve();
    ASSERT_TRUE(chord.point);
    EXPECT_EQ(chord.steps, 6293);
    Counts n;
    expectTheChordsStop(SolveGeneralProblem(a, 17, in), scan, chord, a, 17, in, n);
    EXPECT_EQ(n.edgeMisses, 0);
}

// Small NTU, where the sought rate of problems 18 and 20 changes fast between two table entries and
// their mean can fall on the wrong side of a given outlet.
TEST_P(GeneralProblemsSweep, TwoSolutionProblemsAtSmallUaAnswerTheRootBetweenTheEntries) {
    const auto a = static_cast<FlowArrangement>(GetParam());
    testsupport::SeededSample u(20261216u + static_cast<std::uint32_t>(GetParam()));
    Counts n;
    for (int state = 0; state < 60; ++state) {
        const GeneralInputs measured = literal::operatingPoint(u, a, 0.002, 0.2);
        for (const Typing typing :
             {Typing::AsMeasured, Typing::StreamsSwapped, Typing::ColdPairOutletFirst}) {
            GeneralInputs in = literal::typedAs(measured, typing, u);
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
    // Guards on the sample, taken from the seeded run (at least 24 columns with the table's mean,
    // 116 with the root between the entries and 96 without a physical root on every arrangement):
    // small NTU keeps meeting means that are no operating point, with and without a root.
    EXPECT_GT(n.specified, 20);
    EXPECT_GT(n.rootAnswered, 100);
    EXPECT_GT(n.rootRefused, 90);
}

// Realistic operating points as measured, temperatures typed with one decimal, down to a sought rate
// of a few percent of the given one: every column shown is an operating point by the 0.5 % rule.
TEST_P(GeneralProblemsSweep, TwoSolutionColumnsAreOperatingPoints) {
    const auto a = static_cast<FlowArrangement>(GetParam());
    testsupport::SeededSample u(20261218u + static_cast<std::uint32_t>(GetParam()));
    Counts n;
    int columns = 0;
    const int states = a == FlowArrangement::CrossFlowBothUnmixed ? 40 : 150;
    for (int state = 0; state < states; ++state) {
        const GeneralInputs in = literal::operatingPoint(u, a, 0.05, 8, 1);
        for (int problem : {18, 20}) {
            SCOPED_TRACE(testing::Message()
                         << "state " << state << " problem " << problem << ": Wh " << *in.wh << " Wc "
                         << *in.wc << " Th,in " << *in.thIn << " Th,out " << *in.thOut << " Tc,in "
                         << *in.tcIn << " Tc,out " << *in.tcOut << " UA " << *in.ua);
            checkProblem(a, problem, in, n);
            if (HasFatalFailure()) return;
            const GeneralResult result = SolveGeneralProblem(a, problem, in);
            if (!result.outcome.solved()) continue;
            for (const auto& column : {result.solution->first, result.solution->second})
                if (column) {
                    ++columns;
                    EXPECT_LE(dutySpread(*column, a), kDutyAgreement);
                }
        }
    }
    // Guards on the sample, taken from the seeded run (at least 100 columns shown and 31 physical
    // means with disagreeing duties answered by their root on every arrangement).
    EXPECT_GT(columns, 90);
    EXPECT_GT(n.rootForDuties, 25);
}

// The worked examples of problems 18 and 20 keep their table means: their duties agree within 0.2 %.
TEST(TwoSolutionProblems, WorkedExamplesKeepTheirTableMeans) {
    struct Example {
        FlowArrangement a;
        int problem;
        GeneralInputs in;
    };
    const Example examples[] = {
        {.a = FlowArrangement::CounterFlow,
         .problem = 18,
         .in = {.wh = 3.0, .thOut = 42.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.57}},
        {.a = FlowArrangement::CounterFlow,
         .problem = 20,
         .in = {.wc = 3.5, .thIn = 88.0, .thOut = 42.0, .tcOut = 54.4, .ua = 4.57}},
        {.a = FlowArrangement::ParallelFlow,
         .problem = 18,
         .in = {.wh = 3.0, .thOut = 60.0, .tcIn = 15.0, .tcOut = 54.4, .ua = 4.5}},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(testing::Message()
                     << "problem " << e.problem << " arrangement " << static_cast<int>(e.a));
        const GeneralResult result = SolveGeneralProblem(e.a, e.problem, e.in);
        ASSERT_TRUE(result.outcome.solved());
        const literal::TableColumns table = literal::TrialTable(e.a, e.problem, e.in).solve();
        for (int c = 0; c < 2; ++c) {
            const auto& got = c == 0 ? result.solution->first : result.solution->second;
            ASSERT_EQ(got.has_value(), table.columns[c].has_value());
            if (!got) continue;
            expectSameNumbers(*got, *table.columns[c]);
            EXPECT_LE(dutySpread(*got, e.a), 0.002);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllArrangements, GeneralProblemsSweep, ::testing::Range(1, 9),
                         literal::arrangementName);

} // namespace
} // namespace orvane
