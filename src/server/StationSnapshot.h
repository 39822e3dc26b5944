#pragma once
// The station as the web service reads it: SKYHOP.DEF, the atlas, the map image and the call of
// the working directory, read once and again only when one of the files changes. Nothing is ever
// written: a missing SKYHOP.SCR is drawn in memory from WORLDMAP.DAT.

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "service/Station.h"

namespace skyhop {

struct Program;

struct StationSnapshot : Station {  // the atlas included
    std::string call;               // SKYHOP.CALL's; empty when unknown
    long long generation = 0;       // counts the reads; part of every cache key
};

// Reads the station files of the working directory; FatalError when one is missing or cut short.
std::shared_ptr<const StationSnapshot> readStationSnapshot(long long generation);

// A program on the graphics surface with the station's defaults and map image, as
// loadStationOffscreen leaves it; the atlas too when withAtlas.
void loadStationFrom(const StationSnapshot& station, Program& program, bool withAtlas);

class StationSource {
public:
    StationSource();  // reads the station now; FatalError as readStationSnapshot

    // The station as last read; looks at the files' times at most once a second and reads them
    // again when one has changed. A read that fails keeps the station as it was.
    std::shared_ptr<const StationSnapshot> current();
    // Reads the files now, changed or not (SIGHUP); a read that fails keeps the station.
    void readAgain();

private:
    using FileTimes = std::array<std::filesystem::file_time_type, 5>;
    static FileTimes fileTimes();

    std::mutex mutex_;
    std::shared_ptr<const StationSnapshot> station_;
    FileTimes times_;
    std::chrono::steady_clock::time_point checked_;
};

}  // namespace skyhop
