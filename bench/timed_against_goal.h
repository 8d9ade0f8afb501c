// A benchmark row timed against its goal: goal_us (the goal per run) and of_goal (measured time /
// goal; below 1 meets it).
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace benchsupport {

// Runs `body` in the benchmark loop and reports the wall time per run against the goal.
template <class Body> void timedAgainstGoal(benchmark::State& state, double goal_us, Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    const double perRun_us = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["goal_us"] = goal_us;
    state.counters["of_goal"] = perRun_us / goal_us;
}

} // namespace benchsupport
