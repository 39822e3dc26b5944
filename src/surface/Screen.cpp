#include "surface/Screen.h"

#include <stdexcept>

namespace skyhop {

void Screen::clear() {
    fillStamp_ = 0;
    if (blank_) return;
    pixels_.fill(0);
    cells_.fill(TextCell{});
    blank_ = true;
}

void Screen::outsideGrid() {
    throw std::out_of_range("text cell outside the 80 x 25 grid");
}

std::string Screen::rowText(int row) const {
    std::string text(kTextColumns, ' ');
    const TextCell* cells = &cell(row, 1);  // checks the row once; a row's cells follow each other
    for (int column = 0; column < kTextColumns; ++column) text[column] = cells[column].ch;
    return text;
}

}  // namespace skyhop
