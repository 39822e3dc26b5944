// Coverage maps as whole processes in a prepared station (SKYHOP.SCR made by --init): the full
// 1° grid (360 × 181 points, 8 bands) for one hour as a picture (budget 60 ms) and for the 24
// hours of a day as a sheet (budget 1 s), and the peak resident memory of the day's sheet at
// scale 3 (budget 64 MiB).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Budget.h"
#include "support/ScratchDirectory.h"

namespace skyhop::bench {
namespace {

// Runs the map command in a fresh station; returns the largest peak resident set seen, KiB.
long runMap(benchmark::State& state, std::vector<std::string> args) {
    const test::ScratchDirectory scratch(test::ScratchDirectory::Entered);
    const std::string dir = (scratch.path() / "station").string();
    if (test::runProgram({"--init", dir}, {.directory = scratch.path()}).status != 0) {
        state.SkipWithError("skyhop --init failed");
        return 0;
    }
    args.insert(args.begin(), {"map", "--show", "best-band", "--date", "06-21"});
    long peakRssKiB = 0;
    for (auto _ : state) {
        const test::ProgramRun run = test::runProgram(args, {.directory = dir});
        if (run.status != 0) {
            state.SkipWithError("skyhop map did not end with status 0");
            break;
        }
        peakRssKiB = std::max(peakRssKiB, run.peakRssKiB);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakRssKiB) / 1024.0;
    return peakRssKiB;
}

void BM_MapWholeGridOneHour(benchmark::State& state) {
    runMap(state, {"--time", "12:00", "--png", "map.png"});
    setBudget(state, 60.0);
}
BENCHMARK(BM_MapWholeGridOneHour)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MapWholeGridDay(benchmark::State& state) {
    runMap(state, {"--hours", "--png", "day.png"});
    setBudget(state, 1000.0);
}
BENCHMARK(BM_MapWholeGridDay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_MapDayScale3Memory(benchmark::State& state) {
    runMap(state, {"--hours", "--png", "day.png", "--scale", "3"});
    setMemoryBudget(state, 64.0);
}
BENCHMARK(BM_MapDayScale3Memory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace skyhop::bench
