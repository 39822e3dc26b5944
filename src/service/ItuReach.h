#pragma once
// The ITU engine's answer to "can I work him in my mode" for the doors that ask many paths at
// once (open, map): for a path from home at given UTC hours, on each of the eight bands the
// classic model has (80 … 10 m, at the ITU bands' frequencies), the median signal-to-noise
// ratio with its deciles, the basic circuit reliability for the mode and whether the band is
// usable (the reliability reaches the minimum below the upper decile of the operational MUF).
// The month's maps and tables are read once when the reach is made; the station's power and
// per-band antenna gains (SKYHOP.DEF's, clamped as a prediction takes them) feed the signal.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/BandTable.h"
#include "core/GeoPoint.h"
#include "itu/PathReliability.h"

namespace skyhop {

class ItuData;
struct Station;

// The frequencies the ITU engine is asked at for bands 1 … 8 (80 … 10 m), MHz.
inline constexpr std::array<double, kBandCount> kItuBandMhz = {3.65,   7.1,    10.125, 14.175,
                                                               18.118, 21.225, 24.94,  28.5};

struct ItuBandReach {
    double frequencyMhz = 0;
    bool hasSignal = false;  // false when no mode reaches the receiver (no ratio, 0 %)
    double snrDbHz = 0;      // median S/N in 1 Hz
    double snrLowerDbHz = 0, snrUpperDbHz = 0;  // exceeded on 90 % and 10 % of the days
    double reliabilityPercent = 0;              // 0 … 100
    bool usable = false;
};

struct ItuPathReach {
    double utcHours = 0;
    double mufMhz = 0;  // the operational MUF, median
    std::array<ItuBandReach, kBandCount> bands;
};

struct ItuReachSettings {
    int month = 1;             // 1 … 12
    double sunspotNumber = 0;  // R12
    itu::ModeRequest mode;
    double powerWatts = 100;
    std::array<double, kBandCount> txGainDbi{}, rxGainDbi{};  // home and DX antennas, per band
};

// The settings for a station: its power and antenna gains, clamped to their limits.
ItuReachSettings ituReachSettings(const Station& station, int month, double sunspotNumber,
                                  const itu::ModeRequest& mode);

class ItuReach {
public:
    // Reads the month's coefficient file and the decile tables from data (FatalError naming a
    // missing or damaged file).
    ItuReach(ItuData& data, ItuReachSettings settings);
    ~ItuReach();
    ItuReach(const ItuReach&) = delete;
    ItuReach& operator=(const ItuReach&) = delete;
    ItuReach(ItuReach&&) = delete;
    ItuReach& operator=(ItuReach&&) = delete;

    const ItuReachSettings& settings() const { return settings_; }
    // The path (degrees, longitude positive East) at each UTC hour (0 … 24); only the bands
    // whose bit is set in bandMask (band 1 in bit 0) are worked out, the others left 0. Const
    // and free of shared state: threads may ask at once.
    std::vector<ItuPathReach> predict(GeoPoint home, GeoPoint dx, bool longPath,
                                      const std::vector<double>& utcHours,
                                      unsigned bandMask = 0xFF) const;

private:
    struct Tables;
    ItuReachSettings settings_;
    std::unique_ptr<Tables> tables_;
};

}  // namespace skyhop
