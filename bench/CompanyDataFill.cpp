// Filling a company for benchmarks over large data (bench/data/CompanyData): the chart of accounts,
// customers, articles and a year of accounting movements, on SQLite and (when TELVO_TEST_PG names a
// server) PostgreSQL. TELVO_BENCH_ROWS sets the movements (default 1,000,000); the other tables take
// a tenth of them. The counters give the rows found in each table afterwards, the movements on an
// account missing from the chart (none), the days of the year they fall on and the year's balance
// (debits less credits), which the generator keeps at zero.
#include "BenchDatabase.h"
#include "CompanyData.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"

#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

#include <cstdlib>
#include <string>

namespace {
double Number(QVDbase* db, const char* sql) {
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    double value = -1;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, db->GetConnectionHandle(), &hstmt))) return value;
    SQLLEN indicator = 0;
    if (SQL_SUCCEEDED(SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql)), SQL_NTS)) &&
        SQL_SUCCEEDED(SQLFetch(hstmt)))
        SQLGetData(hstmt, 1, SQL_C_DOUBLE, &value, sizeof value, &indicator);
    SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
    return value;
}

void Fill(benchmark::State& state, const BenchDatabase::Backend* backend, int movements) {
    QVDbEnvironment environment;
    for (auto _ : state) {
        BenchDatabase database(&environment);
        const BenchDatabase::Backend* same = nullptr;
        for (const BenchDatabase::Backend& candidate : database.Backends())
            if (candidate.name == backend->name) same = &candidate;
        auto db = same ? database.Open(*same) : nullptr;
        CompanyData::Sizes sizes{movements / 10, movements / 10, movements / 10, movements};
        if (!db || !CompanyData::Fill(db.get(), sizes)) return state.SkipWithError("fill failed");
        state.PauseTiming();
        state.counters["accounts"] = Number(db.get(), "SELECT COUNT(*) FROM PIACON");
        state.counters["customers"] = Number(db.get(), "SELECT COUNT(*) FROM CLIFO");
        state.counters["articles"] = Number(db.get(), "SELECT COUNT(*) FROM ANAMAGA");
        state.counters["movements"] = Number(db.get(), "SELECT COUNT(*) FROM MOVCO");
        state.counters["unknown_accounts"] = Number(
            db.get(), "SELECT COUNT(*) FROM MOVCO WHERE NOT EXISTS (SELECT 1 FROM PIACON WHERE PIACON.SOTTOCONTO=MOVCO.SOTTOCONTO)");
        state.counters["days"] = Number(db.get(), "SELECT COUNT(DISTINCT DATAREG) FROM MOVCO");
        state.counters["balance"] =
            Number(db.get(), "SELECT SUM(CASE WHEN SEGNO='D' THEN IMPORTO ELSE -IMPORTO END) FROM MOVCO");
        db.reset();
        state.ResumeTiming();
    }
}
}  // namespace

int main(int argc, char** argv) {
    const char* rows = std::getenv("TELVO_BENCH_ROWS");
    int movements = rows && std::atoi(rows) > 0 ? std::atoi(rows) : 1000000;
    QVDbEnvironment environment;
    BenchDatabase names(&environment);
    static std::vector<BenchDatabase::Backend> backends(names.Backends().begin(), names.Backends().end());
    for (const BenchDatabase::Backend& backend : backends)
        benchmark::RegisterBenchmark(("Fill/" + backend.name + "/" + std::to_string(movements)).c_str(), Fill, &backend,
                                     movements)
            ->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
