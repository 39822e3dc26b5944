#pragma once
// A decimal number of the data files read as std::from_chars reads it (chars_format::general,
// the double nearest the decimal value), several times faster for the short numbers the files
// hold: up to 15 significant digits and a decimal exponent within ±22 are turned into one exact
// integer and one exact power of ten, whose single product or quotient IEEE arithmetic rounds
// to that same nearest double; anything else goes to from_chars.

#include <string_view>

namespace skyhop::itu {

// The whole token as a number: true with value set when from_chars would read all of the token,
// false (value unspecified) when it would not.
bool readDecimal(std::string_view token, double& value);

}  // namespace skyhop::itu
