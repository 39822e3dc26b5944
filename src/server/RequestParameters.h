#pragma once
// The query parameters of the web service, read with the command line's reply rules and checked
// against the same ranges. A bad or unknown parameter is a BadParameter, answered with 400.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "itu/PathReliability.h"
#include "options/StationLookup.h"
#include "options/SunspotOption.h"
#include "options/TimeOptions.h"

namespace skyhop {

using QueryParams = std::multimap<std::string, std::string>;  // decoded name, decoded value

struct BadParameter {
    std::string message;  // "name: what was wrong; the accepted form"
};

// What the path requests share: to, long, date, time or utc, ssn.
struct PathQuery {
    DxOption to;
    bool longPath = false;
    TimeOptions when;                  // with utc, the date is the UTC date
    std::optional<SunspotOption> ssn;  // none: SKYHOP.DEF's
};

// What the day requests share (/api/hours, /chart.png): to, long, ssn and the day the hours run
// over, the 24 UTC hours of a UTC date by default, or with local the home's local date's hours.
struct DayQuery {
    DxOption to;
    bool longPath = false;
    std::optional<OptionDate> date;  // the UTC date (with local the local one); none: the moment's
    bool dateFromUtc = false;        // the date came from utc=
    HourDay day = HourDay::Utc;
    std::optional<SunspotOption> ssn;  // none: SKYHOP.DEF's
};

// The engine that answers (engine=classic, the default, or itu) and, for the ITU engine, the
// operating mode it judges for: mode= a mode's name in any case (SSB by default), or snr= (dB)
// with bandwidth= (Hz) for a mode of one's own, noise= city, residential, rural or quiet, and
// where the answer takes it (open, coverage) min-reliability= percent, 50 by default.
struct EngineQuery {
    bool itu = false;
    itu::ModeRequest mode;
};

class RequestParameters {
public:
    // BadParameter when a name is not among known or is given twice.
    RequestParameters(const QueryParams& params, std::vector<std::string_view> known);

    bool has(std::string_view name) const;
    // The value, or empty when the parameter is absent.
    std::string text(std::string_view name) const;

    // Required: LAT,LON, else a call sign, prefix, locator or country of the station's files
    // (as= call, locator or country chooses), read as predict --to and --as read them.
    DxOption target(std::string_view name) const;
    bool flag(std::string_view name) const;  // absent, empty, 1, 0, true, false
    std::optional<OptionDate> date(std::string_view name) const;         // MM-DD or YYYY-MM-DD
    std::optional<OptionTime> clockTime(std::string_view name) const;    // HH:MM
    std::optional<SunspotOption> sunspots(std::string_view name) const;  // N or auto
    std::optional<int> band(std::string_view name) const;  // 1 … 8, a band name or frequency

    // to (with as), long, date, time or utc (not both), ssn.
    PathQuery pathQuery() const;
    // The same without to.
    PathQuery clockQuery() const;
    // to (with as), long, ssn, local and the date: utc= a UTC date (MM-DD or YYYY-MM-DD) or a
    // moment (YYYY-MM-DDTHH:MMZ, its date taken), or date= (the local date with local).
    DayQuery dayQuery() const;
    // engine, mode, snr with bandwidth (not with mode), noise and min-reliability; all but the
    // first only with engine=itu.
    EngineQuery engineQuery() const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace skyhop
