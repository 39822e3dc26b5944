#pragma once
// What a typed DX text names: a latitude and longitude, a Maidenhead locator, a call sign or
// prefix, or a country of the country file; and the position that stands for it.

#include <optional>
#include <string>
#include <string_view>

#include "core/GeoPoint.h"
#include "lookup/CallAreas.h"
#include "lookup/CallSign.h"
#include "lookup/CountryFile.h"

namespace skyhop {

// The country file and the call-area centres of a station directory.
struct LookupData {
    CountryFile countries;
    CallAreaTable areas;
};

enum class TargetAs { Any, Call, Locator, Country };
enum class TargetKind { Position, Locator, Call, Prefix, Country };

// "call", "locator" or "country"; nullopt for anything else.
std::optional<TargetAs> parseTargetAs(std::string_view text);
const char* targetKindName(TargetKind kind);  // "position", "locator", "call", "prefix", "country"

struct Target {
    std::string error;  // empty when the text was understood
    std::string text;   // as given
    TargetKind kind = TargetKind::Position;
    GeoPoint position;  // longitude positive East
    std::string label;  // the entity and its call area, the locator, or the typed position
    std::optional<CallSignMatch> entity;  // calls, prefixes and countries
};

// Any: a latitude-longitude form first; then a locator; then, for a text with a digit, a call
// sign or prefix; a text without digits is a country when an entity name begins with it
// (case-insensitive; a name equal to it first, else the first in file order), else a prefix.
// data may be null when there is no country file: then only positions and locators resolve.
Target resolveTarget(std::string_view text, TargetAs as, const LookupData* data);

}  // namespace skyhop
