#include "server/RequestParameters.h"

#include <algorithm>
#include <ctime>

#include "itu/noise/OperatingModes.h"
#include "options/BadArgument.h"
#include "options/ModeOptions.h"
#include "options/OptionValues.h"
#include "server/UtcInstant.h"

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

DxOption RequestParameters::target(std::string_view name) const {
    if (!has(name))
        throw BadParameter{std::string(name) +
                           ": missing; use a call sign, prefix, locator, country or LAT,LON in "
                           "degrees (latitude -90 to 90 positive North, longitude -180 to 180 "
                           "positive West)"};
    try {
        return readDxOption(text(name), text("as"));
    } catch (const BadArgument& e) {
        // The command line's message, with the parameter's name for the option's.
        std::string message = e.message;
        if (message.rfind("--", 0) == 0) message.erase(0, 2);
        if (message.rfind("to ", 0) == 0) message.replace(0, 3, "to: ");
        throw BadParameter{message};
    }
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
    return required(name, name == "utc" ? parseOptionUtc(text(name)) : parseOptionTime(text(name)));
}

std::optional<SunspotOption> RequestParameters::sunspots(std::string_view name) const {
    if (!has(name)) return std::nullopt;
    return required(name, parseOptionSunspots(text(name)));
}

std::optional<int> RequestParameters::band(std::string_view name) const {
    if (!has(name)) return std::nullopt;
    return required(name, parseOptionBand(text(name)));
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

DayQuery RequestParameters::dayQuery() const {
    DayQuery q;
    q.to = target("to");
    q.longPath = flag("long");
    q.ssn = sunspots("ssn");
    q.day = flag("local") ? HourDay::Local : HourDay::Utc;
    q.date = date("date");
    if (has("utc")) {
        if (q.date) throw BadParameter{"date, utc: give one of them (utc is the UTC date)"};
        if (q.day == HourDay::Local)
            throw BadParameter{"utc, local: the local day takes date=, the home's local date"};
        q.dateFromUtc = true;
        const std::string value = text("utc");
        if (const std::optional<std::time_t> moment = parseUtcInstant(value)) {
            std::tm parts{};
            gmtime_r(&*moment, &parts);
            q.date = OptionDate{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
        } else if (const Parsed<OptionDate> day = parseOptionDate(value); day.value) {
            q.date = *day.value;
        } else {
            throw BadParameter{"utc: '" + shown(value) +
                               "' is not a UTC date: use MM-DD, YYYY-MM-DD or YYYY-MM-DDTHH:MMZ"};
        }
    }
    return q;
}

EngineQuery RequestParameters::engineQuery() const {
    EngineQuery q;
    const std::string engine = text("engine");
    if (has("engine") && engine != "classic" && engine != "itu")
        throw BadParameter{"engine: '" + shown(engine) + "' is not an engine: use classic or itu"};
    q.itu = engine == "itu";
    const bool modeGiven =
        has("mode") || has("snr") || has("bandwidth") || has("noise") || has("min-reliability");
    if (!q.itu) {
        if (modeGiven)
            throw BadParameter{
                "engine: mode, snr, bandwidth, noise and min-reliability need engine=itu"};
        return q;
    }
    if (has("mode") && (has("snr") || has("bandwidth")))
        throw BadParameter{"mode, snr: give a mode, or snr with bandwidth for one of your own"};
    if (has("snr") != has("bandwidth"))
        throw BadParameter{std::string(has("snr") ? "bandwidth" : "snr") +
                           ": snr and bandwidth go together (dB in Hz, e.g. snr=-24 and "
                           "bandwidth=2500)"};
    if (has("mode")) {
        Parsed<itu::OperatingMode> mode = parseOptionMode(text("mode"));
        if (!mode) {
            const std::string option = "--snr DB with --bandwidth HZ";
            if (const std::size_t at = mode.error.find(option); at != std::string::npos)
                mode.error.replace(at, option.size(), "snr= with bandwidth=");
        }
        q.mode.mode = required("mode", mode);
    }
    if (has("snr")) {
        const double snrDb = required("snr", parseOptionSnrDb(text("snr")));
        q.mode.mode = itu::customOperatingMode(
            snrDb, required("bandwidth", parseOptionBandwidthHz(text("bandwidth"))));
    }
    if (has("noise")) q.mode.noise = required("noise", parseOptionNoise(text("noise")));
    if (has("min-reliability"))
        q.mode.minReliabilityPercent =
            required("min-reliability", parseOptionReliability(text("min-reliability")));
    return q;
}

}  // namespace skyhop
