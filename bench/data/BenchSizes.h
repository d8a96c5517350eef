#pragma once
// The main loop of a benchmark over a large table at 100,000 and 1,000,000 rows (TELVO_BENCH_ROWS:
// one size instead): a database of its own for each size on every backend, filled, then the
// benchmarks of that backend and size registered and all of them run.
#include "BenchDatabase.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline int RunForEachSize(int argc, char** argv, const char* what, const std::function<bool(QVDbase*, int)>& fill,
                          const std::function<void(const BenchDatabase::Backend&, int)>& registerRuns) {
    std::vector<int> sizes = {100000, 1000000};
    if (const char* rows = std::getenv("TELVO_BENCH_ROWS"); rows && std::atoi(rows) > 0) sizes = {std::atoi(rows)};
    QVDbEnvironment environment;
    std::vector<std::unique_ptr<BenchDatabase>> databases;
    for (int rows : sizes) {
        databases.push_back(std::make_unique<BenchDatabase>(&environment));
        for (const BenchDatabase::Backend& backend : databases.back()->Backends()) {
            std::unique_ptr<QVDbase> db = databases.back()->Open(backend);
            if (!db || !fill(db.get(), rows)) {
                std::fprintf(stderr, "cannot fill %s with %d %s\n", backend.name.c_str(), rows, what);
                return 1;
            }
            registerRuns(backend, rows);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
