#pragma once
// The short pause after a message, such as a failed lookup, before the menu continues.

namespace skyhop {

class Surface;

// Keeps the message readable: about a second in the window, no time in a script.
void shortPause(Surface& surface);

}  // namespace skyhop
