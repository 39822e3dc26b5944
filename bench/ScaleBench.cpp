// Predictions at scale as whole processes in a prepared station (SKYHOP.SCR made by --init):
// `skyhop open` over the shipped atlas for one hour (budget 100 ms) and `skyhop predict --hours`
// for one path (budget 50 ms).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Budget.h"
#include "ScratchStation.h"

namespace skyhop::bench {
namespace {

constexpr const char* kBinary = SKYHOP_BINARY;

// Runs the binary with args in dir, standard streams on /dev/null; the exit status or −1.
int runBinary(const std::string& dir, std::vector<std::string> args) {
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
    if (pid < 0) return -1;
    int raw = 0;
    if (waitpid(pid, &raw, 0) != pid) return -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

void runCommand(benchmark::State& state, const std::vector<std::string>& args, double budgetMs) {
    const ScratchStation scratch({});
    const std::string dir = (scratch.dir() / "station").string();
    if (runBinary(scratch.dir().string(), {"--init", dir}) != 0) {
        state.SkipWithError("skyhop --init failed");
        return;
    }
    for (auto _ : state) {
        if (runBinary(dir, args) != 0) {
            state.SkipWithError("the command did not end with status 0");
            break;
        }
    }
    setBudget(state, budgetMs);
}

void BM_OpenAtlasOneHour(benchmark::State& state) {
    runCommand(state, {"open", "--date", "06-21", "--time", "12:00"}, 100.0);
}
BENCHMARK(BM_OpenAtlasOneHour)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PredictHoursOnePath(benchmark::State& state) {
    runCommand(state, {"predict", "--to", "51.5,0", "--date", "06-21", "--hours"}, 50.0);
}
BENCHMARK(BM_PredictHoursOnePath)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace skyhop::bench
