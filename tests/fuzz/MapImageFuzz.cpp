// SKYHOP.SCR from any bytes: loadMapImage takes min(length field, bytes present, buffer) bytes
// and leaves the rest of the buffer as it was; the image is then laid over the map frame, as the
// main screen does, whatever its block header says.

#include <algorithm>
#include <cstring>

#include "FuzzSupport.h"
#include "data/MapFrame.h"
#include "data/MapImage.h"
#include "surface/QueuePlatform.h"
#include "surface/Surface.h"

using namespace skyhop;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::ScratchScope scratch;
    fuzz::writeFile(kMapImageFileName, data, size);

    static MapImage image;
    image.bytes.fill(0xA5);
    loadMapImage(image);

    constexpr std::size_t kHeader = 7;
    std::size_t loaded = 0;
    if (size >= kHeader) {
        const std::size_t length = data[5] | static_cast<std::size_t>(data[6]) << 8;
        loaded = std::min({length, size - kHeader, image.bytes.size()});
    }
    FUZZ_CHECK(std::memcmp(image.bytes.data(), data + kHeader, loaded) == 0);
    FUZZ_CHECK(std::all_of(image.bytes.begin() + loaded, image.bytes.end(),
                           [](std::uint8_t b) { return b == 0xA5; }));

    QueuePlatform platform;
    Surface surface(platform);
    surface.setGraphicsMode();
    MapFrame frame;
    setUpMapFrame(surface, frame);
    surface.restoreBlock(-180.0f, -90.0f, image.bytes);
    return 0;
}
