#include "mapdraw/Terminator.h"

#include <array>
#include <cmath>
#include <string>

#include "geo/Angles.h"
#include "geo/SunPosition.h"
#include "geo/TerminatorCurve.h"
#include "mapdraw/DaySide.h"
#include "surface/ColourRoles.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

constexpr float kFrameX = 179.5f;  // corners of the map frame box, world units
constexpr float kFrameY = 89.5f;
constexpr int kStatusRow = 3;
constexpr int kStatusColumn = 26;
constexpr int kStatusBlanks = 79;
constexpr const char* kStatusFormat = R"(\\ \  \ \\:\\ Local .. Sunspot Number = ####)";
// Shown for a month number outside 1 … 12.
constexpr const char* kNoMonthName = "???";

const std::array<std::string, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string monthName(int monthIndex) {
    if (monthIndex < 0 || monthIndex >= static_cast<int>(kMonthNames.size())) return kNoMonthName;
    return kMonthNames[monthIndex];
}

}  // namespace

DerivedDateTime drawTerminator(Surface& surface, const MapFrame& frame,
                               const SelectedDateTime& selected, float homeLongitude,
                               float sunspotNumber) {
    const DerivedDateTime derived = deriveDateTime(selected);
    const SunPosition sun =
        sunPosition(derived.monthIndex, derived.day, derived.hours, homeLongitude);
    const TerminatorCurve curve = terminatorCurve(sun, homeLongitude);
    for (const TerminatorPiece& piece : curve.pieces) {
        drawPolyline(surface, colour::kOutline, piece.x, piece.y, static_cast<int>(piece.x.size()),
                     frame.x, frame.y);
    }
    surface.drawBox(-kFrameX, -kFrameY, kFrameX, kFrameY, colour::kOutline);  // the map frame
    surface.floodFill(curve.seedX, curve.seedLat, colour::kDaylight, colour::kOutline);
    fillRestOfDaySide(surface, frame, sun, homeLongitude, kFrameX, kFrameY, colour::kDaylight,
                      colour::kOutline);
    drawStatusLine(surface, derived, sunspotNumber);
    return derived;
}

void drawStatusLine(Surface& surface, const DerivedDateTime& derived, float sunspotNumber) {
    const float wholeHours = std::floor(derived.hours);
    const std::string dayText = twoDigitText(derived.day);
    const std::string hourText = twoDigitText(wholeHours);
    const std::string minuteText = twoDigitText((derived.hours - wholeHours) * 60.0f);
    surface.setColour(colour::kHighlight);
    surface.moveCursor(kStatusRow, 1);
    surface.print(std::string(kStatusBlanks, ' '));
    surface.moveCursor(kStatusRow, kStatusColumn);
    surface.printFormatted(kStatusFormat, {dayText, monthName(derived.monthIndex), hourText,
                                           minuteText, sunspotNumber});
    surface.setColour(colour::kText);
}

}  // namespace skyhop
