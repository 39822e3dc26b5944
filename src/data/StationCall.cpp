#include "data/StationCall.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "base/AtomicFile.h"
#include "base/RegularFile.h"

namespace skyhop {

namespace {

constexpr std::size_t kMaxCallFileBytes = 4096;
constexpr std::size_t kMaxCallLength = 20;

bool looksLikeCall(const std::string& call) {
    if (call.empty() || call.size() > kMaxCallLength) return false;
    const bool charset = std::all_of(call.begin(), call.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/';
    });
    return charset && call.find_first_of("0123456789") != std::string::npos;
}

}  // namespace

std::string callText(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == ' ' || c == '\t') continue;
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string stationCall() {
    std::vector<unsigned char> bytes;
    if (readRegularFileInto(kStationCallFileName, kMaxCallFileBytes, bytes)) return {};
    std::string text(bytes.begin(), bytes.end());
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    text = callText(text.substr(0, text.find_first_of("\r\n")));
    return looksLikeCall(text) ? text : std::string();
}

void writeStationCall(const std::string& call) {
    replaceFileAtomically(kStationCallFileName, call + "\r\n");
}

}  // namespace skyhop
