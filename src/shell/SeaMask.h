#pragma once
// The land/sea test of the propagation model, answered from the geography of the map alone: the
// world outlines of the map image and the sea and land-area fills from their seeds, drawn on a
// surface of their own without the terminator, the daylight fill, the grid, a path or text.
// Whatever the window shows and whatever the hour, the same reflection point gets the same answer.

#include <memory>

#include "propagation/Propagation.h"

namespace skyhop {

struct MapImage;
class Platform;
class Screen;
class Surface;

class SeaMask : public SeaTest {
public:
    // Draws the map frame, lays the image over it and paints the areas for the home meridian.
    SeaMask(const MapImage& image, float homeLongitude);
    ~SeaMask() override;
    SeaMask(SeaMask&&) noexcept;
    SeaMask& operator=(SeaMask&&) noexcept;

    float homeLongitude() const { return homeLongitude_; }
    // Sea where the geography shows colour 1 at the map position (world coordinates of the map
    // frame), read with the same rounding as a pixel read of the displayed map. Const and free of
    // shared state: threads may ask at the same time.
    bool isSea(float x, float y) const override;
    // The geography as drawn: frame, outlines in colour 7, sea in 1 and the land areas in 2.
    const Screen& geography() const;

private:
    float homeLongitude_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Surface> surface_;
};

}  // namespace skyhop
