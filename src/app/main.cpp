// skyhop: the window (no arguments), a script run (--script FILE), a station directory
// (--init DIR), one prediction (predict ...), the open stations (open ...), a coverage map
// (map ...) or the web service (serve ...).

#include <CLI/CLI.hpp>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/HelperProgram.h"
#include "app/HomeCommand.h"
#include "app/LookupCommand.h"
#include "app/MapCommand.h"
#include "app/OpenCommand.h"
#include "app/PredictCommand.h"
#include "app/ScoreCommand.h"
#include "app/SolarCommand.h"
#include "app/StationCommand.h"
#include "app/StationInit.h"
#include "base/FatalError.h"
#include "frontend/MachineClock.h"
#include "frontend/ScriptParser.h"
#include "frontend/ScriptPlatform.h"
#include "options/ShareDirectory.h"
#include "options/StationDirectory.h"
#include "options/SubcommandRunner.h"
#include "shell/Program.h"
#include "surface/Surface.h"

#ifndef SKYHOP_VERSION
#define SKYHOP_VERSION "0.1.0"
#endif

namespace {

constexpr int kUsageStatus = 2;

constexpr const char* kScriptHelp =
    R"(Script commands, one a line (blank lines and lines starting with # are skipped):
  clock MM-DD-YYYY HH:MM:SS  set the clock to that local date and time at home
  key NAME                   one key: F1 ... F10, Enter, Esc, Backspace, Tab, Space, Up, Down,
                             Left, Right, Home, End, Insert, Delete, or one printable character
  type TEXT                  the characters after the first blank, exactly as written
  line TEXT                  as type, then Enter
  wait SECONDS               let that much clock time pass (decimals allowed)
  text FILE                  write the text grid: 25 lines of characters, 25 of foreground and
                             25 of background colours (one hexadecimal digit a cell)
  screen FILE                write the screen as a 640 x 350 palette PNG of the 16 colours
  pixels FILE                write the screen as 224,000 bytes, one colour number a pixel
The clock starts at the first clock value (else at the machine's true UTC, from which the
home's local clock time follows) and moves only by wait. Commands other than keys run when the
program next asks for a key. When the script is used up the run ends with status 0. The script
is read, and the files it writes are named, from the directory the program is started in.

Exit status: 0 normal end, 1 fatal error, 2 bad usage, bad script or no display.
Station files and scripts may have CR LF, LF or CR line ends and a UTF-8 byte-order mark; the
program writes CR LF. A missing or damaged SKYHOP.SCR is drawn afresh from WORLDMAP.DAT.
Every file is saved whole or not at all (through a symbolic link, to its target). A fatal
error's report names the file and the reason on its second line.

The clock: the real-time clock is the machine's true UTC, whatever its time zone; the home's
local clock time is UTC + home longitude / 15 hours, one hour more in months 4 to 10 (the summer
hour of the map's sun), and every prediction derives its GMT back from it by the same rule.
The hours of predict --hours and open --hours (and of their chart and API paths) are the 24 UTC
hours 00:00Z to 23:00Z of the UTC date, each at the home's local date and time then; --local
gives the whole local hours of the home's date instead.)";

std::filesystem::path executablePath(const char* argv0) {
    const std::filesystem::path self = skyhop::executablePath();
    return self.empty() ? skyhop::absoluteArgument(argv0) : self;
}

// The commands, in the order the help lists them; each takes the whole command line, its own
// name at argv[1].
struct Command {
    const char* name;
    int (*run)(int argc, char** argv);
};
const Command kCommands[] = {
    {"predict", [](int argc, char** argv) { return skyhop::predictMain(argc - 1, argv + 1); }},
    {"open", [](int argc, char** argv) { return skyhop::openMain(argc - 1, argv + 1); }},
    {"map", [](int argc, char** argv) { return skyhop::mapMain(argc - 1, argv + 1); }},
    {"lookup", [](int argc, char** argv) { return skyhop::lookupMain(argc - 1, argv + 1); }},
    {"home", [](int argc, char** argv) { return skyhop::homeMain(argc - 1, argv + 1); }},
    {"station", [](int argc, char** argv) { return skyhop::stationMain(argc - 1, argv + 1); }},
    {"solar", [](int argc, char** argv) { return skyhop::solarMain(argc - 1, argv + 1); }},
    {"score", [](int argc, char** argv) { return skyhop::scoreMain(argc - 1, argv + 1); }},
    // The web service is a program of its own.
    {"serve",
     [](int, char** argv) {
         return skyhop::runHelperProgram(executablePath(argv[0]), skyhop::kServeProgramName, argv);
     }},
};

// A first word that is no option and no command: named, with the nearest command and the list.
int unknownCommand(const std::string& typed) {
    std::vector<std::string> names;
    std::string list;
    for (const Command& command : kCommands) {
        names.emplace_back(command.name);
        list += (list.empty() ? "" : ", ") + names.back();
    }
    std::cerr << "skyhop: unknown command '" << typed << "'" << skyhop::didYouMean(typed, names)
              << "\ncommands: " << list << " (see skyhop --help)\n";
    return kUsageStatus;
}

int runOn(skyhop::Platform& platform) {
    skyhop::Surface surface(platform);
    skyhop::runProgram(surface);
    return 0;
}

// The script is read, and the files it writes are named, from where the program was started;
// the run then takes place in the station directory.
int runScript(const std::string& path, const skyhop::StationOption& station) {
    std::vector<skyhop::ScriptCommand> commands = skyhop::loadScript(path);
    for (skyhop::ScriptCommand& c : commands) {
        if (!c.path.empty()) c.path = skyhop::absoluteArgument(c.path).string();
    }
    station.enter();
    skyhop::ScriptPlatform platform(std::move(commands), skyhop::machineUtc());
    return runOn(platform);
}

}  // namespace

// What the commands throw is caught where they run; only the standard library's own failures (no
// memory) end the program, as terminate reports them.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    // Answered before the parser, which reports its version flag by throwing: the first
    // exception of a process costs more than the whole answer.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "skyhop " SKYHOP_VERSION "\n";
        return skyhop::checkedOutput("skyhop", 0);
    }
    if (argc >= 2) {
        for (const Command& command : kCommands) {
            if (std::strcmp(argv[1], command.name) == 0) return command.run(argc, argv);
        }
    }

    if (argc >= 2 && argv[1][0] != '-') return unknownCommand(argv[1]);

    CLI::App app{"SKYHOP: HF propagation and DX mapping. Without options it opens the window.",
                 "skyhop"};
    std::string scriptPath, initDir, initFrom;
    auto* script = app.add_option("--script", scriptPath, "run without a window, from a script")
                       ->type_name("FILE");
    auto* init = app.add_option("--init", initDir, "prepare a station directory")->type_name("DIR");
    app.add_option("--from", initFrom, "with --init: take the station files from DIR")
        ->type_name("DIR")
        ->needs(init);
    script->excludes(init);
    skyhop::StationOption station(skyhop::prepareStation);
    station.addTo(app);
    app.get_option("--station")->excludes(init);
    app.set_version_flag("--version", "skyhop " SKYHOP_VERSION);
    app.footer(
        std::string(skyhop::kStationSearchHelp) + "\n\n" +
        std::string("Also: skyhop predict --help, skyhop open --help, skyhop map --help, skyhop "
                    "lookup --help, skyhop home --help, skyhop station --help, skyhop solar "
                    "--help, skyhop score --help, skyhop serve --help\n\n") +
        kScriptHelp);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() != 0 && !app.remaining().empty()) {
            std::cerr << "skyhop: " << skyhop::parseErrorMessage(app, e)
                      << " (see skyhop --help)\n";
            return kUsageStatus;
        }
        int status = app.exit(e);
        return status == 0 ? skyhop::checkedOutput("skyhop", 0) : kUsageStatus;
    }

    try {
        if (init->count() > 0)
            return skyhop::checkedOutput(
                "skyhop", skyhop::initStation(initDir, initFrom, executablePath(argv[0])));
        if (script->count() > 0) return runScript(scriptPath, station);
        // The window program takes the working directory as its station directory.
        station.enter();
        return skyhop::openWindow(executablePath(argv[0]), argv);
    } catch (const skyhop::ProgramEnd& end) {
        return end.status;
    } catch (const skyhop::FatalError& e) {
        std::cerr << e.fullReport();
        return 1;
    } catch (const skyhop::ScriptError& e) {
        std::cerr << e.what() << '\n';
        return kUsageStatus;
    }
}
