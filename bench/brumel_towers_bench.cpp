// Timings of Brumel's tower models and searches on the worked chains, each against its goal.
// Run: build/bench/brumel_towers_bench [--benchmark_filter=NtuSearch]
// Each line shows goal_us (the goal per run) and of_goal (measured time / goal; below 1 meets it).
#include "brumel/problems/engine/problem4.h"
#include "brumel/problems/engine/tower_searches.h"

#include "bench/timed_against_goal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

using namespace brumel;

using benchsupport::timedAgainstGoal;

// Counter-flow Problem 1 at its initial data.
void BM_MerkelSum(benchmark::State& state) {
    const MerkelInputs in{.L_kg_s = 100,
                          .G_kg_s = 90,
                          .twIn_degC = 38,
                          .twOut_degC = 33,
                          .p_bar = 1,
                          .h0_kJ_kg = 53.184,
                          .ta0_degC = 25};
    bool valid = true;
    timedAgainstGoal(state, 1, [&] {
        const MerkelResult r = MerkelSum(in);
        valid = r.valid();
        benchmark::DoNotOptimize(r);
    });
    if (!valid) state.SetLabel("invalid sum");
}
BENCHMARK(BM_MerkelSum);

// One grid run with air temperature: cross-flow Problem 1's result.
void BM_CrossFlowCellGrid(benchmark::State& state) {
    const GridInputs in{.G_kg_s = 70,
                        .L_kg_s = 90,
                        .NTU = 17.96875,
                        .p_bar = 1,
                        .hIn_kJ_kg = 61.8203,
                        .twIn_degC = 37,
                        .tLow_degC = 21.13,
                        .withAirTemperature = true,
                        .taIn_degC = 28};
    bool valid = true;
    timedAgainstGoal(state, 1000, [&] {
        const GridResult r = CrossFlowCellGrid(in);
        valid = r.valid();
        benchmark::DoNotOptimize(r);
    });
    if (!valid) state.SetLabel("failed run");
}
BENCHMARK(BM_CrossFlowCellGrid)->Unit(benchmark::kMicrosecond);

// Times one press of the cross-flow NTU search against the goal, labelled with its outcome.
void timedNtuSearch(benchmark::State& state, double goal_us, const NtuSearchInputs& in) {
    SearchStatus status = SearchStatus::Found;
    timedAgainstGoal(state, goal_us, [&] {
        const NtuSearchResult r = NtuSearch(in);
        status = r.status;
        benchmark::DoNotOptimize(r);
    });
    state.SetLabel(status == SearchStatus::Found ? "found" : "no solution");
}

// Cross-flow Problem 1: measured tw,out 34 (initial data, goal 10 ms), 25.6 (99 bracketing runs),
// 25 (past the step table: 105 bracketing runs), 22.29 (the lowest the grid reaches, answered
// next to where it starts to fail), 22.28 (just below: the narrowing closes on where the grid
// fails without a valid run reaching it) and 22, the most grid runs found: 114 bracketing runs
// with steps doubling up to NTU 164325, where the grid fails, then 53 narrowing runs closing on
// where it starts to fail, without a solution. Goal 100 ms each.
void BM_NtuSearch(benchmark::State& state) {
    const double twOut = static_cast<double>(state.range(0)) / 100;
    const double goal_us = state.range(0) == 3400 ? 10000 : 100000;
    const NtuSearchInputs in{.G_kg_s = 70,
                             .L_kg_s = 90,
                             .twIn_degC = 37,
                             .twOut_degC = twOut,
                             .p_bar = 1,
                             .hIn_kJ_kg = 61.8203,
                             .twbIn_degC = 21.13,
                             .taIn_degC = 28};
    timedNtuSearch(state, goal_us, in);
}
BENCHMARK(BM_NtuSearch)
    ->Arg(3400)
    ->Arg(2560)
    ->Arg(2500)
    ->Arg(2229)
    ->Arg(2228)
    ->Arg(2200)
    ->ArgName("twOut_x100")
    ->Unit(benchmark::kMillisecond);

// Cross-flow Problem 1 with water and air 200 kg/s, water 45 degC, air 25 degC RH 50: tw,out 24
// is met at NTU 895 past the step table (106 + 5 runs), 21 lies beyond where the grid starts to
// fail near NTU 3041 (108 + 52 runs), the slowest press found: its grid runs take the most cell
// passes. Goal 100 ms.
void BM_NtuSearchLargeTower(benchmark::State& state) {
    const double twOut = static_cast<double>(state.range(0));
    const NtuSearchInputs in{.G_kg_s = 200,
                             .L_kg_s = 200,
                             .twIn_degC = 45,
                             .twOut_degC = twOut,
                             .p_bar = 1,
                             .hIn_kJ_kg = 50.5904,
                             .twbIn_degC = 17.79,
                             .taIn_degC = 25};
    timedNtuSearch(state, 100000, in);
}
BENCHMARK(BM_NtuSearchLargeTower)->Arg(24)->Arg(21)->ArgName("twOut")->Unit(benchmark::kMillisecond);

// Cross-flow Problem 1 with water 138.94 and air 192.51 kg/s, water 46.43 degC, inlet wet bulb
// 9.08 at 0.938 bar: the lowest outlet any valid run gives is 11.2896, near NTU 6300 where the grid
// starts to fail. 11.28 lies just below it: the narrowing closes on where the grid fails, the
// slowest press found among outlets near the lowest; 11.29 is answered. Goal 100 ms.
void BM_NtuSearchNearTheLowestOutlet(benchmark::State& state) {
    const double p = 0.93796126635279509;
    const double twb = 9.08;
    const double hIn = std::round(SaturatedAirEnthalpy(twb, p) * 1e4) / 1e4; // as the calculator shows it
    const NtuSearchInputs in{.G_kg_s = 192.51,
                             .L_kg_s = 138.94,
                             .twIn_degC = 46.432164888828993,
                             .twOut_degC = static_cast<double>(state.range(0)) / 100,
                             .p_bar = p,
                             .hIn_kJ_kg = hIn,
                             .twbIn_degC = twb,
                             .taIn_degC = 39.801757148727773};
    timedNtuSearch(state, 100000, in);
}
BENCHMARK(BM_NtuSearchNearTheLowestOutlet)
    ->Arg(1129)
    ->Arg(1128)
    ->ArgName("twOut_x100")
    ->Unit(benchmark::kMillisecond);

// Cross-flow Problem 1 with water cooled from 30 to 2 degC by air at 5 degC, RH 20: 90 bracketing
// runs, the last with a cell that answers with the jump of hs at 0 degC (goal 100 ms).
void BM_NtuSearchFreezingWater(benchmark::State& state) {
    const NtuSearchInputs in{.G_kg_s = 150,
                             .L_kg_s = 40,
                             .twIn_degC = 30,
                             .twOut_degC = 2,
                             .p_bar = 1,
                             .hIn_kJ_kg = 7.7428,
                             .twbIn_degC = -1.03,
                             .taIn_degC = 5};
    timedNtuSearch(state, 100000, in);
}
BENCHMARK(BM_NtuSearchFreezingWater)->Unit(benchmark::kMillisecond);

// Counter-flow Problems 2 (tolerance 1e-6) and 3 (1e-5) on the initial chain.
void BM_OutletTemperatureForNtu(benchmark::State& state) {
    const OutletSearchInputs acceptance{.targetNTU = 30.58,
                                        .tLower_degC = 21,
                                        .twIn_degC = 34,
                                        .tolerance = kAcceptanceTestTolerance,
                                        .L_kg_s = 100,
                                        .G_kg_s = 90,
                                        .p_bar = 1,
                                        .hIn_kJ_kg = 61.3457,
                                        .taIn_degC = 27};
    const OutletSearchInputs newFlows{.targetNTU = NtuForFlowRates(30.58, 100, 90, 105, 110).NTU,
                                      .tLower_degC = 18.60,
                                      .twIn_degC = 38,
                                      .tolerance = kNewFlowRatesTolerance,
                                      .L_kg_s = 105,
                                      .G_kg_s = 110,
                                      .p_bar = 1,
                                      .hIn_kJ_kg = 53.18,
                                      .taIn_degC = 25};
    const OutletSearchInputs& in = state.range(0) == 2 ? acceptance : newFlows;
    bool found = true;
    timedAgainstGoal(state, 50, [&] {
        const OutletSearchResult r = OutletTemperatureForNtu(in);
        found = r.found();
        benchmark::DoNotOptimize(r);
    });
    if (!found) state.SetLabel("no solution");
}
BENCHMARK(BM_OutletTemperatureForNtu)->Arg(2)->Arg(3)->ArgName("problem")->Unit(benchmark::kMicrosecond);

// Counter-flow Problem 2 with cold design air (30 / 29, wet bulb 4, dry bulb 6) against Problem 1's
// NTU 20.03 at 150 / 100 and 1.1 bar: the specified bisection ends below the pole, the second
// one finds the root on the valid branch (goal 100 us, two bisections).
void BM_OutletTemperatureForNtuValidBranch(benchmark::State& state) {
    const OutletSearchInputs in{.targetNTU = 20.03,
                                .tLower_degC = 4,
                                .twIn_degC = 30,
                                .tolerance = kAcceptanceTestTolerance,
                                .L_kg_s = 150,
                                .G_kg_s = 100,
                                .p_bar = 1.1,
                                .hIn_kJ_kg = 15.6267,
                                .taIn_degC = 6};
    bool found = true;
    timedAgainstGoal(state, 100, [&] {
        const OutletSearchResult r = OutletTemperatureForNtu(in);
        found = r.found();
        benchmark::DoNotOptimize(r);
    });
    if (!found) state.SetLabel("no solution");
}
BENCHMARK(BM_OutletTemperatureForNtuValidBranch)->Unit(benchmark::kMicrosecond);

// Counter-flow Problem 2 with design water 8 -> 5 degC, wet bulb -3, dry bulb 1 against Problem
// 1's NTU 99.50 at 10 / 20 kg/s: the target lies inside the jump of the sum at 0 degC, so both
// bisections close on it, the interval is scanned at 101 outlet temperatures for a true root and
// the jump is the answer (goal 500 us).
void BM_OutletTemperatureForNtuAtJump(benchmark::State& state) {
    const OutletSearchInputs in{.targetNTU = 99.50,
                                .tLower_degC = -3,
                                .twIn_degC = 8,
                                .tolerance = kAcceptanceTestTolerance,
                                .L_kg_s = 10,
                                .G_kg_s = 20,
                                .p_bar = 1,
                                .hIn_kJ_kg = 4.4226,
                                .taIn_degC = 1};
    bool atJump = true;
    timedAgainstGoal(state, 500, [&] {
        const OutletSearchResult r = OutletTemperatureForNtu(in);
        atJump = r.atFreezingJump;
        benchmark::DoNotOptimize(r);
    });
    if (!atJump) state.SetLabel("not at the jump");
}
BENCHMARK(BM_OutletTemperatureForNtuAtJump)->Unit(benchmark::kMicrosecond);

// Problem 4 on the initial chains: counter flow (goal 50 us), cross flow (23 grid runs, goal 25 ms).
void BM_WaterFlowForHeatCapacity(benchmark::State& state) {
    const bool counter = state.range(0) == 0;
    const double ratio = 105 / 110.0;
    const WaterFlowInputs in = counter ? WaterFlowInputs{.tower = TowerType::CounterFlow,
                                                         .Q_kW = 2200,
                                                         .twIn_degC = 36,
                                                         .twb_degC = 22,
                                                         .tdb_degC = 30,
                                                         .p_bar = 1,
                                                         .hIn_kJ_kg = 64.9933,
                                                         .NTU3 = 35.82,
                                                         .L3_kg_s = 105,
                                                         .G3_kg_s = 105 / ratio,
                                                         .LoverG3 = ratio}
                                       : WaterFlowInputs{.tower = TowerType::CrossFlow,
                                                         .Q_kW = 500,
                                                         .twIn_degC = 35,
                                                         .twb_degC = 22,
                                                         .tdb_degC = 28,
                                                         .p_bar = 1,
                                                         .hIn_kJ_kg = 64.9933,
                                                         .NTU3 = 6.573,
                                                         .L3_kg_s = 35,
                                                         .G3_kg_s = 25,
                                                         .LoverG3 = 35 / 25.0};
    bool found = true;
    timedAgainstGoal(state, counter ? 50 : 25000, [&] {
        const WaterFlowResult r = WaterFlowForHeatCapacity(in);
        found = r.found();
        benchmark::DoNotOptimize(r);
    });
    state.SetLabel(std::string(counter ? "counter flow" : "cross flow") + (found ? "" : ", no solution"));
}
BENCHMARK(BM_WaterFlowForHeatCapacity)->Arg(0)->Arg(1)->ArgName("cross")->Unit(benchmark::kMicrosecond);

// Cross-flow Problem 4 pressed with Problem 3's characteristic in the thousands, where the grid of
// the first trial flows fails and each failing trial is an upper end: Q 267.25 kW at tw,in 50.46,
// air 40.21 / 35 degC (answered at 4.37 kg/s), Q 555.14 kW with saturated air at 19.66 degC
// (answered at 9.96 kg/s), and Q 20000 kW at the first state, beyond every flow whose grid is
// valid: the bisection closes on where the grid starts to fail, the slowest press found. Goal
// 100 ms each.
void BM_CrossFlowProblem4FailingTrials(benchmark::State& state) {
    const Problem4Inputs warm{.Q_kW = 267.25,
                              .twIn_degC = 50.46,
                              .tdb_degC = 40.21,
                              .twb_degC = 35,
                              .NTU3 = 2466.52,
                              .L3_kg_s = 110.08,
                              .G3_kg_s = 67.9,
                              .p_bar = 1.082};
    const Problem4Inputs saturated{.Q_kW = 555.14,
                                   .twIn_degC = 33.12,
                                   .tdb_degC = 19.66,
                                   .twb_degC = 19.66,
                                   .NTU3 = 2812.76,
                                   .L3_kg_s = 97.57,
                                   .G3_kg_s = 199.18,
                                   .p_bar = 1.12};
    Problem4Inputs in = state.range(0) == 1 ? saturated : warm;
    if (state.range(0) == 2) in.Q_kW = 20000;
    bool solved = true;
    timedAgainstGoal(state, 100000, [&] {
        const Problem4Result r = CrossFlowProblem4(in);
        solved = r.solved();
        benchmark::DoNotOptimize(r);
    });
    state.SetLabel(solved ? "found" : "no solution");
}
BENCHMARK(BM_CrossFlowProblem4FailingTrials)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("state")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
