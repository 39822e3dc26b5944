// Drawing the map afresh from the shipped WORLDMAP.DAT: outlines, capture, SKYHOP.SCR written.
// Budget: 20 ms.

#include <benchmark/benchmark.h>

#include "Budget.h"
#include "data/DefaultsFile.h"
#include "data/MapFrame.h"
#include "data/MapImage.h"
#include "data/WorldMap.h"
#include "support/ScratchDirectory.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

namespace skyhop::bench {
namespace {

using DrawMap = void (*)(Surface&, const MapFrame&, float, MapImage&);

// Draws the map from the shipped outlines again and again with `draw`.
void drawRepeatedly(benchmark::State& state, DrawMap draw) {
    const test::ScratchDirectory station(test::ScratchDirectory::Entered);
    station.copyShippedStation();
    QueuePlatform platform;
    Surface surface(platform);
    StationDefaults defaults;
    readDefaults(defaults);
    MapFrame frame;
    MapImage image;
    surface.setGraphicsMode();
    for (auto _ : state) {
        setUpMapFrame(surface, frame);
        draw(surface, frame, defaults.homeLongitude, image);
        benchmark::DoNotOptimize(image.bytes.data());
    }
}

void BM_DrawWorldMap(benchmark::State& state) {
    drawRepeatedly(state, drawWorldMap);
    setBudget(state, 20.0);
}
BENCHMARK(BM_DrawWorldMap)->Unit(benchmark::kMillisecond);

// The same without the file: the drawing and capture alone, to tell the two costs apart.
void BM_DrawWorldOutlines(benchmark::State& state) {
    drawRepeatedly(state, drawWorldOutlines);
}
BENCHMARK(BM_DrawWorldOutlines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace skyhop::bench
