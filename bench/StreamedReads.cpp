// Selecting and fetching every row of a twenty-column table of 10,000 and of 1,000,000 rows, on
// SQLite and (when TELVO_TEST_PG names a server) PostgreSQL: through QVObject with the selection
// streamed (the reading connection), through plain ODBC calls on a connection with the same driver
// options, and through QVObject read whole as before. Each run is a process of its own, so that its
// peak memory (the "peak_MB" counter, the maximum resident size) is its own.
#include "BenchDatabase.h"
#include "CompanyData.h"
#include "db/DriverOptions.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "support/TestRecord.h"

#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
const char* const TextNames[] = {"CODICE", "DESCRIZION", "DESCR2", "UM", "CATEG", "FORNIT", "NOTE1", "NOTE2", "STATO", "UTENTE"};
const char* const NumberNames[] = {"PREZZO1", "PREZZO2", "PREZZO3", "COSTO", "SCONTO1", "SCONTO2", "PESO", "VOLUME"};
constexpr int TextWidths[10] = {16, 40, 40, 3, 6, 10, 40, 40, 1, 8};

// The table: 10 texts, 8 doubles, a long and a timestamp.
class WideRow : public TestRecord {
public:
    WideRow(QVDbase* db, const char* table) : TestRecord(db, 10471) {
        SetTableName(table, true);
        for (int i = 0; i < 10; ++i) SetField(0, TextNames[i], DbCType::Char, texts[i], TextWidths[i] + 1);
        for (int i = 0; i < 8; ++i) SetField(0, NumberNames[i], DbCType::Double, &numbers[i], sizeof(double));
        SetField(0, "QTA", DbCType::Long, &quantity, sizeof quantity);
        SetField(0, "DATAREG", DbCType::Timestamp, &stamp, sizeof stamp);
    }
    char texts[10][41] = {};
    double numbers[8] = {};
    int32_t quantity = 0;
    DbTimestamp stamp = {};
};

std::string TableName(int rows) { return "WIDE" + std::to_string(rows); }

bool FillWide(QVDbase* db, int rows) {
    std::string table = TableName(rows);
    WideRow record(db, table.c_str());
    if (!record.CreateTable(0)) return false;
    std::string insert = "INSERT INTO " + table + " (";
    for (const char* name : TextNames) insert.append(name).append(",");
    for (const char* name : NumberNames) insert.append(name).append(",");
    insert += "QTA,DATAREG) SELECT ";
    for (int i = 0; i < 10; ++i) {
        std::string number = CompanyData::Padded(db, "i", TextWidths[i] < 8 ? TextWidths[i] : 8);
        insert += i == 1 || i == 2 || i == 6 || i == 7 ? "'Articolo di prova numero ' || i," : number + ",";
    }
    for (int i = 0; i < 8; ++i) insert += "i*0.25+" + std::to_string(i) + ",";
    insert += "i," + std::string(db->IsPostgreSQL() ? "TIMESTAMP " : "") + "'2025-01-31 10:20:30' FROM " + CompanyData::Series(db, rows);
    return db->ExecuteDirect(insert.c_str()) && (!db->InTransaction() || db->CommitTransaction());
}

struct Outcome {
    double seconds = 0;
    double peakMegabytes = 0;
    long rows = 0;
};

// Runs the work in a child process and reads back its time, its row count and its peak memory.
Outcome InChild(const std::function<long()>& work) {
    int pipeEnds[2];
    Outcome outcome;
    if (pipe(pipeEnds) != 0) return outcome;
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        auto start = std::chrono::steady_clock::now();
        long rows = work();
        Outcome result;
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        result.rows = rows;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
        ssize_t written = write(pipeEnds[1], &result, sizeof result);
        _exit(written == sizeof result ? 0 : 1);
    }
    close(pipeEnds[1]);
    if (child > 0) {
        ssize_t got = read(pipeEnds[0], &outcome, sizeof outcome);
        if (got != sizeof outcome) outcome = Outcome{};
        int status = 0;
        waitpid(child, &status, 0);
    }
    close(pipeEnds[0]);
    return outcome;
}

long ReadThroughLayer(const std::string& connect, int rows, bool streamed) {
    QVDbEnvironment environment;
    QVDbase db(&environment);
    if (!db.Connect(connect.c_str())) return -1;
    std::string table = TableName(rows);
    WideRow record(&db, table.c_str());
    if (streamed) record.StreamNextSelection();
    long read = 0;
    if (record.Select("", false))
        do ++read;
        while (record.Fetch());
    return read;
}

long ReadThroughPlainOdbc(const std::string& connect, int rows) {
    QVDbEnvironment environment;
    QVDbase db(&environment);
    if (!db.Connect(connect.c_str())) return -1;
    // The same driver options as the reading connection of the layer.
    std::string text = DriverOptions::Streaming(connect, DriverOptions::FromDbmsName(db.GetDbmsName()));
    QVDbase streaming(&environment);
    if (!streaming.Connect(text.c_str())) return -1;
    WideRow buffers(&db, "UNUSED");
    std::string select = "SELECT ";
    for (const char* name : TextNames) select.append(name).append(",");
    for (const char* name : NumberNames) select.append(name).append(",");
    select += "QTA,DATAREG FROM " + TableName(rows);
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, streaming.GetConnectionHandle(), &hstmt);
    if (!SQL_SUCCEEDED(SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(select.data()), SQL_NTS))) return -1;
    SQLLEN indicators[20];
    for (int i = 0; i < 10; ++i) SQLBindCol(hstmt, i + 1, SQL_C_CHAR, buffers.texts[i], TextWidths[i] + 1, &indicators[i]);
    for (int i = 0; i < 8; ++i) SQLBindCol(hstmt, i + 11, SQL_C_DOUBLE, &buffers.numbers[i], 8, &indicators[i + 10]);
    SQLBindCol(hstmt, 19, SQL_C_LONG, &buffers.quantity, 4, &indicators[18]);
    SQLBindCol(hstmt, 20, SQL_C_TYPE_TIMESTAMP, &buffers.stamp, sizeof buffers.stamp, &indicators[19]);
    long read = 0;
    while (SQL_SUCCEEDED(SQLFetch(hstmt))) ++read;
    SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
    return read;
}

void Report(benchmark::State& state, const Outcome& outcome, int rows) {
    if (outcome.rows != rows) {
        state.SkipWithError(("read " + std::to_string(outcome.rows) + " rows").c_str());
        return;
    }
    state.SetIterationTime(outcome.seconds);
    state.counters["peak_MB"] = outcome.peakMegabytes;
}

void Register(const BenchDatabase::Backend& backend, int rows) {
    std::string name = backend.name + "/" + std::to_string(rows);
    std::string connect = backend.connect;
    benchmark::RegisterBenchmark((name + "/QVObjectStreamed").c_str(), [connect, rows](benchmark::State& state) {
        for (auto _ : state) Report(state, InChild([&] { return ReadThroughLayer(connect, rows, true); }), rows);
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/PlainODBCStreamed").c_str(), [connect, rows](benchmark::State& state) {
        for (auto _ : state) Report(state, InChild([&] { return ReadThroughPlainOdbc(connect, rows); }), rows);
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/QVObjectWhole").c_str(), [connect, rows](benchmark::State& state) {
        for (auto _ : state) Report(state, InChild([&] { return ReadThroughLayer(connect, rows, false); }), rows);
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}
}  // namespace

int main(int argc, char** argv) {
    QVDbEnvironment environment;
    BenchDatabase database(&environment);
    const int sizes[] = {10000, 1000000};
    for (const BenchDatabase::Backend& backend : database.Backends()) {
        std::unique_ptr<QVDbase> db = database.Open(backend);
        for (int rows : sizes) {
            if (!db || !FillWide(db.get(), rows)) {
                std::fprintf(stderr, "cannot fill %s with %d rows\n", backend.name.c_str(), rows);
                return 1;
            }
            Register(backend, rows);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
