#include "ProcessLauncher.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <vector>

extern char** environ;

namespace {

std::string& DesktopOpener() {
    static std::string program = "xdg-open";
    return program;
}

std::vector<pid_t>& Running() {
    static std::vector<pid_t> pids;
    return pids;
}

void Pause(int milliseconds) {
    timespec ts{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}

}  // namespace

ProcessLauncher::Result ProcessLauncher::Run(const std::vector<std::string>& argv, int waitMilliseconds) {
    Result result;
    Reap();
    if (argv.empty() || argv[0].empty()) {
        result.error = EINVAL;
        return result;
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (rc != 0) {
        result.error = rc;
        return result;
    }
    result.started = true;
    for (int waited = 0;; waited += 10) {
        int status = 0;
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            result.finished = true;
            if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
            return result;
        }
        if (done < 0 || waited >= waitMilliseconds) break;
        Pause(10);
    }
    Running().push_back(pid);
    return result;
}

ProcessLauncher::Result ProcessLauncher::OpenWithDesktop(const std::string& target) {
    return Run({DesktopOpener(), target}, 5000);
}

void ProcessLauncher::SetDesktopOpener(const std::string& program) {
    DesktopOpener() = program;
}

void ProcessLauncher::Reap() {
    std::vector<pid_t>& pids = Running();
    for (size_t i = 0; i < pids.size();) {
        int status = 0;
        pid_t done = waitpid(pids[i], &status, WNOHANG);
        if (done == pids[i] || done < 0) {
            pids.erase(pids.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}
