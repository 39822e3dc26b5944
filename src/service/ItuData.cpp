#include "service/ItuData.h"

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/FatalError.h"
#include "base/MappedFile.h"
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

ItuData::MonthMaps ItuData::readMonth(int month) const {
    const fs::path path = folder_ / monthFileName(month);
    const MappedFile file(path.string(), kMaxItuFileBytes);
    itu::CoefficientFileIndexResult indexed = itu::CoefficientFileIndex::index(file.text());
    if (!indexed.ok()) damaged(path, indexed.error);
    if (indexed.index.month() != month)
        damaged(path, "holds month " + std::to_string(indexed.index.month()));
    const auto blocks = [&](std::span<const std::string_view> names) {
        itu::CoefficientFileResult read = indexed.index.read(names);
        if (!read.ok()) damaged(path, read.error);
        return std::move(read.file);
    };
    itu::F2MapsResult f2 = itu::F2Maps::fromFile(blocks(itu::F2Maps::kBlocks));
    if (!f2.ok()) damaged(path, f2.error);
    const itu::AtmosphericNoiseMapsResult noise =
        itu::atmosphericNoiseMapsFromFile(blocks(itu::kAtmosphericNoiseBlocks));
    if (!noise.ok()) damaged(path, noise.error);
    return {std::move(f2.maps), noise.maps};
}

const ItuData::MonthMaps& ItuData::monthMaps(int month) {
    const std::lock_guard<std::mutex> lock(monthsMutex_);
    auto& slot = months_.at(static_cast<std::size_t>(month - 1));
    if (!slot) slot = std::make_unique<MonthMaps>(readMonth(month));
    return *slot;
}

const itu::DecileFactorTables& ItuData::deciles() {
    const std::lock_guard<std::mutex> lock(decilesMutex_);
    if (!deciles_) {
        const fs::path path = folder_ / "P1239-decile-factors.txt";
        const MappedFile file(path.string(), kMaxItuFileBytes);
        itu::DecileFactorTablesResult parsed = itu::DecileFactorTables::parse(file.text());
        if (!parsed.ok()) damaged(path, parsed.error);
        deciles_ = std::make_unique<itu::DecileFactorTables>(std::move(parsed.factors));
    }
    return *deciles_;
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
