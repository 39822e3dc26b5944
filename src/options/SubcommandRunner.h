#pragma once
// The exit statuses that the subcommands share: the arguments are parsed (help printed: 0; a bad
// argument: one line, 2), then the command runs (a fatal file error: its report, 1; an orderly
// end: its status). Output that cannot be written ends with a message and status 1. main hands a
// subcommand over before its own handlers, so they end here.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/FatalError.h"
#include "lookup/NearestNames.h"
#include "options/BadArgument.h"
#include "options/ShareDirectory.h"
#include "options/StationDirectory.h"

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
    explicit StationOption(StationPreparer prepare) : prepare_(prepare) {}
    void addTo(CLI::App& app) {
        option_ = app.add_option("--station", dir_, kStationOptionHelp)->type_name("DIR");
    }
    void enter() const {
        enterStationDirectory(given() ? std::optional<std::filesystem::path>(dir_) : std::nullopt,
                              executablePath(), prepare_);
    }

private:
    bool given() const { return option_ != nullptr && option_->count() > 0; }
    StationPreparer prepare_;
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

// A number within [min, max]. CLI11's own Range lets NaN through (every comparison with it is
// false), and NaN or an infinity would reach the arithmetic of the command.
inline CLI::Validator FiniteRange(double min, double max) {
    const std::string range =
        "[" + CLI::detail::to_string(min) + " - " + CLI::detail::to_string(max) + "]";
    return CLI::Validator(
        [min, max, range](std::string& value) {
            double number = 0;
            const bool read = CLI::detail::lexical_cast(value, number);
            if (read && std::isfinite(number) && number >= min && number <= max)
                return std::string();
            return "Value " + value + " not in range " + range;
        },
        range);
}

// " (did you mean 'a' or 'b'?)" for the names nearest to a mistyped one, or nothing.
inline std::string didYouMean(std::string_view typed, const std::vector<std::string>& names) {
    const std::vector<std::string> near = nearestNames(typed, names, 2);
    if (near.empty()) return {};
    std::string text = " (did you mean '" + near[0] + "'";
    if (near.size() > 1) text += " or '" + near[1] + "'";
    return text + "?)";
}

// The message for a command line CLI11 refused: an unknown option first (it may be why a
// required one is missing: "--too" for "--to"), named with the nearest options of the command;
// else CLI11's own.
inline std::string parseErrorMessage(const CLI::App& app, const CLI::ParseError& error) {
    for (const std::string& extra : app.remaining()) {
        if (extra.size() < 2 || extra[0] != '-' || extra == "--") continue;
        const std::string name = extra.substr(0, extra.find('='));
        std::vector<std::string> names;
        for (const CLI::Option* option : app.get_options()) {
            for (const std::string& longName : option->get_lnames())
                names.push_back("--" + longName);
            for (const std::string& shortName : option->get_snames())
                names.push_back("-" + shortName);
        }
        // A known option left over (given after "--") is not unknown: CLI11's words say more.
        if (std::find(names.begin(), names.end(), name) != names.end()) continue;
        return "unknown option '" + name + "'" + didYouMean(name, names);
    }
    // A word where a command of subcommands (`station set`) expects one: named like an unknown
    // command, with the nearest of them.
    const std::vector<const CLI::App*> subcommands =
        app.get_subcommands([](const CLI::App*) { return true; });
    const std::vector<std::string> extras = app.remaining();
    const bool positionals =
        !app.get_options([](const CLI::Option* option) { return option->get_positional(); })
             .empty();
    if (!subcommands.empty() && !extras.empty() && !positionals) {
        std::vector<std::string> names;
        names.reserve(subcommands.size());
        for (const CLI::App* sub : subcommands) names.push_back(sub->get_name());
        if (!std::any_of(subcommands.begin(), subcommands.end(),
                         [](const CLI::App* sub) { return sub->parsed(); }))
            return "unknown command '" + extras.front() + "'" + didYouMean(extras.front(), names);
    }
    // Words left over, in the order typed (CLI11's own message lists them backwards).
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !extras.empty()) {
        std::string words;
        for (const std::string& extra : extras) words += (words.empty() ? "" : " ") + extra;
        return "not expected: " + words;
    }
    return error.what();
}

// Adds --station to the command and parses. The station directory is entered as soon as
// the command line is read (before the rest of `parse`, which may read station files to judge a
// value), then the command runs. A BadArgument from the run is a bad argument too. prepare is how
// the search prepares a station directory (StationDirectory.h); a read-only command passes
// nullptr so that none is prepared for it.
template <class Parse, class Run>
int runSubcommand(const std::string& name, CLI::App& app, Parse parse, Run run,
                  StationPreparer prepare) {
    const std::string who = "skyhop " + name;
    StationOption station(prepare);
    station.addTo(app);
    app.final_callback([&station] { station.enter(); });
    try {
        parse();
    } catch (const CLI::Success&) {
        std::cout << app.help();
        return checkedOutput(who, 0);
    } catch (const CLI::ParseError& e) {
        std::cerr << who << ": " << parseErrorMessage(app, e) << " (see " << who << " --help)\n";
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
