#pragma once
// The words of a line of the data files: blanks are spaces, tabs and the carriage return of a
// CRLF line end; a token is a run of anything else.

#include <cstddef>
#include <string_view>

namespace skyhop::itu {

inline bool isLineSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The text without its leading and trailing blanks.
inline std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isLineSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isLineSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The first token of the line, taken off it with the blanks before it; empty when only blanks
// are left.
inline std::string_view nextToken(std::string_view& line) {
    line = trimBlanks(line);
    std::size_t end = 0;
    while (end < line.size() && !isLineSpace(line[end])) ++end;
    const std::string_view token = line.substr(0, end);
    line.remove_prefix(end);
    return token;
}

}  // namespace skyhop::itu
