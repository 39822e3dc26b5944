#include "app/ScoreCommand.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/CommandRun.h"
#include "app/D1Tables.h"
#include "core/BandTable.h"
#include "core/JsonSchema.h"
#include "core/StationDefaults.h"
#include "itu/ItuEngine.h"
#include "itu/MapsIonosphere.h"
#include "options/SubcommandRunner.h"
#include "propagation/HopGeometry.h"
#include "propagation/Propagation.h"
#include "propagation/SignalStrength.h"
#include "service/ItuData.h"

namespace skyhop {

namespace {

constexpr int kGroups = 8;  // overall, four frequency groups, three distance groups
const std::array<const char*, 4> kFrequencyGroups{"<=5", "5-10", "10-15", "15-30"};
const std::array<const char*, 3> kDistanceGroups{"<7000", "7000-9000", ">9000"};
// The same groups as keys of the JSON schema (docs/json.md).
const std::array<const char*, 4> kFrequencyKeys{"upTo5Mhz", "from5To10Mhz", "from10To15Mhz",
                                                "from15To30Mhz"};
const std::array<const char*, 3> kDistanceKeys{"under7000Km", "from7000To9000Km", "over9000Km"};

int frequencyGroup(double mhz) {
    return mhz <= 5 ? 0 : mhz <= 10 ? 1 : mhz <= 15 ? 2 : 3;
}
int distanceGroup(double km) {
    return km < 7000 ? 0 : km <= 9000 ? 1 : 2;
}

// Predicted and measured hours of one engine, for the overall figures and each group.
struct Tally {
    std::array<std::vector<double>, kGroups> predicted, measured;
    int unpredicted = 0;  // measured hours the engine gave no signal for
    void add(const D1PathMonth& row, double predictedDbuV, double measuredDbuV) {
        for (int g : {0, 1 + frequencyGroup(row.frequencyMhz), 5 + distanceGroup(row.distanceKm)}) {
            predicted[static_cast<std::size_t>(g)].push_back(predictedDbuV);
            measured[static_cast<std::size_t>(g)].push_back(measuredDbuV);
        }
    }
    ScoreStatistics group(int g) const {
        return scoreStatistics(predicted[static_cast<std::size_t>(g)],
                               measured[static_cast<std::size_t>(g)]);
    }
};

void scoreItu(const std::vector<D1PathMonth>& rows, ItuData& data, Tally& tally) {
    for (const D1PathMonth& row : rows) {
        itu::MapsIonosphere source(data.f2Maps(row.month), data.deciles(), row.sunspotNumber);
        itu::PathRequest request;
        request.tx = itu::latLonDegrees(row.txLatDeg, row.txLonDeg);
        request.rx = itu::latLonDegrees(row.rxLatDeg, row.rxLonDeg);
        request.longPath = row.longPath;
        request.month = row.month;
        request.r12 = row.sunspotNumber;
        itu::PathPlan plan(request, source);
        const double f = row.frequencyMhz;
        for (int h = 1; h <= 24; ++h) {
            if (!row.measured[static_cast<std::size_t>(h - 1)]) continue;
            const double measured = *row.measured[static_cast<std::size_t>(h - 1)];
            // UT hour h; hour 24 is 00 UT
            itu::HourPrediction hour = plan.predict(h % 24, std::span<const double>(&f, 1));
            const itu::FrequencySignal& signal = hour.frequencies.front();
            if (signal.hasSignal) {
                tally.add(row, signal.fieldDbuV, measured);
            } else {
                ++tally.unpredicted;
            }
        }
    }
}

struct AllLand final : SeaTest {
    bool isSea(float, float) const override { return false; }
};

// The classic model at the measurement's own frequency: its absorption summed over its control
// points at that frequency, the ground reflection of the nearest band, antenna terms 0 dB and
// 1 kW; its PR (over 0.5 µV in 50 Ω) as a field over an isotropic antenna,
// E = PR − 35.8 + 20 log10 f.
void scoreClassic(const std::vector<D1PathMonth>& rows, Tally& tally) {
    StationDefaults defaults;
    defaults.txPowerWatts = 1000;
    const AllLand land;
    PropagationResults results;
    for (const D1PathMonth& row : rows) {
        const float TLON = static_cast<float>(row.txLonDeg);
        PathTerms path(static_cast<float>(row.txLatDeg), TLON, static_cast<float>(row.rxLatDeg),
                       static_cast<float>(row.rxLonDeg), row.longPath ? -1 : 0, 0, defaults, land,
                       nullptr);
        // the home's local time that gives the UT hour: GMT = local − TLON/15 − summer hours
        const float summer = 12.0f - gmtFromLocalTime(12.0f + TLON / 15.0f, TLON, row.month);
        const float f = static_cast<float>(row.frequencyMhz);
        int nearest = 0;
        for (int i = 1; i < kBandCount; ++i)
            if (std::abs(BandTable[i].frequencyMHz - f) <
                std::abs(BandTable[nearest].frequencyMHz - f))
                nearest = i;
        for (int h = 1; h <= 24; ++h) {
            if (!row.measured[static_cast<std::size_t>(h - 1)]) continue;
            float Fmuf = 0, F_LUF = 0, E_CUTOFF = 0;
            const float localTime =
                std::fmod(static_cast<float>(h % 24) + TLON / 15.0f + summer + 48.0f, 24.0f);
            predictOnPath(path, static_cast<std::int16_t>(row.month), 15.0f, localTime,
                          static_cast<float>(row.sunspotNumber), Fmuf, F_LUF, E_CUTOFF, results);
            float ABSORB = 0;
            for (const ControlPointTrace& cp : results.controlPoints)
                ABSORB += bandAbsorption(cp.absorptionIndexA, f, cp.fH);
            const float PR =
                receivedSignal(0, 1000, 0, 0, 0, path.REF_LOSS[static_cast<std::size_t>(nearest)],
                               ABSORB, 300.0f / f, results.PATH_LOSS);
            tally.add(row, PR - 35.8 + 20 * std::log10(row.frequencyMhz),
                      *row.measured[static_cast<std::size_t>(h - 1)]);
        }
    }
}

nlohmann::ordered_json statisticsJson(const ScoreStatistics& s) {
    return {{"n", s.n},     {"mean", s.mean},       {"sd", s.sd},
            {"rms", s.rms}, {"within6", s.within6}, {"within10", s.within10},
            {"r", s.r}};
}

nlohmann::ordered_json engineJson(const Tally& tally) {
    nlohmann::ordered_json out;
    out["overall"] = statisticsJson(tally.group(0));
    for (std::size_t i = 0; i < kFrequencyGroups.size(); ++i)
        out["byFrequency"][kFrequencyKeys[i]] =
            statisticsJson(tally.group(1 + static_cast<int>(i)));
    for (std::size_t i = 0; i < kDistanceGroups.size(); ++i)
        out["byDistance"][kDistanceKeys[i]] = statisticsJson(tally.group(5 + static_cast<int>(i)));
    out["unpredicted"] = tally.unpredicted;
    return out;
}

std::string statisticsRow(const std::string& label, const ScoreStatistics& s) {
    char line[160];
    std::snprintf(line, sizeof line, "  %-14s %6d %7.1f %6.1f %6.1f %7.0f %7.0f %6.2f\n",
                  label.c_str(), s.n, s.mean, s.sd, s.rms, s.within6, s.within10, s.r);
    return line;
}

std::string engineText(const std::string& name, const Tally& tally) {
    std::string out = name + " engine, predicted - measured (dB)\n";
    out += "  group               n    mean     sd    rms  <=6 dB <=10 dB      r\n";
    out += statisticsRow("all", tally.group(0));
    for (std::size_t i = 0; i < kFrequencyGroups.size(); ++i)
        out += statisticsRow(std::string(kFrequencyGroups[i]) + " MHz",
                             tally.group(1 + static_cast<int>(i)));
    for (std::size_t i = 0; i < kDistanceGroups.size(); ++i)
        out += statisticsRow(std::string(kDistanceGroups[i]) + " km",
                             tally.group(5 + static_cast<int>(i)));
    if (tally.unpredicted > 0)
        out += "  " + std::to_string(tally.unpredicted) +
               " measured hours without a predicted signal\n";
    return out;
}

}  // namespace

ScoreStatistics scoreStatistics(const std::vector<double>& predicted,
                                const std::vector<double>& measured) {
    ScoreStatistics s;
    s.n = static_cast<int>(predicted.size());
    if (s.n == 0) return s;
    double sum = 0, sumSquares = 0, six = 0, ten = 0;
    double meanP = 0, meanM = 0;
    for (std::size_t i = 0; i < predicted.size(); ++i) {
        const double d = predicted[i] - measured[i];
        sum += d;
        sumSquares += d * d;
        six += std::abs(d) <= 6;
        ten += std::abs(d) <= 10;
        meanP += predicted[i];
        meanM += measured[i];
    }
    const double n = s.n;
    s.mean = sum / n;
    s.rms = std::sqrt(sumSquares / n);
    s.sd = std::sqrt(std::max(0.0, sumSquares / n - s.mean * s.mean));
    s.within6 = 100 * six / n;
    s.within10 = 100 * ten / n;
    meanP /= n;
    meanM /= n;
    double cov = 0, varP = 0, varM = 0;
    for (std::size_t i = 0; i < predicted.size(); ++i) {
        cov += (predicted[i] - meanP) * (measured[i] - meanM);
        varP += (predicted[i] - meanP) * (predicted[i] - meanP);
        varM += (measured[i] - meanM) * (measured[i] - meanM);
    }
    s.r = varP > 0 && varM > 0 ? cov / std::sqrt(varP * varM) : 0;
    return s;
}

int scoreMain(int argc, char** argv) {
    CLI::App app{
        "Scores the engines against the measured field strengths of the databank D1: every "
        "measured hour predicted at 1 kW e.i.r.p. with isotropic antennas, and the mean, SD, "
        "RMS, share within 6 and 10 dB and correlation of predicted - measured, overall, by "
        "frequency and by distance.",
        "skyhop score"};
    std::string folder;
    std::string engine = "itu";
    bool json = false;
    app.add_option("D1DIR", folder, "the folder of D1_Table1.csv and D1_Table2.csv")
        ->required()
        ->transform(AbsolutePath);
    app.add_option("--engine", engine, "itu, classic or both (default itu)")
        ->check(CLI::IsMember({"itu", "classic", "both"}));
    app.add_flag("--json", json, "the statistics as JSON");
    return runCommand(
        "score", app, [&] { app.parse(argc, argv); },
        [&] {
            const std::vector<D1PathMonth> rows = readD1(folder);
            Tally itu, classic;
            const bool withItu = engine != "classic";
            const bool withClassic = engine != "itu";
            if (withItu) {
                scoreItu(rows, processItuData(), itu);
            }
            if (withClassic) scoreClassic(rows, classic);
            if (json) {
                nlohmann::ordered_json out;
                out["schemaVersion"] = kJsonSchemaVersion;
                if (withItu) out["itu"] = engineJson(itu);
                if (withClassic) out["classic"] = engineJson(classic);
                std::cout << out.dump(2) << '\n';
            } else {
                if (withItu) std::cout << engineText("ITU", itu);
                if (withItu && withClassic) std::cout << '\n';
                if (withClassic) std::cout << engineText("Classic", classic);
            }
            return checkedOutput("skyhop score", 0);
        });
}

}  // namespace skyhop
