// Reply parsing for the kind lists the prompts use and for any list of up to six kinds: a reply
// that parses has one value of the right kind per item, finite, whole numbers whole and in range.

#include <cmath>
#include <vector>

#include "FuzzSupport.h"
#include "surface/PromptParse.h"

using namespace skyhop;

namespace {

std::vector<InputKind> kindsFor(fuzz::ByteSource& source) {
    using enum InputKind;
    switch (const std::uint8_t choice = source.byte(); choice % 8) {
        case 0:
            return {Number};
        case 1:
            return {Number, Number};  // home position, typed DX
        case 2:
            return {WholeNumber, Number, Text, Number};  // antenna of a band
        case 3:
            return {Text};  // prefix or country
        case 4:
            return {WholeNumber};  // a choice from a list
        case 5:
            return {Text, Text};  // date and time
        default: {
            std::vector<InputKind> kinds(choice / 8 % 7);
            const std::uint8_t bits = source.byte();
            for (std::size_t i = 0; i < kinds.size(); ++i) {
                kinds[i] = static_cast<InputKind>((bits >> i) % 3);
            }
            return kinds;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteSource source(data, size);
    const std::vector<InputKind> kinds = kindsFor(source);
    const std::string_view line = source.rest();
    const auto values = parseInputReply(line, kinds);
    if (!values) return 0;
    FUZZ_CHECK(values->size() == kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const InputValue& value = (*values)[i];
        if (kinds[i] == InputKind::Text) {
            FUZZ_CHECK(std::holds_alternative<std::string>(value));
            continue;
        }
        FUZZ_CHECK(std::holds_alternative<float>(value));
        const float number = std::get<float>(value);
        FUZZ_CHECK(std::isfinite(number));
        if (kinds[i] == InputKind::WholeNumber) {
            FUZZ_CHECK(number == std::nearbyint(number));
            FUZZ_CHECK(number >= -32768.0f && number <= 32767.0f);
        }
    }
    return 0;
}
