#pragma once
// The engines that predict a path, and the one result every engine returns.
//
// An engine answers a PredictionQuery (both ends, the path mode, the date and the home's local
// time, the sunspot number, and what the ITU engine takes beside them) for a loaded Station with a
// PathPrediction: per frequency what every engine gives (MHz, received power in dB, usable or not),
// and beside it the engine's own part, one alternative of EngineDetail. Formatters read a
// PathPrediction and never an engine; one that shows an engine's own figures asks the detail for
// them (std::get_if).
//
// Another engine plugs in so:
//  1. its own figures as a struct here, added to EngineDetail (as ClassicDetail and ItuDetail);
//  2. a class derived from Engine, in a header/source pair of this folder, whose predict() fills
//     the common fields, `frequencies` and its detail; predictDay() may plan the path once;
//  3. its name in engineNamed() (Engines.h), through which every door chooses an engine.
// The engine's numeric core stays in a library of its own below this one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/GeoPoint.h"
#include "geo/GreatCircle.h"
#include "itu/AntennaPattern.h"
#include "itu/ItuEngine.h"
#include "itu/PathReliability.h"
#include "propagation/Propagation.h"

namespace skyhop {

struct Station;

// One prediction's inputs, as explicit values.
struct PredictionQuery {
    GeoPoint home;  // degrees, longitude positive East
    GeoPoint dx;    // degrees, longitude positive East
    PathMode mode = PathMode::Short;
    std::int16_t month = 1;    // 1 … 12
    float day = 1;             // day of the month, 1 … 31
    float localTimeHours = 0;  // the home's local time, 0 … 24 (summer hour included)
    float sunspotNumber = 0;   // the smoothed sunspot number, 0 … 1000

    // The ITU engine's inputs; the classic engine ignores them (it has its eight bands and
    // SKYHOP.DEF's power and antennas).
    std::vector<double> frequenciesMhz;  // 1.6 … 30 MHz each; empty: the ten amateur bands
    std::optional<double> powerWatts;    // transmitter power, W; none: SKYHOP.DEF's
    // Without patterns, SKYHOP.DEF's antenna gains of the band nearest each frequency at each
    // end; with them, the patterns (transmitter at home, receiver at the DX).
    std::shared_ptr<const itu::AntennaPattern> txAntenna, rxAntenna;
    itu::ModeRequest operating;  // operating mode, noise category and the usable reliability
};

// What every engine gives for one frequency.
struct FrequencyResult {
    float frequencyMhz = 0;
    float receivedPowerDb = 0;  // dB over 0.5 µV across 50 Ω (classic: PR; ITU: dBW + 143)
    bool usable = false;        // classic: the signal report's rule (bandFeasible); ITU: the mode's
};

// The classic model's own part: its path figures and per band the window's losses and PR.
struct ClassicDetail {
    std::int16_t hops = 0;
    float Fmuf = 0, F_LUF = 0, E_CUTOFF = 0;  // MHz
    PropagationResults results;               // ELEV, the bands' losses and PR, the traces
};

// The ITU method's own part, filled by its engine: the path's MUF with its spread and the
// operating mode's LUF, and per frequency (in the order of PathPrediction::frequencies) the
// median field strength and receiver power with the mode that sets them (the list of every
// mode left out), judged against the noise for the operating mode.
struct ItuDetail {
    double distanceKm = 0;  // along the path taken, short or long
    double utcHours = 0;    // 0 … 24, the hour the engine was asked at
    itu::MufSpread muf;
    std::optional<double> lufMhz;  // the operating mode's; none when no frequency is usable
    struct Frequency {
        itu::FrequencySignal signal;  // power with the antennas' gains
        itu::FrequencyOutlook outlook;
    };
    std::vector<Frequency> frequencies;
};

using EngineDetail = std::variant<ClassicDetail, ItuDetail>;

struct PathPrediction {
    PredictionQuery query;  // as answered: the home's latitude and the sunspot number clamped
    float sunspotNumberAsked = 0;  // as the query gave it, before the clamp (the map shows it)
    PathSummary summary;           // range and azimuth of the path mode
    std::vector<FrequencyResult> frequencies;  // classic: the eight bands, band 1 first
    EngineDetail detail;
};

class Engine {
public:
    virtual ~Engine() = default;
    Engine() = default;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    Engine(Engine&&) = delete;
    Engine& operator=(Engine&&) = delete;

    // The name a door gives to choose it ("classic", "itu").
    virtual std::string_view name() const = 0;
    // One prediction. Const and free of shared state: threads may ask at the same time.
    virtual PathPrediction predict(const Station& station, const PredictionQuery& query) const = 0;
    // The same path at each local time of `localTimesHours` (query.localTimeHours ignored); an
    // engine that can work out the time-independent part once overrides it.
    virtual std::vector<PathPrediction> predictTimes(
        const Station& station, const PredictionQuery& query,
        const std::vector<float>& localTimesHours) const;
    // Whether an answer depends on the day of the month beside the month: the classic model's
    // sun does; an engine of monthly maps does not, and a day's hours on two local dates of one
    // month are then asked in one call.
    virtual bool dependsOnDayOfMonth() const { return true; }
};

}  // namespace skyhop
