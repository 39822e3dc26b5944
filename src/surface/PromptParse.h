#pragma once
// Parsing the reply line of a prompted input into the items asked for.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace skyhop {

enum class InputKind {
    Number,       // a single-precision number; an empty item is 0
    WholeNumber,  // a number rounded to the nearest whole number, halves to even; −32768 … 32767
    Text,         // a text: blanks around it removed; may be written between double quotes,
                  // which keeps commas and blanks inside it
};

// Number and WholeNumber give float (whole numbers hold an integral value), Text gives string.
using InputValue = std::variant<float, std::string>;

// Splits the line at commas (outside double quotes) into exactly kinds.size() items.
// nullopt when the count is wrong or a number item is not a number: the caller prints
// "Redo from start" and asks again. A number item is blanks, an optional sign, digits with an
// optional point, an optional exponent (E or D, optional sign, digits), blanks; or only blanks.
std::optional<std::vector<InputValue>> parseInputReply(std::string_view line,
                                                       std::span<const InputKind> kinds);

}  // namespace skyhop
