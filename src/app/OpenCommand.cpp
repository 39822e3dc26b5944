#include "app/OpenCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "app/CommandRun.h"
#include "app/EngineOptions.h"
#include "app/ItuOpen.h"
#include "app/OpenHours.h"
#include "app/StationHome.h"
#include "frontend/MachineClock.h"
#include "itu/PathReliability.h"
#include "lookup/CallSign.h"
#include "lookup/PositionText.h"
#include "options/BadArgument.h"
#include "options/ModeOptions.h"
#include "options/StationLookup.h"
#include "options/SubcommandRunner.h"
#include "options/SunspotOption.h"
#include "options/TimeOptions.h"
#include "propagation/HopGeometry.h"
#include "service/Engines.h"
#include "service/GmtText.h"
#include "service/ItuData.h"
#include "service/OpenList.h"
#include "service/Predictions.h"
#include "service/Station.h"
#include "surface/Format.h"

namespace skyhop {

namespace {

struct OpenRequest {
    TimeOptions when;
    int band = 0;  // 0: any band
    std::optional<SunspotOption> ssn;
    bool longPath = false;
    bool json = false;
    bool hours = false;
    bool localDay = false;  // --local: the hours of the home's local date
    bool csv = false;
    std::optional<GeoPoint> home;  // --home: instead of SKYHOP.DEF's
    std::string call;              // the station's call for the headings
    OpenChoice choice;             // --min-km, --continent, --cq-zone, --sort
    bool itu = false;              // --engine itu
    itu::ModeRequest mode;  // with itu: --mode (or --snr, --bandwidth), --noise, --min-reliability
    int threads = 0;
};

// The stations --min-km, --continent, --cq-zone and --sort keep, in their order.
void chooseStations(std::vector<OpenStation>& stations, const OpenRequest& r) {
    const OpenChoice& c = r.choice;
    const bool byEntity = !c.continent.empty() || c.cqZone != 0;
    const LookupData* countries = byEntity ? stationLookupData() : nullptr;
    if (byEntity && countries == nullptr)
        throw BadArgument{
            "--continent and --cq-zone need the country file cty.dat, which the "
            "station directory does not have"};
    chooseOpenStations(stations, c, countries);
}

constexpr std::size_t kLineBytes = 95;

// text in a column of |width| characters and a blank after it: right-aligned for a positive
// width, left-aligned for a negative one; a longer text is kept whole.
void appendPadded(std::string& out, const std::string& text, int width) {
    const std::size_t columns = static_cast<std::size_t>(width < 0 ? -width : width);
    const std::size_t blanks = text.size() < columns ? columns - text.size() : 0;
    if (width > 0) out.append(blanks, ' ');
    out += text;
    if (width < 0) out.append(blanks, ' ');
    out += ' ';
}

std::string table(const Station& station, const SelectedDateTime& when, PathMode mode,
                  const std::vector<OpenStation>& stations, int positions,
                  const SunspotUsed& sunspots, const std::string& call) {
    const StationDefaults& d = station.defaults;
    const DerivedDateTime derived = deriveDateTime(when);
    std::string text = openTableHeading({d.homeLatitude, d.homeLongitude}, when.dateText, call);
    text.append(" at ")
        .append(when.timeText.substr(0, 5))
        .append(" local ")
        .append(gmtText(gmtFromLocalTime(derived.hours, d.homeLongitude, derived.monthIndex + 1)))
        .append(", ")
        .append(mode == PathMode::Short ? "short" : "long")
        .append(" path: ")
        .append(std::to_string(stations.size()))
        .append(" of ")
        .append(std::to_string(positions))
        .append(" positions; ")
        .append(sunspotsLine(sunspots))
        .append("\n");
    text += "Prefix Country                    Range km   Az  Hops  Bands MHz:PR dB\n";
    for (const OpenStation& s : stations) {
        // The columns as "%-6s %-26s %9s %4s %5d " print them into 96 bytes.
        std::string line;
        appendPadded(line, s.entries.front()->prefix.substr(0, 6), -6);
        appendPadded(line, s.entries.front()->country.substr(0, 26), -26);
        appendPadded(line, formatNumberField(s.rangeKm, 9, 0, false), 9);
        appendPadded(line, formatNumberField(s.azimuthDeg, 4, 0, false), 4);
        appendPadded(line, std::to_string(s.hops), 5);
        line.resize(std::min<std::size_t>(line.size(), kLineBytes));
        text += line;
        for (const OpenBand& b : s.bands) {
            text.append(" ")
                .append(formatNumberField(b.frequencyMHz, 2, 1, true))
                .append(":")
                .append(formatNumberField(b.PR, 3, 0, false));
        }
        text += '\n';
    }
    return text;
}

// open --engine itu: the same positions, times (or hours of the day) and sunspot number judged
// for the mode.
int runItu(const OpenRequest& request, const Station& station, const SelectedDateTime& texts,
           const SunspotUsed& timeSunspots, const LocalTime& clock) {
    ItuOpenAsk ask;
    ask.texts = texts;
    ask.longPath = request.longPath;
    ask.band = request.band;
    ask.hours = request.hours;
    ask.mode = request.mode;
    ask.threads = request.threads;
    SunspotUsed sunspots = timeSunspots;
    if (request.hours) {
        ask.day = dayHours(request.when.date, request.localDay ? HourDay::Local : HourDay::Utc,
                           clock, station.defaults.homeLongitude);
        const LocalTime& day = ask.day.front().listed();
        sunspots = chooseSunspots(request.ssn, station.defaults.sunspotNumber, day.year, day.month);
    }
    if (request.json) {
        std::cout << ituOpenAnswer(station, ask, sunspots).dump(2) << '\n';
        return 0;
    }
    const ItuReach reach(processItuData(),
                         ituReachSettings(station, ituOpenMonth(ask), sunspots.ssn, ask.mode));
    const ItuOpenQuery query = ituOpenQuery(ask);
    std::cout << ituOpenText(station, reach, query, findItuOpen(station, reach, query), sunspots,
                             request.call, request.hours);
    return 0;
}

int run(const OpenRequest& request) {
    const Station station = readStation(AtlasPart::With, request.home);
    const PathMode mode = request.longPath ? PathMode::Long : PathMode::Short;
    const LocalTime clock = machineUtc();
    const SelectedDateTime given =
        selectedTexts(request.when, clock, station.defaults.homeLongitude);
    const SunspotUsed sunspots =
        sunspotsFor(request.ssn, station.defaults.sunspotNumber, given.dateText, clock);
    const SelectedDateTime texts = withHomeClock(given, clock, station.defaults.homeLongitude);
    if (request.hours) {
        const std::string error = dayHoursError(
            request.when.date, request.localDay ? HourDay::Local : HourDay::Utc, clock);
        if (!error.empty()) throw BadArgument{"--date " + error};
    }
    if (request.itu) return runItu(request, station, texts, sunspots, clock);
    const int positions = static_cast<int>(distinctPositions(station.atlas).size());
    if (request.hours) {
        const std::vector<ListedHour> listed =
            dayHours(request.when.date, request.localDay ? HourDay::Local : HourDay::Utc, clock,
                     station.defaults.homeLongitude);
        const LocalTime& day = listed.front().listed();
        const SunspotUsed daySunspots =
            chooseSunspots(request.ssn, station.defaults.sunspotNumber, day.year, day.month);
        std::vector<OpenHour> hours = findOpenEveryHour(station, classicEngine(), mode, listed,
                                                        daySunspots.ssn, request.band);
        for (OpenHour& hour : hours) chooseStations(hour.stations, request);
        if (request.json) {
            std::cout << openHoursJson(hours, daySunspots, station.defaults.homeLongitude).dump(2)
                      << '\n';
        } else if (request.csv) {
            std::cout << openHoursCsv(hours);
        } else {
            const StationDefaults& d = station.defaults;
            std::cout << openHoursTable({d.homeLatitude, d.homeLongitude}, mode, hours, positions,
                                        daySunspots, request.call);
        }
        return 0;
    }
    std::vector<OpenStation> stations =
        findOpenStations(station, classicEngine(), mode, texts, sunspots.ssn, request.band);
    chooseStations(stations, request);
    if (request.json) {
        std::cout << openStationsJson(stations, sunspots).dump(2) << '\n';
    } else {
        std::cout << table(station, texts, mode, stations, positions, sunspots, request.call);
    }
    return 0;
}

}  // namespace

std::string openTableHeading(GeoPoint home, const std::string& dateText, const std::string& call) {
    return std::string("Open paths from ")
        .append(call.empty() ? "" : call + " at ")
        .append(positionWithLetters(home, 1))
        .append(" on ")
        .append(dateText.substr(0, 5));
}

int openMain(int argc, char** argv) {
    CLI::App app{
        "Lists who can be worked: every distinct position of SKYHOP.ATL predicted from the home "
        "station of SKYHOP.DEF (in the station directory, see --station) on the map drawn for the "
        "date and "
        "time, and the stations with at least one feasible band, farthest first (see --sort).",
        "skyhop open"};
    OpenRequest request;
    TimeOptionTexts when;
    when.addTo(app);
    std::string band, ssn;
    app.add_option(
           "--band", band,
           "only stations feasible on that band: 1 = 3.5 MHz ... 8 = 28.5 MHz, 80m ... 10m, "
           "or a frequency in MHz inside it (14.074)")
        ->type_name("BAND");
    app.add_option("--ssn", ssn,
                   "the sunspot number for this run: N, or auto for SOLAR.JSON's smoothed value "
                   "of the month (default: SKYHOP.DEF's)")
        ->type_name("N|auto");
    app.add_flag("--long", request.longPath, "the long path instead of the short one");
    HomeOption home;
    home.addTo(app);
    auto* json = app.add_flag("--json", request.json,
                              "print a JSON list of the open stations (with --hours: one object "
                              "per hour, its stations listed as without)");
    auto* hours = app.add_flag("--hours", request.hours,
                               "every UTC hour 00:00Z ... 23:00Z of the UTC date (--date, else "
                               "today's), each at the home's local date and time then: one row "
                               "per station open at some hour, one column per hour (the UTC "
                               "hour, the local hour beneath) with its strongest open band in "
                               "metres");
    app.add_flag("--local", request.localDay, kLocalHoursHelp)->needs(hours);
    app.add_option("--min-km", request.choice.minKm, "only stations at least this far, in km")
        ->type_name("KM")
        ->check(FiniteRange(0, 40100));
    app.add_option("--continent", request.choice.continent,
                   "only stations of this continent (by their prefix in cty.dat): AF, AN, AS, "
                   "EU, NA, OC or SA")
        ->type_name("CONT")
        ->transform(CLI::IsMember({"AF", "AN", "AS", "EU", "NA", "OC", "SA"}, CLI::ignore_case));
    app.add_option("--cq-zone", request.choice.cqZone,
                   "only stations of this CQ zone (by their prefix in cty.dat), 1 to 40")
        ->type_name("N")
        ->check(CLI::Range(1, 40));
    app.add_option("--sort", request.choice.sort,
                   "the order of the list: distance (farthest first, the default), name (by "
                   "country) or signal (strongest first); --hours rows keep most hours first")
        ->type_name("distance|name|signal")
        ->check(CLI::IsMember({"distance", "name", "signal"}));
    EngineOptionTexts engine;
    engine.addTo(app, ": who can be worked in --mode, most reliable first", "");
    app.add_option("--threads", request.threads,
                   "with --engine itu: threads to judge the positions with (default: all; the "
                   "output is the same)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    app.add_flag("--csv", request.csv,
                 "with --hours: comma-separated values, one row per hour and open station")
        ->needs(hours)
        ->excludes(json);
    app.footer(commandFooter(
        "Each line: prefix, country, range in km, azimuth, hops, and the feasible bands with "
        "their received signal PR (dB over 0.5 uV in 50 ohm); feasible means PR > -20, "
        "f > 0.8 x F.LUF and f < 1.2 x Fmuf. --json follows the schema of docs/json.md.\n"
        "With --engine itu: prefix, country, range, azimuth and the usable bands (judged at "
        "3.65, 7.1, 10.125, 14.175, 18.118, 21.225, 24.94 and 28.5 MHz) with the mode's "
        "reliability, most reliable first; usable: the reliability reaches --min-reliability "
        "below the upper decile of the MUF. Power and antenna gains are SKYHOP.DEF's.\n" +
            ModeOptionTexts::forms(),
        stationFatal("the output"), TimeForms::With));
    const auto parse = [&] {
        parseCommandLine(app, argc, argv);
        request.when = when.read();
        if (request.hours && (request.when.localTime || request.when.utc))
            throw BadArgument{"--hours takes a date only, not a time"};
        if (!band.empty()) request.band = requireValue("--band", parseOptionBand(band));
        if (!ssn.empty()) request.ssn = requireValue("--ssn", parseOptionSunspots(ssn));
        home.read();
        request.home = home.home();
        request.call = home.call();
        request.itu = engine.itu();
        engine.refuseModeWithoutItu();
        if (request.itu) {
            if (request.csv || request.choice.minKm > 0 || !request.choice.continent.empty() ||
                request.choice.cqZone != 0 || request.choice.sort != "distance")
                throw BadArgument{
                    "--csv, --min-km, --continent, --cq-zone and --sort are the classic "
                    "engine's"};
            request.mode = engine.read();
        }
    };
    return runCommand("open", app, parse, [&] {
        home.noteBareLongitude("skyhop open");
        return run(request);
    });
}

}  // namespace skyhop
