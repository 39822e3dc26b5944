#include "app/ReplyArgument.h"

#include <array>
#include <optional>
#include <variant>

namespace skyhop {

std::vector<InputValue> parseLikeReply(const std::string& option, const std::string& text,
                                       std::span<const InputKind> kinds) {
    std::optional<std::vector<InputValue>> values = parseInputReply(text, kinds);
    if (!values) throw BadArgument{option + ": cannot read \"" + text + "\""};
    return *values;
}

std::string typedText(const std::string& option, const std::string& text) {
    static constexpr std::array<InputKind, 1> kText = {InputKind::Text};
    if (text.empty()) return text;
    return std::get<std::string>(parseLikeReply(option, text, kText)[0]);
}

}  // namespace skyhop
