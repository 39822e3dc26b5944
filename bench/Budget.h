#pragma once
// The figure a benchmark must reach, shown beside its time and checked by ./bench.

#include <benchmark/benchmark.h>

namespace skyhop::bench {

// Median wall-clock time per iteration must stay below budgetMs milliseconds.
inline void setBudget(benchmark::State& state, double budgetMs) {
    state.counters["budget_ms"] = budgetMs;
}

}  // namespace skyhop::bench
