// The command-line predictions as whole processes in a prepared station (SKYHOP.SCR made by
// --init), start-up included: one prediction from home to Tokyo (budget 2 ms), the same path for
// every hour of the day (2 ms), `skyhop open` over the shipped atlas for one hour (5 ms) and for
// every hour (40 ms), a named DX (`lookup` of a call and `predict --to` a call: 5 ms each, the
// country file read for it), and `skyhop --version` (1.5 ms; starting /bin/true costs about
// 0.9 ms here).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "WholeProcess.h"

namespace skyhop::bench {
namespace {

void BM_TrueReference(benchmark::State& state) {
    for (auto _ : state) runWholeProcess("/", {}, "/bin/true");
}
BENCHMARK(BM_TrueReference)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Version(benchmark::State& state) {
    timeInPreparedStation(state, {"--version"}, 1.5);
}
BENCHMARK(BM_Version)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PredictOnePath(benchmark::State& state) {
    timeInPreparedStation(
        state, {"predict", "--to", "35.7,-139.7", "--date", "06-21", "--time", "12:00"}, 2.0);
}
BENCHMARK(BM_PredictOnePath)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LookupCall(benchmark::State& state) {
    timeInPreparedStation(state, {"lookup", "JA1ABC", "--date", "2026-06-21", "--utc", "12:00"},
                          5.0);
}
BENCHMARK(BM_LookupCall)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PredictToCall(benchmark::State& state) {
    timeInPreparedStation(state,
                          {"predict", "--to", "JA1ABC", "--date", "06-21", "--time", "12:00"}, 5.0);
}
BENCHMARK(BM_PredictToCall)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenAtlasOneHour(benchmark::State& state) {
    timeInPreparedStation(state, {"open", "--date", "06-21", "--time", "12:00"}, 5.0);
}
BENCHMARK(BM_OpenAtlasOneHour)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenAtlasHours(benchmark::State& state) {
    timeInPreparedStation(state, {"open", "--date", "06-21", "--hours"}, 40.0);
}
BENCHMARK(BM_OpenAtlasHours)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PredictHoursOnePath(benchmark::State& state) {
    timeInPreparedStation(state, {"predict", "--to", "35.7,-139.7", "--date", "06-21", "--hours"},
                          2.0);
}
BENCHMARK(BM_PredictHoursOnePath)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace skyhop::bench
