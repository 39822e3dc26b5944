// A type-13 antenna pattern from any bytes: the parse either names a line of the text (or the
// one after its last, where a line is missing) or gives a pattern whose gain, bilinear between
// its values, stays within the −100 … +40 dBi the parser admits in every direction asked
// (azimuth and elevation from the first bytes), and whose best low-angle gain is at a whole
// elevation of 0 … 8°.

#include <cmath>

#include "FuzzSupport.h"
#include "itu/AntennaPattern.h"

using namespace skyhop;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteSource source(data, size);
    const double azimuthDeg = source.between(-720, 720);
    const double elevationDeg = source.between(-10, 100);
    const std::string_view text = source.rest();

    const itu::AntennaParse parsed = itu::parseType13(text);
    if (!parsed.pattern) {
        FUZZ_CHECK(!parsed.error.empty());
        FUZZ_CHECK(parsed.errorLine >= 1 &&
                   static_cast<std::size_t>(parsed.errorLine) <= fuzz::lineCount(text) + 1);
        return 0;
    }
    FUZZ_CHECK(parsed.error.empty() && parsed.errorLine == 0);
    const itu::AntennaPattern& pattern = *parsed.pattern;
    const double gain = pattern.gainDbi(azimuthDeg, elevationDeg);
    FUZZ_CHECK(gain >= -100 - 1e-9 && gain <= 40 + 1e-9);
    double atElevationDeg = -1;
    const double low = pattern.lowAngleGainDbi(azimuthDeg, &atElevationDeg);
    FUZZ_CHECK(low >= -100 - 1e-9 && low <= 40 + 1e-9);
    FUZZ_CHECK(atElevationDeg >= 0 && atElevationDeg <= 8 &&
               atElevationDeg == std::floor(atElevationDeg));
    FUZZ_CHECK(low >= pattern.gainDbi(azimuthDeg, 0));
    return 0;
}
