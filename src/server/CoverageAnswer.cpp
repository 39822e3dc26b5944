#include "server/CoverageAnswer.h"

#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "core/JsonSchema.h"
#include "coverage/CoverageFrame.h"
#include "coverage/CoverageGrid.h"
#include "coverage/CoverageQuantity.h"
#include "itu/noise/ManMadeNoise.h"
#include "lookup/BandName.h"
#include "pictures/CoverageRun.h"
#include "pictures/ItuCoverage.h"
#include "server/RequestMoment.h"
#include "server/StationSnapshot.h"

namespace skyhop {

namespace {

// A whole number or a decimal; nullopt for anything else (signs, blanks, exponents).
std::optional<float> plainNumber(const std::string& text) {
    if (text.empty() || text.size() > 16 || text.find_first_not_of("0123456789.") != text.npos)
        return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

CoverageChoice readChoice(const RequestParameters& params, bool itu) {
    const std::string show = params.text("show");
    const std::optional<CoverageQuantity> quantity = quantityFromName(show);
    // reliability and snr are the ITU engine's, pr the classic one's
    const bool ituOnly = quantity && (*quantity == CoverageQuantity::Reliability ||
                                      *quantity == CoverageQuantity::Snr);
    if (!quantity || (ituOnly && !itu) || (itu && *quantity == CoverageQuantity::Pr))
        throw BadParameter{itu ? "show: use reliability, snr, best-band, muf or bands-open"
                               : "show: use best-band, muf, bands-open or pr (reliability and "
                                 "snr with engine=itu)"};
    CoverageChoice choice;
    choice.quantity = *quantity;
    const bool banded = *quantity == CoverageQuantity::Pr || ituOnly;
    const std::optional<int> band = params.band("band");
    if (banded && !band)
        throw BadParameter{"band: show=" + show + " needs a band (1 ... 8, 20m or 14)"};
    if (!banded && band) throw BadParameter{"band: goes with show=pr, reliability or snr only"};
    if (band) choice.band = *band;
    return choice;
}

// What both answers read: the engine, the choice, step, time, sunspots and path; scale for the
// picture. With the ITU engine its cells for the station, as map --engine itu sweeps them.
CoverageRequest readRequest(const RequestParameters& params, const Station& station) {
    CoverageRequest request;
    const EngineQuery engine = params.engineQuery();
    request.choice = readChoice(params, engine.itu);
    if (params.has("step")) {
        const std::optional<float> step = plainNumber(params.text("step"));
        if (!step || !(*step >= kServedMinStepDeg && *step <= kMaxStepDeg)) {
            throw BadParameter{"step: use degrees from 1 to " +
                               std::to_string(static_cast<int>(kMaxStepDeg)) + ", as 2 or 2.5"};
        }
        request.stepDeg = *step;
    }
    if (params.has("scale")) {
        const std::string scale = params.text("scale");
        if (scale.size() != 1 || scale[0] < '1' || scale[0] > '0' + kMaxFrameScale)
            throw BadParameter{"scale: use 1, 2 or 3"};
        request.scale = scale[0] - '0';
    }
    const PathQuery q = params.clockQuery();
    request.when = q.when;
    request.ssn = q.ssn;
    request.longPath = q.longPath;
    request.threads = 1;  // the server's workers are its parallelism
    if (engine.itu) {
        request.sweeper = ituCoverageSweeper(station, request.longPath, request.choice, engine.mode,
                                             request.threads);
        request.modeName = engine.mode.mode.name;
    }
    return request;
}

void appendNumber(std::string& out, float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
}

}  // namespace

ApiReply coveragePicture(const AnswerContext& context, const RequestParameters& params) {
    const CoverageRequest request = readRequest(params, context.station);
    const std::vector<std::uint8_t> png = coveragePng(request, context.station, context.moment.utc);
    return {200, kPngType, std::string(png.begin(), png.end())};
}

ApiReply coverageCellsAnswer(const AnswerContext& context, const RequestParameters& params) {
    const CoverageRequest request = readRequest(params, context.station);
    const CoverageCells cells = coverageCells(request, context.station, context.moment.utc);
    const CoverageQuantity quantity = request.choice.quantity;
    const char* key = quantityKey(quantity);
    std::string body = "{\"schemaVersion\": " + std::to_string(kJsonSchemaVersion) +
                       ", \"show\": \"" + params.text("show") + "\"";
    if (quantity == CoverageQuantity::Pr || quantity == CoverageQuantity::Reliability ||
        quantity == CoverageQuantity::Snr)
        body += ", \"band\": \"" + bandMetresName(request.choice.band) + "\"";
    if (request.sweeper) {
        const EngineQuery engine = params.engineQuery();
        body += ", \"engine\": \"itu\", \"mode\": " + nlohmann::json(engine.mode.mode.name).dump() +
                ", \"noise\": \"" + std::string(itu::noiseEnvironmentName(engine.mode.noise)) +
                "\"";
    }
    body += ", \"quantity\": \"" + std::string(key) + "\", \"stepDeg\": ";
    appendNumber(body, cells.grid.stepDeg());
    // The schema's date: "MM-DD-YYYY" as "YYYY-MM-DD".
    const std::string& d = cells.localDate;
    const std::string isoDate =
        d.size() >= 10 ? d.substr(6, 4) + "-" + d.substr(0, 2) + "-" + d.substr(3, 2) : d;
    body += ", \"localDate\": \"" + isoDate + "\", \"localTime\": \"" + cells.hour.localTime +
            "\", \"utcTime\": \"" + cells.hour.utcTime + "\", \"ssn\": ";
    appendNumber(body, cells.SSN);
    body += std::string(", \"long\": ") + (request.longPath ? "true" : "false");
    body += ",\n\"legend\": [";
    const std::vector<LegendBin> legend = legendBins(request.choice);
    for (std::size_t i = 0; i < legend.size(); ++i) {
        char rgb[8];
        std::snprintf(rgb, sizeof rgb, "#%06x", static_cast<unsigned>(legend[i].rgb & 0xffffff));
        body += (i == 0 ? "" : ", ") + std::string("{\"bin\": ") + std::to_string(i) +
                ", \"label\": " + nlohmann::json(legend[i].label).dump() + ", \"rgb\": \"" + rgb +
                "\"}";
    }
    body += "],\n\"cells\": [";
    const CoverageGrid& grid = cells.grid;
    std::size_t index = 0;
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column, ++index) {
            body += index == 0 ? "\n{\"lat\": " : ",\n{\"lat\": ";
            appendNumber(body, grid.latitude(row));
            body += ", \"lon\": ";
            appendNumber(body, grid.longitude(column));
            body += ", \"" + std::string(key) +
                    "\": " + valueText(cells.hour.values[index], quantity) +
                    ", \"bin\": " + std::to_string(cells.hour.bins[index]) + "}";
        }
    }
    body += "]}\n";
    return {200, kJsonType, body};
}

}  // namespace skyhop
