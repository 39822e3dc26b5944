#pragma once
// Running the built program as a whole process, for the benchmarks that time it end to end.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace skyhop::bench {

inline constexpr const char* kBinary = SKYHOP_BINARY;

struct ProcessRun {
    int status = -1;  // exit status, −1 when it did not exit normally
    long peakRssKiB = 0;
};

// Runs the binary with args in dir, standard streams on /dev/null.
inline ProcessRun runProcess(const std::string& dir, std::vector<std::string> args) {
    args.insert(args.begin(), kBinary);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        if (chdir(dir.c_str()) != 0) _exit(127);
        execv(kBinary, argv.data());
        _exit(127);
    }
    ProcessRun run;
    if (pid < 0) return run;
    int raw = 0;
    rusage usage{};
    if (wait4(pid, &raw, 0, &usage) != pid) return run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.peakRssKiB = usage.ru_maxrss;
    return run;
}

}  // namespace skyhop::bench
