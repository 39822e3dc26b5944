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

// The number at a position: blanks skipped, the longest decimal number there; none gives 0. One
// beyond single precision gives the largest float of its sign.
float numberAt(std::string_view text, std::size_t position);
DerivedDateTime deriveDateTime(const SelectedDateTime& selected);
// Whether the numbers read from a date text name a real day: month 1 … 12 and a day 1 … its
// length (29 February included, there is no year).
bool dateTextInRange(std::string_view dateText);
// Whether the numbers read from a time text name a real time: hour 0 … 23, minute 0 … 59
// (fractions below the next whole one included).
bool timeTextInRange(std::string_view timeText);

}  // namespace skyhop
