// Timings of Orvane's general solver: every problem on every arrangement, solved from that
// arrangement's test data, problem 18 where a table mean gives way to the root between its entries,
// and the cross-flow relation whose Bessel series dominates them.
// Run: build/bench/orvane_solver_bench [--benchmark_filter=GeneralProblem/arrangement:5]
#include "orvane/solver/engine/arrangement_test_data.h"
#include "orvane/solver/engine/general_solver.h"

#include <benchmark/benchmark.h>

#include <array>
#include <optional>

namespace {

using orvane::FlowArrangement;
using orvane::GeneralInputs;

void BM_GeneralProblem(benchmark::State& state) {
    const auto arrangement = static_cast<FlowArrangement>(state.range(0));
    const int problem = static_cast<int>(state.range(1));
    // All seven given; each problem reads only its five givens.
    const auto& d = orvane::kArrangementTestData[static_cast<std::size_t>(state.range(0) - 1)];
    const GeneralInputs inputs{d.wh, d.wc, d.thIn, d.thOut, d.tcIn, d.tcOut, d.ua};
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
    const GeneralInputs inputs{1.9, std::nullopt, std::nullopt, 141.0, 131.0, 132.0, 0.00897};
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
