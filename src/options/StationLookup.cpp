#include "options/StationLookup.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>

#include "base/FatalError.h"
#include "base/FileFailure.h"
#include "base/RegularFile.h"
#include "data/Lookup.h"
#include "lookup/LookupData.h"
#include "lookup/Maidenhead.h"
#include "lookup/PositionText.h"
#include "options/BadArgument.h"
#include "options/OptionValues.h"

namespace skyhop {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxLookupFileBytes = 16u << 20;

// Read, not mapped: the web service reads the file again when it changes, and a mapping would
// end it if the file were cut short while it is parsed.
std::string fileText(const fs::path& path) {
    return readRegularFileText(path.string(), kMaxLookupFileBytes);
}

std::unique_ptr<LookupData> load() {
    std::error_code ec;
    const fs::path dir = ".";
    // A link loop or an unreadable directory is not "missing": the read below says what it is.
    if (!fs::exists(dir / kCountryFileName, ec) && !ec) return nullptr;
    auto data = std::make_unique<LookupData>();
    const fs::path countries = dir / kCountryFileName;
    CountryFileRead read = parseCountryFile(fileText(countries));
    if (!read.error.empty())
        throw FatalError("Bad country file", fileDetail(countries.string(), read.error));
    data->countries = std::move(read.file);
    const fs::path areas = dir / kCallAreasFileName;
    // Without the call areas every call sign still resolves, to its country's one position: a
    // missing, empty or cut table is said on standard error, not fatal.
    const auto notRead = [&](const std::string& why,
                             const char* whose = "calls of the large countries") {
        std::cerr << "skyhop: " << kCallAreasFileName << ": " << why << "; " << whose
                  << " take their country's one position\n";
    };
    if (!fs::exists(areas, ec) && !ec) {
        notRead("not read (File not found)");
        return data;
    }
    CallAreaRead table = parseCallAreas(fileText(areas));
    if (!table.error.empty())
        throw FatalError("Bad call-area file", fileDetail(areas.string(), table.error));
    if (table.table.areas.empty()) {
        notRead("no call areas in it (an empty file)");
    } else if (!table.complete) {
        notRead("cut short: it breaks off inside a line, so the areas after line " +
                    std::to_string(table.lines) + " were not read",
                "calls of those areas");
    }
    data->areas = std::move(table.table);
    return data;
}

}  // namespace

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kKeepReplaced = std::chrono::minutes(1);

using LookupFileTimes = std::array<fs::file_time_type, 2>;

LookupFileTimes lookupFileTimes() {
    std::error_code ec;
    return {fs::last_write_time(kCountryFileName, ec), fs::last_write_time(kCallAreasFileName, ec)};
}

struct LoadedLookup {
    std::unique_ptr<LookupData> data;
    LookupFileTimes times;
    // Data replaced by a newer read, kept while a request may still use it.
    std::vector<std::pair<Clock::time_point, std::unique_ptr<LookupData>>> replaced;
};

// Keyed by the station (working) directory: a process that enters another station (the
// server's tests, one per scratch directory) reads that station's files. Entries stay for the
// process's life so the pointers handed out stay valid; the lock serves the server's workers.
std::mutex lookupGuard;
std::map<fs::path, LoadedLookup> loadedLookups;

LoadedLookup& loadedHere() {
    std::error_code ec;
    const fs::path dir = fs::current_path(ec);
    const auto found = loadedLookups.find(dir);
    if (found != loadedLookups.end()) return found->second;
    const LookupFileTimes times = lookupFileTimes();
    return loadedLookups.emplace(dir, LoadedLookup{load(), times, {}}).first->second;
}

}  // namespace

const LookupData* stationLookupData() {
    const std::lock_guard<std::mutex> lock(lookupGuard);
    return loadedHere().data.get();
}

bool refreshStationLookupData() {
    const std::lock_guard<std::mutex> lock(lookupGuard);
    LoadedLookup& loaded = loadedHere();
    const Clock::time_point now = Clock::now();
    std::erase_if(loaded.replaced, [&](const auto& r) { return now - r.first > kKeepReplaced; });
    const LookupFileTimes times = lookupFileTimes();
    if (times == loaded.times) return false;
    try {
        std::unique_ptr<LookupData> fresh = load();
        loaded.replaced.emplace_back(now, std::move(loaded.data));
        loaded.data = std::move(fresh);
        loaded.times = times;
        return true;
    } catch (const FatalError&) {
        // A file between two writes: the next look reads it again.
        return false;
    }
}

Target requireTarget(const std::string& option, const std::string& text, TargetAs as) {
    Target target =
        resolveTarget(text, as, targetNeedsCountryFile(text, as) ? stationLookupData() : nullptr);
    if (!target.error.empty())
        throw BadArgument{option.empty() ? target.error : option + ": " + target.error};
    return target;
}

TargetAs readTargetAs(const std::string& as) {
    if (as.empty()) return TargetAs::Any;
    const std::optional<TargetAs> chosen = parseTargetAs(as);
    if (!chosen) throw BadArgument{"--as '" + as + "': use call, locator or country"};
    return *chosen;
}

DxOption readDxOption(const std::string& text, const std::string& as, const std::string& option) {
    DxOption dx;
    const TargetAs kind = readTargetAs(as);
    const Parsed<OptionPosition> typed = parseOptionPosition(text);
    if (kind == TargetAs::Any && typed) {
        dx.latitude = typed.value->latitude;
        dx.longitudeWest = typed.value->longitudeWest;
        return dx;
    }
    Target target = resolveTarget(
        text, kind, targetNeedsCountryFile(text, kind) ? stationLookupData() : nullptr);
    if (!target.error.empty()) {
        // A position of the F3 form out of range keeps the message of that form.
        const bool positionForm = kind == TargetAs::Any && parsePositionText(text);
        throw BadArgument{positionForm ? option + " " + typed.error : option + ": " + target.error};
    }
    dx.latitude = target.position.lat;
    dx.longitudeWest = -target.position.lon;
    if (target.kind != TargetKind::Position) dx.named = std::move(target);
    return dx;
}

void fillDxSlot(CandidateList& candidates, const DxOption& dx) {
    if (!dx.named) {
        fillTypedPosition(candidates, dx.latitude, dx.longitudeWest);
        return;
    }
    std::string prefix;
    for (const char c : dx.named->text) {
        if (c != ' ') prefix += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    const bool country = dx.named->kind == TargetKind::Country;
    candidates.slot(1) = DxStation{country ? dx.named->entity->matched : prefix, dx.named->label,
                                   dx.latitude, -dx.longitudeWest};
}

std::vector<std::string> dxLines(const DxOption& dx, GeoPoint home, GeoPoint dxPoint,
                                 const std::string& homeCall) {
    std::vector<std::string> lines;
    if (dx.named && dx.named->entity) {
        const CallSignMatch& e = *dx.named->entity;
        lines.push_back("DX: " + dx.named->text + " is " + dx.named->label + " (prefix " +
                        e.matched + ", CQ " + std::to_string(e.cqZone) + ", ITU " +
                        std::to_string(e.ituZone) + ", " + e.continent + ")");
    }
    lines.push_back("Locators: home " + locatorOf(home.lat, home.lon, 6) +
                    (homeCall.empty() ? "" : " (" + homeCall + ")") + ", DX " +
                    locatorOf(dxPoint.lat, dxPoint.lon, 6));
    return lines;
}

}  // namespace skyhop
