#pragma once
// One run of the built program as the start-up budgets time it: spawned (no copy of this
// process's page tables, which fork would make) in the directory with the standard streams on
// /dev/null, and a blocking wait, so that the figure is the program's own (the test-support
// runner polls its pipes and can add up to a millisecond).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "Budget.h"
#include "support/ProgramRun.h"
#include "support/ScratchDirectory.h"
#include "support/TestPaths.h"

extern char** environ;

namespace skyhop::bench {

// The exit status, or −1 when the program did not start or exit normally.
inline int runWholeProcess(const std::string& dir, const std::vector<std::string>& arguments,
                           std::string program = test::programPath().string()) {
    std::vector<std::string> strings = arguments;
    std::vector<char*> argv{program.data()};
    for (std::string& argument : strings) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY,
                                         0);
    pid_t pid = -1;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int raw = 0;
    if (started != 0 || waitpid(pid, &raw, 0) != pid) return -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Times `skyhop ARGUMENTS` as a whole process, once an iteration, in a station prepared by
// --init in a scratch directory, against a budget in milliseconds.
inline void timeInPreparedStation(benchmark::State& state,
                                  const std::vector<std::string>& arguments, double budgetMs) {
    const test::ScratchDirectory scratch(test::ScratchDirectory::Entered);
    const std::string dir = (scratch.path() / "station").string();
    if (test::runProgram({"--init", dir}, {.directory = scratch.path()}).status != 0) {
        state.SkipWithError("skyhop --init failed");
        return;
    }
    for (auto _ : state) {
        if (runWholeProcess(dir, arguments) != 0) {
            state.SkipWithError("the command did not end with status 0");
            break;
        }
    }
    setBudget(state, budgetMs);
}

}  // namespace skyhop::bench
