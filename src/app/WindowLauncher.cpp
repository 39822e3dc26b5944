#include "app/WindowLauncher.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace skyhop {

namespace {

constexpr int kUsageStatus = 2;

}  // namespace

std::optional<std::filesystem::path> findWindowProgram(const std::filesystem::path& executable) {
    const std::filesystem::path dir = executable.parent_path();
    for (const std::filesystem::path& candidate :
         {dir / ".." / "lib" / "skyhop" / kWindowProgramName, dir / kWindowProgramName}) {
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

int openWindow(const std::filesystem::path& executable, char** argv) {
#ifdef SKYHOP_WITH_SDL
    const std::optional<std::filesystem::path> window = findWindowProgram(executable);
    if (!window) {
        std::cerr << "skyhop: the window program " << kWindowProgramName
                  << " is not installed beside skyhop (use --script FILE to run without a "
                     "window)\n";
        return kUsageStatus;
    }
    std::cout.flush();
    execv(window->c_str(), argv);
    std::cerr << "skyhop: cannot start " << window->string() << ": " << std::strerror(errno)
              << '\n';
    return kUsageStatus;
#else
    (void)executable;
    (void)argv;
    std::cerr << "skyhop: built without a window (use --script FILE)\n";
    return kUsageStatus;
#endif
}

}  // namespace skyhop
