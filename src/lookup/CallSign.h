#pragma once
// A call sign (or a prefix) to its country-file entity, by the rules loggers use: an exact call
// first, else the longest matching prefix; PREFIX/CALL and CALL/PREFIX decided by the shorter part
// that is a prefix; CALL/digit moves the call to that call area; /P, /M, /QRP and /A ignored; /MM
// and /AM name no land entity.

#include <string>
#include <string_view>

#include "lookup/CallAreas.h"
#include "lookup/CountryFile.h"

namespace skyhop {

struct CallSignMatch {
    std::string error;    // empty when an entity was found, else why not
    std::string call;     // upper case, the ignored suffixes dropped, the area digit moved
    std::string matched;  // the exact call or the prefix that decided
    bool exactCall = false;
    const CountryEntity* entity = nullptr;
    int cqZone = 0, ituZone = 0;  // with the prefix's overrides
    std::string continent;
    float latitude = 0, longitude = 0;  // degrees, positive North and East
    float utcOffsetHours = 0;           // local time = UTC + offset
    const CallArea* area = nullptr;     // the call area that gave the position, if one did
    bool offsetFromCallArea = false;    // the offset is the area's, not the country file's
};

// The entity's own values, for an entity chosen by name.
CallSignMatch entityMatch(const CountryFile& file, int entity);

CallSignMatch resolveCallSign(const CountryFile& file, const CallAreaTable& areas,
                              std::string_view text);

}  // namespace skyhop
