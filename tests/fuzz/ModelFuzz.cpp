// The propagation model on arbitrary finite inputs: any positions, path mode, month, day, local
// time, sunspot number, extra hops and station defaults (as a hostile SKYHOP.DEF or typed values
// can give them). Every figure that leaves the model is finite and within its range, and the map
// positions it asks the land/sea test about lie on the map.

#include <cmath>
#include <cstdint>

#include "FuzzSupport.h"
#include "core/StationDefaults.h"
#include "propagation/Propagation.h"

using namespace skyhop;

namespace {

constexpr float kPi = 3.14159265f;

// The sea where a pattern of the input's choosing says so; every position asked about is checked.
class PatternSea : public SeaTest {
public:
    explicit PatternSea(std::uint8_t pattern) : pattern_(pattern) {}
    bool isSea(float x, float y) const override {
        FUZZ_CHECK(std::isfinite(x) && std::isfinite(y));
        FUZZ_CHECK(x >= -180.0f && x <= 180.0f);
        FUZZ_CHECK(y >= -90.0f && y <= 90.0f);
        const int cell = static_cast<int>(std::floor(x / 30.0f)) + static_cast<int>(y / 30.0f);
        return (pattern_ >> ((cell % 8 + 8) % 8) & 1) != 0;
    }

private:
    std::uint8_t pattern_;
};

// A finite float from the input; false when its bits are NaN or an infinity.
bool finite(fuzz::ByteSource& source, float& value) {
    value = source.rawFloat();
    return std::isfinite(value);
}

std::int16_t int16(fuzz::ByteSource& source) {
    return static_cast<std::int16_t>(source.byte() << 8 | source.byte());
}

bool finiteIn(float value, float low, float high) {
    return std::isfinite(value) && value >= low && value <= high;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteSource source(data, size);
    float TLAT, TLON, RLAT, RLON, day, localTime, SSN;
    if (!finite(source, TLAT) || !finite(source, TLON) || !finite(source, RLAT) ||
        !finite(source, RLON) || !finite(source, day) || !finite(source, localTime) ||
        !finite(source, SSN))
        return 0;
    std::int16_t pathMode = int16(source), month = int16(source), extraHops = int16(source);

    StationDefaults defaults;
    float* const numbers[] = {&defaults.sunspotNumber, &defaults.homeLatitude,
                              &defaults.homeLongitude, &defaults.redrawMinutes,
                              &defaults.txPowerWatts,  &defaults.minElevationDeg};
    for (float* number : numbers) {
        if (!finite(source, *number)) return 0;
    }
    const std::uint8_t vertical = source.byte();
    for (int band = 0; band < kBandCount; ++band) {
        for (AntennaSpec* antenna : {&defaults.homeAntenna[band], &defaults.dxAntenna[band]}) {
            if (!finite(source, antenna->heightMetres) || !finite(source, antenna->gainDbi))
                return 0;
        }
        defaults.homeVertical[band] = (vertical >> band & 1) != 0;
        defaults.dxVertical[band] = (vertical >> (7 - band) & 1) != 0;
    }
    const PatternSea sea(source.byte());

    std::int16_t hops = 0;
    float Fmuf = 0, F_LUF = 0, E_CUTOFF = 0;
    PropagationResults results;
    predictPropagation(TLAT, TLON, RLAT, RLON, pathMode, month, day, localTime, SSN, hops,
                       extraHops, Fmuf, F_LUF, E_CUTOFF, defaults, sea, results);

    FUZZ_CHECK(hops >= 1);
    // The MUF scales with 1 + SSN/250: below SSN −250 (beyond any solar-flux entry) it turns
    // negative as its formula says, and only its finiteness is checked.
    FUZZ_CHECK(std::isfinite(Fmuf) && (Fmuf >= 0.0f || SSN < -250.0f));
    FUZZ_CHECK(std::isfinite(F_LUF) && F_LUF >= 0.0f);
    FUZZ_CHECK(std::isfinite(E_CUTOFF) && E_CUTOFF >= 0.0f);
    FUZZ_CHECK(finiteIn(results.ELEV, -90.0f, 90.0f));
    FUZZ_CHECK(finiteIn(results.D, 0.0f, 2.0f * kPi + 1e-4f));
    FUZZ_CHECK(finiteIn(results.GMT, 0.0f, 24.0f));
    FUZZ_CHECK(std::isfinite(results.R_SLANT) && results.R_SLANT >= 0.0f);
    FUZZ_CHECK(std::isfinite(results.PHID));
    FUZZ_CHECK(std::isfinite(results.PATH_LOSS));
    for (const BandPrediction& band : results.bands) {
        FUZZ_CHECK(std::isfinite(band.TX_LOSS) && std::isfinite(band.RX_LOSS));
        FUZZ_CHECK(std::isfinite(band.REF_LOSS) && band.REF_LOSS <= 0.0f);
        FUZZ_CHECK(std::isfinite(band.ABSORB) && band.ABSORB >= 0.0f);
        FUZZ_CHECK(std::isfinite(band.PR));
    }
    FUZZ_CHECK(results.controlPoints.size() == static_cast<std::size_t>(hops));
    FUZZ_CHECK(results.reflectionPoints.size() == static_cast<std::size_t>(hops - 1));
    for (const ControlPointTrace& c : results.controlPoints) {
        FUZZ_CHECK(finiteIn(c.C_LAT, -kPi / 2 - 1e-4f, kPi / 2 + 1e-4f));
        FUZZ_CHECK(finiteIn(c.C_LON, -1e-4f, 2.0f * kPi + 1e-4f));
        FUZZ_CHECK(std::isfinite(c.T_SUN) && std::isfinite(c.T_RISE) && std::isfinite(c.T_SET));
        FUZZ_CHECK(std::isfinite(c.MUF) && std::isfinite(c.E_SCREEN) && std::isfinite(c.E_LUF));
        FUZZ_CHECK(std::isfinite(c.absorptionIndexA) && std::isfinite(c.fH));
    }
    for (const ReflectionPointTrace& r : results.reflectionPoints) {
        FUZZ_CHECK(finiteIn(r.R_LAT, -90.0f, 90.0f) && finiteIn(r.R_LON, -1e-3f, 360.001f));
    }
    return 0;
}
