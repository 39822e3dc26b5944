#pragma once
// The ITU engine's data files, found and read once per process: the monthly coefficient files
// COEFF01W.txt … COEFF12W.txt and the foF2 decile tables, from the station directory's itu/ or
// else the station files shipped with the program (share/skyhop/station/itu, as the other station
// files are found). Each is opened as the bounded file reader opens files, when first asked for,
// so a run reads only the months it predicts, and parsed where it lies in the file cache; what
// it holds is kept, the file's text is not. A missing or damaged file is a FatalError naming the
// file (and the line of the damage). Threads may ask at the same time: each file is read once.

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>

#include "itu/maps/DecileFactorTables.h"
#include "itu/maps/F2Maps.h"
#include "itu/noise/AtmosphericNoiseMaps.h"

namespace skyhop {

class ItuData {
public:
    // The folder that holds the files: ./itu when it has COEFF01W.txt, else the first shipped
    // one that has. FatalError when none has.
    static ItuData located();
    explicit ItuData(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ItuData(const ItuData&) = delete;
    ItuData& operator=(const ItuData&) = delete;
    ItuData(ItuData&&) = delete;
    ItuData& operator=(ItuData&&) = delete;
    ~ItuData() = default;

    const std::filesystem::path& folder() const { return folder_; }
    // month 1 … 12. The month's maps of foF2 and M(3000)F2 and of the atmospheric noise: both
    // come from one reading of the month's file, which parses only the blocks they use.
    const itu::F2Maps& f2Maps(int month) { return monthMaps(month).f2; }
    const itu::AtmosphericNoiseMaps& noiseMaps(int month) { return monthMaps(month).noise; }
    const itu::DecileFactorTables& deciles();

private:
    struct MonthMaps {
        itu::F2Maps f2;
        itu::AtmosphericNoiseMaps noise;
    };
    const MonthMaps& monthMaps(int month);
    MonthMaps readMonth(int month) const;

    std::filesystem::path folder_;
    // Each guards its slots, so that one file is not kept waiting on another.
    std::mutex monthsMutex_;
    std::array<std::unique_ptr<MonthMaps>, 12> months_;
    std::mutex decilesMutex_;
    std::unique_ptr<itu::DecileFactorTables> deciles_;
};

// The process's data, located (ItuData::located) at the first call and kept for the process.
ItuData& processItuData();

}  // namespace skyhop
