#include "shell/TitleScreen.h"

#include <string>

#include "surface/Surface.h"

namespace skyhop {

namespace {

constexpr const char* kTitle =
    "            SKYHOP  -  HF Propagation and DX Mapping for the Amateur Station";
constexpr const char* kCredit =
    "             Written for the amateur radio service by the SKYHOP developers";

constexpr const char* kNotice[] = {
    "  SKYHOP predicts short-wave propagation from your station to a DX station that",
    "  you choose by call-sign prefix, by country name or by latitude and longitude.",
    "  Each prediction gives the F-layer hops, the elevation angle, the path's MUF,",
    "  LUF and F-to-E cutoff, and the expected signal on eight amateur bands from",
    "  80 m to 10 m, listing the bands that should be usable.",
    "  The world map is centred on your own meridian. It shows the day/night",
    "  terminator for the clock time or for a date and time of your choice, and the",
    "  great-circle short or long path to the DX station with its range and azimuth.",
    "  While it follows the clock, the map is redrawn every few minutes.",
    "  Your station's settings are kept in SKYHOP.DEF and changed with F8.",
    "  The predictions come from a simple model: a guide, not a promise.",
};

constexpr const char* kClosing[] = {
    "  The function keys F1 to F9 on the bottom line of the main screen choose what",
    "  to do next. Good DX!",
};

}  // namespace

void showTitleScreen(Surface& surface) {
    surface.setColour(2);
    surface.printLine();
    surface.printLine();
    surface.printLine(kTitle);
    surface.printLine(std::string(25, ' ') + "Adapted from MINIMUF 3.5 ");
    surface.printLine(kCredit);
    surface.printLine();
    surface.printLine();
    for (const char* line : kNotice) surface.printLine(line);
    surface.printLine();
    surface.printLine();
    for (const char* line : kClosing) surface.printLine(line);
    surface.printLine();
    surface.print(std::string(21, ' ') + "Hit any key to proceed");
    surface.waitKey();
}

}  // namespace skyhop
