#pragma once
// The selected date and time as two texts, and the values read from them by fixed positions.

#include <string>
#include <string_view>

namespace skyhop {

struct SelectedDateTime {
    std::string dateText;  // "MM-DD" as typed, or the clock's "MM-DD-YYYY"
    std::string timeText;  // "HH:MM" as typed, or the clock's "HH:MM:SS"
};

struct DerivedDateTime {
    int monthIndex = 0;  // month number − 1, rounded (0 = January); may lie outside 0 … 11
    float day = 0;       // the number from the 4th character of the date text
    float hours = 0;     // hours + minutes/60, minutes from the 4th character of the time text
};

// The number at a position: blanks skipped, the longest decimal number there; none gives 0.
float numberAt(std::string_view text, std::size_t position);
DerivedDateTime deriveDateTime(const SelectedDateTime& selected);

}  // namespace skyhop
