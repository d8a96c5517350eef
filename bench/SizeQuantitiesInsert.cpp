// The insert of movement-row size quantities: 10,000 MOVITAG rows in one transaction through the
// INSERT prepared once per object and bound per row, and through the plain Append that builds and
// sends the statement text per row, on SQLite and (when TELVO_TEST_PG names a server) PostgreSQL.
#include "BenchDatabase.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "tables/QVObjMOVITAG.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {
constexpr int Rows = 10000;

void Insert(benchmark::State& state, const BenchDatabase* database, const BenchDatabase::Backend* backend,
            bool prepared) {
    auto db = database->Open(*backend);
    if (!db) return state.SkipWithError("no connection");
    db->EnableTransactions(true);
    int movement = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!db->ExecuteDirect("DELETE FROM MOVITAG") || !db->CommitTransaction())
            return state.SkipWithError("cannot empty the table");
        state.ResumeTiming();
        QVObjMOVITAG rows(db.get(), "2025", "20250101", "BENCH", !prepared);
        if (rows.IsPrepared() != prepared) return state.SkipWithError("wrong insert mode");
        for (int i = 0; i < Rows; ++i) {
            rows.ClearRecord();
            std::snprintf(rows.ESERCIZIO, sizeof rows.ESERCIZIO, "2025");
            std::snprintf(rows.NUMERO, sizeof rows.NUMERO, "%07d", ++movement % 9999999);
            std::snprintf(rows.RIGA, sizeof rows.RIGA, "%05d", i % 99999 + 1);
            std::snprintf(rows.TIPO, sizeof rows.TIPO, "DC");
            for (int size = 0; size < QVObjMOVITAG::Sizes; ++size) rows.QNTTAG[size] = (i + size) % 7;
            if (!rows.AppendStamped()) return state.SkipWithError("insert failed");
        }
        if (!db->CommitTransaction()) return state.SkipWithError("commit failed");
    }
    state.counters["rows"] = Rows;
}
}  // namespace

int main(int argc, char** argv) {
    QVDbEnvironment environment;
    BenchDatabase database(&environment);
    for (const BenchDatabase::Backend& backend : database.Backends()) {
        auto db = database.Open(backend);
        if (!db || !QVObjMOVITAG(db.get(), "2025", "20250101", "BENCH", true).CreateTable(0)) {
            std::fprintf(stderr, "cannot create the table on %s\n", backend.name.c_str());
            return 1;
        }
        for (bool prepared : {true, false}) {
            std::string name = backend.name + (prepared ? "/prepared" : "/plain");
            benchmark::RegisterBenchmark(name.c_str(), Insert, &database, &backend, prepared)
                ->Iterations(3)->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
