#pragma once
// The exit statuses that the subcommands share: the arguments are parsed (help printed: 0; a bad
// argument: one line, 2), then the command runs (a fatal file error: its report, 1; an orderly
// end: its status). main hands a subcommand over before its own handlers, so they end here.

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "app/ReplyArgument.h"
#include "surface/FatalError.h"

namespace skyhop {

template <class Parse, class Run>
int runSubcommand(const std::string& name, CLI::App& app, Parse parse, Run run) {
    try {
        parse();
    } catch (const CLI::Success&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "skyhop " << name << ": " << e.what() << " (see skyhop " << name
                  << " --help)\n";
        return 2;
    } catch (const BadArgument& e) {
        std::cerr << "skyhop " << name << ": " << e.message << " (see skyhop " << name
                  << " --help)\n";
        return 2;
    } catch (const FatalError& e) {  // a station file read to understand an argument
        std::cerr << e.fullReport();
        return 1;
    }
    try {
        return run();
    } catch (const FatalError& e) {
        std::cerr << e.fullReport();
        return 1;
    } catch (const ProgramEnd& end) {
        return end.status;
    }
}

}  // namespace skyhop
