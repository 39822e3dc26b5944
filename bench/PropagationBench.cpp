// Time of one predictPropagation call on a short, a medium and a long-path case. The results
// record is reused across calls, as the prediction run does.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/StationDefaults.h"
#include "propagation/Propagation.h"

namespace {

using namespace skyhop;

class CheckerboardSea : public SeaTest {
public:
    bool isSea(float x, float y) const override {
        return (static_cast<int>(x + 180) / 30 + static_cast<int>(y + 90) / 30) % 2 == 0;
    }
};

void predict(benchmark::State& state, float RLAT, float RLON, std::int16_t pathMode,
             int expectedHops) {
    StationDefaults defaults;
    defaults.homeLatitude = 40;
    defaults.homeLongitude = -75;
    for (int i = 0; i < kBandCount; ++i) {
        defaults.homeAntenna[i].heightMetres = 12;
        defaults.dxAntenna[i].heightMetres = 10;
    }
    defaults.homeVertical[0] = true;
    const CheckerboardSea sea;
    PropagationResults results;
    float TLAT = 40, TLON = -75, day = 15, localTime = 14.5f, SSN = 120;
    std::int16_t month = 10, hops = 0, extraHops = 0;
    float Fmuf, F_LUF, E_CUTOFF;
    for (auto _ : state) {
        predictPropagation(TLAT, TLON, RLAT, RLON, pathMode, month, day, localTime, SSN, hops,
                           extraHops, Fmuf, F_LUF, E_CUTOFF, defaults, sea, results);
        benchmark::DoNotOptimize(results.bands[7].PR);
        benchmark::ClobberMemory();
    }
    if (hops != expectedHops) state.SkipWithError("unexpected hop count");
    state.counters["hops"] = hops;
}

void BM_ShortPathOneHop(benchmark::State& state) {
    predict(state, 42.4f, -71.0f, 0, 1);
}
void BM_MediumPathThreeHops(benchmark::State& state) {
    predict(state, 55.75f, 37.6f, 0, 3);
}
void BM_LongPathElevenHops(benchmark::State& state) {
    predict(state, 51.5f, 0.0f, -1, 11);
}

BENCHMARK(BM_ShortPathOneHop);
BENCHMARK(BM_MediumPathThreeHops);
BENCHMARK(BM_LongPathElevenHops);

}  // namespace
