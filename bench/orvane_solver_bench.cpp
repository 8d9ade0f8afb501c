// Timings of Orvane's general solver: every problem on every arrangement, solved from that
// arrangement's test data, problem 18 where a table mean gives way to the root between its entries,
// the slowest presses of problems 1 to 7 and of 14 to 21 found, sought rates beyond the scan of
// problems 14 to 21, and the cross-flow relation whose Bessel series dominates them.
// Run: build/bench/orvane_solver_bench [--benchmark_filter=GeneralProblem/arrangement:5]
// The rows with a goal show goal_us (the goal per press) and of_goal (measured time / goal; below 1
// meets it).
#include "orvane/solver/engine/arrangement_test_data.h"
#include "orvane/solver/engine/general_solver.h"

#include "bench/timed_against_goal.h"

#include <benchmark/benchmark.h>

#include <array>
#include <optional>

namespace {

using orvane::FlowArrangement;
using orvane::GeneralInputs;

using benchsupport::timedAgainstGoal;

void BM_GeneralProblem(benchmark::State& state) {
    const auto arrangement = static_cast<FlowArrangement>(state.range(0));
    const int problem = static_cast<int>(state.range(1));
    // All seven given; each problem reads only its five givens.
    const auto& d = orvane::kArrangementTestData[static_cast<std::size_t>(state.range(0) - 1)];
    const GeneralInputs inputs{.wh = d.wh,
                               .wc = d.wc,
                               .thIn = d.thIn,
                               .thOut = d.thOut,
                               .tcIn = d.tcIn,
                               .tcOut = d.tcOut,
                               .ua = d.ua};
    bool solved = false;
    for (auto _ : state) {
        const auto result = orvane::SolveGeneralProblem(arrangement, problem, inputs);
        solved = result.outcome.solved();
        benchmark::DoNotOptimize(result);
    }
    if (!solved) state.SetLabel("no solution");
}
BENCHMARK(BM_GeneralProblem)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 8, 1), benchmark::CreateDenseRange(1, 21, 1)})
    ->ArgNames({"arrangement", "problem"})
    ->Unit(benchmark::kMicrosecond);

// Problem 18 at small NTU, where the mean of the two table entries lies on the wrong side of Th,out
// and the root between them is sought as well: the table and up to 200 more evaluations. Parallel
// flow, and cross flow with both fluids unmixed, the slowest relation.
void BM_TwoSolutionRootBetweenEntries(benchmark::State& state) {
    const auto arrangement = static_cast<FlowArrangement>(state.range(0));
    const GeneralInputs inputs{.wh = 1.9, .thOut = 141.0, .tcIn = 131.0, .tcOut = 132.0, .ua = 0.00897};
    bool solved = false;
    for (auto _ : state) {
        const auto result = orvane::SolveGeneralProblem(arrangement, 18, inputs);
        solved = result.outcome.solved();
        benchmark::DoNotOptimize(result);
    }
    if (!solved) state.SetLabel("no solution");
}
BENCHMARK(BM_TwoSolutionRootBetweenEntries)
    ->Arg(1)
    ->Arg(5)
    ->ArgName("arrangement")
    ->Unit(benchmark::kMicrosecond);

// The slowest presses of problems 1 to 7 found, all on cross flow with both fluids unmixed, whose
// relation flattens towards its limit so that the NTU chord crawls, or whose Bessel series is
// longest past NTU 20. Goal 100 ms each.
struct SlowPress {
    int problem;
    GeneralInputs inputs;
};
const std::array<SlowPress, 5> kSlowPresses{{
    // The streams within 0.14 K: 174 140 chord steps as specified, now 10 000, the stop found in one
    // stride and the last 2 000 stepped.
    {4,
     {.wh = 6.8305239160086,
      .wc = 0.39301802225659549,
      .thIn = 445.59830668148021,
      .thOut = 445.59033256989301,
      .tcIn = 445.45971915176989}},
    // Typed with two decimals: 24 616 chord steps as specified.
    {1, {.wh = 34.23, .wc = 1.58, .thOut = 107.52, .tcIn = 98.01, .tcOut = 107.98}},
    // Typed with two decimals: 10 098 chord steps, the last 98 one by one.
    {4, {.wh = 15.46, .wc = 2.42, .thIn = 196.15, .thOut = 179.43, .tcIn = 89.33}},
    // Typed with one decimal: 5 874 chord steps, all as specified.
    {1, {.wh = 15.46, .wc = 2.42, .thOut = 179.5, .tcIn = 89.4, .tcOut = 196.2}},
    // Omega 0.8 at NTU 60: past NTU 20, the chord from NTU 60 with the series at its longest.
    {4, {.wh = 2.5, .wc = 2.0, .thIn = 150.0, .thOut = 39.48, .tcIn = 10.0}},
}};

void BM_SlowNtuSearch(benchmark::State& state) {
    const SlowPress& press = kSlowPresses[static_cast<std::size_t>(state.range(0))];
    bool solved = false;
    timedAgainstGoal(state, 100000, [&] {
        const auto result =
            orvane::SolveGeneralProblem(FlowArrangement::CrossFlowBothUnmixed, press.problem, press.inputs);
        solved = result.outcome.solved();
        benchmark::DoNotOptimize(result);
    });
    state.SetLabel(solved ? "solved" : "no solution");
}
BENCHMARK(BM_SlowNtuSearch)->DenseRange(0, 4)->ArgName("press")->Unit(benchmark::kMillisecond);

// The slowest presses of problems 14 to 21 found: the capacity chord of problem 17 on cross flow with
// both fluids unmixed at NTU 2.3e7 to 3.3e7 (a hot stream cooled from far above 1e6 degC to within
// 100 K of the cold inlet), where the residual stays just above the stop and each step costs 0.1 to
// 0.2 ms. Goal 100 ms each.
const std::array<SlowPress, 3> kSlowCapacityPresses{{
    // Th,in 3e10 degC: 166 484 chord steps (14 s) as specified, now 100, the stop found in one stride
    // and the last 20 stepped.
    {17, {.wh = 43.2, .thIn = 3e10, .thOut = 95.2, .tcIn = 0.0, .ua = 1e9}},
    // Th,in 1e9 degC: 6 293 chord steps (0.6 s) as specified.
    {17, {.wh = 43.2, .thIn = 1e9, .thOut = 95.2, .tcIn = 0.0, .ua = 1e9}},
    // Th,in 5e7 degC at NTU 3.3e7: 332 chord steps of about 0.2 ms each as specified.
    {17, {.wh = 60.0, .thIn = 5e7, .thOut = 95.2, .tcIn = 0.0, .ua = 2e9}},
}};

void BM_SlowCapacityChord(benchmark::State& state) {
    const SlowPress& press = kSlowCapacityPresses[static_cast<std::size_t>(state.range(0))];
    bool solved = false;
    timedAgainstGoal(state, 100000, [&] {
        const auto result =
            orvane::SolveGeneralProblem(FlowArrangement::CrossFlowBothUnmixed, press.problem, press.inputs);
        solved = result.outcome.solved();
        benchmark::DoNotOptimize(result);
    });
    state.SetLabel(solved ? "solved" : "no solution");
}
BENCHMARK(BM_SlowCapacityChord)->DenseRange(0, 2)->ArgName("press")->Unit(benchmark::kMillisecond);

// Problems 14 to 17, 19 and 21 whose sought rate lies beyond the scan: Wc a twentieth of Wh
// (problem 16, halved below 0.1 Wh) and Wh thirty times Wc (problem 14, doubled above 25 Wc), on
// cross flow with both fluids unmixed, the slowest relation. Goal 100 ms each.
const std::array<SlowPress, 2> kBeyondTheScan{{
    {16, {.wh = 10.0, .thIn = 120.0, .thOut = 115.7443, .tcOut = 105.1135, .ua = 1.0}},
    {14, {.wc = 1.0, .thOut = 146.2922, .tcIn = 20.0, .tcOut = 131.2337, .ua = 2.0}},
}};

void BM_BeyondTheScan(benchmark::State& state) {
    const SlowPress& press = kBeyondTheScan[static_cast<std::size_t>(state.range(0))];
    bool solved = false;
    timedAgainstGoal(state, 100000, [&] {
        const auto result =
            orvane::SolveGeneralProblem(FlowArrangement::CrossFlowBothUnmixed, press.problem, press.inputs);
        solved = result.outcome.solved();
        benchmark::DoNotOptimize(result);
    });
    state.SetLabel(solved ? "solved" : "no solution");
}
BENCHMARK(BM_BeyondTheScan)->DenseRange(0, 1)->ArgName("press")->Unit(benchmark::kMicrosecond);

// Cross flow with both fluids unmixed at Omega 0.999: the power series up to NTU of about 35,
// the overflow-free recurrence beyond.
void BM_CrossFlowBothUnmixed(benchmark::State& state) {
    const double ntu = static_cast<double>(state.range(0));
    for (auto _ : state) {
        const auto e = orvane::EffectivenessFromNtu(ntu, 0.999, FlowArrangement::CrossFlowBothUnmixed,
                                                    orvane::WminSide::Hot);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(BM_CrossFlowBothUnmixed)->Arg(1)->Arg(20)->Arg(70)->Arg(10000)->ArgName("ntu");

} // namespace

BENCHMARK_MAIN();
