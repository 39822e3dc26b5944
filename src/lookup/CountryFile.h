#pragma once
// The amateur radio country file (cty.dat): entities with their zones, continent, reference
// position and time offset, and the prefixes and exact calls that belong to each, with their
// per-prefix overrides.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skyhop {

struct CountryEntity {
    std::string name;
    std::string primaryPrefix;  // as the file has it, without the leading '*'
    bool waeOnly = false;       // '*': counted only for some awards
    int cqZone = 0;
    int ituZone = 0;
    std::string continent;     // AF, AN, AS, EU, NA, OC, SA
    float latitude = 0;        // degrees, positive North
    float longitude = 0;       // degrees, positive East (the file has positive West)
    float utcOffsetHours = 0;  // local time = UTC + offset (the file has the opposite sign)
};

// One prefix or exact call, with the values it overrides for its entity.
struct CountryPrefix {
    int entity = 0;  // index into CountryFile::entities
    std::optional<int> cqZone, ituZone;
    std::optional<std::string> continent;
    std::optional<float> latitude, longitude;  // positive North, positive East
    std::optional<float> utcOffsetHours;
};

struct CountryFile {
    std::vector<CountryEntity> entities;
    std::unordered_map<std::string, CountryPrefix> prefixes;    // upper case
    std::unordered_map<std::string, CountryPrefix> exactCalls;  // upper case, without '='
};

struct CountryFileRead {
    CountryFile file;
    std::string error;  // empty when the text was read; else "line N: what is wrong"
};

// Reads the text of a country file. Records are "Name: CQ: ITU: Cont: Lat: Lon: Offset: Prefix:"
// followed by comma-separated prefixes ending with ';'. Overrides follow a prefix: (CQ), [ITU],
// <lat/lon>, {continent}, ~offset~ (positions and offsets in the file's signs).
CountryFileRead parseCountryFile(std::string_view text);

}  // namespace skyhop
