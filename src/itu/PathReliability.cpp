#include "itu/PathReliability.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "itu/noise/CircuitReliability.h"
#include "itu/noise/FrequencyReliability.h"

namespace skyhop::itu {
namespace {

constexpr double kLowestMhz = 1.6;  // the method's range
constexpr double kHighestMhz = 30;
constexpr double kLufStepMhz = 1;
constexpr double kLufResolutionMhz = 0.05;
constexpr double kEndZoneKm = 1000;        // P.842 Table 2: the path between these points
constexpr double kLatitudeSampleKm = 100;  // the geomagnetic 60° line is sought this finely

bool reachesHighGeomagneticLatitude(const PathGeometry& path) {
    double from = kEndZoneKm;
    double to = path.distanceKm - kEndZoneKm;
    if (to < from) from = to = path.distanceKm / 2;
    const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / kLatitudeSampleKm)));
    for (int i = 0; i <= steps; ++i) {
        const LatLon p = pointAlongPath(path, from + (to - from) * i / steps);
        if (highGeomagneticLatitude(p.latRad * DegreesPerRadian, p.lonRad * DegreesPerRadian))
            return true;
    }
    return false;
}

}  // namespace

PathReliability::PathReliability(const PathGeometry& path, const AtmosphericNoiseMaps& maps,
                                 ModeRequest request)
    : maps_(maps),
      request_(std::move(request)),
      ft8_(*findOperatingMode("FT8")),
      rxLatDeg_(path.rx.latRad * DegreesPerRadian),
      rxLonDeg_(path.rx.lonRad * DegreesPerRadian),
      site_(atmosphericNoiseSite(maps, rxLatDeg_, rxLonDeg_)),
      highLatitude_(reachesHighGeomagneticLatitude(path)) {}

int PathReliability::noiseHour(double utcHours) {
    const int hour = static_cast<int>(std::floor(utcHours));
    return ((hour % 24) + 24) % 24;
}

FrequencyOutlook PathReliability::judge(const FrequencySignal& signal, const MufSpread& muf,
                                        double utcHours) const {
    FrequencyOutlook out;
    const double f = signal.frequencyMhz;
    out.frequencyMhz = f;
    const ReceiverNoise noise =
        receiverNoise(maps_, site_, rxLonDeg_, noiseHour(utcHours), f, request_.noise);
    out.noiseDbw = noisePowerDbw(noise.medianSumFa, request_.mode.bandwidthHz);
    out.noiseSMeter = sMeterReading(out.noiseDbw);
    out.dominantNoise = noise.dominant;
    out.hasSignal = signal.hasSignal && std::isfinite(signal.powerDbw);
    if (out.hasSignal) {
        // f/fb sets the signal's day-to-day deciles; a path without a basic MUF is above it
        const double fOverBasicMuf =
            muf.basicMhz > 0 ? f / muf.basicMhz : std::numeric_limits<double>::infinity();
        const FrequencyReliability r = frequencyReliability(noise, signal.powerDbw, fOverBasicMuf,
                                                            highLatitude_, request_.mode);
        out.snr = r.snr;
        out.reliabilityPercent = r.reliabilityPercent;
        out.ft8ReliabilityPercent = basicCircuitReliabilityPercent(r.snr, ft8_.requiredSnrDbHz);
    }
    out.verdict = bandVerdict(request_.mode, out.reliabilityPercent, out.ft8ReliabilityPercent, f,
                              muf.operationalUpperMhz, request_.minReliabilityPercent);
    out.usable = out.verdict.state == BandState::Open;
    return out;
}

std::vector<FrequencyOutlook> PathReliability::judge(const HourPrediction& hour) const {
    std::vector<FrequencyOutlook> out;
    out.reserve(hour.frequencies.size());
    for (const FrequencySignal& signal : hour.frequencies)
        out.push_back(judge(signal, hour.muf, hour.utcHours));
    return out;
}

std::span<const double> PathReliability::lufGridMhz() {
    static const std::vector<double> grid = [] {
        std::vector<double> g;
        for (double f = kLowestMhz; f < kHighestMhz; f += kLufStepMhz) g.push_back(f);
        g.push_back(kHighestMhz);
        return g;
    }();
    return grid;
}

std::optional<double> PathReliability::lowestUsableFrequencyMhz(
    const MufSpread& muf, double utcHours,
    const std::function<FrequencySignal(double frequencyMhz)>& signalAt) const {
    const std::span<const double> grid = lufGridMhz();
    const double minimum = request_.minReliabilityPercent;
    double belowMhz = 0;
    double belowPercent = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (grid[i] > muf.operationalUpperMhz) break;
        const FrequencyOutlook o = judge(signalAt(grid[i]), muf, utcHours);
        if (o.usable) {
            if (i == 0) return grid[0];
            // where the reliability crosses the minimum, linearly between the two steps
            const double share = (minimum - belowPercent) / (o.reliabilityPercent - belowPercent);
            const double f = belowMhz + std::clamp(share, 0.0, 1.0) * (grid[i] - belowMhz);
            return std::round(f / kLufResolutionMhz) * kLufResolutionMhz;
        }
        belowMhz = grid[i];
        belowPercent = o.reliabilityPercent;
    }
    return std::nullopt;
}

std::optional<double> PathReliability::lowestUsableFrequencyMhz(const HourPrediction& gridHour,
                                                                std::size_t first) const {
    const std::span<const double> grid = lufGridMhz();
    return lowestUsableFrequencyMhz(gridHour.muf, gridHour.utcHours, [&](double f) {
        const auto step =
            static_cast<std::size_t>(std::find(grid.begin(), grid.end(), f) - grid.begin());
        return gridHour.frequencies[first + step];
    });
}

std::optional<double> PathReliability::lowestUsableFrequencyMhz(const PathPlan::Hour& hour) const {
    return lowestUsableFrequencyMhz(hour.summary().muf, hour.summary().utcHours,
                                    [&](double f) { return hour.signal(f); });
}

std::optional<double> PathReliability::lowestUsableFrequencyMhz(const PathPlan& plan,
                                                                double utcHours) const {
    return lowestUsableFrequencyMhz(plan.hour(utcHours));
}

}  // namespace skyhop::itu
