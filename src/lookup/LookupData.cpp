#include "lookup/LookupData.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

namespace skyhop {

namespace {

// The country file is about half a megabyte; anything past this bound is not one.
constexpr std::uintmax_t kMaxLookupFileBytes = 16u << 20;

struct FileText {
    std::optional<std::string> text;
    std::string error;  // why there is no text, when the file exists but cannot be read
};

// Reads a regular file of sane size whole. A device, a FIFO or a directory is refused without
// being read, so that a link to /dev/zero cannot make the reader grow without bound.
FileText fileText(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return {};
    if (!std::filesystem::is_regular_file(status)) return {std::nullopt, "Not a regular file"};
    if (std::filesystem::file_size(path, ec) > kMaxLookupFileBytes)
        return {std::nullopt, "File too large"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, "Cannot read the file"};
    std::string text(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    if (text.size() > kMaxLookupFileBytes) return {std::nullopt, "File too large"};
    return {std::move(text), {}};
}

}  // namespace

std::string loadLookupData(const std::filesystem::path& dir, LookupData& data) {
    const FileText countries = fileText(dir / kCountryFileName);
    if (!countries.text)
        return std::string(kCountryFileName) + ": " +
               (countries.error.empty() ? "File not found" : countries.error);
    CountryFileRead read = parseCountryFile(*countries.text);
    if (!read.error.empty()) return std::string(kCountryFileName) + ": " + read.error;
    data.countries = std::move(read.file);
    data.areas = {};
    const FileText areas = fileText(dir / kCallAreasFileName);
    if (!areas.error.empty()) return std::string(kCallAreasFileName) + ": " + areas.error;
    if (areas.text) {
        CallAreaRead table = parseCallAreas(*areas.text);
        if (!table.error.empty()) return std::string(kCallAreasFileName) + ": " + table.error;
        data.areas = std::move(table.table);
    }
    return {};
}

}  // namespace skyhop
