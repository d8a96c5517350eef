// How long a write waits for a lock that other programs hold, with several processes contending, on
// SQLite and (when TELVO_TEST_PG names a server) PostgreSQL. Each write is an increment of one
// counter row in a transaction, as a number is drawn.
// - Held: one process holds the row (PostgreSQL) or the file (SQLite) locked by a write it does
//   not commit for 15 seconds; four processes each try one write: the time until each fails.
// - Busy: four processes draw for 20 seconds, each keeping its transaction open one second after
//   its write (a workstation whose save takes a while): the longest wait of a write, and how many
//   writes failed.
// The manual time of each benchmark is the longest wait; "failed" counts the writes that failed.
#include "BenchDatabase.h"
#include "db/ErrorSink.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {
constexpr int Workers = 4;

struct Waits {
    double longest = 0;
    int writes = 0;
    int failed = 0;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// One draw: the increment in a transaction, kept open for the given time, then committed.
bool Draw(QVDbase& db, double& waited, std::chrono::milliseconds keep) {
    auto start = std::chrono::steady_clock::now();
    bool ok = db.BeginTransaction() && db.ExecuteDirect("UPDATE TLOCK SET N=N+1 WHERE K=1");
    waited = Seconds(start);
    if (ok && keep.count() > 0) std::this_thread::sleep_for(keep);
    if (ok) ok = db.CommitTransaction();
    if (!ok) db.RollbackTransaction();
    return ok;
}

// Runs a worker in a process of its own and reads its waits back.
pid_t StartWorker(int readEnd[2], const std::string& connect, double seconds, std::chrono::milliseconds keep) {
    if (pipe(readEnd) != 0) return -1;
    pid_t child = fork();
    if (child != 0) {
        close(readEnd[1]);
        return child;
    }
    close(readEnd[0]);
    ErrorSink::SetHandler([](const std::string&) {});
    Waits waits;
    {
        QVDbEnvironment environment;
        QVDbase db(&environment);
        if (db.Connect(connect.c_str())) {
            db.EnableTransactions(true);
            auto start = std::chrono::steady_clock::now();
            do {
                double waited = 0;
                if (!Draw(db, waited, keep)) ++waits.failed;
                ++waits.writes;
                waits.longest = std::max(waits.longest, waited);
            } while (Seconds(start) < seconds);
        }
    }
    ssize_t written = write(readEnd[1], &waits, sizeof waits);
    _exit(written == sizeof waits ? 0 : 1);
}

Waits Contend(const std::string& connect, double seconds, std::chrono::milliseconds keep, bool holder) {
    pid_t holding = -1;
    int holderPipe[2] = {-1, -1};
    if (holder) {
        holding = StartWorker(holderPipe, connect, 0, std::chrono::milliseconds(15000));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    std::vector<std::pair<pid_t, int>> workers;
    for (int i = 0; i < Workers; ++i) {
        int ends[2];
        pid_t pid = StartWorker(ends, connect, seconds, keep);
        workers.emplace_back(pid, ends[0]);
    }
    Waits total;
    for (auto& [pid, readEnd] : workers) {
        Waits waits;
        if (read(readEnd, &waits, sizeof waits) == sizeof waits) {
            total.longest = std::max(total.longest, waits.longest);
            total.writes += waits.writes;
            total.failed += waits.failed;
        }
        close(readEnd);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    if (holding > 0) {
        Waits ignored;
        if (read(holderPipe[0], &ignored, sizeof ignored) < 0) ignored = Waits{};
        close(holderPipe[0]);
        int status = 0;
        waitpid(holding, &status, 0);
    }
    return total;
}

void Register(const BenchDatabase::Backend& backend) {
    std::string connect = backend.connect;
    benchmark::RegisterBenchmark((backend.name + "/Held").c_str(), [connect](benchmark::State& state) {
        for (auto _ : state) {
            Waits waits = Contend(connect, 0, std::chrono::milliseconds(0), true);
            state.SetIterationTime(waits.longest);
            state.counters["writes"] = waits.writes;
            state.counters["failed"] = waits.failed;
        }
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((backend.name + "/Busy").c_str(), [connect](benchmark::State& state) {
        for (auto _ : state) {
            Waits waits = Contend(connect, 20, std::chrono::milliseconds(1000), false);
            state.SetIterationTime(waits.longest);
            state.counters["writes"] = waits.writes;
            state.counters["failed"] = waits.failed;
        }
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}
}  // namespace

int main(int argc, char** argv) {
    QVDbEnvironment environment;
    BenchDatabase database(&environment);
    for (const BenchDatabase::Backend& backend : database.Backends()) {
        std::unique_ptr<QVDbase> db = database.Open(backend);
        if (!db || !db->ExecuteDirect("CREATE TABLE TLOCK (K INTEGER, N INTEGER)") ||
            !db->ExecuteDirect("INSERT INTO TLOCK (K, N) VALUES (1, 0)")) {
            std::fprintf(stderr, "cannot create the counter on %s\n", backend.name.c_str());
            return 1;
        }
        Register(backend);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
