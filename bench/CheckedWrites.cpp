// The cost of the check of a save: a row read by its code and written back, 1,000 times, with the
// row's identifier stored by the read (the update first locks the row again and compares it, then
// reads it back) and set without a row read (a write by condition, unchecked), on SQLite and (when
// TELVO_TEST_PG names a server) PostgreSQL, with the program's transactions off and on.
#include "BenchDatabase.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "support/TestRecord.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {
constexpr int Saves = 1000;

class Row : public TestRecord {
public:
    explicit Row(QVDbase* db) : TestRecord(db, 10472) {
        SetTableName("TSAVE", true);
        SetField(0, "CODICE", DbCType::Char, codice, sizeof codice);
        SetField(0, "DESCRIZION", DbCType::Char, descrizion, sizeof descrizion);
        SetField(0, "IMPORTO", DbCType::Double, &importo, sizeof importo);
        SetField(0, "UTENTE", DbCType::Char, utente, sizeof utente);
        SetField(0, "ULT_AGG", DbCType::Char, ultAgg, sizeof ultAgg);
    }
    char codice[11] = "C1";
    char descrizion[41] = "Cliente di prova";
    double importo = 0;
    char utente[9] = "BENCH";
    char ultAgg[9] = "20250101";
};

void Save(benchmark::State& state, const BenchDatabase* database, const BenchDatabase::Backend* backend, bool checked,
          bool transactions) {
    auto db = database->Open(*backend);
    if (!db) return state.SkipWithError("no connection");
    db->EnableTransactions(transactions);
    const char* condition = "CODICE='C1'";
    for (auto _ : state) {
        for (int i = 0; i < Saves; ++i) {
            Row row(db.get());
            bool read = row.Select(condition, checked);
            if (!checked) {
                while (row.Fetch()) {
                }
                row.SetUniqueIdentifier(condition);
                std::snprintf(row.codice, sizeof row.codice, "C1");
            }
            row.importo = i * 0.01;
            if (!read || !row.Update(true)) return state.SkipWithError("save failed");
            if (transactions && !db->CommitTransaction()) return state.SkipWithError("commit failed");
        }
    }
}
}  // namespace

int main(int argc, char** argv) {
    QVDbEnvironment environment;
    BenchDatabase database(&environment);
    for (const BenchDatabase::Backend& backend : database.Backends()) {
        auto db = database.Open(backend);
        Row row(db.get());
        if (!db || !row.CreateTable(0) || !row.Append(false)) {
            std::fprintf(stderr, "cannot create the table on %s\n", backend.name.c_str());
            return 1;
        }
        for (bool transactions : {false, true})
            for (bool checked : {false, true}) {
                std::string name = backend.name + (transactions ? "/transactions" : "/autocommit") +
                                   (checked ? "/checked" : "/unchecked");
                benchmark::RegisterBenchmark(name.c_str(), Save, &database, &backend, checked, transactions)
                    ->Iterations(1)->Unit(benchmark::kMillisecond);
            }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
