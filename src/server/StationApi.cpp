#include "server/StationApi.h"

#include <nlohmann/json.hpp>

#include "server/ApiAnswers.h"
#include "server/CoverageAnswer.h"
#include "server/WebAssets.h"
#include "surface/FatalError.h"

namespace skyhop {

namespace {

using Answer = ApiReply (*)(const AnswerContext&, const RequestParameters&);

struct Route {
    const char* path;
    const std::vector<std::string_view>* params;
    Answer answer;
};

const Route kRoutes[] = {
    {"/api/predict", &kPredictParams, predictAnswer},
    {"/api/hours", &kHoursParams, hoursAnswer},
    {"/api/open", &kOpenParams, openAnswer},
    {"/map.png", &kMapParams, mapPicture},
    {"/chart.png", &kHoursParams, chartPicture},
    {"/api/lookup", &kLookupParams, lookupAnswer},
    {"/coverage.png", &kCoverageParams, coveragePicture},
};

// The cache key: path, the parameters in name order and the station's generation.
std::string cacheKey(const std::string& path, const QueryParams& params, long long generation) {
    std::string key = path;
    for (const auto& [name, value] : params) key.append("&").append(name).append("=").append(value);
    return key.append("#").append(std::to_string(generation));
}

}  // namespace

ApiReply errorReply(int status, const std::string& message) {
    return {status, kJsonType, nlohmann::json{{"error", message}}.dump() + '\n'};
}

StationApi::StationApi(StationSource& source, Clock clock, std::size_t cacheEntries,
                       std::size_t cacheBytes)
    : source_(source),
      clock_(clock ? std::move(clock) : Clock([] { return std::time(nullptr); })),
      cache_(cacheEntries, cacheBytes) {}

ApiReply StationApi::get(const std::string& path, const QueryParams& params) {
    if (const WebAsset* asset = findWebAsset(path)) {
        if (!params.empty()) return errorReply(400, "the page takes no parameters");
        return {200, std::string(asset->contentType), std::string(asset->body)};
    }
    const Route* route = nullptr;
    for (const Route& r : kRoutes)
        if (path == r.path) route = &r;
    const bool station = path == "/api/station";
    if (!route && !station) {
        return errorReply(404, "no such page: see / for the page and /api/station");
    }
    try {
        const std::shared_ptr<const StationSnapshot> snapshot = source_.current();
        const RequestMoment moment = momentAt(clock_());
        const AnswerContext context{*snapshot, moment};
        if (station) {
            static_cast<void>(RequestParameters(params, {}));  // takes no parameters
            return stationAnswer(context);
        }
        const std::string key = cacheKey(path, params, snapshot->generation);
        return *cache_.findOrMake(key, moment.minute(), [&] {
            return std::make_shared<const ApiReply>(
                route->answer(context, RequestParameters(params, *route->params)));
        });
    } catch (const BadParameter& e) {
        return errorReply(400, e.message);
    } catch (const FatalError& e) {
        // A station file missing or broken (SOLAR.JSON for ssn=auto, say): the report and the
        // line that names the file.
        return errorReply(
            500, e.detail().empty() ? e.what() : std::string(e.what()) + ": " + e.detail());
    } catch (const ProgramEnd&) {
        return errorReply(500, "the prediction asked for a key");
    }
}

}  // namespace skyhop
