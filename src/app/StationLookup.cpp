#include "app/StationLookup.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/BadArgument.h"
#include "lookup/LookupData.h"
#include "surface/FatalError.h"
#include "surface/FileFailure.h"
#include "surface/RegularFile.h"

#ifndef SKYHOP_SHARE_DIR
#define SKYHOP_SHARE_DIR "/usr/local/share/skyhop"
#endif

namespace skyhop {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxLookupFileBytes = 16u << 20;

std::string fileText(const fs::path& path) {
    const std::vector<unsigned char> bytes = readRegularFile(path.string(), kMaxLookupFileBytes);
    return std::string(bytes.begin(), bytes.end());
}

std::unique_ptr<LookupData> load() {
    std::error_code ec;
    fs::path dir = ".";
    if (!fs::exists(dir / kCountryFileName, ec)) dir = fs::path(SKYHOP_SHARE_DIR) / "station";
    if (!fs::exists(dir / kCountryFileName, ec)) return nullptr;
    auto data = std::make_unique<LookupData>();
    const fs::path countries = dir / kCountryFileName;
    CountryFileRead read = parseCountryFile(fileText(countries));
    if (!read.error.empty())
        throw FatalError("Bad country file", fileDetail(countries.string(), read.error));
    data->countries = std::move(read.file);
    const fs::path areas = dir / kCallAreasFileName;
    if (fs::exists(areas, ec)) {
        CallAreaRead table = parseCallAreas(fileText(areas));
        if (!table.error.empty())
            throw FatalError("Bad call-area file", fileDetail(areas.string(), table.error));
        data->areas = std::move(table.table);
    }
    return data;
}

}  // namespace

const LookupData* stationLookupData() {
    static const std::unique_ptr<LookupData> data = load();
    return data.get();
}

Target requireTarget(const std::string& option, const std::string& text, TargetAs as) {
    Target target = resolveTarget(text, as, stationLookupData());
    if (!target.error.empty())
        throw BadArgument{option.empty() ? target.error : option + ": " + target.error};
    return target;
}

}  // namespace skyhop
