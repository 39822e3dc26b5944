#pragma once
// --ssn N|auto: the sunspot number of one run instead of the one in SKYHOP.DEF, given or taken
// from SOLAR.JSON for the prediction's month; and the words that say which one was used.

#include <optional>
#include <string>

#include "lookup/LookupReport.h"

namespace skyhop {

struct SunspotOption {
    bool automatic = false;
    std::optional<float> value;  // a given number, 0 … 1000
};

inline constexpr const char* kSolarFileName = "SOLAR.JSON";

// "auto" or a decimal number 0 … 1000; nullopt for anything else.
std::optional<SunspotOption> parseSunspotOption(const std::string& text);

// The number to use: fileValue ("SKYHOP.DEF") without the option, the given one ("--ssn"), or
// SOLAR.JSON's smoothed value of the month (FatalError when there is no usable SOLAR.JSON).
SunspotUsed chooseSunspots(const std::optional<SunspotOption>& option, float fileValue, int year,
                           int month);

}  // namespace skyhop
