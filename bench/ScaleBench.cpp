// Predictions at scale as whole processes in a prepared station (SKYHOP.SCR made by --init):
// `skyhop open` over the shipped atlas for one hour (budget 100 ms) and `skyhop predict --hours`
// for one path (budget 50 ms).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Budget.h"
#include "support/ScratchDirectory.h"

namespace skyhop::bench {
namespace {

void runCommand(benchmark::State& state, const std::vector<std::string>& args, double budgetMs) {
    const test::ScratchDirectory scratch(test::ScratchDirectory::Entered);
    const std::string dir = (scratch.path() / "station").string();
    if (test::runProgram({"--init", dir}, {.directory = scratch.path()}).status != 0) {
        state.SkipWithError("skyhop --init failed");
        return;
    }
    for (auto _ : state) {
        if (test::runProgram(args, {.directory = dir}).status != 0) {
            state.SkipWithError("the command did not end with status 0");
            break;
        }
    }
    setBudget(state, budgetMs);
}

void BM_OpenAtlasOneHour(benchmark::State& state) {
    runCommand(state, {"open", "--date", "06-21", "--time", "12:00"}, 100.0);
}
BENCHMARK(BM_OpenAtlasOneHour)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PredictHoursOnePath(benchmark::State& state) {
    runCommand(state, {"predict", "--to", "51.5,0", "--date", "06-21", "--hours"}, 50.0);
}
BENCHMARK(BM_PredictHoursOnePath)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace skyhop::bench
