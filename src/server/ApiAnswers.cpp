#include "server/ApiAnswers.h"

#include <memory>

#include "base/HomeClock.h"
#include "core/BandTable.h"
#include "frontend/PngWriter.h"
#include "lookup/BandName.h"
#include "lookup/LookupReport.h"
#include "options/StationLookup.h"
#include "options/SunspotOption.h"
#include "options/TimeOptions.h"
#include "pictures/HoursChart.h"
#include "propagation/report/SignalReport.h"
#include "service/ClassicEngine.h"
#include "service/Engines.h"
#include "service/Explain.h"
#include "service/ItuEngine.h"
#include "service/ItuOpenList.h"
#include "service/ItuPredictionFormat.h"
#include "service/OpenList.h"
#include "service/PredictionJson.h"
#include "service/Predictions.h"
#include "shell/MainScreen.h"
#include "shell/OffscreenStation.h"
#include "shell/PredictionRun.h"
#include "shell/Program.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

// One program with its own surface and a clock standing at the request's moment.
class RequestRun {
public:
    RequestRun(const AnswerContext& context, bool withAtlas)
        : platform_(context.moment.utc),
          surface_(platform_),
          program_(std::make_unique<Program>(surface_)) {
        loadStationFrom(context.station, *program_, withAtlas);
    }
    Program& program() { return *program_; }
    Surface& surface() { return surface_; }

private:
    MomentPlatform platform_;
    Surface surface_;
    std::unique_ptr<Program> program_;
};

ApiReply jsonReply(const FloatJson& j) {
    return {200, kJsonType, j.dump(2) + '\n'};
}

// The map drawn for the request's date and time with its path mode and sunspot number (which the
// status line shows); returns where the number came from.
SunspotUsed drawRequestMap(RequestRun& run, const AnswerContext& context, const PathQuery& q) {
    Program& program = run.program();
    program.pathMode = q.longPath ? PathMode::Long : PathMode::Short;
    const SelectedDateTime texts =
        selectedTexts(q.when, context.moment.utc, context.station.defaults.homeLongitude);
    SunspotUsed sunspots =
        sunspotsFor(q.ssn, program.defaults.sunspotNumber, texts.dateText, context.moment.utc);
    program.defaults.sunspotNumber = sunspots.ssn;
    drawMapAt(program, texts.dateText, texts.timeText);
    return sunspots;
}

// The DX of the request as slot 1 takes it: its position and the title's prefix and label.
DxStation requestDx(const DxOption& to) {
    CandidateList candidates;
    fillDxSlot(candidates, to);
    return candidates.slot(1);
}

PredictionOutcome runTarget(Program& program, const DxOption& to) {
    fillDxSlot(program.candidates, to);
    return runPrediction(program, 1);
}

// Every hour of the request's day (the UTC date of the request's moment, when it gives none) for
// its DX, by the engine asked for.
struct RequestHours {
    DxStation dx;
    SunspotUsed sunspots;
    std::vector<HourOfDay> hours;
};
RequestHours everyHour(const AnswerContext& context, const DayQuery& q, const EngineQuery& e) {
    const Station& station = context.station;
    if (const std::string error = dayHoursError(q.date, q.day, context.moment.utc); !error.empty())
        throw BadParameter{(q.dateFromUtc ? "utc: " : "date: ") + error};
    const std::vector<ListedHour> listed =
        dayHours(q.date, q.day, context.moment.utc, station.defaults.homeLongitude);
    const LocalTime& day = listed.front().listed();
    RequestHours out;
    out.sunspots = chooseSunspots(q.ssn, station.defaults.sunspotNumber, day.year, day.month);
    out.dx = requestDx(q.to);
    const GeoPoint dx{out.dx.latitude, out.dx.longitude};
    const PathMode mode = q.longPath ? PathMode::Long : PathMode::Short;
    if (!e.itu) {
        out.hours = predictDay(station, classicEngine(), dx, mode, listed, out.sunspots.ssn);
        return out;
    }
    PredictionQuery query = predictionQuery(
        station, dx, mode, {listed.front().localDateText(), listed.front().localTimeText()},
        out.sunspots.ssn);
    query.operating = e.mode;
    out.hours = predictDay(station, *engineNamed("itu"), query, listed);
    return out;
}

FloatJson antennaJson(const AntennaSpec& a) {
    return {
        {"heightMetres", a.heightMetres}, {"polarisation", a.polarisation}, {"gainDbi", a.gainDbi}};
}

}  // namespace

ApiReply predictAnswer(const AnswerContext& context, const RequestParameters& params) {
    const PathQuery q = params.pathQuery();
    const Station& station = context.station;
    const LocalTime& clock = context.moment.utc;
    const SelectedDateTime given = selectedTexts(q.when, clock, station.defaults.homeLongitude);
    const SunspotUsed sunspots =
        sunspotsFor(q.ssn, station.defaults.sunspotNumber, given.dateText, clock);
    const SelectedDateTime texts = withHomeClock(given, clock, station.defaults.homeLongitude);
    const DxStation dx = requestDx(q.to);
    const PathMode mode = q.longPath ? PathMode::Long : PathMode::Short;
    if (const EngineQuery e = params.engineQuery(); e.itu) {
        if (params.has("explain")) throw BadParameter{"explain: the classic engine's"};
        PredictionQuery query =
            predictionQuery(station, {dx.latitude, dx.longitude}, mode, texts, sunspots.ssn);
        query.operating = e.mode;
        const PathPrediction prediction = engineNamed("itu")->predict(station, query);
        return {
            200, kJsonType,
            ituPredictionJson(prediction, dateTextYear(texts.dateText, clock.year)).dump(2) + '\n'};
    }
    const PathPrediction prediction = predictPath(
        station, classicEngine(), {dx.latitude, dx.longitude}, mode, texts, sunspots.ssn);
    const ClassicDetail& classic = classicDetail(prediction);
    FloatJson j =
        predictionJson(prediction, signalReportRows(classic.results, classic.Fmuf, classic.F_LUF),
                       sunspots.source, dateTextYear(texts.dateText, clock.year));
    if (q.to.named) j["to"] = namedDxJson(*q.to.named);
    if (params.flag("explain")) {
        j["explain"] = explainJson(explainBands(classic.results, classic.Fmuf, classic.F_LUF),
                                   classic.Fmuf, classic.F_LUF);
    }
    return jsonReply(j);
}

ApiReply hoursAnswer(const AnswerContext& context, const RequestParameters& params) {
    const DayQuery q = params.dayQuery();
    const EngineQuery e = params.engineQuery();
    const RequestHours r = everyHour(context, q, e);
    if (e.itu) return {200, kJsonType, ituHoursJson(r.hours).dump(2) + '\n'};
    return jsonReply(hoursJson(r.hours, r.sunspots.source, q.to.named));
}

ApiReply openAnswer(const AnswerContext& context, const RequestParameters& params) {
    const PathQuery q = params.clockQuery();
    const int band = params.band("band").value_or(0);
    const Station& station = context.station;
    const LocalTime& clock = context.moment.utc;
    const SelectedDateTime given = selectedTexts(q.when, clock, station.defaults.homeLongitude);
    const SunspotUsed sunspots =
        sunspotsFor(q.ssn, station.defaults.sunspotNumber, given.dateText, clock);
    if (const EngineQuery e = params.engineQuery(); e.itu) {
        ItuOpenAsk ask;
        ask.texts = withHomeClock(given, clock, station.defaults.homeLongitude);
        ask.longPath = q.longPath;
        ask.band = band;
        ask.mode = e.mode;
        ask.threads = 1;  // the server's workers are its parallelism
        return jsonReply(ituOpenAnswer(station, ask, sunspots));
    }
    std::vector<OpenStation> open = findOpenStations(
        station, classicEngine(), q.longPath ? PathMode::Long : PathMode::Short,
        withHomeClock(given, clock, station.defaults.homeLongitude), sunspots.ssn, band);
    chooseOpenStations(open, OpenChoice{}, nullptr);  // as open without options: farthest first
    return jsonReply(openStationsJson(open, sunspots));
}

ApiReply lookupAnswer(const AnswerContext& context, const RequestParameters& params) {
    const std::string text = params.text("q");
    if (text.empty())
        throw BadParameter{"q: missing; use a call sign, prefix, locator, country or LAT,LON"};
    TargetAs as = TargetAs::Any;
    if (params.has("as")) {
        const std::optional<TargetAs> parsed = parseTargetAs(params.text("as"));
        if (!parsed) throw BadParameter{"as: use call, locator or country"};
        as = *parsed;
    }
    const Target target = resolveTarget(text, as, stationLookupData());
    if (!target.error.empty()) throw BadParameter{"q: " + target.error};
    // As `skyhop lookup`: a UTC date (this year's when it has none) and time, else now.
    const LocalTime& utc = context.moment.utc;
    UtcMoment when{utc.year, utc.month, utc.day, utc.hour, utc.minute};
    if (const std::optional<OptionDate> date = params.date("date")) {
        when.year = date->year != 0 ? date->year : when.year;
        when.month = date->month;
        when.day = date->day;
    }
    if (const std::optional<OptionTime> time = params.clockTime("utc")) {
        when.hour = time->hour;
        when.minute = time->minute;
    }
    const StationDefaults& d = context.station.defaults;
    const SunspotUsed sunspots =
        chooseSunspots(params.sunspots("ssn"), d.sunspotNumber, when.year, when.month);
    const LookupReport report =
        lookupReport(target, {d.homeLatitude, d.homeLongitude}, when, sunspots);
    return {200, kJsonType, lookupJson(report).dump(2) + '\n'};
}

ApiReply stationAnswer(const AnswerContext& context) {
    const StationDefaults& d = context.station.defaults;
    FloatJson antennas = FloatJson::array();
    for (int i = 0; i < kBandCount; ++i) {
        antennas.push_back({{"mhz", BandTable[i].frequencyMHz},
                            {"band", bandMetresName(i + 1)},
                            {"home", antennaJson(d.homeAntenna[i])},
                            {"dx", antennaJson(d.dxAntenna[i])}});
    }
    const RequestMoment& m = context.moment;
    char utc[24];
    std::snprintf(utc, sizeof utc, "%04d-%02d-%02dT%02d:%02d:%02dZ", m.utc.year, m.utc.month,
                  m.utc.day, m.utc.hour, m.utc.minute, m.utc.second);
    FloatJson j;
    j["schemaVersion"] = kSchemaVersion;
    j["home"] = {{"lat", d.homeLatitude}, {"lon", d.homeLongitude}};
    if (!context.station.call.empty()) j["home"]["call"] = context.station.call;
    j["ssn"] = d.sunspotNumber;
    j["redrawMinutes"] = d.redrawMinutes;
    j["txPowerWatts"] = d.txPowerWatts;
    j["minElevationDeg"] = d.minElevationDeg;
    j["antennas"] = antennas;
    j["atlasEntries"] = context.station.atlas.count();
    const LocalTime home = homeClockFromUtc(m.utc, d.homeLongitude);
    j["clock"] = {{"date", home.dateText()}, {"time", home.timeText()}, {"utc", utc}};
    return jsonReply(j);
}

ApiReply mapPicture(const AnswerContext& context, const RequestParameters& params) {
    const bool withPath = params.has("to");
    const PathQuery q = withPath ? params.pathQuery() : params.clockQuery();
    RequestRun run(context, false);
    drawRequestMap(run, context, q);
    drawSoftKeyLine(run.surface());
    if (withPath) runTarget(run.program(), q.to);
    return {200, kPngType, encodeScreenPng(run.surface().screen())};
}

ApiReply chartPicture(const AnswerContext& context, const RequestParameters& params) {
    const RequestHours r = everyHour(context, params.dayQuery(), params.engineQuery());
    return {200, kPngType, encodeScreenPng(hoursChartScreen(r.hours, r.dx.label))};
}

}  // namespace skyhop
