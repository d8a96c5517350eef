// Cost of the administration services that run inside every document line or every saved
// record: the rounding of an amount, the conversion of a value for XML, a number drawn from a
// counter (on SQLite and, when TELVO_TEST_PG names a server, on PostgreSQL) and the check of a
// user's password.
#include "admin/QVCurrency.h"
#include "admin/QVObjQVCONFIG.h"
#include "admin/QVObjUTENTI.h"
#include "admin/XmlText.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "platform/Environment.h"
#include "platform/Folders.h"
#include "platform/Path.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void BM_Round(benchmark::State& state)
{
    std::vector<double> amounts;
    for (int i = 0; i < 1024; ++i)
        amounts.push_back((i - 512) * 1.0049 + 0.125);
    for (auto _ : state) {
        double total = 0;
        for (double amount : amounts)
            total += QVCurrency::Round(amount, 2);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(amounts.size()));
}
BENCHMARK(BM_Round);

void BM_EscapeXmlText(benchmark::State& state)
{
    const std::string value = "Rossi & Figli <s.r.l.> - fornitura caff\xE8 e zucchero; consegna \"urgente\" n. 42";
    for (auto _ : state)
        benchmark::DoNotOptimize(XmlText::Escape(value));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EscapeXmlText);

// A company configuration table on a database of its own for the counter draws.
struct CounterDatabase {
    std::unique_ptr<QVDbEnvironment> environment = std::make_unique<QVDbEnvironment>();
    std::unique_ptr<QVDbase> db;
    std::string folder;
    std::string schema;

    explicit CounterDatabase(bool postgres)
    {
        db = std::make_unique<QVDbase>(environment.get());
        std::string connect;
        if (postgres) {
            schema = "telvo_bench_admin_" + std::to_string(getpid());
            connect = Environment::Get("TELVO_TEST_PG");
            QVDbase setup(environment.get());
            if (!setup.Connect(connect.c_str()))
                return;
            setup.ExecuteDirect(("CREATE SCHEMA " + schema).c_str());
            if (connect.back() != ';')
                connect += ';';
            connect += "ConnSettings=SET search_path TO " + schema + ";";
        } else {
            std::string pattern = Path::Join(Folders::Temporary(), "telvo-bench-XXXXXX");
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            folder = mkdtemp(name.data()) != nullptr ? name.data() : "";
            connect = "DRIVER=SQLite3;DATABASE=" + Path::Join(folder, "bench.db") + ";Timeout=2000;";
        }
        if (db->Connect(connect.c_str())) {
            QVObjQVCONFIG config(db.get());
            config.CreateTable(0);
        }
    }
    ~CounterDatabase()
    {
        if (!schema.empty())
            db->ExecuteDirect(("DROP SCHEMA " + schema + " CASCADE").c_str());
        db.reset();
        if (!folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
};

void DrawNumbers(benchmark::State& state, bool postgres, bool transactions)
{
    if (postgres && Environment::Get("TELVO_TEST_PG").empty()) {
        state.SkipWithError("TELVO_TEST_PG is not set");
        return;
    }
    CounterDatabase database(postgres);
    if (!database.db->IsConnected()) {
        state.SkipWithError("no database");
        return;
    }
    database.db->EnableTransactions(transactions);
    QVObjQVCONFIG config(database.db.get());
    for (auto _ : state) {
        long number = config.GetNumber(90000);
        database.db->CommitTransaction();
        if (number < 0) {
            state.SkipWithError("the counter failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(DrawNumbers, SQLite_AutoCommit, false, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawNumbers, SQLite_Transactions, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawNumbers, PostgreSQL_AutoCommit, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawNumbers, PostgreSQL_Transactions, true, true)->Unit(benchmark::kMicrosecond);

void BM_VerifyPassword(benchmark::State& state)
{
    CounterDatabase database(false);
    QVObjUTENTI user(database.db.get());
    std::snprintf(user.CODICE, sizeof user.CODICE, "ROSSI");
    std::snprintf(user.password, sizeof user.password, "Segreto1");
    user.EncodePassword();
    for (auto _ : state)
        benchmark::DoNotOptimize(user.VerifyPassword("Segreto1"));
}
BENCHMARK(BM_VerifyPassword)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
