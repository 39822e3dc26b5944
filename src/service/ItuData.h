#pragma once
// The ITU engine's data files, found and read once per process: the monthly coefficient files
// COEFF01W.txt … COEFF12W.txt and the foF2 decile tables, from the station directory's itu/ or
// else the station files shipped with the program (share/skyhop/station/itu, as the other station
// files are found). Each is read through the bounded file reader when first asked for, so a run
// reads only the months it predicts; a missing or damaged file is a FatalError naming the file
// (and the line of the damage). Threads may ask at the same time: each file is read once.

#include <array>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>

#include "itu/maps/CoefficientFile.h"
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
    // month 1 … 12: the month's file with every block read. The maps below read only the
    // blocks they use.
    const itu::CoefficientFile& coefficients(int month);
    const itu::F2Maps& f2Maps(int month);
    const itu::DecileFactorTables& deciles();
    // The month's atmospheric noise maps (the coefficient file's noise blocks).
    const itu::AtmosphericNoiseMaps& noiseMaps(int month);

private:
    const itu::CoefficientFile& coefficientsLocked(int month);
    // The month's file indexed: its title and headers checked, each block's values read when a
    // map asks for them.
    const itu::CoefficientFileIndex& index(int month);
    // The named blocks of the month's file; FatalError naming the file and line of damage.
    itu::CoefficientFile blocks(int month, std::span<const std::string_view> names);

    std::mutex mutex_;  // over every slot below
    std::filesystem::path folder_;
    std::array<std::unique_ptr<itu::CoefficientFileIndex>, 12> indexes_;
    std::array<std::unique_ptr<itu::CoefficientFile>, 12> files_;
    std::array<std::unique_ptr<itu::F2Maps>, 12> maps_;
    std::unique_ptr<itu::DecileFactorTables> deciles_;
    std::array<std::unique_ptr<itu::AtmosphericNoiseMaps>, 12> noise_;
};

// The process's data, located (ItuData::located) at the first call and kept for the process.
ItuData& processItuData();

}  // namespace skyhop
