#include "app/ItuPredict.h"

#include <charconv>
#include <memory>
#include <sstream>

#include "base/FatalError.h"
#include "base/HourList.h"
#include "base/RegularFile.h"
#include "frontend/MachineClock.h"
#include "itu/AntennaPattern.h"
#include "options/BadArgument.h"
#include "service/Engines.h"
#include "service/ItuModeOutput.h"
#include "service/ItuPredictionFormat.h"
#include "service/PredictionJson.h"
#include "service/Station.h"

namespace skyhop {

namespace {

constexpr std::size_t kMaxAntennaFileBytes = 2u << 20;

std::shared_ptr<const itu::AntennaPattern> antennaFile(const std::string& path) {
    const std::vector<unsigned char> bytes = readRegularFile(path, kMaxAntennaFileBytes);
    const itu::AntennaParse parsed = itu::parseType13(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!parsed.pattern)
        throw FatalError("Antenna pattern damaged",
                         path + ": line " + std::to_string(parsed.errorLine) + ": " + parsed.error);
    return std::make_shared<const itu::AntennaPattern>(*parsed.pattern);
}

}  // namespace

PredictionQuery ituQuery(const Station& station, const ItuPredictRequest& request) {
    PredictionQuery q =
        predictionQuery(station, request.dx, request.longPath ? PathMode::Long : PathMode::Short,
                        request.when, request.sunspotNumber);
    q.home = request.home;
    q.frequenciesMhz = request.frequenciesMhz;
    q.powerWatts = request.powerWatts;
    q.operating = modeRequest(request.mode);
    if (request.antennas == "isotropic") {
        q.txAntenna = q.rxAntenna =
            std::make_shared<const itu::AntennaPattern>(itu::AntennaPattern::isotropic());
    } else if (request.antennas != "station") {
        const std::size_t comma = request.antennas.find(',');
        q.txAntenna = antennaFile(request.antennas.substr(0, comma));
        q.rxAntenna = comma == std::string::npos ? q.txAntenna
                                                 : antennaFile(request.antennas.substr(comma + 1));
    }
    return q;
}

std::vector<HourOfDay> ituPredictHours(const Station& station, const ItuPredictRequest& request) {
    const Engine& engine = *engineNamed("itu");
    const PredictionQuery q = ituQuery(station, request);
    if (request.hours) {
        if (!request.day.empty()) return predictDay(station, engine, q, request.day);
        // the whole hours of the home's local date
        const int year = dateTextYear(request.when.dateText, machineUtc().year);
        const CivilDate date{year, q.month, static_cast<int>(q.day)};
        return predictDay(station, engine, q, hourList(HourDay::Local, date, q.home.lon));
    }
    return {{ListedHour{}, request.when.timeText.substr(0, 5), engine.predict(station, q)}};
}

nlohmann::ordered_json ituPredictionJson(const Station& station, const ItuPredictRequest& request) {
    const std::vector<HourOfDay> hours = ituPredictHours(station, request);
    const int year = dateTextYear(request.when.dateText, machineUtc().year);
    if (!request.hours) return ituPredictionJson(hours.front().prediction, year);
    return ituHoursJson(hours);
}

std::vector<std::string> ituPredictionText(const Station& station,
                                           const ItuPredictRequest& request) {
    const std::vector<HourOfDay> hours = ituPredictHours(station, request);
    if (request.hours) return ituPredictionText(hours);
    return ituPredictionText(std::vector<PathPrediction>{hours.front().prediction});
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

}  // namespace skyhop
