#include "service/ItuEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "base/TakenItems.h"
#include "core/BandTable.h"
#include "core/StationLimits.h"
#include "itu/MapsIonosphere.h"
#include "propagation/HopGeometry.h"
#include "service/ItuData.h"
#include "service/Station.h"

namespace skyhop {

namespace {

// The times of one question (the 24 hours of a day) are shared among this many threads: more
// cost more to start than they take off the day here.
constexpr std::size_t kTimeThreads = 6;
// dBW of 0.5 µV across 50 Ω, the classic model's PR reference: 5e-15 W
constexpr double kPrReferenceDbw = -143.0;

// The gains of the station's antennas for the band nearest the frequency (dBi).
std::pair<double, double> stationGains(const StationDefaults& d, double mhz) {
    int nearest = 0;
    for (int i = 1; i < kBandCount; ++i)
        if (std::abs(BandTable[i].frequencyMHz - mhz) <
            std::abs(BandTable[nearest].frequencyMHz - mhz))
            nearest = i;
    const auto i = static_cast<std::size_t>(nearest);
    return {d.homeAntenna[i].gainDbi, d.dxAntenna[i].gainDbi};
}

int monthOf(const PredictionQuery& query) {
    return ((query.month - 1) % 12 + 12) % 12 + 1;
}

}  // namespace

const std::vector<double>& ituDefaultFrequencies() {
    static const std::vector<double> bands{1.85,   3.65,   5.36,   7.1,   10.125,
                                           14.175, 18.118, 21.225, 24.94, 28.5};
    return bands;
}

PathPrediction ItuEngine::predict(const Station& station, const PredictionQuery& query) const {
    return std::move(predictTimes(station, query, {query.localTimeHours}).front());
}

std::vector<PathPrediction> ItuEngine::predictTimes(
    const Station& station, const PredictionQuery& query,
    const std::vector<float>& localTimesHours) const {
    ItuData& data = processItuData();
    const int month = monthOf(query);
    // A value of SKYHOP.DEF out of range is kept in the file and taken clamped here.
    const StationDefaults defaults = withinLimits(station.defaults);
    const itu::F2Maps& maps = data.f2Maps(month);
    const itu::DecileFactorTables& deciles = data.deciles();
    const itu::AtmosphericNoiseMaps& noise = data.noiseMaps(month);
    const bool fromStation = !query.txAntenna && !query.rxAntenna;
    itu::PathRequest path;
    path.tx = itu::latLonDegrees(query.home.lat, query.home.lon);
    path.rx = itu::latLonDegrees(query.dx.lat, query.dx.lon);
    path.longPath = query.mode == PathMode::Long;
    path.month = month;
    path.r12 = query.sunspotNumber;
    const double watts = query.powerWatts.value_or(defaults.txPowerWatts);
    path.powerDbkW = 10 * std::log10(std::max(watts, 1e-3) / 1000);  // dB(1 kW)
    if (query.txAntenna) path.txAntenna = *query.txAntenna;
    if (query.rxAntenna) path.rxAntenna = *query.rxAntenna;
    const std::vector<double>& shown =
        query.frequenciesMhz.empty() ? ituDefaultFrequencies() : query.frequenciesMhz;
    // SKYHOP.DEF's antennas are a gain at each end, the same in every direction: the field and
    // power of the isotropic plan with the gains added
    const auto withGains = [&](itu::FrequencySignal& s) {
        s.modes.clear();
        if (!fromStation) return;
        const auto [txGain, rxGain] = stationGains(defaults, s.frequencyMhz);
        s.fieldDbuV += txGain;
        s.powerDbw += txGain + rxGain;
    };
    const PathSummary summary = pathSummary(query.dx, query.mode, query.home);
    const double distanceKm = itu::makePath(path.tx, path.rx, path.longPath).distanceKm;

    // The times do not depend on each other: a few threads take them one at a time, each thread
    // with a source and plan of its own (a source keeps the points it was asked about). Each
    // time's figures are the same whichever thread works them out.
    const itu::MapsIonosphere firstSource(maps, deciles, query.sunspotNumber);
    const itu::PathPlan firstPlan(path, firstSource);
    const itu::PathReliability judge(firstPlan.geometry(), noise, query.operating);
    std::vector<PathPrediction> out(localTimesHours.size());
    forEachTaken(localTimesHours.size(), kTimeThreads, [&](std::size_t thread, ItemTaker& taker) {
        const itu::MapsIonosphere source(maps, deciles, query.sunspotNumber);
        const itu::PathPlan plan(firstPlan, thread == 0 ? firstSource : source);
        while (const std::optional<std::size_t> taken = taker.next()) {
            const std::size_t t = *taken;
            const float hours = localTimesHours[t];
            PathPrediction& p = out[t];
            p.query = query;
            p.query.month = static_cast<std::int16_t>(month);
            p.query.localTimeHours = hours;
            p.sunspotNumberAsked = query.sunspotNumber;
            p.summary = summary;
            const double utc = gmtFromLocalTime(hours, query.home.lon, month);
            const itu::PathPlan::Hour planned = plan.hour(utc);
            itu::HourPrediction hour = planned.predict(shown);
            for (itu::FrequencySignal& s : hour.frequencies) withGains(s);
            ItuDetail detail;
            detail.distanceKm = distanceKm;
            detail.utcHours = utc;
            // the mode's LUF: the grid's steps predicted as far as the search goes
            detail.lufMhz =
                judge.lowestUsableFrequencyMhz(planned.summary().muf, utc, [&](double f) {
                    itu::FrequencySignal s = planned.signal(f);
                    withGains(s);
                    return s;
                });
            const std::vector<itu::FrequencyOutlook> outlook = judge.judge(hour);
            detail.muf = hour.muf;
            p.frequencies.reserve(shown.size());
            for (std::size_t i = 0; i < shown.size(); ++i) {
                const itu::FrequencySignal& s = hour.frequencies[i];
                const float pr = s.hasSignal ? static_cast<float>(s.powerDbw - kPrReferenceDbw)
                                             : std::numeric_limits<float>::lowest();
                p.frequencies.push_back(
                    {static_cast<float>(s.frequencyMhz), pr, outlook[i].usable});
                detail.frequencies.push_back({s, outlook[i]});
            }
            p.detail = std::move(detail);
        }
    });
    return out;
}

const ItuDetail& ituDetail(const PathPrediction& prediction) {
    return std::get<ItuDetail>(prediction.detail);
}

}  // namespace skyhop
