#pragma once
// The engine's signal against the noise at the receiver for an operating mode: per frequency of
// an hour the noise power (with its S-meter reading and the source that dominates), the median
// signal-to-noise ratio with its deciles, the basic circuit reliability, whether the frequency
// is usable and the doors' verdict; and the path's lowest usable frequency for the mode.
//
// Hours: the engine is asked at a UTC hour (0 … 24) and the noise is taken at the same hour cut
// to its whole hour, so sun and noise agree (the ITU implementation's runs label as hour H what
// both compute at UTC H − 1; give this step and the engine H − 1 to compare with them).

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "itu/ItuEngine.h"
#include "itu/noise/AtmosphericNoise.h"
#include "itu/noise/BandVerdict.h"
#include "itu/noise/OperatingModes.h"
#include "itu/noise/ReceiverNoise.h"
#include "itu/noise/SignalToNoise.h"

namespace skyhop::itu {

struct ModeRequest {
    OperatingMode mode = *findOperatingMode("SSB");
    NoiseEnvironment noise = NoiseEnvironment::Residential;
    double minReliabilityPercent = 50;  // the reliability that makes a frequency usable, 0 … 100
};

struct FrequencyOutlook {
    double frequencyMhz = 0;
    double noiseDbw = 0;  // median noise power in the mode's bandwidth (medians' power sum), dBW
    std::string noiseSMeter;  // its S-meter reading, "S3"
    NoiseSource dominantNoise = NoiseSource::ManMade;
    // false when no mode reaches the receiver: no ratio, reliability 0
    bool hasSignal = false;
    SnrDistribution snr;               // dB-Hz (the ratio in 1 Hz), with its decile deviations
    double reliabilityPercent = 0;     // basic circuit reliability for the mode, 0 … 100
    double ft8ReliabilityPercent = 0;  // the same signal judged for FT8
    // The reliability reaches the minimum and the frequency is not above the upper decile of
    // the operational MUF (where the MUF lies below it on 9 days in 10 whatever the ratio).
    bool usable = false;
    BandVerdict verdict;
};

class PathReliability {
public:
    // path: the plan's geometry (its receiver end is where the noise is); maps: the month's
    // atmospheric noise maps, which must outlive this.
    PathReliability(const PathGeometry& path, const AtmosphericNoiseMaps& maps,
                    ModeRequest request);

    const ModeRequest& request() const { return request_; }
    // Whether the path between the points 1,000 km from each end (the midpoint of a path
    // shorter than 2,000 km) reaches geomagnetic latitude 60°, which widens the signal's
    // day-to-day deciles.
    bool highGeomagneticLatitude() const { return highLatitude_; }

    // Every frequency of the engine's hour, in its order.
    std::vector<FrequencyOutlook> judge(const HourPrediction& hour) const;
    // One frequency's signal in the hour whose MUF spread and UTC hour (0 … 24) are given.
    FrequencyOutlook judge(const FrequencySignal& signal, const MufSpread& muf,
                           double utcHours) const;

    // The lowest frequency from 1.6 MHz up to the upper decile of the operational MUF at which
    // the mode is usable: the first usable step of lufGridMhz(), the crossing of the minimum
    // reliability placed linearly between it and the step below, to 0.05 MHz. Nothing when no
    // step is usable. gridHour is the engine's hour with the grid's signals from index first
    // on, so that one call of the plan gives them with the frequencies shown.
    std::optional<double> lowestUsableFrequencyMhz(const HourPrediction& gridHour,
                                                   std::size_t first = 0) const;
    // The same from the plan's hour, each step of the grid predicted only when the search
    // reaches it (the steps above the first usable one cost nothing).
    std::optional<double> lowestUsableFrequencyMhz(const PathPlan::Hour& hour) const;
    // The same with signalAt(f) giving the signal at each step the search reaches, for a caller
    // that adds its own antenna gains to the engine's; muf and utcHours are the hour's.
    std::optional<double> lowestUsableFrequencyMhz(
        const MufSpread& muf, double utcHours,
        const std::function<FrequencySignal(double frequencyMhz)>& signalAt) const;
    // The same with an hour of the plan of its own.
    std::optional<double> lowestUsableFrequencyMhz(const PathPlan& plan, double utcHours) const;
    // 1.6 … 30 MHz in 1 MHz steps, 30 MHz the last.
    static std::span<const double> lufGridMhz();

    // The whole UTC hour the noise is taken at: utcHours cut down, 24 as 0.
    static int noiseHour(double utcHours);

private:
    const AtmosphericNoiseMaps& maps_;
    ModeRequest request_;
    OperatingMode ft8_;
    double rxLatDeg_ = 0;
    double rxLonDeg_ = 0;
    AtmosphericNoiseSite site_;
    bool highLatitude_ = false;
};

}  // namespace skyhop::itu
