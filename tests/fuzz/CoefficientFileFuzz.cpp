// A monthly ITU coefficient file from any bytes: the parse either names a line of the text or
// gives blocks that hold exactly their dimensions' count of finite values under unique names;
// a parsed file then feeds the foF2 and M(3000)F2 maps (evaluated at a point and hour taken
// from the first bytes) and the atmospheric noise maps, which must refuse what they cannot use.

#include <cmath>
#include <set>

#include "FuzzSupport.h"
#include "itu/maps/CoefficientFile.h"
#include "itu/maps/F2Maps.h"
#include "itu/noise/AtmosphericNoiseMaps.h"

using namespace skyhop;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteSource source(data, size);
    const double latitudeDeg = source.between(-90, 90);
    const double longitudeDeg = source.between(-360, 360);
    const double dipDeg = source.between(-90, 90);
    const double utcHours = source.between(-24, 48);
    const double R12 = source.between(-50, 300);
    const std::string_view text = source.rest();

    const itu::CoefficientFileResult result = itu::parseCoefficientFile(text);
    if (!result.ok()) {
        FUZZ_CHECK(result.errorLine >= 1 && result.errorLine <= fuzz::lineCount(text));
        const std::string prefix = "line " + std::to_string(result.errorLine) + ": ";
        FUZZ_CHECK(result.error.compare(0, prefix.size(), prefix) == 0);
        FUZZ_CHECK(result.error.find('\n') == std::string::npos);
        FUZZ_CHECK(result.file.blocks().empty());
        return 0;
    }
    const itu::CoefficientFile& file = result.file;
    FUZZ_CHECK(file.month() >= 1 && file.month() <= 12);
    FUZZ_CHECK(!file.blocks().empty());
    std::set<std::string> names;
    for (const itu::CoefficientBlock& block : file.blocks()) {
        FUZZ_CHECK(names.insert(block.name).second);
        FUZZ_CHECK(file.find(block.name) == &block);
        FUZZ_CHECK(!block.dims.empty() && block.dims.size() <= 4);
        std::size_t count = 1;
        for (std::size_t dim : block.dims) count *= dim;
        FUZZ_CHECK(block.values.size() == count);
        for (double value : block.values) FUZZ_CHECK(std::isfinite(value));
    }

    const itu::F2MapsResult f2 = itu::F2Maps::fromFile(file);
    if (f2.ok()) {
        FUZZ_CHECK(f2.maps.month() == file.month());
        const itu::F2Values values =
            f2.maps.atPoint(latitudeDeg, longitudeDeg, dipDeg).at(utcHours, R12);
        // Coefficients of the size real maps have (|U| below 10⁶, a few thousand terms) give
        // finite values; larger ones may sum past the range of a double.
        double largest = 0;
        for (const char* name : {"xf2", "xfm3"}) {
            for (double value : file.find(name)->values)
                largest = std::fmax(largest, std::fabs(value));
        }
        if (largest <= 1e6) {
            FUZZ_CHECK(std::isfinite(values.foF2Mhz) && std::isfinite(values.M3000F2));
        }
    } else {
        FUZZ_CHECK(!f2.error.empty());
    }
    const itu::AtmosphericNoiseMapsResult noise = itu::atmosphericNoiseMapsFromFile(file);
    if (!noise.ok()) FUZZ_CHECK(!noise.error.empty());
    return 0;
}
