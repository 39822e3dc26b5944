#pragma once
// The ITU's HF method for one path and month: basic and operational MUF with their spread, and
// for each frequency the median sky-wave field strength and available receiver power with the
// mode that sets them. A PathPlan works out once what the hour and the frequency do not change
// (geometry, geomagnetic field along the path, the composite method's 24-hour tables), then
// answers an hour for a list of frequencies.

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "itu/AntennaPattern.h"
#include "itu/Ionosphere.h"
#include "itu/PathGeometry.h"

namespace skyhop::itu {

struct PathRequest {
    LatLon tx;
    LatLon rx;
    bool longPath = false;
    int month = 1;         // 1 … 12
    double r12 = 0;        // smoothed sunspot number, 0 … 250 (foF2 and foE take ≤ 160)
    double powerDbkW = 0;  // transmitter power, dB(1 kW): 0 for 1 kW
    AntennaPattern txAntenna = AntennaPattern::isotropic();
    AntennaPattern rxAntenna = AntennaPattern::isotropic();
};

enum class Layer { None, E, F2 };

struct Mode {
    Layer layer = Layer::None;
    int hops = 0;
    double elevationRad = 0;
};

struct MufSpread {
    double basicMhz = 0;       // median basic MUF of the path
    double basicLowerMhz = 0;  // exceeded on 90 % of the days
    double basicUpperMhz = 0;  // exceeded on 10 % of the days
    double operationalMhz = 0;
    double operationalLowerMhz = 0;
    double operationalUpperMhz = 0;
};

struct ModeSignal {
    Mode mode;
    double basicMufMhz = 0;
    double screeningMhz = 0;  // E-layer screening frequency of an F2 mode; 0 when none
    double lossDb = 0;        // basic transmission loss Lb
    double fieldDbuV = 0;
    double powerDbw = 0;
};

struct FrequencySignal {
    double frequencyMhz = 0;
    bool hasSignal = false;  // false when no mode reaches the receiver
    double fieldDbuV = 0;    // median field strength, dB(1 µV/m)
    double powerDbw = 0;     // median available receiver power, dBW
    Mode dominant;           // the mode of the strongest power, or the composite's geometry
    bool hasModeMethod = false;
    double modeMethodDbuV = 0;  // up to 9000 km: the sum of the modes, E-layer screening applied
    bool hasComposite = false;
    double compositeDbuV = 0;       // beyond 7000 km: the composite method
    std::vector<ModeSignal> modes;  // the modes counted by the mode method
};

struct CompositeFigures {
    double upperReferenceMhz = 0;        // fM
    double lowerReferenceMhz = 0;        // fL
    double gyroMhz = 0;                  // mean fH at the two control points
    double freeSpaceDbuV = 0;            // E0
    double focusingDb = 0;               // Gap
    std::array<double, 2> correction{};  // K at T + dM/2 and R − dM/2
    int hops = 0;
    double elevationRad = 0;
};

struct HourPrediction {
    double utcHours = 0;
    MufSpread muf;
    Mode lowestE;   // hops 0 when the path has no E mode
    Mode lowestF2;  // hops 0 beyond 9000 km
    double dmaxKm = 0;
    CompositeFigures composite;  // beyond 7000 km
    std::vector<FrequencySignal> frequencies;
};

class PathPlan {
    struct HourState;

public:
    // One hour of the plan: what every frequency shares (control points, modes and their
    // MUFs, absorption points) worked out once, then any frequency on demand, so that a search
    // over frequencies pays only for those it looks at. The plan must outlive it.
    class Hour {
    public:
        ~Hour();
        Hour(Hour&&) noexcept;
        Hour& operator=(Hour&&) noexcept;
        Hour(const Hour&) = delete;
        Hour& operator=(const Hour&) = delete;

        // The hour without frequencies: its UTC, MUFs, lowest modes, dmax, composite figures.
        const HourPrediction& summary() const { return summary_; }
        // frequencyMhz 1.6 … 30; the same as predict() gives for it.
        FrequencySignal signal(double frequencyMhz) const;
        // The summary with these frequencies, in their order.
        HourPrediction predict(std::span<const double> frequenciesMhz) const;

    private:
        friend class PathPlan;
        Hour(const PathPlan& plan, double utcHours);
        const PathPlan* plan_;
        std::unique_ptr<HourState> state_;
        HourPrediction summary_;
    };

    // The source must outlive the plan.
    PathPlan(PathRequest request, const IonosphereSource& source);
    // The same plan asking another source of the same maps, month and sunspot number (one per
    // thread, a source keeping the points it was asked about): what the plan worked out once is
    // copied, not worked out again, and every answer is the one the first plan gives.
    PathPlan(const PathPlan& plan, const IonosphereSource& source);

    const PathGeometry& geometry() const { return path_; }
    const PathRequest& request() const { return request_; }
    // utcHours 0 … 24.
    Hour hour(double utcHours) const;
    // utcHours 0 … 24; frequencies 1.6 … 30 MHz.
    HourPrediction predict(double utcHours, std::span<const double> frequenciesMhz) const;

private:
    MagneticFigures magneticAt(double distanceKm) const;
    void prepareComposite();
    void prepareHour(double utcHours, HourState& s, HourPrediction& out) const;
    FrequencySignal signalAt(const HourState& s, const HourPrediction& hour, double f) const;

    PathRequest request_;
    const IonosphereSource& source_;
    PathGeometry path_;
    double distanceKm_ = 0;
    double stepKm_ = 0;
    std::vector<MagneticFigures> magnetic_;  // every stepKm_ along the path
    // composite method, fixed over the day
    int compositeHops_ = 0;
    double compositeHopKm_ = 0;
    double compositeElevationRad_ = 0;
    double compositeSlantKm_ = 0;
    double incidence90Rad_ = 0;
    std::array<double, 24> fL_{};
    std::array<std::array<double, 24>, 2> fBM_{};
    std::array<double, 2> fBMnoon_{};
    std::array<double, 2> fBMmin_{};
    std::array<LatLon, 2> compositePoints_{};
    double compositeGyroMhz_ = 0;
};

}  // namespace skyhop::itu
