// Timings of Orvane's general solver: every problem on every arrangement, solved from that
// arrangement's test data, and the cross-flow relation whose Bessel series dominates them.
// Run: build/bench/orvane_solver_bench [--benchmark_filter=GeneralProblem/arrangement:5]
#include "orvane/solver/engine/general_solver.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using orvane::FlowArrangement;
using orvane::GeneralInputs;

// Test data per arrangement: Wh, Wc [kW/K], Th,in, Th,out, Tc,in, Tc,out [degC], UA [kW/K].
// All seven are given; each problem reads only its five givens.
constexpr std::array<std::array<double, 7>, 8> kTestData = {{
    {3, 3.5, 106, 60, 15, 54.4, 4.5},
    {3, 3.5, 88, 42, 15, 54.4, 4.57},
    {3, 3.5, 96, 50, 15, 54.4, 4.89},
    {3, 3.5, 88, 42, 15, 54.4, 5.02},
    {3, 3.5, 92, 46, 15, 54.4, 4.72},
    {3, 3.5, 92, 46, 15, 54.4, 4.72},
    {3, 3.5, 106, 60, 15, 54.4, 3.26},
    {3, 3.5, 106, 60, 15, 54.4, 3.24},
}};

void BM_GeneralProblem(benchmark::State& state) {
    const auto arrangement = static_cast<FlowArrangement>(state.range(0));
    const int problem = static_cast<int>(state.range(1));
    const auto& d = kTestData[static_cast<std::size_t>(state.range(0) - 1)];
    const GeneralInputs inputs{d[0], d[1], d[2], d[3], d[4], d[5], d[6]};
    bool solved = false;
    for (auto _ : state) {
        const auto outcome = orvane::SolveGeneralProblem(arrangement, problem, inputs);
        solved = outcome.ok();
        benchmark::DoNotOptimize(outcome);
    }
    if (!solved) state.SetLabel("no solution");
}
BENCHMARK(BM_GeneralProblem)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 8, 1), benchmark::CreateDenseRange(1, 21, 1)})
    ->ArgNames({"arrangement", "problem"})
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
