#pragma once
// The characters of one text row, for comparing what a screen shows.

#include <string>

#include "surface/Screen.h"

namespace skyhop::test {

// Row 1 … 25 without its trailing blanks.
inline std::string rowText(const Screen& screen, int row) {
    std::string text;
    for (int column = 1; column <= kTextColumns; ++column) text += screen.cell(row, column).ch;
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// True when any of rows first … last shows the text.
inline bool rowsContain(const Screen& screen, int first, int last, const std::string& text) {
    for (int row = first; row <= last; ++row) {
        if (rowText(screen, row).find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace skyhop::test
