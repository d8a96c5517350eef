// Cost of the instalment computation beside its selection: a payment term of 12 rows is computed
// (selection of its rows, due dates and amounts) and, for comparison, its 12 rows are only selected
// and fetched through the same record object, on SQLite and (when TELVO_TEST_PG names a server)
// on PostgreSQL. The ratio computation / selection is printed at the end.
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "platform/Environment.h"
#include "platform/Folders.h"
#include "platform/Path.h"
#include "tables/QVObjBOLLI.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjRPG.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr int TermRows = 12;

struct Database {
    std::string name;
    std::unique_ptr<QVDbase> connection;
    std::string schema;  // PostgreSQL: the schema made for the run
};

QVDbEnvironment* environment = nullptr;
std::string folder;
std::vector<Database> databases;

// The tables and the term "12M": twelve monthly instalments of equal shares.
bool CreateTerm(QVDbase* db) {
    QVObjBOLLI stampDuty(db);
    stampDuty.CreateTable(0);
    QVObjCPG term(db);
    QVObjRPG rows(db);
    if (!term.CreateTable(0) || !rows.CreateTable(0)) return false;
    std::snprintf(term.CODICE, sizeof term.CODICE, "12M");
    std::snprintf(term.DESCRIZION, sizeof term.DESCRIZION, "Dodici rate mensili");
    std::snprintf(term.INIZIOCAL, sizeof term.INIZIOCAL, "M");
    if (!term.Append(false)) return false;
    for (int row = 0; row < TermRows; ++row) {
        rows.ClearRecord();
        std::snprintf(rows.CODICE, sizeof rows.CODICE, "12M");
        std::snprintf(rows.MRIGA3, sizeof rows.MRIGA3, "%03d", row);
        rows.NGIORNI = 30.0 * (row + 1);
        rows.PERC = 100.0 / TermRows;
        std::snprintf(rows.TIPOPAG, sizeof rows.TIPOPAG, "2");
        if (!rows.Append(false)) return false;
    }
    return true;
}

void Compute(benchmark::State& state, QVDbase* db) {
    QVObjCPG term(db);
    if (!term.FindByCode("12M")) state.SkipWithError("no term");
    for (auto _ : state) {
        long count = term.ComputeInstalments(false, 12345.67, "20240131", "", "10", "08", "", "15", 2, -1, 0, "");
        if (count != TermRows) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(term.GetInstalment(TermRows - 1).amount);
    }
}

void SelectOnly(benchmark::State& state, QVDbase* db) {
    QVObjRPG rows(db);
    for (auto _ : state) {
        int count = 0;
        for (bool more = rows.BrowseRange("12M ", "12M ", 0); more; more = rows.Fetch()) ++count;
        if (count != TermRows) state.SkipWithError("wrong count");
    }
}

class TimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) cpu[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> cpu;
};

void Open(const std::string& name, const std::string& connect, const std::string& schema) {
    auto db = std::make_unique<QVDbase>(environment);
    if (!db->Connect(connect.c_str()) || !CreateTerm(db.get())) {
        std::fprintf(stderr, "cannot prepare %s\n", name.c_str());
        return;
    }
    databases.push_back({name, std::move(db), schema});
}

void OpenDatabases() {
    std::string pattern = Path::Join(Folders::Temporary(), "telvo-terms-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    folder = mkdtemp(name.data()) ? name.data() : "/tmp";
    Open("SQLite", "DRIVER=SQLite3;DATABASE=" + Path::Join(folder, "terms.db") + ";Timeout=5000;", "");
    std::string pg = Environment::Get("TELVO_TEST_PG");
    if (pg.empty()) return;
    if (pg.back() != ';') pg.push_back(';');
    std::string schema = "telvo_terms_" + std::to_string(getpid());
    QVDbase admin(environment);
    if (admin.Connect(pg.c_str()) && admin.ExecuteDirect(("CREATE SCHEMA " + schema).c_str()))
        Open("PostgreSQL", pg + "ConnSettings=SET search_path TO " + schema + ";", schema);
}

void CloseDatabases() {
    std::string pg = Environment::Get("TELVO_TEST_PG");
    for (Database& database : databases) {
        database.connection.reset();
        QVDbase admin(environment);
        if (!database.schema.empty() && admin.Connect(pg.c_str()))
            admin.ExecuteDirect(("DROP SCHEMA " + database.schema + " CASCADE").c_str());
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
}  // namespace

int main(int argc, char** argv) {
    QVDbEnvironment env;
    environment = &env;
    OpenDatabases();
    for (Database& database : databases) {
        benchmark::RegisterBenchmark((database.name + "/ComputeInstalments").c_str(), Compute, database.connection.get())
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((database.name + "/SelectRows").c_str(), SelectOnly, database.connection.get())
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    TimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%d rows: computation / selection (processor time of the program and driver)\n", TermRows);
    for (const Database& database : databases) {
        double compute = reporter.cpu[database.name + "/ComputeInstalments"];
        double select = reporter.cpu[database.name + "/SelectRows"];
        if (select > 0) std::printf("%-11s %8.1f us / %8.1f us = %.2f\n", database.name.c_str(), compute, select, compute / select);
    }
    CloseDatabases();
    return 0;
}
