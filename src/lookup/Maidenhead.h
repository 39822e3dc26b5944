#pragma once
// Maidenhead grid locators: fields of 20° × 10° (A … R), squares of 2° × 1° (0 … 9), subsquares of
// 5' × 2.5' (A … X) and extended squares of 30" × 15" (0 … 9).

#include <optional>
#include <string>
#include <string_view>

#include "core/GeoPoint.h"

namespace skyhop {

// True for 2, 4, 6 or 8 characters of the locator pattern, letters in either case.
bool isLocator(std::string_view text);
// The centre of the locator's square; nullopt when the text is not a locator.
std::optional<GeoPoint> locatorCentre(std::string_view text);
// The locator of 2, 4, 6 or 8 characters (pairs of letters upper case, subsquare letters lower
// case) of a position; longitude 180 is -180, latitude 90 lies in the top row.
std::string locatorOf(float latitude, float longitude, int characters = 6);

}  // namespace skyhop
