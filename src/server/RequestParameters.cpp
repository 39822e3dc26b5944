#include "server/RequestParameters.h"

#include <algorithm>
#include <cmath>

#include "app/OptionValues.h"
#include "app/StationLookup.h"
#include "app/SunspotOption.h"

namespace skyhop {

namespace {

constexpr std::size_t kEchoedChars = 40;

std::string shown(const std::string& value) {
    return value.size() > kEchoedChars ? value.substr(0, kEchoedChars) + "..." : value;
}

template <class T>
T required(std::string_view name, const Parsed<T>& parsed) {
    if (!parsed) throw BadParameter{std::string(name) + ": " + parsed.error};
    return *parsed.value;
}

}  // namespace

RequestParameters::RequestParameters(const QueryParams& params,
                                     std::vector<std::string_view> known) {
    for (const auto& [name, value] : params) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::string list;
            for (std::string_view k : known) list.append(list.empty() ? "" : ", ").append(k);
            throw BadParameter{"unknown parameter '" + shown(name) +
                               "'; accepted: " + (list.empty() ? "none" : list)};
        }
        if (!values_.emplace(name, value).second)
            throw BadParameter{name + ": given more than once"};
    }
}

bool RequestParameters::has(std::string_view name) const {
    return values_.contains(name);
}

std::string RequestParameters::text(std::string_view name) const {
    auto found = values_.find(name);
    return found == values_.end() ? std::string() : found->second;
}

DxTarget RequestParameters::target(std::string_view name) const {
    if (!has(name))
        throw BadParameter{std::string(name) +
                           ": missing; use a call sign, prefix, locator, country or LAT,LON in "
                           "degrees (latitude -90 to 90 positive North, longitude -180 to 180 "
                           "positive West)"};
    const std::string value = text(name);
    const Parsed<OptionPosition> position = parseOptionPosition(value);
    if (position) return DxTarget{true, *position.value, {}, {}, 0, 0};
    const Target found = resolveTarget(value, TargetAs::Any, stationLookupData());
    // A text that looks like a position is judged as one: its error names the accepted form.
    const bool positionLike = value.find(',') != std::string::npos;
    if (!found.error.empty() || (positionLike && found.kind == TargetKind::Position))
        throw BadParameter{std::string(name) + ": " +
                           (positionLike ? position.error : found.error)};
    return DxTarget{false, {}, found.text, found.label, found.position.lat, found.position.lon};
}

bool RequestParameters::flag(std::string_view name) const {
    const std::string value = text(name);
    if (value.empty() || value == "1" || value == "true") return has(name);
    if (value == "0" || value == "false") return false;
    throw BadParameter{std::string(name) + ": '" + shown(value) +
                       "' is not a flag: use no value, 1, 0, true or false"};
}

std::optional<OptionDate> RequestParameters::date(std::string_view name) const {
    if (!has(name)) return std::nullopt;
    return required(name, parseOptionDate(text(name)));
}

std::optional<OptionTime> RequestParameters::clockTime(std::string_view name) const {
    if (!has(name)) return std::nullopt;
    return required(name, parseOptionTime(text(name)));
}

std::optional<float> RequestParameters::sunspots(std::string_view name) const {
    if (!has(name)) return std::nullopt;
    const std::optional<SunspotOption> parsed = parseSunspotOption(text(name));
    if (!parsed || !parsed->value)
        throw BadParameter{std::string(name) + ": '" + shown(text(name)) +
                           "' is not a sunspot number: use a number 0 to 1000"};
    return parsed->value;
}

std::optional<int> RequestParameters::wholeNumber(std::string_view name, int low, int high) const {
    if (!has(name)) return std::nullopt;
    const std::optional<float> value = parseDecimal(text(name));
    if (!value || *value != std::floor(*value) || *value < static_cast<float>(low) ||
        *value > static_cast<float>(high))
        throw BadParameter{std::string(name) + ": '" + shown(text(name)) +
                           "' is not a whole number " + std::to_string(low) + " to " +
                           std::to_string(high)};
    return static_cast<int>(*value);
}

PathQuery RequestParameters::pathQuery() const {
    PathQuery q = clockQuery();
    q.to = target("to");
    return q;
}

PathQuery RequestParameters::clockQuery() const {
    PathQuery q;
    q.longPath = flag("long");
    q.when.date = date("date");
    q.when.localTime = clockTime("time");
    q.when.utc = clockTime("utc");
    if (q.when.localTime && q.when.utc)
        throw BadParameter{"time, utc: give one of them (HH:MM local at home, or HH:MM UTC)"};
    q.ssn = sunspots("ssn");
    return q;
}

}  // namespace skyhop
