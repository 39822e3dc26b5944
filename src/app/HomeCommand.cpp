#include "app/HomeCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandRun.h"
#include "app/StationHome.h"
#include "core/StationDefaults.h"
#include "data/DefaultsFile.h"
#include "data/MapFrame.h"
#include "data/MapImage.h"
#include "data/WorldMap.h"
#include "lookup/Maidenhead.h"
#include "lookup/PositionText.h"
#include "options/StationLookup.h"
#include "surface/DrawingOnlyPlatform.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

void line(std::string& text, const std::string& name, const std::string& value) {
    text.append(name).append(name.size() < 12 ? 12 - name.size() : 1, ' ').append(value) += '\n';
}

std::string placeText(GeoPoint p) {
    return lettersText(p) + "  locator " + locatorOf(p.lat, p.lon, 6);
}

std::string entityText(const Target& named) {
    if (!named.entity) return named.label;
    const CallSignMatch& e = *named.entity;
    return named.label + " (prefix " + e.matched + ", CQ " + std::to_string(e.cqZone) + ", ITU " +
           std::to_string(e.ituZone) + ", " + e.continent + ")";
}

// The call with its entity and zones when the country file knows it.
std::string callText(const std::string& call) {
    const LookupData* data = stationLookupData();
    if (data == nullptr) return call;
    const Target target = resolveTarget(call, TargetAs::Call, data);
    if (!target.error.empty()) return call;
    return call + ": " + entityText(target);
}

int showHome() {
    StationDefaults defaults;
    readDefaults(defaults);
    std::string text;
    line(text, "Home", placeText({defaults.homeLatitude, defaults.homeLongitude}));
    const std::string call = stationCall();
    if (!call.empty()) line(text, "Call", callText(call));
    std::cout << text;
    return 0;
}

// The map drawn for the home and saved as SKYHOP.SCR, unless the saved one was drawn for it;
// true when drawn.
bool saveMapFor(float homeLongitude) {
    DrawingOnlyPlatform platform;
    Surface surface(platform);
    const auto image = std::make_unique<MapImage>();
    if (loadMapImage(*image, homeLongitude)) return false;
    surface.setGraphicsMode();
    MapFrame frame;
    setUpMapFrame(surface, frame);
    drawWorldMap(surface, frame, homeLongitude, *image);
    return true;
}

int setHome(const HomeChoice& home) {
    StationDefaults defaults;
    readDefaults(defaults);
    StationDefaults updated = defaults;
    updated.homeLatitude = home.stored.lat;
    updated.homeLongitude = home.stored.lon;
    // SKYHOP.DEF first, then the map: a saved map is never newer than the home it belongs to.
    const bool rewritten = updateDefaultsFile(updated);
    const std::string call = callOfHome(home);
    if (!call.empty() && call != stationCall()) writeStationCall(call);
    const bool drawn = saveMapFor(home.stored.lon);

    std::string text;
    const DxOption& where = home.where;
    std::string asked =
        home.text + " (" + (where.named ? targetKindName(where.named->kind) : "position") + ")";
    if (where.named && where.named->entity) asked += ": " + entityText(*where.named);
    line(text, "Asked", asked);
    line(text, "", placeText(home.asked));
    line(text, "Stored", placeText(home.stored));
    line(text, "", "the longitude to a whole degree, as the defaults screen stores it typed");
    if (!call.empty()) line(text, "Call", call + " (" + kStationCallFileName + ")");
    line(text, kDefaultsFileName,
         rewritten ? "the home fields of its first line rewritten" : "already held this home");
    line(text, kMapImageFileName, drawn ? "drawn for this home" : "already drawn for this home");
    std::cout << text;
    return 0;
}

}  // namespace

int homeMain(int argc, char** argv) {
    CLI::App app{
        "Prints the home station of SKYHOP.DEF (in the station directory, see --station): its "
        "position, locator and, when a call sign set it, the call with its entity and zones. "
        "With WHERE, sets the home there, as item 2 of the defaults screen (F8) stores a "
        "position typed: the latitude as it is, the longitude to a whole degree. Only the two "
        "home fields of SKYHOP.DEF's first line change, every other byte stays; the map "
        "SKYHOP.SCR is drawn for the new home, and a call sign is kept as the station's call "
        "in SKYHOP.CALL, which the outputs' headers name.",
        "skyhop home"};
    std::vector<std::string> words;  // "41.7N 72.7W" may come as two words
    app.add_option("WHERE", words,
                   "the home as --to takes a place: a call sign (W1AW: its call area's or "
                   "entity's position), a locator (FN31pr: the centre of its square), a "
                   "position with letters (41.7N 72.7W) or LAT,LON as F3 takes it (longitude "
                   "positive West)");
    app.footer(commandFooter("", "a station file is missing or broken or cannot be written",
                             TimeForms::Without, "bad arguments or a text that names no place"));
    std::optional<HomeChoice> home;
    const auto parse = [&] {
        parseCommandLine(app, argc, argv);
        std::string where;
        for (const std::string& word : words) where += (where.empty() ? "" : " ") + word;
        if (!words.empty()) home = readHomeChoice("WHERE", where);
    };
    return runCommand("home", app, parse, [&] {
        if (!home) return showHome();
        noteBareLongitude("skyhop home", home->text, *home);
        return setHome(*home);
    });
}

}  // namespace skyhop
