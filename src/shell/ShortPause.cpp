#include "shell/ShortPause.h"

#include "surface/Surface.h"

namespace skyhop {

void shortPause(Surface& surface) {
    surface.shortPause();
}

}  // namespace skyhop
