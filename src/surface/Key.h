#pragma once
// The emulated keyboard's own key type. Front ends translate their native keys into it;
// the logic never sees anything else.

#include <cstdint>
#include <string>

namespace skyhop {

enum class KeyCode : std::uint8_t {
    Char,  // a printable character (including the space bar), in Key::ch
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    Enter,
    Esc,
    Backspace,
    Tab,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    Insert,
    Delete,
};

struct Key {
    KeyCode code = KeyCode::Char;
    char ch = 0;  // only for KeyCode::Char: a byte from 32 to 126

    static Key character(char c) { return Key{KeyCode::Char, c}; }
    static Key function(int n) {
        return Key{static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1), 0};
    }

    // 1 … 10 for F1 … F10, 0 for every other key.
    int functionNumber() const {
        int n = static_cast<int>(code) - static_cast<int>(KeyCode::F1) + 1;
        return (n >= 1 && n <= 10) ? n : 0;
    }
    // The character the key types: its own for Char, CR for Enter, ESC, BS and TAB for those
    // keys, and 0 for keys that type nothing (function and cursor keys).
    char typed() const {
        switch (code) {
            case KeyCode::Char:
                return ch;
            case KeyCode::Enter:
                return '\r';
            case KeyCode::Esc:
                return 27;
            case KeyCode::Backspace:
                return 8;
            case KeyCode::Tab:
                return '\t';
            default:
                return 0;
        }
    }
    bool operator==(const Key&) const = default;
};

}  // namespace skyhop
