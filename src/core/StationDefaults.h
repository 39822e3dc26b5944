#pragma once
// The station settings record (kept in SKYHOP.DEF) and its per-band antenna entries.

#include <array>
#include <string>

#include "core/BandTable.h"

namespace skyhop {

inline constexpr float FeetPerMetre = 3.28f;

struct AntennaSpec {
    float heightMetres = 0;
    std::string polarisation = "Hor";  // "Hor" or "Vert" after an edit; any text from the file
    float gainDbi = 0;
};

struct StationDefaults {
    float sunspotNumber = 0;
    float homeLatitude = 0;   // degrees, positive North
    float homeLongitude = 0;  // degrees, positive East
    float redrawMinutes = 10;
    float txPowerWatts = 100;
    float minElevationDeg = 3;
    std::array<AntennaSpec, kBandCount> homeAntenna{};  // index 0 is band 1
    std::array<AntennaSpec, kBandCount> dxAntenna{};
    std::array<bool, kBandCount> homeVertical{};  // derived from the polarisation texts
    std::array<bool, kBandCount> dxVertical{};
};

}  // namespace skyhop
