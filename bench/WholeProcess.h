#pragma once
// One run of the built program as the start-up budgets time it: spawned (no copy of this
// process's page tables, which fork would make) in the directory with the standard streams on
// /dev/null, and a blocking wait, so that the figure is the program's own (the test-support
// runner polls its pipes and can add up to a millisecond).

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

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

}  // namespace skyhop::bench
