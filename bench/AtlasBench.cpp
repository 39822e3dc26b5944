// Reading the shipped atlas, and one prefix lookup over it. Budget: 1 ms each.

#include <benchmark/benchmark.h>

#include <string>

#include "Budget.h"
#include "data/DxAtlas.h"
#include "data/Lookup.h"
#include "support/ScratchDirectory.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop::bench {
namespace {

void BM_LoadAtlas(benchmark::State& state) {
    const test::ScratchDirectory station(test::ScratchDirectory::Entered);
    station.copyShippedStation({"SKYHOP.ATL"});
    QueuePlatform platform;
    Surface surface(platform);
    DxAtlas atlas;
    for (auto _ : state) {
        surface.setTextMode();
        loadAtlas(surface, atlas);
        benchmark::DoNotOptimize(atlas.entries.data());
    }
    state.counters["entries"] = atlas.count();
    setBudget(state, 1.0);
}
BENCHMARK(BM_LoadAtlas)->Unit(benchmark::kMicrosecond);

// Typed prefixes: one that lists a full page early, one that lists a few entries from the whole
// atlas, one that is found nowhere (every entry examined, nothing listed).
const char* const kPrefixes[] = {"", "VK", "QQ"};

void BM_LookupByPrefix(benchmark::State& state) {
    DxAtlas atlas;
    QueuePlatform platform;
    Surface surface(platform);
    {
        const test::ScratchDirectory station(test::ScratchDirectory::Entered);
        station.copyShippedStation({"SKYHOP.ATL"});
        loadAtlas(surface, atlas);
    }
    surface.setGraphicsMode();
    CandidateList candidates;
    const std::string prefix = kPrefixes[state.range(0)];
    int listed = 0;
    for (auto _ : state) {
        platform.pushLine(prefix);
        platform.pushLine("1");  // chooses line 1 when anything is listed
        const int slot = lookupByPrefix(surface, atlas, candidates);
        listed = slot;
        benchmark::DoNotOptimize(slot);
        while (platform.pending() > 0) platform.waitKey(surface.screen());
    }
    state.SetLabel("prefix '" + prefix + "'" + (listed > 0 ? "" : " not found"));
    setBudget(state, 1.0);
}
BENCHMARK(BM_LookupByPrefix)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skyhop::bench
