// The definitive VAT register (print kind 1) of one register over a year of VAT rows, printed by
// the print job to its preview spool file, on SQLite and (when TELVO_TEST_PG names a server)
// PostgreSQL, at 100,000 and 1,000,000 rows (TELVO_BENCH_ROWS: one size instead). Beside it a
// plain ODBC pass runs the same selection with the same bound columns and adds the same totals by
// VAT code, and a server-side GROUP BY gives those totals for reference. "peak_MB" is the peak
// resident size of the process during the run (reset before each run).
#include "BenchDatabase.h"
#include "BenchSizes.h"
#include "CompanyData.h"
#include "MeasuredRun.h"
#include "db/DriverOptions.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "support/PrintCapture.h"
#include "vat/QVObjMOVIVA.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int Accounts = 1000;
const char* const Condition = "MOVIVA.REGISTRO='V1' AND MOVIVA.DATAREG>='20250101' AND MOVIVA.DATAREG<='20251231' AND "
                              "MOVIVA.STAMPAT_SN='N' AND MOVIVA.TEMPORA_SN='N'";

void Copy(char* to, size_t size, const char* text) { std::snprintf(to, size, "%s", text); }

// Two rows (VAT codes 22 and 10) a registration, registrations numbered from 1 and dated over 2025,
// filled by the database from a template registration.
bool FillVatRows(QVDbase* db, int rows) {
    if (!CompanyData::FillAccounts(db, Accounts)) return false;
    for (const char* sql : {"CREATE TABLE TIDOIVA (CODICE CHAR(2), DESCRIZ CHAR(15))",
                            "INSERT INTO TIDOIVA VALUES ('FV', 'Fattura vendita')",
                            "CREATE TABLE TABIVA (CODICE CHAR(4), DESCRIZION CHAR(50))",
                            "INSERT INTO TABIVA VALUES ('22  ', 'Aliquota 22%')",
                            "INSERT INTO TABIVA VALUES ('10  ', 'Aliquota 10%')"})
        if (!db->ExecuteDirect(sql)) return false;
    QVObjMOVIVA record(db);
    if (!record.CreateTable(0)) return false;
    record.ClearRecord();
    Copy(record.NUMERO, sizeof record.NUMERO, "TEMPLAT");
    Copy(record.DATAREG, sizeof record.DATAREG, "20250101");
    Copy(record.DATADOC, sizeof record.DATADOC, "20250101");
    Copy(record.NUMPROTOC, sizeof record.NUMPROTOC, "0000000");
    Copy(record.REGISTRO, sizeof record.REGISTRO, "V1");
    Copy(record.SOTTOCONTO, sizeof record.SOTTOCONTO, "C0000000");
    Copy(record.TIPODOCIVA, sizeof record.TIPODOCIVA, "FV");
    Copy(record.TIPONUMERA, sizeof record.TIPONUMERA, "F");
    Copy(record.RITARDO_SN, sizeof record.RITARDO_SN, "N");
    Copy(record.SOSPESO_SN, sizeof record.SOSPESO_SN, "N");
    Copy(record.TEMPORA_SN, sizeof record.TEMPORA_SN, "N");
    Copy(record.STAMPAT_SN, sizeof record.STAMPAT_SN, "N");
    record.TOTFATTURA = 1330;
    const struct {
        const char* code;
        double taxable, tax;
    } lines[] = {{"22", 1000, 220}, {"10", 100, 10}};
    for (const auto& line : lines) {
        Copy(record.CODIVA, sizeof record.CODIVA, line.code);
        record.IMPONIBILE = line.taxable;
        record.IMPOSTA = line.tax;
        if (!record.Insert(false)) return false;
    }
    const int registrations = rows / 2;
    const std::string number = CompanyData::Padded(db, "i+1", 7);
    const std::string day = CompanyData::DayOf2025(db, "(i*365)/" + std::to_string(registrations));
    const std::map<std::string, std::string> varying = {
        {"NUMERO", number},
        {"NUMPROTOC", number},
        {"DATAREG", day},
        {"DATADOC", day},
        {"NUMERODOC", "'D' || " + number},
        {"NUMERODOCE", "'D' || " + number},
        {"SOTTOCONTO", "'C' || " + CompanyData::Padded(db, "i%" + std::to_string(Accounts), 7)},
        {"IMPONIBILE", "t.IMPONIBILE+(i%100)"},
    };
    std::string columns, values;
    QVObject::ColumnView view{};
    for (int index = 0; record.GetColumn(index, view); ++index) {
        if (std::strcmp(view.table, "MOVIVA") != 0) continue;
        if (!columns.empty()) columns += ",", values += ",";
        columns += view.name;
        auto found = varying.find(view.name);
        values += found != varying.end() ? found->second : std::string("t.") + view.name;
    }
    const std::string insert = "INSERT INTO MOVIVA (" + columns + ") SELECT " + values + " FROM MOVIVA t, " +
                               CompanyData::Series(db, registrations) + " WHERE t.NUMERO='TEMPLAT'";
    if (!db->ExecuteDirect(insert.c_str()) || !db->ExecuteDirect("DELETE FROM MOVIVA WHERE NUMERO='TEMPLAT'") ||
        (db->InTransaction() && !db->CommitTransaction()))
        return false;
    // The planner's statistics of the filled tables, as a company's database has them.
    return !db->IsPostgreSQL() || db->ExecuteDirect("ANALYZE");
}

// The register printed by the job to its spool; the rows are the spool's lines.
long PrintRegister(const std::string& connect) {
    QVDbEnvironment environment;
    QVDbase db(&environment);
    if (!db.Connect(connect.c_str())) return -1;
    QVObjMOVIVA rows(&db, nullptr, true);
    rows.BeginRegisterPrint("V1", &db);
    if (!rows.BrowseRange("20250101", "20251231", 0)) return -1;
    PrintCapture capture;
    capture.job.SetHeadings(1, "REGISTRO IVA VENDITE", "", "");
    capture.job.preview = 1;
    capture.job.Start(nullptr, &rows, 1, 0);
    if (capture.previews.empty()) return -1;
    std::ifstream spool(capture.previews.back().file, std::ios::binary | std::ios::ate);
    return static_cast<long>(spool.tellg()) / 221;
}

// The same selection, columns and C types as the register's, on a connection with the options of
// the layer's reading connection; the taxable amount and the tax added by VAT code.
long PlainPass(const std::string& connect, std::map<std::string, std::pair<double, double>>& totals) {
    QVDbEnvironment environment;
    QVDbase db(&environment);
    if (!db.Connect(connect.c_str())) return -1;
    QVDbase streaming(&environment);
    if (!streaming.Connect(DriverOptions::Streaming(connect, DriverOptions::FromDbmsName(db.GetDbmsName())).c_str()))
        return -1;
    QVObjMOVIVA shape(&db, nullptr, true);
    std::string select = "SELECT ";
    std::vector<std::vector<char>> buffers;
    std::vector<QVObject::ColumnView> views;
    QVObject::ColumnView view{};
    for (int index = 0; shape.GetColumn(index, view); ++index) {
        select += std::string(index ? "," : "") + view.table + "." + view.name;
        views.push_back(view);
        buffers.emplace_back(static_cast<size_t>(view.bufferLength) + 8);
    }
    select += std::string(" FROM MOVIVA, PIACON WHERE ") + Condition +
              " AND MOVIVA.SOTTOCONTO=PIACON.SOTTOCONTO ORDER BY MOVIVA.DATAREG,MOVIVA.NUMPROTOC,MOVIVA.NUMERO,MOVIVA.RIGA";
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, streaming.GetConnectionHandle(), &hstmt);
    if (!SQL_SUCCEEDED(SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(select.data()), SQL_NTS))) return -1;
    std::vector<SQLLEN> indicators(views.size());
    int code = -1, taxable = -1, tax = -1;
    for (size_t i = 0; i < views.size(); ++i) {
        SQLBindCol(hstmt, static_cast<SQLUSMALLINT>(i + 1), views[i].cType, buffers[i].data(), views[i].bufferLength,
                   &indicators[i]);
        if (std::strcmp(views[i].table, "MOVIVA") != 0) continue;
        if (std::strcmp(views[i].name, "CODIVA") == 0) code = static_cast<int>(i);
        if (std::strcmp(views[i].name, "IMPONIBILE") == 0) taxable = static_cast<int>(i);
        if (std::strcmp(views[i].name, "IMPOSTA") == 0) tax = static_cast<int>(i);
    }
    if (code < 0 || taxable < 0 || tax < 0) return -1;
    long read = 0;
    while (SQL_SUCCEEDED(SQLFetch(hstmt))) {
        auto& total = totals[buffers[code].data()];
        double amount = 0;
        std::memcpy(&amount, buffers[taxable].data(), sizeof amount);
        total.first += amount;
        std::memcpy(&amount, buffers[tax].data(), sizeof amount);
        total.second += amount;
        ++read;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
    return read;
}

long GroupBy(const std::string& connect) {
    QVDbEnvironment environment;
    QVDbase db(&environment);
    if (!db.Connect(connect.c_str())) return -1;
    std::string select = std::string("SELECT MOVIVA.CODIVA, SUM(MOVIVA.IMPONIBILE), SUM(MOVIVA.IMPOSTA), COUNT(*) FROM MOVIVA WHERE ") +
                         Condition + " GROUP BY MOVIVA.CODIVA";
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.GetConnectionHandle(), &hstmt);
    if (!SQL_SUCCEEDED(SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(select.data()), SQL_NTS))) return -1;
    char codeText[8] = "";
    double taxable = 0, tax = 0;
    SQLINTEGER count = 0;
    SQLLEN indicators[4];
    SQLBindCol(hstmt, 1, SQL_C_CHAR, codeText, sizeof codeText, &indicators[0]);
    SQLBindCol(hstmt, 2, SQL_C_DOUBLE, &taxable, sizeof taxable, &indicators[1]);
    SQLBindCol(hstmt, 3, SQL_C_DOUBLE, &tax, sizeof tax, &indicators[2]);
    SQLBindCol(hstmt, 4, SQL_C_LONG, &count, sizeof count, &indicators[3]);
    long rows = 0;
    while (SQL_SUCCEEDED(SQLFetch(hstmt))) rows += count;
    SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
    return rows;
}

void Register(const BenchDatabase::Backend& backend, int rows) {
    const std::string name = backend.name + "/" + std::to_string(rows);
    const std::string connect = backend.connect;
    benchmark::RegisterBenchmark((name + "/RegisterPrint").c_str(), [connect, rows](benchmark::State& state) {
        for (auto _ : state) MeasuredRun::Of([&] { return PrintRegister(connect); }).Report(state, rows);
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/PlainODBC").c_str(), [connect, rows](benchmark::State& state) {
        for (auto _ : state) {
            std::map<std::string, std::pair<double, double>> totals;
            MeasuredRun::Of([&] { return PlainPass(connect, totals); }).Report(state, rows);
        }
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/ServerGroupBy").c_str(), [connect, rows](benchmark::State& state) {
        for (auto _ : state) MeasuredRun::Of([&] { return GroupBy(connect); }).Report(state, rows);
    })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    OpenMessageCatalogue();
    return RunForEachSize(argc, argv, "VAT rows", FillVatRows, Register);
}
