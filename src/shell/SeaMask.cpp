#include "shell/SeaMask.h"

#include "data/MapFrame.h"
#include "data/MapImage.h"
#include "mapdraw/MapAreas.h"
#include "surface/ColourRoles.h"
#include "surface/FatalError.h"
#include "surface/Surface.h"

namespace skyhop {

namespace {

constexpr float kImageLeft = -180.0f;  // lower-left corner of the map image, world units
constexpr float kImageBottom = -90.0f;

// The mask's surface only draws: it has no keys, no clock that moves and no timer.
class DrawingOnlyPlatform : public Platform {
public:
    std::optional<Key> pollKey(const Screen&) override { return std::nullopt; }
    Key waitKey(const Screen&) override { throw ProgramEnd{0}; }
    LocalTime now() override { return {}; }
    void shortPause(const Screen&) override {}
};

}  // namespace

SeaMask::SeaMask(const MapImage& image, float homeLongitude)
    : homeLongitude_(homeLongitude),
      platform_(std::make_unique<DrawingOnlyPlatform>()),
      surface_(std::make_unique<Surface>(*platform_)) {
    Surface& surface = *surface_;
    surface.setGraphicsMode();
    MapFrame frame;
    setUpMapFrame(surface, frame);
    surface.restoreBlock(kImageLeft, kImageBottom, image.bytes);
    paintMapAreas(surface, homeLongitude);
}

SeaMask::~SeaMask() = default;
SeaMask::SeaMask(SeaMask&&) noexcept = default;
SeaMask& SeaMask::operator=(SeaMask&&) noexcept = default;

const Screen& SeaMask::geography() const {
    return surface_->screen();
}

bool SeaMask::isSea(float x, float y) const {
    return surface_->screen().pixel(surface_->toPixelX(x), surface_->toPixelY(y)) == colour::kSea;
}

}  // namespace skyhop
