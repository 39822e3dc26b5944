#include "app/ReplyArgument.h"

#include <array>
#include <optional>
#include <variant>

#include "geo/DateTimeText.h"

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

std::string typedDate(const std::string& option, const std::string& text) {
    std::string date = typedText(option, text);
    if (!date.empty() && !dateTextInRange(date))
        throw BadArgument{option + ": no such date \"" + text + "\""};
    return date;
}

std::string typedTime(const std::string& option, const std::string& text) {
    std::string time = typedText(option, text);
    if (!time.empty() && !timeTextInRange(time))
        throw BadArgument{option + ": no such time \"" + text + "\""};
    return time;
}

}  // namespace skyhop
