#pragma once
// The one table from SDL key codes to the surface's keys. Printable characters come from text
// input events instead, so they are not in the table.

#include <SDL2/SDL_keycode.h>

#include <optional>

#include "surface/Key.h"

namespace skyhop {

std::optional<Key> keyFromSdl(SDL_Keycode code);

}  // namespace skyhop
