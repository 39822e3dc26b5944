#pragma once
// A position on the Earth and the choice between the two great-circle paths to it.

namespace skyhop {

struct GeoPoint {
    float lat = 0;  // degrees, positive North
    float lon = 0;  // degrees, positive East
};

enum class PathMode { Short, Long };

}  // namespace skyhop
