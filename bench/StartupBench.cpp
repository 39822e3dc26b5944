// Start-up of the built program as a whole process: `skyhop --script FILE` in a station
// directory with a saved map, accepting the title screen and the defaults, to the first poll of
// the menu (the script then runs out and the program ends). Budget: 50 ms.
// Reports the peak resident set size of the run as well.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Budget.h"
#include "support/ScratchDirectory.h"

namespace skyhop::bench {
namespace {

constexpr const char* kStartScript = "key x\nkey Enter\n";

void BM_ScriptStartup(benchmark::State& state) {
    const test::ScratchDirectory scratch(test::ScratchDirectory::Entered);
    const std::string dir = (scratch.path() / "station").string();
    if (test::runProgram({"--init", dir}, {.directory = scratch.path()}).status != 0) {
        state.SkipWithError("skyhop --init failed");
        return;
    }
    std::ofstream(dir + "/start.txt") << kStartScript;
    long peakRssKiB = 0;
    for (auto _ : state) {
        const test::ProgramRun run =
            test::runProgram({"--script", "start.txt"}, {.directory = dir});
        if (run.status != 0) {
            state.SkipWithError("the script run did not end with status 0");
            break;
        }
        peakRssKiB = std::max(peakRssKiB, run.peakRssKiB);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakRssKiB) / 1024.0;
    setBudget(state, 50.0);
}
BENCHMARK(BM_ScriptStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace skyhop::bench
