#include "server/RequestParameters.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <variant>

#include "app/ReplyArgument.h"

namespace skyhop {

namespace {

constexpr std::size_t kEchoedChars = 40;

BadParameter bad(std::string_view name, const std::string& value, std::string_view accepted) {
    std::string shown = value.size() > kEchoedChars ? value.substr(0, kEchoedChars) + "..." : value;
    return BadParameter{std::string(name) + ": cannot read \"" + shown + "\"; expected " +
                        std::string(accepted)};
}

// Two-digit fields split by sep, each within its range; the date's year is four digits.
bool digitFields(const std::string& text, char sep, std::span<const std::array<int, 3>> fields) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto [width, low, high] = fields[i];
        if (i > 0 && (at >= text.size() || text[at++] != sep)) return false;
        if (text.size() < at + static_cast<std::size_t>(width)) return false;
        int value = 0;
        for (int d = 0; d < width; ++d) {
            const char c = text[at++];
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            value = value * 10 + (c - '0');
        }
        if (value < low || value > high) return false;
    }
    return at == text.size();
}

}  // namespace

RequestParameters::RequestParameters(const QueryParams& params,
                                     std::vector<std::string_view> known) {
    for (const auto& [name, value] : params) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::string list;
            for (std::string_view k : known) list.append(list.empty() ? "" : ", ").append(k);
            throw BadParameter{"unknown parameter \"" + name.substr(0, kEchoedChars) +
                               "\"; accepted: " + (list.empty() ? "none" : list)};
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

TypedPosition RequestParameters::position(std::string_view name) const {
    static constexpr std::string_view kAccepted =
        "LAT,LON in degrees, latitude -90 to 90 positive North, longitude -180 to 180 positive "
        "West";
    static constexpr std::array<InputKind, 2> kPosition = {InputKind::Number, InputKind::Number};
    const std::string value = text(name);
    if (!has(name))
        throw BadParameter{std::string(name) + ": missing; expected " + std::string(kAccepted)};
    std::vector<InputValue> parsed;
    try {
        parsed = parseLikeReply(std::string(name), value, kPosition);
    } catch (const BadArgument&) {
        throw bad(name, value, kAccepted);
    }
    const float lat = std::get<float>(parsed[0]);
    const float lon = std::get<float>(parsed[1]);
    if (!(std::fabs(lat) <= 90.0f) || !(std::fabs(lon) <= 180.0f))
        throw bad(name, value, kAccepted);
    return {lat, lon};
}

bool RequestParameters::flag(std::string_view name) const {
    const std::string value = text(name);
    if (value.empty() || value == "1" || value == "true") return has(name);
    if (value == "0" || value == "false") return false;
    throw bad(name, value, "no value, 1, 0, true or false");
}

std::string RequestParameters::date(std::string_view name) const {
    static constexpr std::array<std::array<int, 3>, 2> kShort = {{{2, 1, 12}, {2, 1, 31}}};
    static constexpr std::array<std::array<int, 3>, 3> kLong = {
        {{2, 1, 12}, {2, 1, 31}, {4, 1, 9999}}};
    const std::string value = text(name);
    if (value.empty()) return value;
    if (!digitFields(value, '-', kShort) && !digitFields(value, '-', kLong))
        throw bad(name, value, "MM-DD or MM-DD-YYYY");
    return typedText(std::string(name), value);
}

std::string RequestParameters::clockTime(std::string_view name) const {
    static constexpr std::array<std::array<int, 3>, 2> kClock = {{{2, 0, 23}, {2, 0, 59}}};
    const std::string value = text(name);
    if (value.empty()) return value;
    if (!digitFields(value, ':', kClock)) throw bad(name, value, "HH:MM, 00:00 to 23:59");
    return typedText(std::string(name), value);
}

std::optional<float> RequestParameters::number(std::string_view name, float low, float high,
                                               std::string_view accepted) const {
    static constexpr std::array<InputKind, 1> kNumber = {InputKind::Number};
    if (!has(name)) return std::nullopt;
    const std::string value = text(name);
    float parsed = 0;
    try {
        if (value.empty()) throw BadArgument{};
        parsed = std::get<float>(parseLikeReply(std::string(name), value, kNumber)[0]);
    } catch (const BadArgument&) {
        throw bad(name, value, accepted);
    }
    if (!(parsed >= low && parsed <= high)) throw bad(name, value, accepted);
    return parsed;
}

std::optional<int> RequestParameters::wholeNumber(std::string_view name, int low, int high) const {
    const std::string accepted =
        "a whole number " + std::to_string(low) + " to " + std::to_string(high);
    const std::optional<float> value =
        number(name, static_cast<float>(low), static_cast<float>(high), accepted);
    if (!value) return std::nullopt;
    if (*value != std::floor(*value)) throw bad(name, text(name), accepted);
    return static_cast<int>(*value);
}

PathQuery RequestParameters::pathQuery() const {
    PathQuery q = clockQuery();
    q.to = position("to");
    return q;
}

PathQuery RequestParameters::clockQuery() const {
    PathQuery q;
    q.longPath = flag("long");
    q.date = date("date");
    q.time = clockTime("time");
    q.utc = clockTime("utc");
    if (!q.time.empty() && !q.utc.empty())
        throw BadParameter{"time, utc: give one of them (HH:MM local at home, or HH:MM UTC)"};
    q.ssn = number("ssn", 0.0f, 300.0f, "a sunspot number 0 to 300");
    return q;
}

}  // namespace skyhop
