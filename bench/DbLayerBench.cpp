// Cost of the database layer beside the driver's: 100,000 rows of a twenty-column table are
// inserted, selected and fetched once through QVObject and once through plain ODBC calls on the
// same connection, on SQLite and (when TELVO_TEST_PG names a server) on PostgreSQL. The ratio
// layer/plain of each pair is printed at the end.
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "db/QVObject.h"
#include "db/SqlText.h"
#include "platform/Environment.h"
#include "platform/Folders.h"
#include "platform/Path.h"
#include "support/TestRecord.h"

#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
constexpr int Rows = 100000;

// The benchmark table: 10 texts, 8 doubles, a long and a timestamp.
class BenchRecord : public TestRecord {
public:
    BenchRecord(QVDbase* db, const char* table) : TestRecord(db, 10470) {
        SetTableName(table, true);
        const char* textNames[] = {"CODICE", "DESCRIZION", "DESCR2", "UM", "CATEG", "FORNIT", "NOTE1", "NOTE2", "STATO", "UTENTE"};
        for (int i = 0; i < 10; ++i) SetField(0, textNames[i], DbCType::Char, texts[i], TextWidths[i] + 1);
        const char* numberNames[] = {"PREZZO1", "PREZZO2", "PREZZO3", "COSTO", "SCONTO1", "SCONTO2", "PESO", "VOLUME"};
        for (int i = 0; i < 8; ++i) SetField(0, numberNames[i], DbCType::Double, &numbers[i], sizeof(double));
        SetField(0, "QTA", DbCType::Long, &quantity, sizeof quantity);
        SetField(0, "DATAREG", DbCType::Timestamp, &stamp, sizeof stamp);
    }
    void Fill(int n) {
        for (int i = 0; i < 10; ++i) {
            size_t size = static_cast<size_t>(TextWidths[i]) + 1;
            std::snprintf(texts[i], size, "%0*d", TextWidths[i] < 8 ? TextWidths[i] : 8, n % 100000000);
        }
        std::snprintf(texts[1], sizeof texts[1], "Articolo di prova numero %d", n);
        for (int i = 0; i < 8; ++i) numbers[i] = n * 0.25 + i;
        quantity = n;
        stamp = DbTimestamp{2024, 1, 31, 10, 20, 30, 0};
    }
    static constexpr int TextWidths[10] = {16, 40, 40, 3, 6, 10, 40, 40, 1, 8};
    char texts[10][41];
    double numbers[8];
    int32_t quantity;
    DbTimestamp stamp;
};

struct Backend {
    std::string name;
    std::string connect;
    std::string schema;
};

QVDbEnvironment* environment = nullptr;
std::vector<Backend> backends;
std::string sqliteFolder;

std::unique_ptr<QVDbase> Open(const Backend& backend) {
    auto db = std::make_unique<QVDbase>(environment);
    if (!db->Connect(backend.connect.c_str())) {
        std::fprintf(stderr, "cannot connect: %s\n", backend.connect.c_str());
        std::exit(1);
    }
    db->EnableTransactions(true);
    return db;
}

void CreateTable(QVDbase* db, const char* table) {
    db->ExecuteDirect((std::string("DROP TABLE ") + table).c_str());
    BenchRecord record(db, table);
    if (!record.CreateTable(0)) std::exit(1);
}

// The same INSERT text the layer writes, built with plain formatted printing.
void PlainInsert(SQLHSTMT hstmt, const BenchRecord& r, const char* table) {
    char sql[2048];
    int n = std::snprintf(sql, sizeof sql, "INSERT INTO %s (CODICE,DESCRIZION,DESCR2,UM,CATEG,FORNIT,NOTE1,NOTE2,STATO,UTENTE,"
                          "PREZZO1,PREZZO2,PREZZO3,COSTO,SCONTO1,SCONTO2,PESO,VOLUME,QTA,DATAREG) VALUES (", table);
    for (int i = 0; i < 10; ++i) n += std::snprintf(sql + n, sizeof sql - n, "'%-*s',", BenchRecord::TextWidths[i], r.texts[i]);
    for (int i = 0; i < 8; ++i) n += std::snprintf(sql + n, sizeof sql - n, "%f,", r.numbers[i]);
    std::snprintf(sql + n, sizeof sql - n, "%d,'2024-01-31 10:20:30.000')", r.quantity);
    SQLFreeStmt(hstmt, SQL_CLOSE);
    if (!SQL_SUCCEEDED(SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(sql), SQL_NTS))) {
        std::fprintf(stderr, "plain INSERT failed: %s\n", sql);
        std::exit(1);
    }
}

void InsertLayer(benchmark::State& state, const Backend& backend) {
    for (auto _ : state) {
        auto db = Open(backend);
        CreateTable(db.get(), "BENCHL");
        BenchRecord record(db.get(), "BENCHL");
        for (int n = 0; n < Rows; ++n) {
            record.Fill(n);
            if (!record.Append(false)) std::exit(1);
        }
        db->CommitTransaction();
    }
}

void InsertPlain(benchmark::State& state, const Backend& backend) {
    for (auto _ : state) {
        auto db = Open(backend);
        CreateTable(db.get(), "BENCHP");
        BenchRecord values(db.get(), "BENCHP");
        SQLHSTMT hstmt;
        SQLAllocHandle(SQL_HANDLE_STMT, db->GetConnectionHandle(), &hstmt);
        db->BeginTransaction();
        for (int n = 0; n < Rows; ++n) {
            values.Fill(n);
            PlainInsert(hstmt, values, "BENCHP");
        }
        db->CommitTransaction();
        SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
    }
}

void FetchLayer(benchmark::State& state, const Backend& backend) {
    auto db = Open(backend);
    for (auto _ : state) {
        BenchRecord record(db.get(), "BENCHL");
        int rows = 0;
        if (record.Select("", false))
            do ++rows;
            while (record.Fetch());
        if (rows != Rows) std::exit(1);
    }
}

void FetchPlain(benchmark::State& state, const Backend& backend) {
    auto db = Open(backend);
    BenchRecord buffers(db.get(), "BENCHP");
    for (auto _ : state) {
        SQLHSTMT hstmt;
        SQLAllocHandle(SQL_HANDLE_STMT, db->GetConnectionHandle(), &hstmt);
        SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(
                                 "SELECT CODICE,DESCRIZION,DESCR2,UM,CATEG,FORNIT,NOTE1,NOTE2,STATO,UTENTE,PREZZO1,PREZZO2,"
                                 "PREZZO3,COSTO,SCONTO1,SCONTO2,PESO,VOLUME,QTA,DATAREG FROM BENCHP")),
                      SQL_NTS);
        SQLLEN indicators[20];
        for (int i = 0; i < 10; ++i) SQLBindCol(hstmt, i + 1, SQL_C_CHAR, buffers.texts[i], BenchRecord::TextWidths[i] + 1, &indicators[i]);
        for (int i = 0; i < 8; ++i) SQLBindCol(hstmt, i + 11, SQL_C_DOUBLE, &buffers.numbers[i], 8, &indicators[i + 10]);
        SQLBindCol(hstmt, 19, SQL_C_LONG, &buffers.quantity, 4, &indicators[18]);
        SQLBindCol(hstmt, 20, SQL_C_TYPE_TIMESTAMP, &buffers.stamp, sizeof buffers.stamp, &indicators[19]);
        int rows = 0;
        while (SQL_SUCCEEDED(SQLFetch(hstmt))) ++rows;
        SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
        if (rows != Rows) {
            std::fprintf(stderr, "plain fetch read %d rows\n", rows);
            std::exit(1);
        }
    }
}

// Collects the time of every run so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / 1000.0;
            cpuSeconds[run.benchmark_name()] = run.GetAdjustedCPUTime() / 1000.0;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
    std::map<std::string, double> cpuSeconds;
};

void SetUpBackends() {
    std::string pattern = Path::Join(Folders::Temporary(), "telvo-bench-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    sqliteFolder = mkdtemp(name.data()) ? name.data() : "/tmp";
    backends.push_back({"SQLite", "DRIVER=SQLite3;DATABASE=" + Path::Join(sqliteFolder, "bench.db") + ";Timeout=5000;", ""});
    std::string pg = Environment::Get("TELVO_TEST_PG");
    if (pg.empty()) return;
    if (pg.back() != ';') pg.push_back(';');
    std::string schema = "telvo_bench_" + std::to_string(getpid());
    QVDbase admin(environment);
    if (!admin.Connect(pg.c_str())) return;
    admin.ExecuteDirect(("CREATE SCHEMA " + schema).c_str());
    backends.push_back({"PostgreSQL", pg + "ConnSettings=SET search_path TO " + schema + ";", schema});
}

void TearDownBackends() {
    for (const Backend& backend : backends) {
        if (backend.schema.empty()) continue;
        QVDbase admin(environment);
        std::string pg = Environment::Get("TELVO_TEST_PG");
        if (admin.Connect(pg.c_str())) admin.ExecuteDirect(("DROP SCHEMA " + backend.schema + " CASCADE").c_str());
    }
    std::error_code ignored;
    std::filesystem::remove_all(sqliteFolder, ignored);
}
}

int main(int argc, char** argv) {
    QVDbEnvironment env;
    environment = &env;
    SetUpBackends();
    for (const Backend& backend : backends) {
        for (const char* kind : {"Insert", "Fetch"}) {
            bool insert = std::strcmp(kind, "Insert") == 0;
            benchmark::RegisterBenchmark((backend.name + "/" + kind + "/QVObject").c_str(),
                                         insert ? InsertLayer : FetchLayer, backend)
                ->Iterations(1)->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((backend.name + "/" + kind + "/PlainODBC").c_str(),
                                         insert ? InsertPlain : FetchPlain, backend)
                ->Iterations(1)->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%d rows, 20 columns: QVObject / plain ODBC (elapsed; processor time of the program and driver)\n", Rows);
    for (const Backend& backend : backends)
        for (const char* kind : {"Insert", "Fetch"}) {
            std::string layer = backend.name + "/" + kind + "/QVObject/iterations:1";
            std::string plain = backend.name + "/" + kind + "/PlainODBC/iterations:1";
            if (reporter.seconds[plain] <= 0 || reporter.cpuSeconds[plain] <= 0) continue;
            std::printf("%-11s %-7s elapsed %7.3f s / %7.3f s = %.2f   cpu %7.3f s / %7.3f s = %.2f\n", backend.name.c_str(), kind,
                        reporter.seconds[layer], reporter.seconds[plain], reporter.seconds[layer] / reporter.seconds[plain],
                        reporter.cpuSeconds[layer], reporter.cpuSeconds[plain],
                        reporter.cpuSeconds[layer] / reporter.cpuSeconds[plain]);
        }
    TearDownBackends();
    return 0;
}
