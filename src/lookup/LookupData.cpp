#include "lookup/LookupData.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace skyhop {

namespace {

std::optional<std::string> fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string loadLookupData(const std::filesystem::path& dir, LookupData& data) {
    const std::optional<std::string> countries = fileText(dir / kCountryFileName);
    if (!countries) return std::string(kCountryFileName) + ": File not found";
    CountryFileRead read = parseCountryFile(*countries);
    if (!read.error.empty()) return std::string(kCountryFileName) + ": " + read.error;
    data.countries = std::move(read.file);
    data.areas = {};
    if (const std::optional<std::string> areas = fileText(dir / kCallAreasFileName)) {
        CallAreaRead table = parseCallAreas(*areas);
        if (!table.error.empty()) return std::string(kCallAreasFileName) + ": " + table.error;
        data.areas = std::move(table.table);
    }
    return {};
}

}  // namespace skyhop
