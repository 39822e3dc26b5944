#include "lookup/Target.h"

#include <cctype>

#include "lookup/Maidenhead.h"
#include "lookup/PositionText.h"

namespace skyhop {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string entityLabel(const CallSignMatch& match) {
    std::string label = match.entity->name;
    if (match.area) label.append(", ").append(match.area->region);
    return label;
}

void fromEntity(Target& target, CallSignMatch match) {
    target.position = {match.latitude, match.longitude};
    target.label = entityLabel(match);
    target.entity = std::move(match);
}

bool byCall(Target& target, std::string_view text, const LookupData* data) {
    if (!data) {
        target.error = "no country file (cty.dat) to look up \"" + std::string(text) + "\" in";
        return false;
    }
    CallSignMatch match = resolveCallSign(data->countries, data->areas, text);
    if (!match.error.empty()) {
        target.error = match.error;
        return false;
    }
    // A call has its digit and more after the prefix; a text without digits is a prefix.
    const bool hasDigit = text.find_first_of("0123456789") != std::string_view::npos;
    target.kind = match.exactCall || (hasDigit && match.call != match.matched) ? TargetKind::Call
                                                                               : TargetKind::Prefix;
    fromEntity(target, std::move(match));
    return true;
}

bool byCountry(Target& target, std::string_view text, const LookupData* data) {
    if (!data || text.empty()) return false;
    const std::string wanted = lower(text);
    int found = -1;
    const auto& entities = data->countries.entities;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        const std::string name = lower(entities[i].name);
        if (name == wanted) {
            found = static_cast<int>(i);
            break;
        }
        if (found < 0 && name.compare(0, wanted.size(), wanted) == 0) found = static_cast<int>(i);
    }
    if (found < 0) return false;
    target.kind = TargetKind::Country;
    fromEntity(target, entityMatch(data->countries, found));
    return true;
}

bool byLocator(Target& target, std::string_view text) {
    const std::optional<GeoPoint> centre = locatorCentre(text);
    if (!centre) return false;
    target.kind = TargetKind::Locator;
    target.position = *centre;
    target.label = "Locator " + locatorOf(centre->lat, centre->lon, static_cast<int>(text.size()));
    return true;
}

}  // namespace

std::optional<TargetAs> parseTargetAs(std::string_view text) {
    if (text == "call") return TargetAs::Call;
    if (text == "locator") return TargetAs::Locator;
    if (text == "country") return TargetAs::Country;
    return std::nullopt;
}

const char* targetKindName(TargetKind kind) {
    switch (kind) {
        case TargetKind::Position:
            return "position";
        case TargetKind::Locator:
            return "locator";
        case TargetKind::Call:
            return "call";
        case TargetKind::Prefix:
            return "prefix";
        default:
            return "country";
    }
}

Target resolveTarget(std::string_view given, TargetAs as, const LookupData* data) {
    Target target;
    target.text = std::string(given);
    const std::string_view text = trimmed(given);
    const auto fail = [&](const std::string& why) {
        target.error = why;
        return target;
    };
    if (text.empty()) return fail("no DX given");
    switch (as) {
        case TargetAs::Call:
            byCall(target, text, data);
            return target;
        case TargetAs::Locator:
            if (!byLocator(target, text))
                return fail(std::string("\"").append(text).append(
                    "\" is not a locator of 2, 4, 6 or 8 characters (FN, FN20, FN20xr, FN20xr45)"));
            return target;
        case TargetAs::Country:
            if (!data) return fail("no country file (cty.dat) to look countries up in");
            if (!byCountry(target, text, data))
                return fail("no country of the country file begins with \"" + std::string(text) +
                            "\"");
            return target;
        case TargetAs::Any:
            break;
    }
    if (const std::optional<PositionRead> position = parsePositionText(text)) {
        if (!position->error.empty()) return fail(position->error);
        target.kind = TargetKind::Position;
        target.position = position->point;
        target.label = std::string(text);
        return target;
    }
    if (byLocator(target, text)) return target;
    if (text.find_first_of("0123456789") == std::string_view::npos && byCountry(target, text, data))
        return target;
    byCall(target, text, data);
    return target;
}

}  // namespace skyhop
