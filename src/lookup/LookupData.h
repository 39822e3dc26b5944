#pragma once
// Reading the country file (cty.dat) and the call-area centres (callareas.txt) of a station
// directory.

#include <filesystem>
#include <string>

#include "lookup/Target.h"

namespace skyhop {

inline constexpr const char* kCountryFileName = "cty.dat";
inline constexpr const char* kCallAreasFileName = "callareas.txt";

// Fills data from the two files in dir; returns an empty text, or "cty.dat: File not found",
// "cty.dat: line N: …" and the like. A missing callareas.txt leaves the table empty.
std::string loadLookupData(const std::filesystem::path& dir, LookupData& data);

}  // namespace skyhop
