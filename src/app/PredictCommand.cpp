#include "app/PredictCommand.h"

#include <CLI/CLI.hpp>
#include <array>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "data/DefaultsFile.h"
#include "data/MapFrame.h"
#include "data/MapImage.h"
#include "data/WorldMap.h"
#include "frontend/MachineClock.h"
#include "propagation/BandTable.h"
#include "propagation/ModelConstants.h"
#include "shell/LatLonDialog.h"
#include "shell/MainScreen.h"
#include "shell/PredictionRun.h"
#include "shell/Program.h"
#include "surface/FatalError.h"
#include "surface/PromptParse.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

// JSON whose numbers are single precision, written as the shortest text that reads back to the
// same float; keys in the order they are set.
using FloatJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                       std::int64_t, std::uint64_t, float>;

constexpr int kReportFirstRow = 5;
constexpr int kReportLastRow = 24;

// No keys; the machine's local time for the clock texts.
class ClockPlatform : public Platform {
public:
    std::optional<Key> pollKey(const Screen&) override { return std::nullopt; }
    Key waitKey(const Screen&) override { throw ProgramEnd{0}; }
    LocalTime now() override { return machineLocalTime(); }
    void shortPause(const Screen&) override {}
};

struct PredictRequest {
    float latitude = 0;       // degrees, positive North
    float longitudeWest = 0;  // degrees, positive West, as typed at the Lat/Lon dialog
    bool longPath = false;
    std::string date;  // as typed; empty: the clock's
    std::string time;
    bool json = false;
};

struct BadArgument {
    std::string message;
};

// A reply read as the prompted input reads it, or BadArgument.
std::vector<InputValue> parseLikeReply(const std::string& option, const std::string& text,
                                       std::span<const InputKind> kinds) {
    std::optional<std::vector<InputValue>> values = parseInputReply(text, kinds);
    if (!values) throw BadArgument{option + ": cannot read \"" + text + "\""};
    return *values;
}

std::string rowText(const Screen& screen, int row) {
    std::string text;
    for (int column = 1; column <= kTextColumns; ++column) text += screen.cell(row, column).ch;
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Rows 5 … the last non-blank row of the dialog panel.
std::vector<std::string> reportRows(const Screen& screen) {
    std::vector<std::string> rows;
    for (int row = kReportFirstRow; row <= kReportLastRow; ++row)
        rows.push_back(rowText(screen, row));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// The main screen as the interactive program draws it, then the run for the typed position.
PredictionOutcome predict(Program& program, const PredictRequest& request) {
    Surface& surface = program.surface;
    readDefaults(program.defaults);
    deriveVerticalFlags(program.defaults);
    surface.setGraphicsMode();
    if (std::filesystem::exists(kMapImageFileName)) {
        loadMapImage(program.mapImage);
    } else {
        setUpMapFrame(surface, program.frame);
        drawWorldOutlines(surface, program.frame, program.defaults.homeLongitude, program.mapImage);
        surface.clearScreen();
    }
    program.selected.dateText = request.date.empty() ? surface.clockDate() : request.date;
    program.selected.timeText = request.time.empty() ? surface.clockTime() : request.time;
    setUpMapFrame(surface, program.frame);
    drawMapLayers(program);
    fillTypedPosition(program.candidates, request.latitude, request.longitudeWest);
    program.pathMode = request.longPath ? PathMode::Long : PathMode::Short;
    return runPrediction(program, 1);
}

FloatJson toJson(const PredictionOutcome& out, const PropagationResults& results,
                 const std::vector<std::string>& report) {
    FloatJson j;
    j["home"] = {{"lat", out.home.lat}, {"lon", out.home.lon}};
    j["dx"] = {{"lat", out.dx.lat}, {"lon", out.dx.lon}};
    j["path"] = out.mode == PathMode::Short ? "short" : "long";
    j["month"] = out.month;
    j["day"] = out.day;
    j["localTime"] = out.localTime;
    j["GMT"] = results.GMT;
    j["SSN"] = out.SSN;
    j["hops"] = out.hops;
    j["D"] = results.D;
    j["Fmuf"] = out.Fmuf;
    j["F.LUF"] = out.F_LUF;
    j["E.CUTOFF"] = out.E_CUTOFF;
    j["ELEV"] = results.ELEV;
    j["R.SLANT"] = results.R_SLANT;
    j["PHID"] = results.PHID;
    j["PATH.LOSS"] = results.PATH_LOSS;
    j["rangeKm"] = out.summary.rangeKm;
    j["rangeNm"] = out.summary.rangeNm;
    j["azimuth"] = out.summary.azimuthDeg;
    FloatJson controlPoints = FloatJson::array();
    for (const ControlPointTrace& c : results.controlPoints) {
        controlPoints.push_back({{"C.LAT", c.C_LAT * model::DEG},
                                 {"C.LON", c.C_LON * model::DEG},
                                 {"T.SUN", c.T_SUN},
                                 {"T.RISE", c.T_RISE},
                                 {"T.SET", c.T_SET},
                                 {"MUF", c.MUF},
                                 {"E.SCREEN", c.E_SCREEN},
                                 {"E.LUF", c.E_LUF}});
    }
    j["controlPoints"] = controlPoints;
    FloatJson reflectionPoints = FloatJson::array();
    for (const ReflectionPointTrace& p : results.reflectionPoints) {
        reflectionPoints.push_back(
            {{"R.LAT", p.R_LAT}, {"R.LON", p.R_LON}, {"x", p.x}, {"y", p.y}, {"sea", p.sea}});
    }
    j["reflectionPoints"] = reflectionPoints;
    FloatJson bands = FloatJson::array();
    for (int i = 0; i < kBandCount; ++i) {
        const BandPrediction& b = results.bands[i];
        const float f = BandTable[i].frequencyMHz;
        // feasible: PR > −20, f > 0.8·F.LUF, f < 1.2·Fmuf
        const bool feasible = b.PR > -20.0f && f > 0.8f * out.F_LUF && f < 1.2f * out.Fmuf;
        bands.push_back({{"band", i + 1},
                         {"frequency", f},
                         {"TX.LOSS", b.TX_LOSS},
                         {"RX.LOSS", b.RX_LOSS},
                         {"REF.LOSS", b.REF_LOSS},
                         {"ABSORB", b.ABSORB},
                         {"PR", b.PR},
                         {"feasible", feasible}});
    }
    j["bands"] = bands;
    j["report"] = report;
    return j;
}

int run(const PredictRequest& request) {
    ClockPlatform platform;
    Surface surface(platform);
    auto program = std::make_unique<Program>(surface);
    const PredictionOutcome outcome = predict(*program, request);
    const Screen& screen = surface.screen();
    const std::vector<std::string> report = reportRows(screen);
    if (request.json) {
        std::cout << toJson(outcome, program->prediction, report).dump(2) << '\n';
    } else {
        for (int row = 1; row <= 3; ++row) std::cout << rowText(screen, row) << '\n';
        for (const std::string& line : report) std::cout << line << '\n';
    }
    return 0;
}

}  // namespace

int predictMain(int argc, char** argv) {
    CLI::App app{
        "Predicts the path from the home station of SKYHOP.DEF (in the working directory) to a "
        "DX position, drawing the map as the interactive program does so that the land/sea "
        "test sees the same map. Prints the texts of the prediction, or all values as JSON.",
        "skyhop predict"};
    std::string to;
    PredictRequest request;
    app.add_option("--to", to,
                   "the DX position in degrees, latitude positive North and "
                   "longitude positive West, as typed at F3")
        ->type_name("LAT,LON")
        ->required();
    app.add_flag("--long", request.longPath, "the long path instead of the short one");
    app.add_option("--date", request.date, "the date (default: the machine's clock)")
        ->type_name("MM-DD");
    app.add_option("--time", request.time, "the local time at home (default: the clock)")
        ->type_name("HH:MM");
    app.add_flag("--json", request.json, "print one JSON object with every value");
    app.footer("Exit status: 0 done, 1 a station file is missing or cut short, 2 bad arguments.");
    try {
        app.parse(argc, argv);
        static constexpr std::array<InputKind, 2> kPosition = {InputKind::Number,
                                                               InputKind::Number};
        static constexpr std::array<InputKind, 1> kText = {InputKind::Text};
        const std::vector<InputValue> position = parseLikeReply("--to", to, kPosition);
        request.latitude = std::get<float>(position[0]);
        request.longitudeWest = std::get<float>(position[1]);
        if (!request.date.empty()) {
            request.date = std::get<std::string>(parseLikeReply("--date", request.date, kText)[0]);
        }
        if (!request.time.empty()) {
            request.time = std::get<std::string>(parseLikeReply("--time", request.time, kText)[0]);
        }
    } catch (const CLI::Success&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "skyhop predict: " << e.what() << " (see skyhop predict --help)\n";
        return 2;
    } catch (const BadArgument& e) {
        std::cerr << "skyhop predict: " << e.message << " (see skyhop predict --help)\n";
        return 2;
    }
    // main hands the command over before its own handlers, so its failures end here.
    try {
        return run(request);
    } catch (const FatalError& e) {
        std::cerr << e.what() << '\n';
        return 1;
    } catch (const ProgramEnd& end) {
        return end.status;
    }
}

}  // namespace skyhop
