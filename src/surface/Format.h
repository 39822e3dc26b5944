#pragma once
// Formatted printing: the text that "print formatted" writes for a format and its values.
//
// Fields of the format:
// - number field: a run of '#' with at most one '.' among or before them ("###", "##.#", ".##").
//   The value is rounded to as many decimals as there are '#' after the point and right-aligned
//   with leading blanks. A half rounds away from zero, judged on the value's decimal digits
//   (decimalDigits: at most 7 significant). A negative value carries "-" directly before its first
//   digit, taking one position; a value that rounds to zero prints without a sign. A value below 1
//   shows a 0 before the point where the field has room for it. A number too wide for its field is
//   printed whole, as wide as it needs, with "%" in front.
// - text field: from a backslash to the next one, as wide as both with the blanks between
//   ("\\" is 2, "\  \" 4); the text is left-aligned, cut or padded with blanks.
// - every other character is printed unchanged ('.' not next to a '#' included).
// Values are used in order; when the values run out, the text stops before the next field;
// when fields run out while values remain, the format is used again from its start.
// A value of the wrong kind for its field is formatted as if it were of the right kind
// (a text in a number field as 0, a number in a text field as its number text).

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace skyhop {

using FormatValue = std::variant<float, std::string>;

std::string formatUsing(std::string_view format, std::span<const FormatValue> values);

// One number field on its own: integerPositions '#' before the point, decimals after it
// (hasPoint false means no point is shown).
std::string formatNumberField(float value, int integerPositions, int decimals, bool hasPoint);

}  // namespace skyhop
