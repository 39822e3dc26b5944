#pragma once
// The coverage sweep for the station of the working directory: the map drawn for each time as
// the main screen draws it (for the terminator and the model's date and time), every cell
// predicted with the map's land and sea geography, and the outputs written as the hours go.

#include <optional>
#include <string>

#include "app/SunspotOption.h"
#include "app/TimeOptions.h"
#include "coverage/CoverageQuantity.h"

namespace skyhop {

struct CoverageRequest {
    TimeOptions when;                  // nothing given: the home's clock
    std::optional<SunspotOption> ssn;  // nothing: SKYHOP.DEF's
    bool longPath = false;
    CoverageChoice choice;
    float stepDeg = 1.0f;
    int threads = 0;  // 0: every hardware thread
    bool hours = false;
    std::string pngPath;  // empty: no picture
    int scale = 1;
    bool csv = false, json = false;
};

// Writes the text output to standard output and the picture to its file; returns 0.
int runCoverage(const CoverageRequest& request);

}  // namespace skyhop
