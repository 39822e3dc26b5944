#pragma once
// The query parameters of the web service, read with the command line's reply rules and checked
// against the same ranges. A bad or unknown parameter is a BadParameter, answered with 400.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/TimeOptions.h"

namespace skyhop {

using QueryParams = std::multimap<std::string, std::string>;  // decoded name, decoded value

struct BadParameter {
    std::string message;  // "name: what was wrong; the accepted form"
};

// The DX of a request: a position typed as LAT,LON, or what the lookup made of a call sign,
// prefix, locator or country.
struct DxTarget {
    bool typed = true;
    OptionPosition position;                // typed
    std::string title;                      // looked up: the text as given, for the title line
    std::string label;                      // looked up: the entity and call area, or the locator
    float latitude = 0, longitudeEast = 0;  // looked up
};

// What the path requests share: to, long, date, time or utc, ssn.
struct PathQuery {
    DxTarget to;
    bool longPath = false;
    TimeOptions when;  // with utc, the date is the UTC date
    std::optional<float> ssn;
};

class RequestParameters {
public:
    // BadParameter when a name is not among known or is given twice.
    RequestParameters(const QueryParams& params, std::vector<std::string_view> known);

    bool has(std::string_view name) const;
    // The value, or empty when the parameter is absent.
    std::string text(std::string_view name) const;

    // Required: LAT,LON, else a call sign, prefix, locator or country of the station's files.
    DxTarget target(std::string_view name) const;
    bool flag(std::string_view name) const;  // absent, empty, 1, 0, true, false
    std::optional<OptionDate> date(std::string_view name) const;       // MM-DD or YYYY-MM-DD
    std::optional<OptionTime> clockTime(std::string_view name) const;  // HH:MM
    std::optional<float> sunspots(std::string_view name) const;        // 0 … 1000
    std::optional<int> wholeNumber(std::string_view name, int low, int high) const;

    // to, long, date, time or utc (not both), ssn.
    PathQuery pathQuery() const;
    // The same without to.
    PathQuery clockQuery() const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace skyhop
