#include "frontend/sdl/SdlKeys.h"

#include <array>
#include <utility>

namespace skyhop {
namespace {

constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 23> kKeys = {{
    {SDLK_F1, KeyCode::F1},         {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},         {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},         {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},         {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},         {SDLK_F10, KeyCode::F10},
    {SDLK_RETURN, KeyCode::Enter},  {SDLK_KP_ENTER, KeyCode::Enter},
    {SDLK_ESCAPE, KeyCode::Esc},    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_TAB, KeyCode::Tab},       {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},     {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},   {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},       {SDLK_INSERT, KeyCode::Insert},
    {SDLK_DELETE, KeyCode::Delete},
}};

}  // namespace

std::optional<Key> keyFromSdl(SDL_Keycode code) {
    for (const auto& [sdl, key] : kKeys) {
        if (sdl == code) return Key{key, 0};
    }
    return std::nullopt;
}

}  // namespace skyhop
