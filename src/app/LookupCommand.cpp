#include "app/LookupCommand.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

#include "app/CommandRun.h"
#include "app/StationHome.h"
#include "core/StationDefaults.h"
#include "data/DefaultsFile.h"
#include "frontend/MachineClock.h"
#include "lookup/LookupReport.h"
#include "lookup/PositionText.h"
#include "options/BadArgument.h"
#include "options/OptionValues.h"
#include "options/StationLookup.h"
#include "options/SubcommandRunner.h"
#include "options/SunspotOption.h"

namespace skyhop {

namespace {

struct LookupRequest {
    std::string text;
    TargetAs as = TargetAs::Any;
    Target target;
    std::optional<SunspotOption> ssn;
    UtcMoment when;
    bool json = false;
    std::optional<GeoPoint> home;  // --home: instead of SKYHOP.DEF's
    std::string call;
};

int run(const LookupRequest& request) {
    StationDefaults defaults;
    readDefaults(defaults);
    const SunspotUsed sunspots =
        chooseSunspots(request.ssn, defaults.sunspotNumber, request.when.year, request.when.month);
    LookupReport report =
        lookupReport(request.target,
                     request.home.value_or(GeoPoint{defaults.homeLatitude, defaults.homeLongitude}),
                     request.when, sunspots);
    report.homeCall = request.call;
    if (request.json) {
        std::cout << lookupJson(report).dump(2) << '\n';
    } else {
        std::cout << lookupText(report);
    }
    return 0;
}

}  // namespace

int lookupMain(int argc, char** argv) {
    CLI::App app{
        "Tells what a DX text names and where: the country-file entity with its prefix, CQ and "
        "ITU zones and continent, the position and its Maidenhead locator, the DX's local time, "
        "sunrise and sunset (UTC) at both ends, and the short and long path from the home of "
        "SKYHOP.DEF (in the station directory, see --station).",
        "skyhop lookup"};
    LookupRequest request;
    std::string as, ssn, date, utc;
    app.add_option("DX", request.text,
                   "a call sign (JA1ABC, W1AW/6, KH6/W1AW), a prefix (VK6), a locator (FN20, "
                   "PM95vq), a country (Japan) or a position (35.7N 139.7E)")
        ->required();
    app.add_option("--as", as, "take the text as a call sign, a locator or a country")
        ->type_name("call|locator|country");
    app.add_option("--date", date, "the UTC date (default: today's)")->type_name("YYYY-MM-DD");
    app.add_option("--utc", utc, "the UTC time (default: now)")->type_name("HH:MM|HHMM[Z]");
    app.add_option("--ssn", ssn,
                   "the sunspot number to report: N, or auto for SOLAR.JSON's smoothed value of "
                   "the month (default: SKYHOP.DEF's)")
        ->type_name("N|auto");
    app.add_flag("--json", request.json,
                 "print one JSON object in the schema of docs/json.md (lat +North, lon +East)");
    HomeOption home;
    home.addTo(app);
    app.footer(commandFooter(
        std::string(kDxTextRules) +
            " Call areas of the USA, Canada, Japan, Australia, Russia, Brazil, Argentina and China "
            "move the position to the area's centre.\n",
        "a station file is missing or broken", TimeForms::Without,
        "bad arguments or a text that names no place"));
    const LocalTime now = machineUtc();
    request.when = {now.year, now.month, now.day, now.hour, now.minute};
    const auto parse = [&] {
        parseCommandLine(app, argc, argv);
        request.as = readTargetAs(as);
        if (!date.empty()) {
            const OptionDate day = requireValue("--date", parseOptionDate(date));
            if (day.year != 0) request.when.year = day.year;
            request.when.month = day.month;
            request.when.day = day.day;
        }
        if (!utc.empty()) {
            const OptionTime time = requireValue("--utc", parseOptionUtc(utc));
            request.when.hour = time.hour;
            request.when.minute = time.minute;
        }
        if (!ssn.empty()) request.ssn = requireValue("--ssn", parseOptionSunspots(ssn));
        request.target = requireTarget("", request.text, request.as);
        home.read();
        request.home = home.home();
        request.call = home.call();
    };
    return runCommand("lookup", app, parse, [&] {
        if (const std::optional<std::string> note =
                as.empty() ? bareLongitudeNote(request.text) : std::nullopt)
            std::cerr << "skyhop lookup: note: " << *note << '\n';
        home.noteBareLongitude("skyhop lookup");
        return run(request);
    });
}

}  // namespace skyhop
