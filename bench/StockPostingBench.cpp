// Posting movement rows: n purchase rows of 100 articles posted in one transaction through
// QVObjMOVIMAG::PostStock (the row insert, the lookups that create the stock rows, the relative
// updates of the warehouse and all-warehouse rows), against the same row insert and relative
// updates run through plain ODBC on rows created beforehand. Rows of 10,000 and 100,000, on SQLite
// and (when TELVO_TEST_PG names a server) on PostgreSQL.
#include "BenchDatabase.h"
#include "admin/QVObjQVCONFIG.h"
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "db/SqlText.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjCAUSMAGA.h"
#include "warehouse/QVObjGIAC.h"
#include "warehouse/QVObjGIACESE.h"
#include "warehouse/QVObjGIACTAG.h"
#include "warehouse/QVObjGIAUBICA.h"
#include "warehouse/QVObjMOVIMAG.h"

#include <benchmark/benchmark.h>
#include <sql.h>
#include <sqlext.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {
constexpr int Articles = 100;

std::string ArticleCode(int n) {
    char code[31];
    std::snprintf(code, sizeof code, "ART%05d%22s", n % Articles, "");
    return code;
}

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "%s failed\n", what);
    std::exit(1);
}

// Fresh tables and the purchase causal.
void Prepare(QVDbase* db) {
    for (const char* table : {"QVCONFIG", "MOVIMAG", "GIACESE", "GIAC", "GIACTAG", "GIAUBICA", "CAUSMAGA", "ANAMAGA"})
        db->ExecuteDirect((std::string("DROP TABLE ") + table).c_str());
    Require(QVObjQVCONFIG(db).CreateTable(0), "QVCONFIG");
    Require(QVObjMOVIMAG(db, "2026", "", 2, 2, 2, 2, "", 0, false, false).CreateTable(0), "MOVIMAG");
    Require(QVObjGIACESE(db, "2026", "", "").CreateTable(0), "GIACESE");
    Require(QVObjGIAC(db, "", "").CreateTable(0), "GIAC");
    Require(QVObjGIACTAG(db, "2026", "", "").CreateTable(0), "GIACTAG");
    Require(QVObjGIAUBICA(db, true, 0).CreateTable(0), "GIAUBICA");
    QVObjANAMAGA articles(db, db, 6, "A", 1, 6);
    Require(articles.CreateTable(0), "ANAMAGA");
    QVObjCAUSMAGA causal(db, false, false);
    Require(causal.CreateTable(0), "CAUSMAGA");
    std::snprintf(causal.CODCAUMAG, sizeof causal.CODCAUMAG, "ACQ");
    for (int b = 0; b < QVObjCAUSMAGA::BucketCount; ++b) std::snprintf(const_cast<char*>(causal.BucketSign(b)), 2, b == 1 ? "+" : "N");
    std::snprintf(causal.MOVAQUANT, sizeof causal.MOVAQUANT, "S");
    std::snprintf(causal.MOVAVALOR, sizeof causal.MOVAVALOR, "S");
    std::snprintf(causal.AGG_TOTALI, sizeof causal.AGG_TOTALI, "S");
    std::snprintf(causal.ULTPREACQ, sizeof causal.ULTPREACQ, "N");
    std::snprintf(causal.AGGPREVEN, sizeof causal.AGGPREVEN, "N");
    Require(causal.Append(false), "causal");
    db->CommitTransaction();
}

void PostLayer(benchmark::State& state, BenchDatabase* databases, const BenchDatabase::Backend* backend) {
    int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = databases->Open(*backend);
        Prepare(db.get());
        db->EnableTransactions(true);
        QVObjCAUSMAGA causal(db.get(), false, false);
        Require(causal.FindByCode("ACQ"), "causal lookup");
        QVObjANAMAGA article(db.get(), db.get(), 6, "A", 1, 6);
        QVObjMOVIMAG movement(db.get(), "2026", "20261218", 2, 2, 2, 2, "BENCH", 0, false, false);
        movement.SetCausalRecord(&causal);
        movement.SetArticleRecord(&article);
        std::snprintf(movement.NUMERO, sizeof movement.NUMERO, "0000001");
        state.ResumeTiming();
        db->BeginTransaction();
        for (int n = 0; n < rows; ++n) {
            std::snprintf(article.CODICE, sizeof article.CODICE, "%s", ArticleCode(n).c_str());
            std::snprintf(movement.TIPO, sizeof movement.TIPO, "MM");
            std::snprintf(movement.VAVEVOZED, sizeof movement.VAVEVOZED, "001");
            std::snprintf(movement.DATA, sizeof movement.DATA, "20260105");
            movement.PRNETTO = 2.5;
            movement.SetQuantity(1 + n % 7);
            Require(movement.PostStock(true, false, true, false) == QVObjMOVIMAG::Posted, "PostStock");
        }
        Require(db->CommitTransaction(), "commit");
    }
}

// The same statements: the row's INSERT of every column and the two relative updates.
void PostPlain(benchmark::State& state, BenchDatabase* databases, const BenchDatabase::Backend* backend) {
    int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto db = databases->Open(*backend);
        Prepare(db.get());
        db->EnableTransactions(true);
        for (int a = 0; a < Articles; ++a) {
            QVObjGIACESE yearly(db.get(), "2026", "", "");
            Require(yearly.FindByCode(("001" + ArticleCode(a)).c_str()), "stock rows");
        }
        db->CommitTransaction();
        QVObjMOVIMAG columns(db.get(), "2026", "", 2, 2, 2, 2, "", 0, false, false);
        std::string names;
        QVObject::ColumnView view{};
        for (int i = 0; columns.GetColumn(i, view); ++i) names += (i ? "," : "") + std::string(view.name);
        SQLHSTMT hstmt;
        SQLAllocHandle(SQL_HANDLE_STMT, db->GetConnectionHandle(), &hstmt);
        state.ResumeTiming();
        db->BeginTransaction();
        std::string sql;
        char text[256];
        for (int n = 0; n < rows; ++n) {
            std::string article = ArticleCode(n);
            double quantity = 1 + n % 7;
            sql = "INSERT INTO MOVIMAG (" + names + ") VALUES (";
            for (int i = 0; columns.GetColumn(i, view); ++i) {
                if (i) sql += ',';
                std::string name = view.name;
                if (name == "ESERCIZIO") sql += "'2026'";
                else if (name == "NUMERO") sql += "'0000001'";
                else if (name == "RIGA" || name == "RIGAPROT") {
                    std::snprintf(text, sizeof text, "'%05d'", n % 100000);
                    sql += text;
                } else if (name == "TIPO") sql += "'MM'";
                else if (name == "ARTICOLO") sql += "'" + article + "'";
                else if (name == "VAVEVOZED") sql += "'001'";
                else if (name == "QUANTITA") sql += std::to_string(quantity);
                else if (name == "PRNETTO") sql += "2.5";
                else if (view.cType == DbCType::Double) sql += "0";
                else sql += "NULL";
            }
            sql += ")";
            SQLFreeStmt(hstmt, SQL_CLOSE);
            Require(SQL_SUCCEEDED(SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS)), "plain insert");
            for (const char* warehouse : {"VAVEVOZED IS NULL", "VAVEVOZED='001'"}) {
                std::snprintf(text, sizeof text,
                              "UPDATE GIACESE SET CARICOQ=CARICOQ%+f,CARICOV=CARICOV%+f,ULT_AGG='20261218',UTENTE='BENCH' "
                              "WHERE ESERCIZIO='2026' AND ARTICOLO='%s' AND %s",
                              quantity, quantity * 2.5, article.c_str(), warehouse);
                SQLFreeStmt(hstmt, SQL_CLOSE);
                Require(SQL_SUCCEEDED(SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(text), SQL_NTS)), "plain update");
            }
        }
        Require(db->CommitTransaction(), "commit");
        SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
    }
}
}  // namespace

int main(int argc, char** argv) {
    QVDbEnvironment environment;
    BenchDatabase databases(&environment);
    for (const BenchDatabase::Backend& backend : databases.Backends()) {
        benchmark::RegisterBenchmark((backend.name + "/PostStock").c_str(), PostLayer, &databases, &backend)
            ->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((backend.name + "/PlainODBC").c_str(), PostPlain, &databases, &backend)
            ->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
