// Start-up of the built program as a whole process: `skyhop --script FILE` in a station
// directory with a saved map, accepting the title screen and the defaults, to the first poll of
// the menu (the script then runs out and the program ends). Budget: 50 ms.
// Reports the peak resident set size of the run as well.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Budget.h"
#include "ScratchStation.h"

namespace skyhop::bench {
namespace {

constexpr const char* kBinary = SKYHOP_BINARY;
constexpr const char* kStartScript = "key x\nkey Enter\n";

struct ProcessRun {
    int status = -1;  // exit status, −1 when it did not exit normally
    long peakRssKiB = 0;
};

// Runs the binary with args in dir, standard streams on /dev/null.
ProcessRun runProcess(const std::string& dir, std::vector<std::string> args) {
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

void BM_ScriptStartup(benchmark::State& state) {
    const ScratchStation scratch({});
    const std::string dir = (scratch.dir() / "station").string();
    if (runProcess(scratch.dir().string(), {"--init", dir}).status != 0) {
        state.SkipWithError("skyhop --init failed");
        return;
    }
    std::ofstream(dir + "/start.txt") << kStartScript;
    long peakRssKiB = 0;
    for (auto _ : state) {
        const ProcessRun run = runProcess(dir, {"--script", "start.txt"});
        if (run.status != 0) {
            state.SkipWithError("the script run did not end with status 0");
            break;
        }
        peakRssKiB = std::max(peakRssKiB, run.peakRssKiB);
    }
    state.counters["peak_rss_MiB"] = static_cast<double>(peakRssKiB) / 1024.0;
    setBudget(state, 50.0);
}
BENCHMARK(BM_ScriptStartup)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace skyhop::bench
