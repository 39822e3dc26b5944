// The map redraw that the timer runs: map frame, cleared viewport, terminator with daylight fill
// and status line, map image laid over by OR, sea and land fills, grid. Budget: 0.4 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "Budget.h"
#include "data/DefaultsFile.h"
#include "data/MapFrame.h"
#include "data/WorldMap.h"
#include "shell/MainScreen.h"
#include "shell/Program.h"
#include "support/ScratchDirectory.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop::bench {
namespace {

// The clock of each case: month, day, hour. Noon in June fills the northern day side, midnight
// in December the southern one, an equinox morning the band between two terminator splits.
constexpr int kClocks[][3] = {{6, 21, 12}, {12, 21, 0}, {3, 20, 7}};

void BM_AutomaticRedraw(benchmark::State& state) {
    const int* clock = kClocks[state.range(0)];
    QueuePlatform platform;
    LocalTime now;
    now.year = 2026;
    now.month = clock[0];
    now.day = clock[1];
    now.hour = clock[2];
    platform.setClock(now);
    Surface surface(platform);
    const auto program = std::make_unique<Program>(surface);
    {
        const test::ScratchDirectory station(test::ScratchDirectory::Entered);
        station.copyShippedStation();
        readDefaults(program->defaults);
        deriveVerticalFlags(program->defaults);
        surface.setGraphicsMode();
        setUpMapFrame(surface, program->frame);
        drawWorldOutlines(surface, program->frame, program->defaults.homeLongitude,
                          program->mapImage);
    }
    // The timer's handler runs with events held.
    surface.holdEvents();
    for (auto _ : state) {
        automaticRedraw(*program);
        benchmark::DoNotOptimize(surface.screen().pixelData());
    }
    surface.releaseEvents();
    setBudget(state, 0.4);
}
BENCHMARK(BM_AutomaticRedraw)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace skyhop::bench
