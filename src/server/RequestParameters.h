#pragma once
// The query parameters of the web service, read with the command line's reply rules and checked
// against the same ranges. A bad or unknown parameter is a BadParameter, answered with 400.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyhop {

using QueryParams = std::multimap<std::string, std::string>;  // decoded name, decoded value

struct BadParameter {
    std::string message;  // "name: what was wrong; the accepted form"
};

// A DX position as typed at the Lat/Lon dialog.
struct TypedPosition {
    float latitude = 0;       // degrees, positive North
    float longitudeWest = 0;  // degrees, positive West
};

// What the path requests share: to, long, date, time or utc, ssn.
struct PathQuery {
    TypedPosition to;
    bool longPath = false;
    std::string date;  // "MM-DD" or "MM-DD-YYYY"; empty: the clock's
    std::string time;  // "HH:MM" local time at home; empty: the clock's (or utc)
    std::string utc;   // "HH:MM" UTC, turned into home time by the caller
    std::optional<float> ssn;
};

class RequestParameters {
public:
    // BadParameter when a name is not among known or is given twice.
    RequestParameters(const QueryParams& params, std::vector<std::string_view> known);

    bool has(std::string_view name) const;
    // The value, or empty when the parameter is absent.
    std::string text(std::string_view name) const;

    TypedPosition position(std::string_view name) const;  // required: LAT,LON
    bool flag(std::string_view name) const;               // absent, empty, 1, 0, true, false
    std::string date(std::string_view name) const;        // MM-DD or MM-DD-YYYY, or empty
    std::string clockTime(std::string_view name) const;   // HH:MM, or empty
    std::optional<float> number(std::string_view name, float low, float high,
                                std::string_view accepted) const;
    std::optional<int> wholeNumber(std::string_view name, int low, int high) const;

    // to, long, date, time or utc (not both), ssn.
    PathQuery pathQuery() const;
    // The same without to.
    PathQuery clockQuery() const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace skyhop
