// The warehouse journal (print kind 1 of the movement record) over a year of movement rows, on
// SQLite and (when TELVO_TEST_PG names a server) PostgreSQL, at 100,000 and 1,000,000 rows
// (TELVO_BENCH_ROWS: one size instead): every line asked of the record as the print job asks for
// it. Beside it a plain ODBC pass runs the same selection with the same bound columns on a
// connection with the options of the layer's reading connection and formats a line of each row.
// "peak_MB" is the peak resident size of the process during the run (reset before each run).
#include "BenchDatabase.h"
#include "BenchSizes.h"
#include "CompanyData.h"
#include "MeasuredRun.h"
#include "db/DriverOptions.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "warehouse/QVObjMOVIMAG.h"

#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int Articles = 1000;

std::unique_ptr<QVObjMOVIMAG> Journal(QVDbase* db) {
    auto journal = std::make_unique<QVObjMOVIMAG>(db, "2025", "20251231", 2, 3, 2, 2, "BENCH", 0, false, true);
    journal->SetArticleCodePrintLength(11, "A");
    journal->JournalOrder = 'D';
    return journal;
}

// Ten rows a movement over the days of 2025, each a load of one of the articles.
bool FillMovements(QVDbase* db, int rows) {
    if (!CompanyData::FillArticles(db, Articles)) return false;
    QVObjMOVIMAG record(db, "2025", "", 2, 3, 2, 2, "", 0, false, false);
    if (!record.CreateTable(0)) return false;
    const std::string number = CompanyData::Padded(db, "i/10+1", 7);
    const std::string insert =
        "INSERT INTO MOVIMAG (ESERCIZIO,NUMERO,RIGA,RIGAPROT,TIPO,DATA,ARTICOLO,VAVEVOZED,CAUSALE,INVENTARIO,CARICO,ACARICO,"
        "SCARICO,ASCARICO,IMPEGNATO,ROTTAMATO,ORDCLI,ORDFORN,ATTCOLLAUD,ATTSPEDIZ,AQUANTITA,AVALORE,QUANTITA,PRNETTO,"
        "QUANTCONFE) SELECT '2025'," + number + "," + CompanyData::Padded(db, "i%10+1", 5) + "," +
        CompanyData::Padded(db, "i%10+1", 5) + ",'MM'," + CompanyData::DayOf2025(db, "(i*365)/" + std::to_string(rows)) +
        ",'ART' || " + CompanyData::Padded(db, "(i*7)%" + std::to_string(Articles), 8) +
        ",'001','ACQ','N','+','N','N','N','N','N','N','N','N','N','S','S',1+i%9,((i*37)%10000)/100.0,0 FROM " +
        CompanyData::Series(db, rows);
    if (!db->ExecuteDirect(insert.c_str()) || (db->InTransaction() && !db->CommitTransaction())) return false;
    return !db->IsPostgreSQL() || db->ExecuteDirect("ANALYZE");
}

// Every line of the journal; the rows are its non-empty lines.
long PrintJournal(const std::string& connect) {
    QVDbEnvironment environment;
    QVDbase db(&environment);
    if (!db.Connect(connect.c_str())) return -1;
    auto journal = Journal(&db);
    if (!journal->BrowseRange("20250101", "20251231", 1)) return -1;
    char buffer[512];
    long lines = 0;
    while (!journal->IsEOF()) {
        bool last = false;
        while (!last) {
            buffer[0] = '\0';
            last = journal->FormatPrintLine(buffer, 1);
            if (buffer[0]) ++lines;
        }
        journal->Fetch();
    }
    return lines;
}

// The journal's own selection text, as the record runs it.
std::string JournalSelect(const std::string& connect) {
    QVDbEnvironment environment;
    QVDbase db(&environment);
    if (!db.Connect(connect.c_str())) return "";
    auto journal = Journal(&db);
    if (!journal->BrowseRange("20250101", "20251231", 1)) return "";
    return SqlStatementBuffer;
}

// The same selection and bound columns on a streaming connection, a line formatted per row.
long PlainPass(const std::string& connect, const std::string& select) {
    QVDbEnvironment environment;
    QVDbase db(&environment);
    if (!db.Connect(connect.c_str())) return -1;
    QVDbase streaming(&environment);
    if (!streaming.Connect(DriverOptions::Streaming(connect, DriverOptions::FromDbmsName(db.GetDbmsName())).c_str()))
        return -1;
    auto shape = Journal(&db);
    std::vector<QVObject::ColumnView> views;
    std::vector<std::vector<char>> buffers;
    QVObject::ColumnView view{};
    int date = -1, article = -1, description = -1, quantity = -1, price = -1;
    for (int index = 0; shape->GetColumn(index, view); ++index) {
        views.push_back(view);
        buffers.emplace_back(static_cast<size_t>(view.bufferLength) + 8);
        std::string name = view.name;
        if (name == "DATA" && date < 0) date = index;
        if (name == "ARTICOLO") article = index;
        if (name == "DESCRIZION" && std::strcmp(view.table, "ANAMAGA") == 0) description = index;
        if (name == "QUANTITA") quantity = index;
        if (name == "PRNETTO") price = index;
    }
    if (date < 0 || article < 0 || quantity < 0 || price < 0) return -1;
    std::string text = select;
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, streaming.GetConnectionHandle(), &hstmt);
    if (!SQL_SUCCEEDED(SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS))) return -1;
    std::vector<SQLLEN> indicators(views.size());
    for (size_t i = 0; i < views.size(); ++i)
        SQLBindCol(hstmt, static_cast<SQLUSMALLINT>(i + 1), views[i].cType, buffers[i].data(), views[i].bufferLength,
                   &indicators[i]);
    long read = 0;
    char line[512];
    while (SQL_SUCCEEDED(SQLFetch(hstmt))) {
        double q = 0, p = 0;
        std::memcpy(&q, buffers[quantity].data(), sizeof q);
        std::memcpy(&p, buffers[price].data(), sizeof p);
        std::snprintf(line, sizeof line, "%.8s %.11s %.40s %18.2f %18.2f", buffers[date].data(), buffers[article].data(),
                      description >= 0 ? buffers[description].data() : "", q, p);
        if (line[0]) ++read;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
    return read;
}

void Register(const BenchDatabase::Backend& backend, int rows) {
    const std::string name = backend.name + "/" + std::to_string(rows);
    const std::string connect = backend.connect;
    benchmark::RegisterBenchmark((name + "/Journal").c_str(), [connect, rows](benchmark::State& state) {
        for (auto _ : state) MeasuredRun::Of([&] { return PrintJournal(connect); }).Report(state, rows);
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/PlainODBC").c_str(), [connect, rows](benchmark::State& state) {
        std::string select = JournalSelect(connect);
        for (auto _ : state) MeasuredRun::Of([&] { return PlainPass(connect, select); }).Report(state, rows);
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}
}  // namespace

int main(int argc, char** argv) {
    OpenMessageCatalogue();
    return RunForEachSize(argc, argv, "movement rows", FillMovements, Register);
}
