#pragma once
// The exit statuses that the subcommands share: the arguments are parsed (help printed: 0; a bad
// argument: one line, 2), then the command runs (a fatal file error: its report, 1; an orderly
// end: its status). Output that cannot be written ends with a message and status 1. main hands a
// subcommand over before its own handlers, so they end here.

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/BadArgument.h"
#include "app/ShareDirectory.h"
#include "app/StationDirectory.h"
#include "surface/FatalError.h"

namespace skyhop {

// BadArgument for a flag given a value ("--hours=-1"): flags take none.
inline void rejectFlagValues(const CLI::App& app, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") return;
        const std::size_t equals = arg.find('=');
        if (arg.substr(0, 2) != "--" || equals == std::string_view::npos) continue;
        const std::string name(arg.substr(0, equals));
        const CLI::Option* option = app.get_option_no_throw(name);
        if (option != nullptr && option->get_expected_max() == 0) {
            throw BadArgument{name + " is a flag and takes no value (given '" +
                              std::string(arg.substr(equals + 1)) + "')"};
        }
    }
}

// status, or 1 with a message when standard output could not take everything written to it
// (a full disk, a closed pipe).
inline int checkedOutput(const std::string& who, int status) {
    errno = 0;
    std::cout.flush();
    if (!std::cout.fail()) return status;
    const int error = errno;
    std::cerr << who << ": cannot write the output"
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
    return 1;
}

// --station DIR on a command; enter() enters the directory chosen as StationDirectory.h says. A
// directory that cannot be entered is a station that cannot be read: the fatal report, status 1.
class StationOption {
public:
    explicit StationOption(StationPreparation preparation) : preparation_(preparation) {}
    void addTo(CLI::App& app) {
        option_ = app.add_option("--station", dir_, kStationOptionHelp)->type_name("DIR");
    }
    void enter() const {
        enterStationDirectory(given() ? std::optional<std::filesystem::path>(dir_) : std::nullopt,
                              executablePath(), preparation_);
    }

private:
    bool given() const { return option_ != nullptr && option_->count() > 0; }
    StationPreparation preparation_;
    CLI::Option* option_ = nullptr;
    std::string dir_;
};

// For options that name files: a relative path is made absolute while the command line is read,
// before the station directory is entered, so it keeps the meaning it had where it was typed.
inline const CLI::Validator AbsolutePath(
    [](std::string& value) {
        value = absoluteArgument(value).string();
        return std::string();
    },
    "", "absolute path");

// Adds --station to the command and parses. The station directory is entered as soon as
// the command line is read (before the rest of `parse`, which may read station files to judge a
// value), then the command runs. A BadArgument from the run is a bad argument too. A read-only
// command passes StationPreparation::Never so that no station directory is prepared for it.
template <class Parse, class Run>
int runSubcommand(const std::string& name, CLI::App& app, Parse parse, Run run,
                  StationPreparation preparation = StationPreparation::Allowed) {
    const std::string who = "skyhop " + name;
    StationOption station(preparation);
    station.addTo(app);
    app.final_callback([&station] { station.enter(); });
    try {
        parse();
    } catch (const CLI::Success&) {
        std::cout << app.help();
        return checkedOutput(who, 0);
    } catch (const CLI::ParseError& e) {
        std::cerr << who << ": " << e.what() << " (see " << who << " --help)\n";
        return 2;
    } catch (const BadArgument& e) {
        std::cerr << who << ": " << e.message << " (see " << who << " --help)\n";
        return 2;
    } catch (const FatalError& e) {  // a station file read to understand an argument
        std::cerr << e.fullReport();
        return 1;
    }
    try {
        return checkedOutput(who, run());
    } catch (const BadArgument& e) {
        std::cerr << who << ": " << e.message << " (see " << who << " --help)\n";
        return 2;
    } catch (const FatalError& e) {
        std::cerr << e.fullReport();
        return 1;
    } catch (const ProgramEnd& end) {
        return checkedOutput(who, end.status);
    }
}

}  // namespace skyhop
