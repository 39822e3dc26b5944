#pragma once
// Numbers and texts in the fixed-width columns of the text outputs, as printf's "%W.Pf" and
// "%-Ws" would write them but several times faster (the hour-by-hour tables write thousands).

#include <string>
#include <string_view>

namespace skyhop {

// value with `precision` decimals (0 … 17), right-aligned in `width` characters: the text of
// printf("%W.Pf"), which to_chars promises, "nan" and "inf" included.
void appendFixed(std::string& out, double value, int precision, int width = 0);

// text left-aligned in `width` characters, never cut: printf("%-Ws").
void appendPadded(std::string& out, std::string_view text, int width);

}  // namespace skyhop
