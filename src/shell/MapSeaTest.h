#pragma once
// The land/sea test of the propagation model, answered from the map as currently displayed.

#include "propagation/Propagation.h"

namespace skyhop {

class Surface;

// Sea where the surface shows colour 1 at the map position (world coordinates of the map frame).
class MapSeaTest : public SeaTest {
public:
    explicit MapSeaTest(Surface& surface) : surface_(&surface) {}
    bool isSea(float x, float y) const override;

private:
    Surface* surface_;
};

}  // namespace skyhop
