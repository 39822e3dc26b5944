#include "base/FixedText.h"

#include <charconv>

namespace skyhop {

void appendFixed(std::string& out, double value, int precision, int width) {
    // 17 decimals of the largest double fit in 330 characters
    char text[340];
    char* end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision).ptr;
    const auto length = static_cast<int>(end - text);
    if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
    out.append(text, static_cast<std::size_t>(length));
}

void appendPadded(std::string& out, std::string_view text, int width) {
    out.append(text);
    const auto length = static_cast<int>(text.size());
    if (length < width) out.append(static_cast<std::size_t>(width - length), ' ');
}

}  // namespace skyhop
