/*
 * Works out how well a chosen mode gets through on each band of one path, using the ITU model.
 * ituReachSettings turns a station into plain settings, the constructor ties them to one month's
 * tables, and predict builds its own path plan and judge on each call, so calls share only what
 * they read. The month is fixed in both the settings and the tables, so another month needs
 * another object.
 */
#include "service/ItuReach.h"

#include <algorithm>
#include <cmath>

#include "core/StationLimits.h"
#include "itu/ItuEngine.h"
#include "itu/MapsIonosphere.h"
#include "itu/noise/AtmosphericNoiseMaps.h"
#include "service/ItuData.h"
#include "service/Station.h"

namespace skyhop {

struct ItuReach::Tables {
    // The maps and decile tables are only referred to, so what ItuData hands out must outlive this
    // object; the noise maps are held by value.
    const itu::F2Maps& f2;
    const itu::DecileFactorTables& deciles;
    itu::AtmosphericNoiseMaps noise;
};

ItuReachSettings ituReachSettings(const Station& station, int month, double sunspotNumber,
                                  const itu::ModeRequest& mode) {
    const StationDefaults d = withinLimits(station.defaults);
    ItuReachSettings s;
    s.month = month;
    s.sunspotNumber = sunspotNumber;
    s.mode = mode;
    s.powerWatts = d.txPowerWatts;
    for (std::size_t i = 0; i < kBandCount; ++i) {
        s.txGainDbi[i] = d.homeAntenna[i].gainDbi;
        s.rxGainDbi[i] = d.dxAntenna[i].gainDbi;
    }
    return s;
}

ItuReach::ItuReach(ItuData& data, ItuReachSettings settings) : settings_(std::move(settings)) {
    // Read from the member, because the parameter has already been moved from.
    const int month = settings_.month;
    tables_.reset(new Tables{data.f2Maps(month), data.deciles(), data.noiseMaps(month)});
}

// Defined here because unique_ptr can delete Tables only where the struct is complete.
ItuReach::~ItuReach() = default;

std::vector<ItuPathReach> ItuReach::predict(GeoPoint home, GeoPoint dx, bool longPath,
                                            const std::vector<double>& utcHours,
                                            unsigned bandMask) const {
    // The ionosphere keeps the points it was asked about: one per path, never shared.
    const itu::MapsIonosphere source(tables_->f2, tables_->deciles, settings_.sunspotNumber);
    // For powerDbkW, 100 W gives 10·log10(0.1) = −10; the 1 mW floor (−60) keeps a power of zero
    // from becoming minus infinity.
    itu::PathRequest request;
    request.tx = itu::latLonDegrees(home.lat, home.lon);
    request.rx = itu::latLonDegrees(dx.lat, dx.lon);
    request.longPath = longPath;
    request.month = settings_.month;
    request.r12 = settings_.sunspotNumber;
    // P = 10·log10(W / 1 kW), dB(1 kW); the antennas' constant gains are added to the signal.
    request.powerDbkW = 10 * std::log10(std::max(settings_.powerWatts, 1e-3) / 1000);
    const itu::PathPlan plan(request, source);
    const itu::PathReliability judge(plan.geometry(), tables_->noise, settings_.mode);

    // mhz and bands run in step: mask 0x05 gives {3.65, 10.125} and {0, 2}, so result k = 1 goes
    // to reach.bands[2].
    std::vector<double> mhz;
    std::vector<std::size_t> bands;
    for (std::size_t i = 0; i < kBandCount; ++i) {
        if (!(bandMask >> i & 1u)) continue;
        mhz.push_back(kItuBandMhz[i]);
        bands.push_back(i);
    }
    std::vector<ItuPathReach> out;
    out.reserve(utcHours.size());
    for (const double utc : utcHours) {
        itu::HourPrediction hour = plan.predict(utc, mhz);
        ItuPathReach reach;
        reach.utcHours = utc;
        reach.mufMhz = hour.muf.operationalMhz;
        for (std::size_t k = 0; k < bands.size(); ++k) {
            itu::FrequencySignal& signal = hour.frequencies[k];
            const std::size_t i = bands[k];
            // The gains must be added before judge runs, since the ratio and reliability are
            // worked out from this signal.
            signal.powerDbw += settings_.txGainDbi[i] + settings_.rxGainDbi[i];
            const itu::FrequencyOutlook o = judge.judge(signal, hour.muf, utc);
            ItuBandReach& b = reach.bands[i];
            b.frequencyMhz = kItuBandMhz[i];
            b.hasSignal = o.hasSignal;
            b.snrDbHz = o.snr.medianDbHz;
            b.snrLowerDbHz = o.snr.lowerDecileDbHz();
            b.snrUpperDbHz = o.snr.upperDecileDbHz();
            b.reliabilityPercent = o.reliabilityPercent;
            b.usable = o.usable;
        }
        out.push_back(reach);
    }
    return out;
}

}  // namespace skyhop
