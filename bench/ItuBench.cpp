// The ITU engine: its own speed (a path planned and 24 hours × the ten amateur bands predicted,
// budget 20 µs per path-frequency-hour: 4.8 ms), `predict --engine itu --hours` as a whole
// process in a prepared station (budget 5 ms; 6 ms judged for a mode, with its LUF), and its
// accuracy against the measurements of the databank D1 when ../shared/itu/d1 is there
// (`skyhop score --engine both --json` as a whole process): SD ≤ 11 dB, |mean| ≤ 2 dB, ≥ 70 %
// of the hours within ±10 dB overall, and beyond 9000 km |mean| ≤ 3 dB, SD ≤ 12.5 dB. The
// classic model's figures are reported beside, not held.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Budget.h"
#include "WholeProcess.h"
#include "itu/ItuEngine.h"
#include "itu/MapsIonosphere.h"
#include "itu/PathReliability.h"
#include "service/ItuData.h"
#include "support/ProgramRun.h"
#include "support/ScratchDirectory.h"

namespace skyhop::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::array<double, 10> kBandsMhz{1.85,   3.65,   5.36,   7.1,   10.125,
                                           14.175, 18.118, 21.225, 24.94, 28.5};

void BM_ItuEngineDay(benchmark::State& state) {
    ItuData data(fs::path(SKYHOP_STATION) / "itu");
    const itu::F2Maps& maps = data.f2Maps(5);
    const itu::DecileFactorTables& deciles = data.deciles();
    itu::PathRequest request;
    request.tx = itu::latLonDegrees(52.49, -1.89);
    request.rx = itu::latLonDegrees(10.48, -66.9);
    request.month = 5;
    request.r12 = 80;
    double sum = 0;
    for (auto _ : state) {
        itu::MapsIonosphere source(maps, deciles, request.r12);
        itu::PathPlan plan(request, source);
        for (int hour = 0; hour < 24; ++hour) {
            itu::HourPrediction p = plan.predict(hour, kBandsMhz);
            sum += p.frequencies.back().fieldDbuV;
        }
    }
    benchmark::DoNotOptimize(sum);
    setBudget(state, 24 * 10 * 0.020);
}
BENCHMARK(BM_ItuEngineDay)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same day judged for a mode: noise, ratio and reliability of every band and the mode's LUF
// of every hour, beside the engine's own time above (no budget of its own: the whole process's
// below holds it).
void BM_ItuReliabilityDay(benchmark::State& state) {
    ItuData data(fs::path(SKYHOP_STATION) / "itu");
    itu::PathRequest request;
    request.tx = itu::latLonDegrees(52.49, -1.89);
    request.rx = itu::latLonDegrees(10.48, -66.9);
    request.month = 5;
    request.r12 = 80;
    itu::MapsIonosphere source(data.f2Maps(5), data.deciles(), request.r12);
    const itu::PathPlan plan(request, source);
    std::vector<itu::HourPrediction> hours;
    for (int hour = 0; hour < 24; ++hour) hours.push_back(plan.predict(hour, kBandsMhz));
    const itu::AtmosphericNoiseMaps& noise = data.noiseMaps(5);
    double sum = 0;
    for (auto _ : state) {
        const itu::PathReliability judge(plan.geometry(), noise, {});
        for (const itu::HourPrediction& hour : hours) {
            sum += judge.judge(hour).back().reliabilityPercent;
            if (state.range(0))
                sum += judge.lowestUsableFrequencyMhz(plan, hour.utcHours).value_or(0);
        }
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ItuReliabilityDay)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PredictItuHours(benchmark::State& state) {
    timeInPreparedStation(
        state, {"predict", "--to", "10.48,66.9W", "--engine", "itu", "--hours", "--date", "05-15"},
        5.0);
}
BENCHMARK(BM_PredictItuHours)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same day judged for a mode against the noise at the receiver, with the mode's LUF.
void BM_PredictItuHoursMode(benchmark::State& state) {
    timeInPreparedStation(state,
                          {"predict", "--to", "10.48,66.9W", "--engine", "itu", "--hours", "--date",
                           "05-15", "--mode", "FT8", "--noise", "rural"},
                          6.0);
}
BENCHMARK(BM_PredictItuHoursMode)->Unit(benchmark::kMillisecond)->UseRealTime();

fs::path d1Folder() {
    return fs::path(SKYHOP_STATION).parent_path().parent_path() / "shared/itu/d1";
}

void BM_ScoreD1(benchmark::State& state) {
    std::error_code ec;
    if (!fs::is_regular_file(d1Folder() / "D1_Table1.csv", ec)) {
        state.SkipWithError("no ../shared/itu/d1: the accuracy budgets are not checked");
        return;
    }
    const test::ScratchDirectory scratch;
    nlohmann::json out;
    for (auto _ : state) {
        const test::ProgramRun run =
            scratch.run({"score", d1Folder().string(), "--engine", "both", "--json"},
                        {.timeLimitSeconds = 120});
        if (run.status != 0) {
            state.SkipWithError("skyhop score failed");
            return;
        }
        out = nlohmann::json::parse(run.out);
    }
    if (!out.is_object() || !out.contains("itu") || !out.contains("classic")) {
        state.SkipWithError("skyhop score gave no figures of both engines");
        return;
    }
    const nlohmann::json& all = out["itu"]["overall"];
    const nlohmann::json& far = out["itu"]["byDistance"]["over9000Km"];
    const double sd = all["sd"], mean = all["mean"], within10 = all["within10"];
    const double farSd = far["sd"], farMean = far["mean"];
    const int failures = (sd > 11) + (std::abs(mean) > 2) + (within10 < 70) +
                         (std::abs(farMean) > 3) + (farSd > 12.5);
    state.counters["itu_sd"] = sd;
    state.counters["itu_mean"] = mean;
    state.counters["itu_within10"] = within10;
    state.counters["itu_far_sd"] = farSd;
    state.counters["itu_far_mean"] = farMean;
    state.counters["classic_sd"] = out["classic"]["overall"]["sd"].get<double>();
    state.counters["classic_mean"] = out["classic"]["overall"]["mean"].get<double>();
    state.counters["classic_within10"] = out["classic"]["overall"]["within10"].get<double>();
    setAccuracyFailures(state, failures);
}
BENCHMARK(BM_ScoreD1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace skyhop::bench
