#pragma once
// The title screen shown at start-up on the text screen.

namespace skyhop {

class Surface;

// Prints the title screen in colour 2 and waits for one key, which is discarded.
void showTitleScreen(Surface& surface);

}  // namespace skyhop
