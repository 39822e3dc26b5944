#include "app/ItuPredict.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "app/ItuData.h"
#include "app/ItuModeOutput.h"
#include "base/FatalError.h"
#include "base/FixedText.h"
#include "base/RegularFile.h"
#include "base/StridedThreads.h"
#include "core/BandTable.h"
#include "frontend/MachineClock.h"
#include "itu/AntennaPattern.h"
#include "itu/ItuEngine.h"
#include "itu/MapsIonosphere.h"
#include "itu/PathReliability.h"
#include "options/BadArgument.h"
#include "propagation/HopGeometry.h"
#include "propagation/SMeter.h"
#include "service/PredictionJson.h"
#include "service/Station.h"

namespace skyhop {

namespace {

constexpr std::size_t kMaxAntennaFileBytes = 2u << 20;
// The day's hours are shared among this many threads.
constexpr std::size_t kHourThreads = 8;
// dBW of 0.5 µV across 50 Ω, the reference of the S-meter readings: 5e-15 W
constexpr double kMeterReferenceDbw = -143.0;

itu::AntennaPattern antennaFile(const std::string& path) {
    const std::vector<unsigned char> bytes = readRegularFile(path, kMaxAntennaFileBytes);
    const itu::AntennaParse parsed = itu::parseType13(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!parsed.pattern)
        throw FatalError("Antenna pattern damaged",
                         path + ": line " + std::to_string(parsed.errorLine) + ": " + parsed.error);
    return *parsed.pattern;
}

// The gains of SKYHOP.DEF's antennas for the band nearest the frequency (dBi).
std::pair<double, double> stationGains(const Station& station, double mhz) {
    int nearest = 0;
    for (int i = 1; i < kBandCount; ++i)
        if (std::abs(BandTable[i].frequencyMHz - mhz) <
            std::abs(BandTable[nearest].frequencyMHz - mhz))
            nearest = i;
    const auto i = static_cast<std::size_t>(nearest);
    return {station.defaults.homeAntenna[i].gainDbi, station.defaults.dxAntenna[i].gainDbi};
}

struct Antennas {
    bool fromStation = false;
    itu::AntennaPattern tx = itu::AntennaPattern::isotropic();
    itu::AntennaPattern rx = itu::AntennaPattern::isotropic();
};

Antennas antennas(const std::string& choice) {
    Antennas a;
    if (choice == "station") {
        a.fromStation = true;
    } else if (choice != "isotropic") {
        const std::size_t comma = choice.find(',');
        a.tx = antennaFile(choice.substr(0, comma));
        a.rx = comma == std::string::npos ? a.tx : antennaFile(choice.substr(comma + 1));
    }
    return a;
}

const char* layerName(itu::Layer layer) {
    return layer == itu::Layer::E ? "E" : layer == itu::Layer::F2 ? "F2" : "";
}

// value to `decimals` places, as JSON writes the nearest double
double rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

struct HourRun {
    std::string localTime;
    DerivedDateTime local;  // the home's local date and time of the hour
    double utcHours = 0;
    itu::HourPrediction prediction;
    std::vector<itu::FrequencyOutlook> outlook;  // per frequency, for the mode
    std::optional<double> lufMhz;                // the mode's, on the first plan
};

// The hours asked, each predicted; with station antennas every frequency gets its band's gains.
std::vector<HourRun> predictHours(const Station& station, const ItuPredictRequest& request,
                                  double& distanceKm) {
    ItuData data = ItuData::located();
    std::vector<SelectedDateTime> times;
    if (request.hours) {
        for (int h = 0; h < 24; ++h) {
            char text[8];
            std::snprintf(text, sizeof text, "%02d:00", h);
            times.push_back({request.when.dateText, text});
        }
    } else {
        times.push_back(request.when);
    }
    const DerivedDateTime first = deriveDateTime(times.front());
    const int month = ((first.monthIndex % 12) + 12) % 12 + 1;
    const itu::F2Maps& maps = data.f2Maps(month);
    const itu::DecileFactorTables& deciles = data.deciles();
    const itu::AtmosphericNoiseMaps& noise = data.noiseMaps(month);
    const itu::ModeRequest mode = modeRequest(request.mode);
    const Antennas chosen = antennas(request.antennas);
    itu::PathRequest path;
    path.tx = itu::latLonDegrees(request.home.lat, request.home.lon);
    path.rx = itu::latLonDegrees(request.dx.lat, request.dx.lon);
    path.longPath = request.longPath;
    path.month = month;
    path.r12 = request.sunspotNumber;
    const double watts = request.powerWatts.value_or(station.defaults.txPowerWatts);
    path.powerDbkW = 10 * std::log10(std::max(watts, 1e-3) / 1000);
    path.txAntenna = chosen.tx;
    path.rxAntenna = chosen.rx;

    // SKYHOP.DEF's antennas are a gain at each end, the same in every direction: the field and
    // power of the isotropic plan with the gains added
    auto withGains = [&](itu::FrequencySignal& s) {
        s.modes.clear();
        if (!chosen.fromStation) return;
        const auto [txGain, rxGain] = stationGains(station, s.frequencyMhz);
        s.fieldDbuV += txGain;
        s.powerDbw += txGain + rxGain;
    };
    // The hours do not depend on each other: a few threads take a share of them each, every
    // share with a source and plan of its own (a source keeps the points it was asked about).
    // Each hour's figures are the same whichever share works them out.
    std::vector<HourRun> runs(times.size());
    const std::size_t shares = std::min(times.size(), kHourThreads);
    forEachStrided(shares, shares, [&](std::size_t share) {
        const itu::MapsIonosphere source(maps, deciles, request.sunspotNumber);
        const itu::PathPlan plan(path, source);
        // each signal judged for the mode against the noise at the receiver
        const itu::PathReliability judge(plan.geometry(), noise, mode);
        for (std::size_t i = share; i < times.size(); i += shares) {
            const SelectedDateTime& t = times[i];
            const DerivedDateTime derived = deriveDateTime(t);
            const double utc =
                gmtFromLocalTime(derived.hours, static_cast<float>(request.home.lon), month);
            const itu::PathPlan::Hour hour = plan.hour(utc);
            HourRun run{t.timeText.substr(0, 5),
                        derived,
                        utc,
                        hour.predict(request.frequenciesMhz),
                        {},
                        {}};
            for (itu::FrequencySignal& s : run.prediction.frequencies) withGains(s);
            // the mode's LUF: the grid's steps predicted as far as the search goes
            run.lufMhz = judge.lowestUsableFrequencyMhz(hour.summary().muf, utc, [&](double f) {
                itu::FrequencySignal s = hour.signal(f);
                withGains(s);
                return s;
            });
            run.outlook = judge.judge(run.prediction);
            runs[i] = std::move(run);
        }
    });
    distanceKm = itu::makePath(path.tx, path.rx, path.longPath).distanceKm;
    return runs;
}

// The moment of an hour as every output gives it: utc (ISO 8601), the local date and time, and
// the GMT within the day.
void addMomentJson(nlohmann::ordered_json& j, const HourRun& run, int year, float homeLonEast) {
    const int month = run.local.monthIndex + 1;
    const int day = static_cast<int>(run.local.day);
    const auto gmt = static_cast<float>(run.utcHours);
    j["utc"] = utcIsoText(year, month, day, run.local.hours, homeLonEast, gmt);
    j["localDate"] = localDateIso(year, month, day);
    j["localTime"] = run.localTime;
    j["gmtHours"] = gmtWithinDay(gmt);
}

nlohmann::ordered_json hourJson(const HourRun& run, double distanceKm, const itu::ModeRequest& mode,
                                const ItuPredictRequest& request) {
    const itu::HourPrediction& p = run.prediction;
    nlohmann::ordered_json j;
    j["schemaVersion"] = kSchemaVersion;
    j["engine"] = "itu";
    addModeJson(j, mode);
    j["home"] = {{"lat", request.home.lat}, {"lon", request.home.lon}};
    j["dx"] = {{"lat", request.dx.lat}, {"lon", request.dx.lon}};
    j["path"] = request.longPath ? "long" : "short";
    addMomentJson(j, run, dateTextYear(request.when.dateText, machineUtc().year),
                  static_cast<float>(request.home.lon));
    j["distanceKm"] = rounded(distanceKm, 1);
    j["mufMhz"] = rounded(p.muf.operationalMhz, 2);
    j["mufLowerMhz"] = rounded(p.muf.operationalLowerMhz, 2);
    j["mufUpperMhz"] = rounded(p.muf.operationalUpperMhz, 2);
    j["basicMufMhz"] = rounded(p.muf.basicMhz, 2);
    j["basicMufLowerMhz"] = rounded(p.muf.basicLowerMhz, 2);
    j["basicMufUpperMhz"] = rounded(p.muf.basicUpperMhz, 2);
    addLufJson(j, run.lufMhz);
    j["frequencies"] = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < p.frequencies.size(); ++i) {
        const itu::FrequencySignal& s = p.frequencies[i];
        nlohmann::ordered_json f;
        f["mhz"] = s.frequencyMhz;
        if (s.hasSignal) {
            f["fieldStrength"] = rounded(s.fieldDbuV, 1);
            f["powerDbw"] = rounded(s.powerDbw, 1);
            f["sMeter"] = sMeterReading(static_cast<float>(s.powerDbw - kMeterReferenceDbw));
            f["mode"] = {
                {"layer", layerName(s.dominant.layer)},
                {"hops", s.dominant.hops},
                {"elevationDeg", rounded(s.dominant.elevationRad * 180 / 3.14159265358979, 1)}};
        } else {
            f["fieldStrength"] = nullptr;
            f["powerDbw"] = nullptr;
        }
        if (i < run.outlook.size()) addOutlookJson(f, run.outlook[i]);
        j["frequencies"].push_back(f);
    }
    return j;
}

}  // namespace

const std::vector<double>& ituDefaultFrequencies() {
    static const std::vector<double> bands{1.85,   3.65,   5.36,   7.1,   10.125,
                                           14.175, 18.118, 21.225, 24.94, 28.5};
    return bands;
}

std::vector<double> parseFrequencies(const std::string& text) {
    std::vector<double> out;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        double mhz = 0;
        const char* end = item.data() + item.size();
        auto [ptr, ec] = std::from_chars(item.data(), end, mhz);
        if (ec != std::errc() || ptr != end || !(mhz >= 1.6 && mhz <= 30))
            throw BadArgument{"--freq '" + item + "' is not a frequency of 1.6 to 30 MHz"};
        out.push_back(mhz);
    }
    if (out.empty() || out.size() > 100)
        throw BadArgument{"--freq takes 1 to 100 frequencies in MHz, separated by commas"};
    return out;
}

nlohmann::ordered_json ituPredictionJson(const Station& station, const ItuPredictRequest& request) {
    double distanceKm = 0;
    const std::vector<HourRun> runs = predictHours(station, request, distanceKm);
    const itu::ModeRequest mode = modeRequest(request.mode);
    if (!request.hours) return hourJson(runs.front(), distanceKm, mode, request);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const HourRun& run : runs) list.push_back(hourJson(run, distanceKm, mode, request));
    return {{"schemaVersion", kSchemaVersion}, {"engine", "itu"}, {"hours", list}};
}

std::vector<std::string> ituPredictionText(const Station& station,
                                           const ItuPredictRequest& request) {
    double distanceKm = 0;
    const std::vector<HourRun> runs = predictHours(station, request, distanceKm);
    std::vector<std::string> lines;
    char line[200];
    std::snprintf(line, sizeof line, "ITU engine (P.533): %.0f km%s, R12 %.0f", distanceKm,
                  request.longPath ? " long path" : "", request.sunspotNumber);
    lines.push_back(line);
    lines.push_back(modeLine(modeRequest(request.mode)));
    for (const HourRun& run : runs) {
        const itu::MufSpread& m = run.prediction.muf;
        std::snprintf(line, sizeof line,
                      "%s local (%sZ)  MUF %.1f MHz (90%% %.1f, 10%% %.1f), basic %.1f",
                      run.localTime.c_str(),
                      localTimeIso(gmtWithinDay(static_cast<float>(run.utcHours))).c_str(),
                      m.operationalMhz, m.operationalLowerMhz, m.operationalUpperMhz, m.basicMhz);
        std::string hourLine = line;
        if (run.lufMhz) {
            std::snprintf(line, sizeof line, ", LUF %.1f MHz", *run.lufMhz);
            hourLine += line;
        } else {
            hourLine += ", no LUF";
        }
        lines.push_back(hourLine);
        lines.push_back("     MHz  dBuV/m     dBW  S-meter  mode         " + outlookHeader());
        for (std::size_t i = 0; i < run.prediction.frequencies.size(); ++i) {
            const itu::FrequencySignal& s = run.prediction.frequencies[i];
            // "  %6.3f  %6.1f  %6.1f  %-7s  %-12s", the mode "%d%s %.1f deg"
            std::string text = "  ";
            appendFixed(text, s.frequencyMhz, 3, 6);
            if (!s.hasSignal) {
                text += "       -       -  -        ";
                appendPadded(text, "no mode", 12);
            } else {
                text += "  ";
                appendFixed(text, s.fieldDbuV, 1, 6);
                text += "  ";
                appendFixed(text, s.powerDbw, 1, 6);
                text += "  ";
                appendPadded(text,
                             sMeterReading(static_cast<float>(s.powerDbw - kMeterReferenceDbw)), 7);
                text += "  ";
                std::string mode = std::to_string(s.dominant.hops) + layerName(s.dominant.layer);
                mode += ' ';
                appendFixed(mode, s.dominant.elevationRad * 180 / 3.14159265358979, 1);
                mode += " deg";
                appendPadded(text, mode, 12);
            }
            if (i < run.outlook.size()) text += outlookCells(run.outlook[i]);
            lines.push_back(text);
        }
    }
    return lines;
}

}  // namespace skyhop
