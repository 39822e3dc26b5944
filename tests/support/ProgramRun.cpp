#include "support/ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>

#include "support/TestPaths.h"

extern char** environ;

namespace skyhop::test {
namespace {

using Clock = std::chrono::steady_clock;

// A pipe whose ends close with the object; both ends close across exec.
struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) == 0) {
            read = ends[0];
            write = ends[1];
        }
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    bool open() const { return read >= 0 && write >= 0; }
    void closeRead() {
        if (read >= 0) close(read);
        read = -1;
    }
    void closeWrite() {
        if (write >= 0) close(write);
        write = -1;
    }
};

// The environment of the child: ours with the changes asked for, and under a tracer no leak
// check, which a sanitized program cannot run while traced.
std::vector<std::string> childEnvironment(const RunOptions& options) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) entries.emplace_back(*entry);
    const auto change = [&entries](const std::string& name, const std::string* value) {
        std::erase_if(entries, [&name](const std::string& entry) {
            return entry.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (value != nullptr) entries.push_back(name + "=" + *value);
    };
    for (const std::string& setting : options.environment) {
        const std::size_t equals = setting.find('=');
        const std::string value = equals == std::string::npos ? "" : setting.substr(equals + 1);
        change(setting.substr(0, equals), equals == std::string::npos ? nullptr : &value);
    }
    if (!options.wrapper.empty()) {
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string value = std::string(asan ? asan : "") + ":detect_leaks=0";
        change("ASAN_OPTIONS", &value);
    }
    return entries;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// In the child between fork and exec: only calls that are safe there.
[[noreturn]] void startChild(const RunOptions& options, int in, int out, int err, char** argv,
                             char** envp) {
    if (!options.directory.empty() && chdir(options.directory.c_str()) != 0) _exit(126);
    if (!options.outputFile.empty()) {
        out = open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0) _exit(126);
    }
    if (dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    signal(SIGPIPE, SIG_DFL);
    if (options.fileSizeLimitBytes) {
        signal(SIGXFSZ, SIG_IGN);  // an ignored signal stays ignored across exec: writes fail
        const rlimit limit{*options.fileSizeLimitBytes, *options.fileSizeLimitBytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    execvpe(argv[0], argv, envp);
    _exit(127);
}

// Appends what the pipe holds now; false once it reached its end.
bool drain(int fd, std::string& text) {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0) {
            return false;
        } else {
            return errno == EAGAIN || errno == EINTR;
        }
    }
}

}  // namespace

std::vector<std::string> ProgramRun::outLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    std::string word;
    bool inWord = false, quoted = false;
    for (const char c : text) {
        if (c == '\'') {
            quoted = !quoted;
            inWord = true;  // '' is an empty argument
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\n')) {
            if (inWord) result.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) result.push_back(word);
    return result;
}

ProgramRun runProgram(const std::vector<std::string>& arguments, const RunOptions& options) {
    std::vector<std::string> argvStrings = options.wrapper;
    argvStrings.push_back(options.program.empty() ? programPath().string()
                                                  : options.program.string());
    argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envStrings = childEnvironment(options);
    std::vector<char*> argv = pointers(argvStrings);
    std::vector<char*> envp = pointers(envStrings);

    ProgramRun run;
    Pipe out, err, in;
    const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (!out.open() || !err.open() || !in.open() || devNull < 0) {
        if (devNull >= 0) close(devNull);
        return run;
    }
    // Writing to a child that stopped reading must not end the test with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        startChild(options, options.input ? in.read : devNull, out.write, err.write, argv.data(),
                   envp.data());
    }
    close(devNull);
    out.closeWrite();
    err.closeWrite();
    in.closeRead();
    if (!options.input) in.closeWrite();
    if (pid < 0) return run;
    for (int fd : {out.read, err.read, in.write}) {
        if (fd >= 0) fcntl(fd, F_SETFL, O_NONBLOCK);
    }

    std::size_t written = 0;
    bool outOpen = true, errOpen = true, killed = false;
    int raw = 0;
    rusage usage{};
    for (;;) {
        if (options.input && in.write >= 0 && written == options.input->size()) in.closeWrite();
        pollfd fds[3] = {{out.read, POLLIN, 0}, {err.read, POLLIN, 0}, {in.write, POLLOUT, 0}};
        if (!outOpen) fds[0].fd = -1;
        if (!errOpen) fds[1].fd = -1;
        // Wakes on output or its end; once the output has ended, the exit follows at once.
        const bool streams = outOpen || errOpen || in.write >= 0;
        poll(fds, 3, streams ? 10 : 1);
        if (outOpen) outOpen = drain(out.read, run.out);
        if (errOpen) errOpen = drain(err.read, run.err);
        if (in.write >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n =
                ::write(in.write, options.input->data() + written, options.input->size() - written);
            if (n > 0) {
                written += static_cast<std::size_t>(n);
            } else if (errno != EAGAIN && errno != EINTR) {
                in.closeWrite();  // the child closed its input
            }
        }
        run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (wait4(pid, &raw, WNOHANG, &usage) == pid) break;
        if (!killed && options.killAfterSeconds >= 0 && run.seconds >= options.killAfterSeconds) {
            kill(pid, SIGKILL);
            killed = true;
        }
        if (!killed && run.seconds >= options.timeLimitSeconds) {
            kill(pid, SIGKILL);
            killed = true;
            run.timedOut = true;
        }
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (outOpen) drain(out.read, run.out);
    if (errOpen) drain(err.read, run.err);
    run.peakRssKiB = usage.ru_maxrss;
    if (WIFEXITED(raw)) {
        run.status = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        run.signal = WTERMSIG(raw);
    }
    return run;
}

}  // namespace skyhop::test
