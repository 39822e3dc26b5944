#include "app/MapCommand.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "app/CommandRun.h"
#include "app/EngineOptions.h"
#include "app/StationHome.h"
#include "coverage/CoverageFrame.h"
#include "coverage/CoverageGrid.h"
#include "frontend/MachineClock.h"
#include "lookup/BandName.h"
#include "options/BadArgument.h"
#include "options/ModeOptions.h"
#include "options/SubcommandRunner.h"
#include "options/SunspotOption.h"
#include "options/TimeOptions.h"
#include "pictures/CoverageRun.h"
#include "pictures/ItuCoverage.h"
#include "service/Station.h"

namespace skyhop {

int mapMain(int argc, char** argv) {
    CLI::App app{
        "Draws a coverage map: every cell of a latitude-longitude grid predicted from the home "
        "station of SKYHOP.DEF (in the station directory, see --station), each as `skyhop predict "
        "--to` gives "
        "it, on the program's home-centred map with the outlines, the terminator, a title and a "
        "legend; or the grid as CSV or JSON.",
        "skyhop map"};
    CoverageRequest request;
    std::optional<itu::ModeRequest> mode;  // --engine itu
    std::string show;
    app.add_option("--show", show,
                   "what to show: best-band (the feasible band with the strongest signal), muf, "
                   "bands-open (how many bands are feasible) or pr (the signal on --band N); "
                   "with --engine itu also reliability or snr (the mode's on --band N), "
                   "best-band and bands-open then by reliability")
        ->type_name("WHAT")
        ->required()
        ->check(CLI::IsMember({"best-band", "muf", "bands-open", "pr", "reliability", "snr"}));
    std::string bandName;
    auto* band = app.add_option("--band", bandName,
                                "with --show pr, reliability or snr: the band, as 20m, 14 (MHz) "
                                "or its number "
                                "(1 = 3.5 MHz ... 8 = 28.5 MHz)")
                     ->type_name("BAND");
    TimeOptionTexts when;
    when.addTo(app);
    std::string ssn;
    app.add_option("--ssn", ssn,
                   "the sunspot number instead of SKYHOP.DEF's: a number 0 ... 300, or auto "
                   "for the month's value in SOLAR.JSON")
        ->type_name("N|auto");
    app.add_flag("--long", request.longPath, "the long path instead of the short one");
    HomeOption home;
    home.addTo(app);
    app.add_option("--step", request.stepDeg, "the grid step in degrees (default 1)")
        ->type_name("DEG")
        ->check(FiniteRange(kMinStepDeg, kMaxStepDeg));
    auto* png = app.add_option("--png", request.pngPath, "draw the map as a PNG picture")
                    ->type_name("FILE")
                    ->transform(AbsolutePath);
    app.add_option("--scale", request.scale,
                   "with --png: 1, 2 or 3 times the 400 x 283 map area (default 1)")
        ->type_name("N")
        ->check(CLI::Range(1, kMaxFrameScale))
        ->needs(png);
    auto* csv = app.add_flag("--csv", request.csv, "print the grid as CSV: lat,lon,<value>");
    auto* json = app.add_flag("--json", request.json,
                              "print the grid as a JSON list of {lat, lon, <value>}");
    auto* hours = app.add_flag("--hours", request.hours,
                               "every whole hour 00:00 ... 23:00 of the date: the picture "
                               "becomes a sheet of 6 x 4 maps, the text gains local and utc");
    app.add_option("--threads", request.threads,
                   "threads to sweep the grid with (default: all; the output is the same)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    EngineOptionTexts engine;
    engine.addTo(app, ", judged for --mode", " for best-band and bands-open");
    hours->excludes(when.timeOption)->excludes(when.utcOption);
    csv->excludes(json);
    app.footer(commandFooter(
        "Longitude is positive East in the output. The value is named bestBand (band 1 ... 8, 0 "
        "for none), mufMhz, bandsOpen or pr (dB); --json follows the schema of docs/json.md. "
        "Feasible: PR > -20 dB, f > 0.8 x F.LUF and f < 1.2 x Fmuf.\n"
        "With --engine itu each cell is judged as open --engine itu judges a station there, "
        "on the bands 80 ... 10 m at 3.65 ... 28.5 MHz: reliability in percent, snr the median "
        "S/N in dB-Hz (null where no mode arrives), muf the operational MUF; usable: the "
        "reliability reaches --min-reliability below the upper decile of the MUF.\n" +
            ModeOptionTexts::forms(),
        stationFatal("the picture"), TimeForms::With));
    const auto parse = [&] {
        parseCommandLine(app, argc, argv);
        request.choice.quantity = *quantityFromName(show);
        const CoverageQuantity q = request.choice.quantity;
        const bool itu = engine.itu();
        const bool ituOnly = q == CoverageQuantity::Reliability || q == CoverageQuantity::Snr;
        if (ituOnly && !itu) throw BadArgument{"--show " + show + " needs --engine itu"};
        if (itu && q == CoverageQuantity::Pr)
            throw BadArgument{"--show pr is the classic engine's"};
        engine.refuseModeWithoutItu();
        const bool pr = q == CoverageQuantity::Pr || ituOnly;
        if (pr && band->count() == 0) throw BadArgument{"--show " + show + " needs --band N"};
        if (!pr && band->count() != 0)
            throw BadArgument{"--band goes with --show pr, reliability or snr only"};
        if (pr) {
            const std::optional<int> number = parseBandName(bandName);
            if (!number) throw BadArgument{"--band: no such band \"" + bandName + "\""};
            request.choice.band = *number;
        }
        if (request.pngPath.empty() && !request.csv && !request.json)
            throw BadArgument{"give --png FILE, --csv or --json"};
        request.when = when.read();
        if (!ssn.empty()) {
            request.ssn = parseSunspotOption(ssn);
            if (!request.ssn)
                throw BadArgument{"--ssn '" + ssn + "': use a number 0 to 300 or auto"};
        }
        home.read();
        request.call = home.call();
        if (itu) {
            mode = engine.read();
            request.modeName = mode->mode.name;
        }
    };
    return runCommand("map", app, parse, [&] {
        home.noteBareLongitude("skyhop map");
        const Station station = readStation(AtlasPart::Without, home.home());
        if (mode) {
            request.sweeper = ituCoverageSweeper(station, request.longPath, request.choice, *mode,
                                                 request.threads, request.hours);
        }
        return runCoverage(request, station, machineUtc());
    });
}

}  // namespace skyhop
