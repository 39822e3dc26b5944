#include "options/ShareDirectory.h"

#include <system_error>

#ifndef SKYHOP_SHARE_DIR
#define SKYHOP_SHARE_DIR "/usr/local/share/skyhop"
#endif

namespace skyhop {

namespace fs = std::filesystem;

std::filesystem::path executablePath() {
    // The program's own file stays where it is while it runs: looked up once.
    static const std::filesystem::path self = [] {
        std::error_code ec;
        std::filesystem::path found = std::filesystem::read_symlink("/proc/self/exe", ec);
        return ec ? std::filesystem::path() : found;
    }();
    return self;
}

std::filesystem::path shareDirectory(const std::filesystem::path& executable) {
    if (executable.empty()) return {};
    return (executable.parent_path() / ".." / "share" / "skyhop").lexically_normal();
}

bool holdsStationFiles(const fs::path& dir) {
    std::error_code ec;
    for (const char* name : {"SKYHOP.ATL", "SKYHOP.DEF", "WORLDMAP.DAT"}) {
        if (!fs::is_regular_file(dir / name, ec)) return false;
    }
    return true;
}

std::vector<fs::path> stationSourceCandidates(const fs::path& executable) {
    // An installed or unpacked program first (bin/../share/skyhop), then the prefix it was
    // configured for, then the source tree beside a build directory.
    std::vector<fs::path> candidates;
    if (!executable.empty()) candidates.push_back(shareDirectory(executable) / "station");
    candidates.push_back(fs::path(SKYHOP_SHARE_DIR) / "station");
    if (!executable.empty())
        candidates.push_back(
            (executable.parent_path() / ".." / ".." / "station").lexically_normal());
    return candidates;
}

std::optional<fs::path> findStationSource(const fs::path& executable) {
    for (const fs::path& candidate : stationSourceCandidates(executable)) {
        if (holdsStationFiles(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace skyhop
