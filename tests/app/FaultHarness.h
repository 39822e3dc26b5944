#pragma once
// Runs the built program as a child process under faults: a file size limit (writes past it fail
// with EFBIG, SIGXFSZ ignored), a kill after a delay, a command in front of it (a tracer that
// injects errors), and a time bound. Also station directories on a small memory file system.

#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace skyhop::test {

// The shipped station files when they are there, else the small test station.
inline std::filesystem::path stationSourceDirectory() {
    const std::filesystem::path shipped = SKYHOP_STATION;
    for (const char* name : {"SKYHOP.ATL", "SKYHOP.DEF", "WORLDMAP.DAT"}) {
        if (!std::filesystem::exists(shipped / name)) {
            return std::filesystem::path(SKYHOP_FIXTURES) / "station";
        }
    }
    return shipped;
}

// Copies the three station files that a first start needs into dir.
inline void copyStationFiles(const std::filesystem::path& dir) {
    for (const char* name : {"SKYHOP.ATL", "SKYHOP.DEF", "WORLDMAP.DAT"}) {
        std::filesystem::copy_file(stationSourceDirectory() / name, dir / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

struct ChildFaults {
    rlim_t fileSizeLimitBytes = RLIM_INFINITY;
    double killAfterSeconds = -1;      // < 0: no kill
    double timeLimitSeconds = 60;      // killed and reported as timed out beyond this
    std::vector<std::string> wrapper;  // a command put in front of the program
};

struct ChildRun {
    bool exited = false;  // false: ended by a signal
    int status = -1;      // exit status, or the signal's number
    bool timedOut = false;
    double seconds = 0;
    std::string err;  // standard error
};

// Runs the program with arguments in dir, standard input from /dev/null, standard output to
// /dev/null, standard error through a pipe (so that a file size limit cannot swallow the report).
inline ChildRun runProgram(const std::filesystem::path& dir, const std::vector<std::string>& args,
                           const ChildFaults& faults = {}) {
    std::vector<std::string> words = faults.wrapper;
    words.push_back(SKYHOP_BINARY);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int errPipe[2];
    if (pipe2(errPipe, O_CLOEXEC) != 0) return {};

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open("/dev/null", O_WRONLY);
        if (in < 0 || out < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(errPipe[1], 2);
        signal(SIGXFSZ, SIG_IGN);  // an ignored signal stays ignored across exec
        if (!faults.wrapper.empty()) {
            // A sanitized program's leak check cannot run under a tracer.
            const char* asan = getenv("ASAN_OPTIONS");
            const std::string options = std::string(asan ? asan : "") + ":detect_leaks=0";
            setenv("ASAN_OPTIONS", options.c_str(), 1);
        }
        const rlimit limit{faults.fileSizeLimitBytes, faults.fileSizeLimitBytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(errPipe[1]);
    ChildRun run;
    if (pid < 0) {
        close(errPipe[0]);
        return run;
    }
    fcntl(errPipe[0], F_SETFL, O_NONBLOCK);
    const auto drain = [&] {
        char buffer[4096];
        ssize_t n;
        while ((n = read(errPipe[0], buffer, sizeof buffer)) > 0) run.err.append(buffer, n);
    };
    int raw = 0;
    bool killed = false;
    for (;;) {
        const pid_t done = waitpid(pid, &raw, WNOHANG);
        run.seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        drain();
        if (done == pid) break;
        if (!killed && faults.killAfterSeconds >= 0 && run.seconds >= faults.killAfterSeconds) {
            kill(pid, SIGKILL);
            killed = true;
        }
        if (!killed && run.seconds >= faults.timeLimitSeconds) {
            kill(pid, SIGKILL);
            killed = true;
            run.timedOut = true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    run.exited = WIFEXITED(raw);
    run.status = run.exited ? WEXITSTATUS(raw) : WTERMSIG(raw);
    drain();
    close(errPipe[0]);
    return run;
}

// A memory file system of a given size mounted on a directory for the lifetime of the object
// (root only; mounted() is false where mounting is not allowed).
class SmallDisk {
public:
    // inodes > 0 limits the number of files (the directory itself counts as one).
    SmallDisk(const std::filesystem::path& dir, std::size_t sizeBytes, int inodes = 0) : dir_(dir) {
        if (geteuid() != 0) return;
        std::string options = "size=" + std::to_string(sizeBytes) + ",mode=0755";
        if (inodes > 0) options += ",nr_inodes=" + std::to_string(inodes);
        mounted_ = mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) umount2(dir_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    bool makeReadOnly() {
        return mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills the file system with a filler file, then gives back about leaveBytes.
    void fill(std::size_t leaveBytes) const {
        const std::filesystem::path filler = dir_ / "filler";
        {
            std::ofstream out(filler, std::ios::binary);
            const std::string block(4096, 'f');
            while (out.write(block.data(), block.size())) out.flush();
        }
        const auto used = std::filesystem::file_size(filler);
        std::filesystem::resize_file(filler, used > leaveBytes ? used - leaveBytes : 0);
    }
    void removeFiller() const { std::filesystem::remove(dir_ / "filler"); }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
};

}  // namespace skyhop::test
