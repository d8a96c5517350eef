// The accounting rows of a journal entry as the row editor stores them: 100 rows on two VAT codes,
// each appended with its VAT row (the VAT code looked up, the tax computed, the list lines built)
// and the chart of accounts read for its period, on SQLite and (when TELVO_TEST_PG names a server)
// on PostgreSQL. The time is that of one entry of 100 rows; divided by 100 it is the time of a row.
#include "AccountRowStore.h"
#include "EntryRowContext.h"
#include "JournalEntryAmounts.h"
#include "VatRowStore.h"

#include "BenchDatabase.h"
#include "admin/QVCurrency.h"
#include "coretables/QVObjPIACON.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "warehouse/QVObjTABIVA.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 100;

struct Database {
    std::string name;
    std::unique_ptr<QVDbase> connection;
};

bool CreateTables(QVDbase* db)
{
    QVObjPIACON accounts(db, true, 6, "", false);
    QVObjTABIVA codes(db);
    if (!accounts.CreateTable(0) || !codes.CreateTable(0))
        return false;
    const char* const rows[][2] = {{"601001", "Acquisti merci"}, {"602001", "Servizi"}};
    for (const auto& row : rows) {
        accounts.ClearRecord();
        std::snprintf(accounts.SOTTOCONTO, sizeof accounts.SOTTOCONTO, "%s", accounts.AccountKey(row[0]));
        std::snprintf(accounts.DESCRIZION, sizeof accounts.DESCRIZION, "%s", row[1]);
        std::snprintf(accounts.TIPO, sizeof accounts.TIPO, "C");
        std::snprintf(accounts.TIPOCONTO, sizeof accounts.TIPOCONTO, "A");
        if (!accounts.Append(false))
            return false;
    }
    const struct {
        const char* code;
        double rate;
    } vat[] = {{"22", 22}, {"10", 10}};
    for (const auto& v : vat) {
        codes.ClearRecord();
        std::snprintf(codes.CODICE, sizeof codes.CODICE, "%s", v.code);
        std::snprintf(codes.DESCRIZION, sizeof codes.DESCRIZION, "Aliquota %s%%", v.code);
        codes.PERCENTIVA = v.rate;
        std::snprintf(codes.DETRAIBILE, sizeof codes.DETRAIBILE, "S");
        if (!codes.Append(false))
            return false;
    }
    return true;
}

void AddHundredRows(benchmark::State& state, QVDbase* db)
{
    QVCurrency currency(false);
    currency.SetBaseCurrency("EUR", 1936.27);
    EntryCurrencyFields fields;
    JournalEntryAmounts amounts(currency, fields);
    EntryRowContext context;
    context.registerType = 'A';
    QVObjTABIVA codes(db);
    QVObjPIACON accounts(db, true, 6, "", false);
    VatRowStore vatRows(context, amounts, codes);
    AccountRowStore rows(context, amounts, vatRows, codes, accounts);
    AccountRowStore::Values values;
    values.accountType = "A";
    values.sign = "D";
    for (auto _ : state) {
        rows.Clear();
        vatRows.Clear();
        for (int i = 0; i < Rows; ++i) {
            values.account = i % 2 == 0 ? "601001" : "602001";
            values.accountName = i % 2 == 0 ? "Acquisti merci" : "Servizi";
            values.vatCode = i % 2 == 0 ? "22" : "10";
            values.amount = 100 + i * 0.37;
            if (!rows.AddAccountRow(values, true, "", true))
                state.SkipWithError("row refused");
        }
        benchmark::DoNotOptimize(rows.Lines().back());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QVDbEnvironment environment;
    std::vector<Database> databases;
    {
        BenchDatabase backends(&environment);
        for (const BenchDatabase::Backend& backend : backends.Backends()) {
            std::unique_ptr<QVDbase> db = backends.Open(backend);
            if (!db || !CreateTables(db.get())) {
                std::fprintf(stderr, "cannot prepare %s\n", backend.name.c_str());
                continue;
            }
            databases.push_back({backend.name, std::move(db)});
        }
        for (Database& database : databases)
            benchmark::RegisterBenchmark((database.name + "/Add100AccountRows").c_str(), AddHundredRows,
                                         database.connection.get())
                ->Unit(benchmark::kMillisecond);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        databases.clear();
    }
    return 0;
}
