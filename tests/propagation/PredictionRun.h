#pragma once
// Test helpers: a scripted land/sea map and one call of the model with named inputs.

#include <cstdint>
#include <functional>

#include "core/StationDefaults.h"
#include "propagation/Propagation.h"

namespace skyhop::testing_support {

class FakeSea : public SeaTest {
public:
    explicit FakeSea(std::function<bool(float, float)> rule = {}) : rule_(std::move(rule)) {}
    bool isSea(float x, float y) const override {
        ++calls;
        return rule_ ? rule_(x, y) : false;
    }
    mutable int calls = 0;

private:
    std::function<bool(float, float)> rule_;
};

inline StationDefaults testDefaults(float minElevationDeg = 3.0f) {
    StationDefaults d;
    d.sunspotNumber = 100;
    d.homeLatitude = 40;
    d.homeLongitude = -75;
    d.txPowerWatts = 100;
    d.minElevationDeg = minElevationDeg;
    for (int i = 0; i < kBandCount; ++i) {
        d.homeAntenna[i] = {10.0f, "Hor", 2.0f};
        d.dxAntenna[i] = {12.0f, "Hor", 0.0f};
    }
    return d;
}

struct PredictionRun {
    float TLAT = 40, TLON = -75, RLAT = 51.5f, RLON = 0;
    std::int16_t pathMode = 0, month = 3;
    float day = 15, localTime = 12, SSN = 100;
    std::int16_t extraHops = 0;
    StationDefaults defaults = testDefaults();

    std::int16_t hops = 0;
    float Fmuf = 0, F_LUF = 0, E_CUTOFF = 0;
    PropagationResults results;

    PredictionRun& run(const SeaTest& sea) {
        predictPropagation(TLAT, TLON, RLAT, RLON, pathMode, month, day, localTime, SSN, hops,
                           extraHops, Fmuf, F_LUF, E_CUTOFF, defaults, sea, results);
        return *this;
    }
    PredictionRun& run() {
        const FakeSea land;
        return run(land);
    }
};

}  // namespace skyhop::testing_support
