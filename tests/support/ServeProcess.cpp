#include "support/ServeProcess.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <thread>

#include "support/TestPaths.h"

namespace skyhop::test {

ServeProcess::ServeProcess(const std::filesystem::path& station, const std::string& listen) {
    std::string pattern = (std::filesystem::temp_directory_path() / "skyhop-serve-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("mkstemp failed: " + pattern);
    logPath_ = pattern;
    const std::string program = programPath().string();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fd, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), "serve", "--listen", listen.c_str(), "--station",
              station.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fd);
    const std::regex listening("listening on http://[^ ]*:([0-9]+)/");
    for (int i = 0; i < 200 && port_ == 0; ++i) {
        std::smatch m;
        const std::string text = log();
        if (std::regex_search(text, m, listening)) port_ = std::stoi(m[1]);
        if (port_ == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

ServeProcess::~ServeProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::remove(logPath_.c_str());
}

std::string ServeProcess::log() const {
    std::ifstream in(logPath_);
    return {std::istreambuf_iterator<char>(in), {}};
}

long ServeProcess::statusKb(const std::string& field) const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
    return -1;
}

std::pair<int, double> ServeProcess::terminate() {
    const auto start = std::chrono::steady_clock::now();
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, seconds};
}

}  // namespace skyhop::test
