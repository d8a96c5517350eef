// The accounting data warehouse inside a journal save: a registration of 10 rows is added
// (mode 102) to a data warehouse of 100,000 movement rows, inside the saving program's open
// transaction, on SQLite and (when TELVO_TEST_PG names a server) on PostgreSQL. The transaction is
// rolled back after each round, outside the measured time.
#include "accounting/QVObjCEECLABI.h"
#include "accounting/QVObjMOVCO.h"
#include "accounting/QVObjTABCEE.h"
#include "admin-apps/QVObjDwExport.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "platform/Environment.h"
#include "platform/Folders.h"
#include "platform/Path.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr int Movements = 100000;

QVDbEnvironment* environment = nullptr;

std::unique_ptr<QVDbase> Open(const std::string& connect) {
    auto db = std::make_unique<QVDbase>(environment);
    if (!db->Connect(connect.c_str())) {
        std::fprintf(stderr, "cannot connect: %s\n", connect.c_str());
        std::exit(1);
    }
    db->EnableTransactions(true);
    return db;
}

void Run(QVDbase* db, const std::string& sql) {
    if (!db->ExecuteDirect(sql.c_str())) std::fprintf(stderr, "failed: %.200s\n", sql.c_str());
}

// 10,000 registrations of 10 rows over three accounts, the chart and an empty scheme.
void Prepare(QVDbase* company, QVDbase* common) {
    QVObjMOVCO moves(company, "2024", "20240131", "BENCH", false, false);
    moves.CreateTable(0);
    moves.RebuildIndexes();
    const bool pg = company->IsPostgreSQL();
    const std::string number = pg ? "lpad((i/10)::text,7,'0')" : "substr('0000000'||(i/10),-7)";
    const std::string row = pg ? "lpad((i%10)::text,5,'0')" : "substr('00000'||(i%10),-5)";
    const std::string account = pg ? "(100+i%3)::text" : "(100+i%3)";
    company->BeginTransaction();
    Run(company, "INSERT INTO MOVCO (NUMERO,RIGA,SOTTOCONTO,SEGNO,IMPORTO,EIMPORTO,SIMULAZ_SN,SOLOANA_SN,TEMPORA_SN,"
                 "SOSPESO_SN,TIPOCAUSAL,ESECOMPET,DATAREG,DATACOMPET,DTCOMPCONT,AGGIODW_SN) WITH RECURSIVE n(i) AS "
                 "(SELECT 10 UNION ALL SELECT i+1 FROM n WHERE i<" + std::to_string(Movements + 9) + ") SELECT " +
                 number + "," + row + "," + account + ",CASE WHEN i%2=0 THEN 'D' ELSE 'A' END,i%97,i%97,'N','N','N',"
                 "'N','N','2024','20240110','20240110','20240110','N' FROM n");
    company->CommitTransaction();
    Run(company, "CREATE TABLE PIACON (GRUPPO char(2),CONTO char(2),GCONTO char(4),SOTTOCONTO char(10),"
                 "DESCRIZION char(50),TIPO char(1),CODCLASSIF char(10),MONETA_SN char(1))");
    for (const char* a : {"100", "101", "102"})
        Run(company, std::string("INSERT INTO PIACON VALUES ('01','01','0101','") + a + "','Conto','A','I1','N')");
    Run(company, "CREATE INDEX KPIACON ON PIACON (SOTTOCONTO)");
    for (const char* table : {"SPMASTRI", "TACONTI"}) Run(company, std::string("CREATE TABLE ") + table + " (CODICE char(4),DESCRIZION char(50))");
    QVObjTABCEE scheme(common, common, false, "9999", false);
    scheme.CreateTable(0);
    QVObjCEECLABI links(common, nullptr, false);
    links.CreateTable(0);
    Run(common, "CREATE TABLE TABCLABI (CODICE char(10),DESCRIZION char(75),TIPO char(1),SEZOPPOST char(10),FONDO_SN char(1))");
    if (company->InTransaction()) company->CommitTransaction();
    if (common->InTransaction()) common->CommitTransaction();
    QVObjDwExport build(company, common, 1, "", "", "", "", "", "", "", "", "", true);
    if (!build.IsCreated()) std::fprintf(stderr, "the data warehouse was not built\n");
}

void AddRegistration(benchmark::State& state, std::string companyConnect, std::string commonConnect) {
    auto company = Open(companyConnect);
    auto common = Open(commonConnect);
    // The benchmark function runs more than once: the data are made the first time.
    static std::set<std::string> prepared;
    if (prepared.insert(companyConnect).second) Prepare(company.get(), common.get());
    for (auto _ : state) {
        state.PauseTiming();
        company->BeginTransaction();
        for (int r = 1; r <= 10; ++r) {
            QVObjMOVCO row(company.get(), "2024", "20240131", "BENCH", false, false);
            std::snprintf(row.NUMERO, sizeof row.NUMERO, "9999999");
            std::snprintf(row.RIGA, sizeof row.RIGA, "%05d", r);
            std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "100");
            std::snprintf(row.SEGNO, sizeof row.SEGNO, r % 2 ? "D" : "A");
            std::snprintf(row.DATAREG, sizeof row.DATAREG, "20240110");
            row.EIMPORTO = row.IMPORTO = 10;
            row.Insert(false);
        }
        state.ResumeTiming();
        QVObjDwExport add(company.get(), common.get(), 102, "9999999", "", "", "", "", "", "", "", "", true);
        state.PauseTiming();
        bool added = add.Succeeded();
        company->RollbackTransaction();
        if (!added) {
            state.SkipWithError("mode 102 failed");
            break;
        }
        state.ResumeTiming();
    }
}
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    OpenMessageCatalogue();
    QVDbEnvironment env;
    environment = &env;
    std::string pattern = Path::Join(Folders::Temporary(), "telvo-dwbench-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    std::string folder = mkdtemp(name.data()) ? name.data() : "/tmp";
    benchmark::RegisterBenchmark("AddRegistration/SQLite", AddRegistration,
                                 "DRIVER=SQLite3;DATABASE=" + Path::Join(folder, "company.db") + ";Timeout=2000;",
                                 "DRIVER=SQLite3;DATABASE=" + Path::Join(folder, "common.db") + ";Timeout=2000;")
        ->Unit(benchmark::kMillisecond);
    std::string pg = Environment::Get("TELVO_TEST_PG");
    std::vector<std::string> schemas;
    if (!pg.empty()) {
        if (pg.back() != ';') pg += ";";
        QVDbase admin(&env);
        admin.Connect(pg.c_str());
        for (const char* kind : {"c", "k"}) {
            std::string schema = std::string("telvo_dwbench_") + kind + std::to_string(getpid());
            admin.ExecuteDirect(("CREATE SCHEMA " + schema).c_str());
            schemas.push_back(schema);
        }
        benchmark::RegisterBenchmark("AddRegistration/PostgreSQL", AddRegistration,
                                     pg + "ConnSettings=SET search_path TO " + schemas[0] + ";",
                                     pg + "ConnSettings=SET search_path TO " + schemas[1] + ";")
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!schemas.empty()) {
        QVDbase admin(&env);
        admin.Connect(pg.c_str());
        for (const std::string& schema : schemas) admin.ExecuteDirect(("DROP SCHEMA " + schema + " CASCADE").c_str());
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
