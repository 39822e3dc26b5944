#include "app/HelperProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

namespace skyhop {

namespace {

constexpr int kUsageStatus = 2;

}  // namespace

std::optional<std::filesystem::path> findHelperProgram(const std::filesystem::path& executable,
                                                       const std::string& name) {
    const std::filesystem::path dir = executable.parent_path();
    for (const std::filesystem::path& candidate :
         {dir / ".." / "lib" / "skyhop" / name, dir / name}) {
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

int runHelperProgram(const std::filesystem::path& executable, const std::string& name,
                     char** argv) {
    const std::optional<std::filesystem::path> helper = findHelperProgram(executable, name);
    if (!helper) {
        std::cerr << "skyhop: the program " << name << " is not installed beside skyhop\n";
        return kUsageStatus;
    }
    std::cout.flush();
    execv(helper->c_str(), argv);
    std::cerr << "skyhop: cannot start " << helper->string() << ": " << std::strerror(errno)
              << '\n';
    return kUsageStatus;
}

int openWindow(const std::filesystem::path& executable, char** argv) {
#ifdef SKYHOP_WITH_SDL
    if (!findHelperProgram(executable, kWindowProgramName)) {
        std::cerr << "skyhop: the window program " << kWindowProgramName
                  << " is not installed beside skyhop (use --script FILE to run without a "
                     "window)\n";
        return kUsageStatus;
    }
    return runHelperProgram(executable, kWindowProgramName, argv);
#else
    (void)executable;
    (void)argv;
    std::cerr << "skyhop: built without a window (use --script FILE)\n";
    return kUsageStatus;
#endif
}

}  // namespace skyhop
