#include "surface/Screen.h"

#include <stdexcept>

namespace skyhop {

void Screen::clear() {
    fillStamp_ = 0;
    pixels_.fill(0);
    cells_.fill(TextCell{});
}

int Screen::index(int row, int column) {
    if (row < 1 || row > kTextRows || column < 1 || column > kTextColumns) {
        throw std::out_of_range("text cell outside the 80 x 25 grid");
    }
    return (row - 1) * kTextColumns + (column - 1);
}

std::string Screen::rowText(int row) const {
    std::string text(kTextColumns, ' ');
    for (int column = 1; column <= kTextColumns; ++column) text[column - 1] = cell(row, column).ch;
    return text;
}

}  // namespace skyhop
