#include "ProgramOutput.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

class SpawnActions {
public:
    SpawnActions() { posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* Get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// Waits for the program's end until the deadline, then stops it.
void Collect(pid_t pid, std::chrono::steady_clock::time_point deadline, ProgramOutput::Result& result) {
    int status = 0;
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            result.finished = true;
            if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
            return;
        }
        if (done < 0 && errno != EINTR) return;
        if (std::chrono::steady_clock::now() >= deadline) break;
        usleep(5000);
    }
    kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

ProgramOutput::Result ProgramOutput::Run(const std::vector<std::string>& argv, int waitMilliseconds, size_t limit) {
    Result result;
    if (argv.empty() || argv[0].empty()) return result;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return result;
    SpawnActions actions;
    posix_spawn_file_actions_adddup2(actions.Get(), fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], actions.Get(), nullptr, args.data(), environ);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return result;
    }
    result.started = true;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMilliseconds);
    char buffer[4096];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        size_t room = limit > result.output.size() ? limit - result.output.size() : 0;
        result.output.append(buffer, std::min(room, static_cast<size_t>(n)));
    }
    close(fds[0]);
    Collect(pid, deadline, result);
    return result;
}
