#pragma once
// Command-line values read the way the program reads a typed reply.

#include <span>
#include <string>
#include <vector>

#include "surface/PromptParse.h"

namespace skyhop {

// A value the reply rules do not accept; message is "--option: cannot read \"text\"".
struct BadArgument {
    std::string message;
};

// text parsed as a reply of the given kinds, or BadArgument.
std::vector<InputValue> parseLikeReply(const std::string& option, const std::string& text,
                                       std::span<const InputKind> kinds);
// A date or time text as one typed text item (an empty text stays empty).
std::string typedText(const std::string& option, const std::string& text);
// As typedText, refused as F4 refuses it when it names no real day ("--date") or time ("--time"):
// BadArgument "--option: no such date \"text\"" (or time).
std::string typedDate(const std::string& option, const std::string& text);
std::string typedTime(const std::string& option, const std::string& text);

}  // namespace skyhop
