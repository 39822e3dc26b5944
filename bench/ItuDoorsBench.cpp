// The ITU engine at the doors that judge many paths, each as a whole process in a prepared
// station (the coefficient file and decile tables read, every path planned and judged for the
// mode): `open --engine itu` over the atlas (budget 50 ms), and `map --engine itu --show
// reliability` on the 1° grid (65,160 paths) for one hour on all cores (budget 2 s) and for
// the 24 hours of a date (budget 20 s).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "WholeProcess.h"

namespace skyhop::bench {
namespace {

void BM_OpenItu(benchmark::State& state) {
    timeInPreparedStation(
        state, {"open", "--engine", "itu", "--mode", "FT8", "--date", "06-21", "--time", "12:00"},
        50);
}
BENCHMARK(BM_OpenItu)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MapItuReliabilityHour(benchmark::State& state) {
    timeInPreparedStation(state,
                          {"map", "--engine", "itu", "--show", "reliability", "--band", "20m",
                           "--mode", "SSB", "--date", "06-21", "--time", "12:00", "--csv"},
                          2000);
}
BENCHMARK(BM_MapItuReliabilityHour)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_MapItuReliabilityDay(benchmark::State& state) {
    timeInPreparedStation(state,
                          {"map", "--engine", "itu", "--show", "reliability", "--band", "20m",
                           "--mode", "SSB", "--date", "06-21", "--hours", "--csv"},
                          20000);
}
BENCHMARK(BM_MapItuReliabilityDay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace skyhop::bench
