// The command-line modes start without the window's and the web service's libraries: either the
// program is linked statically (it asks for no program interpreter, so nothing can be loaded),
// or the dynamic loader's own record of what each run loads names no SDL, HTTP or TLS library.
// The window and the service are programs of their own that skyhop hands over to.

#include <elf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "SessionTestStation.h"

namespace skyhop::test {
namespace {

namespace fs = std::filesystem;

// Everything the loader wrote for the processes of one run (one file per process).
std::string loaderRecord(const fs::path& dir, const std::string& prefix) {
    std::string record;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        std::ifstream in(entry.path());
        record.append(std::istreambuf_iterator<char>(in), {});
        fs::remove(entry.path());
    }
    return record;
}

// Whether the ELF file asks for a program interpreter (the dynamic loader).
bool asksForInterpreter(const fs::path& program) {
    std::ifstream in(program, std::ios::binary);
    Elf64_Ehdr header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    EXPECT_TRUE(in && header.e_ident[EI_CLASS] == ELFCLASS64) << program;
    for (int i = 0; in && i < header.e_phnum; ++i) {
        Elf64_Phdr segment{};
        in.seekg(static_cast<std::streamoff>(header.e_phoff + i * sizeof segment));
        in.read(reinterpret_cast<char*>(&segment), sizeof segment);
        if (in && segment.p_type == PT_INTERP) return true;
    }
    return false;
}

TEST(WindowLibraries, NoCommandLineModeLoadsTheWindowOrServiceLibraries) {
    if (!asksForInterpreter(programPath())) return;  // linked statically: loads nothing at all
    TestStation station;
    const fs::path records = station.path() / "loader";
    fs::create_directory(records);
    const struct {
        const char* name;
        const char* arguments;
    } kModes[] = {
        {"version", "--version"},
        {"help", "--help"},
        {"predict", "predict --to 51.5,0 --date 2026-06-21 --time 12:00"},
        {"hours", "predict --to 35.7,-139.7 --date 2026-06-21 --hours --json"},
        {"open", "open --date 2026-06-21 --time 12:00"},
        {"map", "map --date 2026-06-21 --time 12:00 --show muf --step 10 --csv"},
        {"lookup", "lookup 40,75"},
    };
    for (const auto& mode : kModes) {
        const std::string prefix = mode.name;
        setenv("LD_DEBUG", "libs", 1);
        setenv("LD_DEBUG_OUTPUT", (records / prefix).c_str(), 1);
        const ProgramRun run = station.run(mode.arguments);
        unsetenv("LD_DEBUG");
        unsetenv("LD_DEBUG_OUTPUT");
        EXPECT_EQ(run.status, 0) << mode.arguments << '\n' << run.err;
        const std::string record = loaderRecord(records, prefix);
        EXPECT_NE(record.find("libc.so"), std::string::npos) << mode.arguments << ": no record";
        for (const char* library : {"SDL", "httplib", "libssl"})
            EXPECT_EQ(record.find(library), std::string::npos) << mode.arguments << ": " << library;
    }
}

TEST(WindowLibraries, WithoutADisplayTheWindowProgramSaysSo) {
    TestStation station;
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const ProgramRun run = station.run("");
    unsetenv("SDL_VIDEODRIVER");
    if (display) setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("skyhop: no display available"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace skyhop::test
