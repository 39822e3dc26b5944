#include "service/ItuData.h"

#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "base/FatalError.h"
#include "base/RegularFile.h"
#include "options/ShareDirectory.h"

namespace skyhop {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxItuFileBytes = 4u << 20;

std::string monthFileName(int month) {
    char name[16];
    std::snprintf(name, sizeof name, "COEFF%02dW.txt", month);
    return name;
}

std::string fileText(const fs::path& path) {
    return readRegularFileText(path.string(), kMaxItuFileBytes);
}

[[noreturn]] void damaged(const fs::path& path, const std::string& reason) {
    throw FatalError("ITU data file damaged", path.string() + ": " + reason);
}

}  // namespace

ItuData ItuData::located() {
    std::vector<fs::path> candidates{fs::path("itu")};
    for (const fs::path& station : stationSourceCandidates(executablePath()))
        candidates.push_back(station / "itu");
    std::error_code ec;
    for (const fs::path& candidate : candidates)
        if (fs::is_regular_file(candidate / monthFileName(1), ec)) return ItuData(candidate);
    throw FatalError("ITU data files not found",
                     (candidates.front() / monthFileName(1)).string() + ": " + kFileNotFound);
}

const itu::CoefficientFileIndex& ItuData::index(int month) {
    auto& slot = indexes_.at(static_cast<std::size_t>(month - 1));
    if (!slot) {
        const fs::path path = folder_ / monthFileName(month);
        itu::CoefficientFileIndexResult indexed = itu::CoefficientFileIndex::index(fileText(path));
        if (!indexed.ok()) damaged(path, indexed.error);
        if (indexed.index.month() != month)
            damaged(path, "holds month " + std::to_string(indexed.index.month()));
        slot = std::make_unique<itu::CoefficientFileIndex>(std::move(indexed.index));
    }
    return *slot;
}

itu::CoefficientFile ItuData::blocks(int month, std::span<const std::string_view> names) {
    itu::CoefficientFileResult read = index(month).read(names);
    if (!read.ok()) damaged(folder_ / monthFileName(month), read.error);
    return std::move(read.file);
}

const itu::CoefficientFile& ItuData::coefficients(int month) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return coefficientsLocked(month);
}

const itu::CoefficientFile& ItuData::coefficientsLocked(int month) {
    auto& slot = files_.at(static_cast<std::size_t>(month - 1));
    if (!slot) {
        itu::CoefficientFileResult read = index(month).readAll();
        if (!read.ok()) damaged(folder_ / monthFileName(month), read.error);
        slot = std::make_unique<itu::CoefficientFile>(std::move(read.file));
    }
    return *slot;
}

const itu::F2Maps& ItuData::f2Maps(int month) {
    const std::lock_guard<std::mutex> lock(mutex_);
    auto& slot = maps_.at(static_cast<std::size_t>(month - 1));
    if (!slot) {
        itu::F2MapsResult made = itu::F2Maps::fromFile(blocks(month, itu::F2Maps::kBlocks));
        if (!made.ok()) damaged(folder_ / monthFileName(month), made.error);
        slot = std::make_unique<itu::F2Maps>(std::move(made.maps));
    }
    return *slot;
}

const itu::DecileFactorTables& ItuData::deciles() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!deciles_) {
        const fs::path path = folder_ / "P1239-decile-factors.txt";
        itu::DecileFactorTablesResult parsed = itu::DecileFactorTables::parse(fileText(path));
        if (!parsed.ok()) damaged(path, parsed.error);
        deciles_ = std::make_unique<itu::DecileFactorTables>(parsed.factors);
    }
    return *deciles_;
}

const itu::AtmosphericNoiseMaps& ItuData::noiseMaps(int month) {
    const std::lock_guard<std::mutex> lock(mutex_);
    auto& slot = noise_.at(static_cast<std::size_t>(month - 1));
    if (!slot) {
        itu::AtmosphericNoiseMapsResult made =
            itu::atmosphericNoiseMapsFromFile(blocks(month, itu::kAtmosphericNoiseBlocks));
        if (!made.ok()) damaged(folder_ / monthFileName(month), made.error);
        slot = std::make_unique<itu::AtmosphericNoiseMaps>(made.maps);
    }
    return *slot;
}

ItuData& processItuData() {
    // Located once; a FatalError leaves it unset, so the next call looks again.
    static std::mutex locating;
    static std::unique_ptr<ItuData> data;
    const std::lock_guard<std::mutex> lock(locating);
    if (!data) data = std::make_unique<ItuData>(ItuData::located().folder());
    return *data;
}

}  // namespace skyhop
