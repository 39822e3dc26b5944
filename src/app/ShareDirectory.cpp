#include "app/ShareDirectory.h"

#include <system_error>

namespace skyhop {

std::filesystem::path executablePath() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

std::filesystem::path shareDirectory(const std::filesystem::path& executable) {
    if (executable.empty()) return {};
    return (executable.parent_path() / ".." / "share" / "skyhop").lexically_normal();
}

}  // namespace skyhop
