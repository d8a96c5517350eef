#include "WorkerProcesses.h"

#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

extern char** environ;

namespace {
constexpr int MaxFailures = 100;
}

bool RunWorkers(const std::string& test, const std::string& prefix, const std::vector<NumberWorker>& workers) {
    std::vector<pid_t> started;
    bool passed = true;
    for (const NumberWorker& worker : workers) {
        std::vector<std::string> settings = {prefix + "_CONNECT=" + worker.connect, prefix + "_OUTPUT=" + worker.output,
                                             prefix + "_DRAWS=" + std::to_string(worker.draws),
                                             prefix + "_TRANSACTIONS=" + std::to_string(worker.transactions ? 1 : 0)};
        std::vector<char*> environment;
        for (std::string& setting : settings) environment.push_back(setting.data());
        for (char** variable = environ; *variable != nullptr; ++variable) environment.push_back(*variable);
        environment.push_back(nullptr);
        std::string program = "/proc/self/exe";
        std::string filter = "--gtest_filter=" + test;
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {program.data(), filter.data(), disabled.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environment.data()) != 0) passed = false;
        else started.push_back(pid);
    }
    for (pid_t pid : started) {
        int status = 0;
        passed = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && passed;
    }
    return passed;
}

std::vector<long> ReadNumbers(const std::vector<NumberWorker>& workers) {
    std::vector<long> numbers;
    for (const NumberWorker& worker : workers) {
        std::ifstream in(worker.output);
        for (long number = 0; in >> number;) numbers.push_back(number);
    }
    return numbers;
}

bool ReadNumberWorker(const std::string& prefix, NumberWorker& worker) {
    const char* connect = std::getenv((prefix + "_CONNECT").c_str());
    const char* output = std::getenv((prefix + "_OUTPUT").c_str());
    const char* draws = std::getenv((prefix + "_DRAWS").c_str());
    const char* transactions = std::getenv((prefix + "_TRANSACTIONS").c_str());
    if (!connect || !output || !draws || !transactions) return false;
    worker = {connect, output, std::atoi(draws), std::atoi(transactions) != 0};
    return true;
}

std::unique_ptr<QVDbase> ConnectWorker(QVDbEnvironment& environment, const NumberWorker& worker) {
    auto db = std::make_unique<QVDbase>(&environment);
    if (!db->Connect(worker.connect.c_str())) return nullptr;
    db->EnableTransactions(worker.transactions);
    return db;
}

int DrawNumbers(QVDbase& db, const NumberWorker& worker, const std::function<long()>& draw) {
    std::ofstream out(worker.output);
    int failures = 0;
    for (int i = 0; i < worker.draws && failures < MaxFailures; ++i) {
        long number = draw();
        if (number < 0) {
            --i;
            ++failures;
            db.RollbackTransaction();
            continue;
        }
        db.CommitTransaction();
        out << number << '\n';
    }
    return failures;
}
