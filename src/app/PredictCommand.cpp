#include "app/PredictCommand.h"

#include <CLI/CLI.hpp>
#include <array>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandRun.h"
#include "app/HoursCommand.h"
#include "app/ItuPredict.h"
#include "app/StationHome.h"
#include "core/BandTable.h"
#include "data/DefaultsFile.h"
#include "data/Lookup.h"
#include "frontend/MachineClock.h"
#include "lookup/PositionText.h"
#include "options/BadArgument.h"
#include "options/ModeOptions.h"
#include "options/StationLookup.h"
#include "options/SubcommandRunner.h"
#include "options/SunspotOption.h"
#include "options/TimeOptions.h"
#include "pictures/HoursChart.h"
#include "propagation/SMeter.h"
#include "propagation/report/SignalReport.h"
#include "service/ClassicEngine.h"
#include "service/Engines.h"
#include "service/Explain.h"
#include "service/GmtText.h"
#include "service/ItuPredictionFormat.h"
#include "service/PredictionJson.h"
#include "service/PredictionText.h"
#include "service/Predictions.h"
#include "service/Station.h"
#include "surface/Format.h"

namespace skyhop {

namespace {

struct PredictRequest {
    DxOption dx;
    std::optional<SunspotOption> ssn;
    bool longPath = false;
    TimeOptions when;
    bool json = false;
    bool explain = false;
    std::optional<GeoPoint> home;    // --home: instead of SKYHOP.DEF's
    std::string call;                // the station's call for the headers
    std::string engine = "classic";  // classic, itu or both
    ItuPredictRequest itu;           // --freq, --power, --antennas of the ITU engine
};

// The ITU engine's request for this command line and station.
ItuPredictRequest ituRequest(const PredictRequest& request, const Station& station,
                             const DxStation& dx, const SelectedDateTime& texts, float ssn,
                             bool hours) {
    ItuPredictRequest r = request.itu;
    r.home = {station.defaults.homeLatitude, station.defaults.homeLongitude};
    r.dx = {dx.latitude, dx.longitude};
    r.longPath = request.longPath;
    r.when = texts;
    r.sunspotNumber = ssn;
    r.hours = hours;
    return r;
}

// predict --engine itu (and the ITU half of both): one hour or, with hours, the 24 of the day
// (the UTC date's, or the local date's), drawn as a chart when chartPath names a file.
int runItu(const PredictRequest& request, bool hours, bool separate,
           const std::string& chartPath = {}, HourDay day = HourDay::Utc) {
    // SKYHOP.DEF alone: the ITU engine needs no map
    Station station;
    readDefaults(station.defaults);
    if (request.home) {
        station.defaults.homeLatitude = request.home->lat;
        station.defaults.homeLongitude = request.home->lon;
    }
    const LocalTime clock = machineUtc();
    const SelectedDateTime given =
        selectedTexts(request.when, clock, station.defaults.homeLongitude);
    const SelectedDateTime texts = withHomeClock(given, clock, station.defaults.homeLongitude);
    std::vector<ListedHour> listed;
    SunspotUsed sunspots;
    if (hours) {
        if (const std::string error = dayHoursError(request.when.date, day, clock); !error.empty())
            throw BadArgument{"--date " + error};
        listed = dayHours(request.when.date, day, clock, station.defaults.homeLongitude);
        const LocalTime& date = listed.front().listed();
        sunspots =
            chooseSunspots(request.ssn, station.defaults.sunspotNumber, date.year, date.month);
    } else {
        sunspots = sunspotsFor(request.ssn, station.defaults.sunspotNumber, given.dateText, clock);
    }
    CandidateList candidates;
    fillDxSlot(candidates, request.dx);
    ItuPredictRequest r =
        ituRequest(request, station, candidates.slot(1), texts, sunspots.ssn, hours);
    r.day = listed;
    std::vector<HourOfDay> predicted = ituPredictHours(station, r);
    if (!chartPath.empty()) writeHoursChart(predicted, candidates.slot(1).label, chartPath);
    if (separate) std::cout << '\n';
    if (request.json) {
        const int year = dateTextYear(texts.dateText, clock.year);
        std::cout << (hours ? ituHoursJson(predicted)
                            : ituPredictionJson(predicted.front().prediction, year))
                         .dump(2)
                  << '\n';
    } else {
        const std::vector<std::string> lines =
            hours ? ituPredictionText(predicted)
                  : ituPredictionText(std::vector<PathPrediction>{predicted.front().prediction});
        // one piece, so that a day's 40 KB go out in a write or two rather than ten
        std::string text;
        for (const std::string& line : lines) text.append(line).push_back('\n');
        text.append(sunspotsLine(sunspots)).push_back('\n');
        std::cout << text;
    }
    return 0;
}

// "S-meter: 3.5 <S1, 7.0 S3, …": each band's PR as an S-meter reads it.
std::string sMeterLine(const PropagationResults& results) {
    std::string line = "S-meter:";
    for (int i = 0; i < kBandCount; ++i) {
        line.append(i == 0 ? " " : ", ")
            .append(formatNumberField(BandTable[i].frequencyMHz, 2, 1, true))
            .append(" ")
            .append(sMeterReading(results.bands[i].PR));
    }
    return line;
}

int run(const PredictRequest& request) {
    if (request.engine == "itu") return runItu(request, false, false);
    const Station station = readStation(AtlasPart::Without, request.home);
    const LocalTime clock = machineUtc();
    const SelectedDateTime given =
        selectedTexts(request.when, clock, station.defaults.homeLongitude);
    const SunspotUsed sunspots =
        sunspotsFor(request.ssn, station.defaults.sunspotNumber, given.dateText, clock);
    const SelectedDateTime texts = withHomeClock(given, clock, station.defaults.homeLongitude);
    CandidateList candidates;
    fillDxSlot(candidates, request.dx);
    const DxStation& dx = candidates.slot(1);
    const PathPrediction prediction =
        predictPath(station, classicEngine(), {dx.latitude, dx.longitude},
                    request.longPath ? PathMode::Long : PathMode::Short, texts, sunspots.ssn);
    const ClassicDetail& classic = classicDetail(prediction);
    const std::vector<std::string> report =
        signalReportRows(classic.results, classic.Fmuf, classic.F_LUF);
    const auto verdicts = explainBands(classic.results, classic.Fmuf, classic.F_LUF);
    if (request.json) {
        FloatJson j = predictionJson(prediction, report, sunspots.source,
                                     dateTextYear(texts.dateText, machineUtc().year));
        if (!request.call.empty()) j["home"]["call"] = request.call;
        if (request.dx.named) j["to"] = namedDxJson(*request.dx.named);
        if (request.explain) j["explain"] = explainJson(verdicts, classic.Fmuf, classic.F_LUF);
        if (request.engine == "both")
            j["itu"] =
                FloatJson::parse(ituPredictionJson(station, ituRequest(request, station, dx, texts,
                                                                       sunspots.ssn, false))
                                     .dump());
        std::cout << j.dump(2) << '\n';
    } else {
        const SummaryRows rows = classicSummaryRows(prediction, dx);
        std::cout << rows.row1 << '\n' << rows.row2 << '\n';
        std::cout << withGmtBesideLocal(rows.row3, classic.results.GMT) << '\n';
        for (const std::string& line : report) std::cout << line << '\n';
        for (const std::string& line :
             dxLines(request.dx, prediction.query.home, prediction.query.dx, request.call))
            std::cout << line << '\n';
        std::cout << sMeterLine(classic.results) << '\n';
        std::cout << sunspotsLine(sunspots) << '\n';
        if (request.explain) {
            std::cout << "\nWhy each band is open or shut:\n";
            for (auto v = verdicts.rbegin(); v != verdicts.rend(); ++v)
                std::cout << explanationText(*v, classic.Fmuf, classic.F_LUF) << '\n';
        }
        if (request.engine == "both") {
            std::cout << '\n';
            for (const std::string& line : ituPredictionText(
                     station, ituRequest(request, station, dx, texts, sunspots.ssn, false)))
                std::cout << line << '\n';
        }
    }
    return 0;
}

}  // namespace

int predictMain(int argc, char** argv) {
    CLI::App app{
        "Predicts the path from the home station of SKYHOP.DEF (in the station directory, see "
        "--station) to a "
        "DX position, drawing the map as the interactive program does so that the land/sea "
        "test sees the same map. Prints the texts of the prediction, or all values as JSON.",
        "skyhop predict"};
    std::string to;
    PredictRequest request;
    bool hours = false, csv = false, localDay = false;
    std::string chartPath;
    std::string as, ssn;
    app.add_option("--to", to,
                   "the DX: LAT,LON in degrees as typed at F3 (longitude positive West), a "
                   "position with hemisphere letters (35.7N 139.7E), a Maidenhead locator "
                   "(FN20), a call sign or prefix (JA1ABC, VK6) or a country (Japan)")
        ->type_name("WHERE")
        ->required();
    app.add_option("--as", as, "take --to as a call sign, a locator or a country")
        ->type_name("call|locator|country");
    app.add_option("--ssn", ssn,
                   "the sunspot number for this run: N, or auto for SOLAR.JSON's smoothed value "
                   "of the prediction's month (default: SKYHOP.DEF's)")
        ->type_name("N|auto");
    app.add_flag("--long", request.longPath, "the long path instead of the short one");
    HomeOption home;
    home.addTo(app);
    TimeOptionTexts when;
    when.addTo(app);
    auto* json = app.add_flag("--json", request.json,
                              "print one JSON object with every value (with --hours: a list "
                              "of them, one per hour)");
    auto* hoursFlag = app.add_flag(
        "--hours", hours,
        "predict every UTC hour 00:00Z ... 23:00Z of the UTC date (--date, else today's), each "
        "at the home's local date and time then: one row per hour with the UTC hour, the local "
        "time, hops, ELEV, Fmuf, F.LUF, E.CUTOFF and the PR of each band, * where it is "
        "feasible");
    auto* localFlag = app.add_flag("--local", localDay, kLocalHoursHelp);
    auto* csvFlag = app.add_flag("--csv", csv,
                                 "with --hours: comma-separated values, one row "
                                 "per hour after a header row");
    auto* chart =
        app.add_option(
               "--chart", chartPath,
               "with --hours: also draw the hours as a 640 x 350 PNG picture (with --engine itu: "
               "the MUF, its upper decile and the mode's LUF, each frequency "
               "green where the mode is usable, dark green where its "
               "reliability is 10 % or more)")
            ->type_name("FILE.png")
            ->transform(AbsolutePath);
    auto* explain = app.add_flag("--explain", request.explain,
                                 "say for each band what opens or shuts it: the MUF and the "
                                 "hop that sets it, the LUF and where the E layer screens, "
                                 "or the losses that make it too weak");
    app.add_option("--engine", request.engine,
                   "classic (the default), itu (Recommendation ITU-R P.533 with the ITU's "
                   "numerical maps) or both, one after the other")
        ->check(CLI::IsMember({"classic", "itu", "both"}));
    std::string freq, antennasText;
    auto* freqOption = app.add_option(
        "--freq", freq,
        "with --engine itu: the frequencies, MHz 1.6 ... 30 separated by commas (default the "
        "ten bands 1.85, 3.65, 5.36, 7.1, 10.125, 14.175, 18.118, 21.225, 24.94, 28.5)");
    freqOption->type_name("MHZ[,MHZ...]");
    double power = 0;
    auto* powerOption =
        app.add_option("--power", power, "with --engine itu: the power in W (default SKYHOP.DEF's)")
            ->check(FiniteRange(0.001, 1e7))
            ->type_name("W");
    auto* antennasOption = app.add_option(
        "--antennas", antennasText,
        "with --engine itu: station (SKYHOP.DEF's gain of the nearest band at each end, the "
        "default), isotropic, or a type-13 pattern FILE for both ends, FILE,FILE for transmitter "
        "and receiver (azimuth 0 of a pattern points at the other station)");
    antennasOption->type_name("station|isotropic|FILE[,FILE]");
    ModeOptionTexts modeOptions;
    modeOptions.addTo(app);
    hoursFlag->excludes(when.timeOption)->excludes(when.utcOption)->excludes(explain);
    csvFlag->needs(hoursFlag)->excludes(json);
    chart->needs(hoursFlag);
    localFlag->needs(hoursFlag);
    app.footer(commandFooter(
        "Feasible: PR > -20 dB, f > 0.8 x F.LUF and f < 1.2 x Fmuf, as the signal report "
        "decides.\n"
        "The report's columns, in dB: Lref the loss of the ground reflections between the "
        "hops, Labs the absorption of the ionosphere on the way, Ltx and Lrx the home and DX "
        "antennas' height gain over ground as a loss (a gain shows negative), Prcv (PR) the "
        "received signal over 0.5 uV into 50 ohms; S9 (50 uV, -73 dBm, -103 dBW) is PR +40, "
        "and the S-meter line reads PR in S-units of 6 dB (S9+10 above S9, <S1 below S1).\n" +
            std::string(kDxTextRules) + "\n" +
            "JSON: the one schema of docs/json.md (schemaVersion 1): lowerCamelCase keys, the "
            "window's figures under their names (fLuf, pathLoss, pr), frequencies as {mhz, band, "
            "...}, utc in ISO 8601, lat positive North and lon positive East, losses positive "
            "dB.\n" +
            "With --engine itu:\n" + ModeOptionTexts::forms() +
            "Usable: a reliability of 50 % and more, never above the upper decile of the "
            "operational MUF; the verdict per frequency: 'SSB 82 %', 'FT8 only' (the mode falls "
            "short, FT8 makes it), 'closed: above the MUF' or 'closed: noise'. The noise is the "
            "receiving (DX) end's; each hour gives the mode's LUF.\n",
        stationFatal("the output"), TimeForms::With));
    const auto parse = [&] {
        parseCommandLine(app, argc, argv);
        request.dx = readDxOption(to, as);
        home.read();
        request.home = home.home();
        request.call = home.call();
        if (!ssn.empty()) request.ssn = requireValue("--ssn", parseOptionSunspots(ssn));
        request.when = when.read();
        if (chart->count() > 0 && chartPath.empty())
            throw BadArgument{"--chart '' is not a file name: use --chart FILE.png"};
        const bool itu = request.engine != "classic";
        if (!itu && (freqOption->count() || powerOption->count() || antennasOption->count()))
            throw BadArgument{"--freq, --power and --antennas need --engine itu or both"};
        if (!itu && (modeOptions.modeOption->count() || modeOptions.snrOption->count() ||
                     modeOptions.noiseOption->count()))
            throw BadArgument{"--mode, --snr, --bandwidth and --noise need --engine itu or both"};
        request.itu.mode = modeOptions.read();
        if (request.engine == "itu" && (csv || request.explain))
            throw BadArgument{"--csv and --explain are the classic engine's"};
        if (request.engine == "both" && hours && request.json)
            throw BadArgument{"--hours --json takes one engine: --engine classic or itu"};
        if (freqOption->count()) request.itu.frequenciesMhz = parseFrequencies(freq);
        if (powerOption->count()) request.itu.powerWatts = power;
        if (antennasOption->count()) {
            if (antennasText.empty()) throw BadArgument{"--antennas '' names no antenna"};
            request.itu.antennas = antennasText;
            if (antennasText != "station" && antennasText != "isotropic") {
                // files named relative to where the command was typed
                const std::size_t comma = antennasText.find(',');
                std::string files = absoluteArgument(antennasText.substr(0, comma)).string();
                if (comma != std::string::npos)
                    files += "," + absoluteArgument(antennasText.substr(comma + 1)).string();
                request.itu.antennas = files;
            }
        }
    };
    return runCommand("predict", app, parse, [&] {
        if (const std::optional<std::string> note =
                as.empty() ? bareLongitudeNote(to) : std::nullopt)
            std::cerr << "skyhop predict: note: " << *note << '\n';
        home.noteBareLongitude("skyhop predict");
        const HourDay day = localDay ? HourDay::Local : HourDay::Utc;
        if (hours && request.engine == "itu") return runItu(request, true, false, chartPath, day);
        if (hours && request.engine == "both") {
            const int status = runHours({request.dx, request.longPath, request.when.date, day,
                                         csv ? HoursFormat::Csv : HoursFormat::Table, chartPath,
                                         request.ssn, request.home, request.call});
            return status != 0 ? status : runItu(request, true, true, {}, day);
        }
        if (hours) {
            return runHours({request.dx, request.longPath, request.when.date, day,
                             request.json ? HoursFormat::Json
                             : csv        ? HoursFormat::Csv
                                          : HoursFormat::Table,
                             chartPath, request.ssn, request.home, request.call});
        }
        return run(request);
    });
}

}  // namespace skyhop
