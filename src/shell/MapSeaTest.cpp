#include "shell/MapSeaTest.h"

#include "surface/Surface.h"

namespace skyhop {

namespace {
constexpr int kSeaColour = 1;
}

bool MapSeaTest::isSea(float x, float y) const {
    return surface_->readPixel(x, y) == kSeaColour;
}

}  // namespace skyhop
