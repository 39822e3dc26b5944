#include "app/SunspotOption.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "lookup/SolarCycle.h"
#include "surface/FatalError.h"
#include "surface/FileFailure.h"
#include "surface/RegularFile.h"

namespace skyhop {

namespace {

constexpr std::size_t kMaxSolarFileBytes = 4u << 20;

}  // namespace

std::optional<SunspotOption> parseSunspotOption(const std::string& text) {
    if (text == "auto") return SunspotOption{true, std::nullopt};
    float value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || value < 0 || value > 1000)
        return std::nullopt;
    return SunspotOption{false, value};
}

SunspotUsed chooseSunspots(const std::optional<SunspotOption>& option, float fileValue, int year,
                           int month) {
    if (!option) return {fileValue, "SKYHOP.DEF"};
    if (option->value) return {*option->value, "--ssn"};
    std::error_code ec;
    if (!std::filesystem::exists(kSolarFileName, ec))
        throw FatalError(
            "File not found",
            fileDetail(kSolarFileName, "none yet: make it with skyhop solar import FILE"));
    const std::vector<unsigned char> bytes = readRegularFile(kSolarFileName, kMaxSolarFileBytes);
    const SolarRead read = parseSolarJson(std::string(bytes.begin(), bytes.end()));
    if (!read.error.empty())
        throw FatalError("Bad solar file", fileDetail(kSolarFileName, read.error));
    const std::optional<SolarChoice> choice = smoothedSunspotNumber(read.table, year, month);
    if (!choice)
        throw FatalError("No sunspot numbers",
                         fileDetail(kSolarFileName, "no months (skyhop solar import FILE)"));
    std::string source =
        std::string(kSolarFileName) +
        (choice->source == SolarSource::Predicted ? ", predicted " : ", smoothed ") +
        solarMonthText(choice->key);
    if (!choice->exact)
        source += ", the nearest month to " + solarMonthText(solarMonthKey(year, month));
    return {choice->ssn, source};
}

}  // namespace skyhop
