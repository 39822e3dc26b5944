#include "propagation/SMeter.h"

#include <cstdio>

#include "core/SMeter.h"

namespace skyhop {

std::string sMeterReading(float prDb) {
    // dB over S9, worked in float as the model's PR is
    return sMeterText(static_cast<double>(prDb - kS9OverPrReferenceDb));
}

std::string receivedPowerText(float prDb) {
    if (!(prDb >= kLowestShownPrDb)) return "< -100 dB";
    char text[32];
    std::snprintf(text, sizeof text, "%.0f dB", static_cast<double>(prDb));
    return text;
}

}  // namespace skyhop
