#include "server/StationSnapshot.h"

#include <array>

#include "base/FatalError.h"
#include "data/StationCall.h"
#include "frontend/ClockPlatform.h"
#include "options/StationLookup.h"
#include "shell/OffscreenStation.h"
#include "shell/Program.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

constexpr std::array<const char*, 5> kStationFiles = {"SKYHOP.DEF", "SKYHOP.ATL", "SKYHOP.SCR",
                                                      "WORLDMAP.DAT", kStationCallFileName};
constexpr auto kCheckInterval = std::chrono::seconds(1);

}  // namespace

std::shared_ptr<const StationSnapshot> readStationSnapshot(long long generation) {
    auto station = std::make_shared<StationSnapshot>();
    static_cast<Station&>(*station) = readStation(AtlasPart::With);
    station->call = stationCall();
    station->generation = generation;
    return station;
}

void loadStationFrom(const StationSnapshot& station, Program& program, bool withAtlas) {
    program.defaults = station.defaults;
    program.mapImage = station.mapImage;
    if (withAtlas) program.atlas = station.atlas;
    program.surface.setGraphicsMode();
}

StationSource::StationSource()
    : station_(readStationSnapshot(1)),
      times_(fileTimes()),
      checked_(std::chrono::steady_clock::now()) {}

StationSource::FileTimes StationSource::fileTimes() {
    FileTimes times{};
    for (std::size_t i = 0; i < kStationFiles.size(); ++i) {
        std::error_code ec;
        times[i] = std::filesystem::last_write_time(kStationFiles[i], ec);
    }
    return times;
}

std::shared_ptr<const StationSnapshot> StationSource::current() {
    std::lock_guard lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    if (now - checked_ < kCheckInterval) return station_;
    checked_ = now;
    // A new cty.dat or callareas.txt makes a new generation too: no answer of the old is reused.
    const bool lookupRead = refreshStationLookupData();
    const FileTimes times = fileTimes();
    if (times == times_ && !lookupRead) return station_;
    try {
        station_ = readStationSnapshot(station_->generation + 1);
        times_ = times;
    } catch (const FatalError&) {
        // A file between two writes, or taken away: keep serving the station as it was.
    }
    return station_;
}

void StationSource::readAgain() {
    std::lock_guard lock(mutex_);
    refreshStationLookupData();
    try {
        const FileTimes times = fileTimes();
        station_ = readStationSnapshot(station_->generation + 1);
        times_ = times;
        checked_ = std::chrono::steady_clock::now();
    } catch (const FatalError&) {
    }
}

}  // namespace skyhop
