#pragma once
// The accounting data-warehouse fixture: a company database with movements, chart of accounts and
// cost tables, and a common database of its own (a second SQLite file, or a second PostgreSQL
// schema) with the balance-sheet scheme, its links and the classification items.
#include "accounting/QVObjCEECLABI.h"
#include "accounting/QVObjMOVCO.h"
#include "accounting/QVObjTABCEE.h"
#include "admin-apps/DataWarehouseSettings.h"
#include "platform/Environment.h"
#include "platform/Path.h"
#include "support/RecordTest.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DwExportFixture : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        DwSettings = DataWarehouseSettings{};
        std::snprintf(DwSettings.documentFolder, sizeof DwSettings.documentFolder, "%s", WorkFolder().c_str());
        OpenCommon();
        if (HasFatalFailure()) return;
        Db()->EnableTransactions(true);
        CreateCompanyTables();
        CreateCommonTables();
    }

    void TearDown() override {
        common_.reset();
        if (!commonSchema_.empty()) {
            QVDbase admin(Env());
            if (admin.Connect(Environment::Get("TELVO_TEST_PG").c_str()))
                admin.ExecuteDirect(("DROP SCHEMA IF EXISTS " + commonSchema_ + " CASCADE").c_str());
        }
        DwSettings = DataWarehouseSettings{};
        RecordTest::TearDown();
    }

    QVDbase* Common() const { return common_.get(); }

    // A table of text columns (name, width) and double columns (width 0), as the record classes
    // create them: on SQLite the texts compare without their trailing blanks.
    void Table(QVDbase* db, const std::string& name, const std::vector<std::pair<std::string, int>>& columns) {
        std::string sql = "CREATE TABLE " + name + " (";
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i) sql += ",";
            sql += columns[i].first + " ";
            if (columns[i].second == 0) {
                sql += IsPostgres() ? "float8" : "DOUBLE";
            } else {
                sql += "char(" + std::to_string(columns[i].second) + ")" + (IsPostgres() ? "" : " COLLATE RTRIM");
            }
        }
        ASSERT_TRUE(db->ExecuteDirect((sql + ")").c_str())) << sql;
    }
    void Sql(QVDbase* db, const std::string& sql) { ASSERT_TRUE(db->ExecuteDirect(sql.c_str())) << sql; }

    // One movement row; flags: s simulated, a cost-accounting only, t temporary.
    struct Move {
        const char* number;
        const char* row;
        const char* account;
        const char* sign;
        double amount;
        const char* costCentre = "";
        const char* flags = "";
        const char* date = "20240110";
    };
    bool AddMove(const Move& m) {
        QVObjMOVCO row(Db(), "2024", "20240131", "ROSSI", false, false);
        std::snprintf(row.NUMERO, sizeof row.NUMERO, "%s", m.number);
        std::snprintf(row.RIGA, sizeof row.RIGA, "%s", m.row);
        std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "%s", m.account);
        std::snprintf(row.SEGNO, sizeof row.SEGNO, "%s", m.sign);
        std::snprintf(row.CCOSTO, sizeof row.CCOSTO, "%s", m.costCentre);
        std::snprintf(row.DATAREG, sizeof row.DATAREG, "%s", m.date);
        std::snprintf(row.DATACOMPET, sizeof row.DATACOMPET, "%s", m.date);
        std::snprintf(row.DTCOMPCONT, sizeof row.DTCOMPCONT, "20240215");
        std::snprintf(row.CAUSALE, sizeof row.CAUSALE, "FT");
        row.IMPORTO = row.EIMPORTO = m.amount;
        for (const char* f = m.flags; *f; ++f) {
            if (*f == 's') std::strcpy(row.SIMULAZ_SN, "S");
            if (*f == 'a') std::strcpy(row.SOLOANA_SN, "S");
            if (*f == 't') std::strcpy(row.TEMPORA_SN, "S");
        }
        return row.Insert(false);
    }

    void AddMoves() {
        const Move moves[] = {{"0000001", "00001", "300", "D", 100, "CC1"},
                              {"0000001", "00002", "400", "A", 100, "CC1"},
                              {"0000002", "00001", "300", "D", 50, "CC1", "s"},
                              {"0000003", "00001", "300", "D", 70, "CC1", "a"},
                              {"0000004", "00001", "500", "D", 30},
                              {"0000004", "00002", "300", "A", 30}};
        for (const Move& m : moves) ASSERT_TRUE(AddMove(m)) << m.number << m.row;
        if (Db()->InTransaction()) {
            ASSERT_TRUE(Db()->CommitTransaction());
        }
    }

    // The value of a column of DWCONTAB for one movement row.
    std::string Value(const std::string& column, const char* number, const char* row) {
        std::string text = QueryText("SELECT \"" + column + "\" FROM DWCONTAB WHERE \"Numero\"='" + number +
                                     "' AND \"Riga\"='" + row + "'");
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }
    double Number(const std::string& column, const char* number, const char* row) {
        return std::strtod(Value(column, number, row).c_str(), nullptr);
    }
    int Rows(const std::string& table, const std::string& condition = "1=1") {
        return static_cast<int>(QueryNumber("SELECT COUNT(*) FROM " + table + " WHERE " + condition));
    }

    void WriteFile(const char* name, const std::string& text) {
        std::ofstream(Path::Join(WorkFolder(), name), std::ios::binary) << text;
    }

private:
    void OpenCommon() {
        std::string connect;
        if (IsPostgres()) {
            static int counter = 0;
            commonSchema_ = "telvo_c" + std::to_string(getpid()) + "_" + std::to_string(++counter);
            QVDbase admin(Env());
            ASSERT_TRUE(admin.Connect(Environment::Get("TELVO_TEST_PG").c_str()));
            admin.ExecuteDirect(("DROP SCHEMA IF EXISTS " + commonSchema_ + " CASCADE").c_str());
            ASSERT_TRUE(admin.ExecuteDirect(("CREATE SCHEMA " + commonSchema_).c_str()));
            std::string base = Environment::Get("TELVO_TEST_PG");
            if (!base.empty() && base.back() != ';') base += ";";
            connect = base + "ConnSettings=SET search_path TO " + commonSchema_ + ";";
        } else {
            connect = "DRIVER=SQLite3;DATABASE=" + Path::Join(WorkFolder(), "common.db") + ";Timeout=2000;";
        }
        common_ = std::make_unique<QVDbase>(Env());
        ASSERT_TRUE(common_->Connect(connect.c_str()));
    }

    void CreateCompanyTables() {
        QVObjMOVCO moves(Db(), "2024", "20240131", "ROSSI", false, false);
        ASSERT_TRUE(moves.CreateTable(0));
        Table(Db(), "PIACON", {{"GRUPPO", 2}, {"CONTO", 2}, {"GCONTO", 4}, {"SOTTOCONTO", 10}, {"DESCRIZION", 50},
                               {"TIPO", 1}, {"CODCLASSIF", 10}, {"MONETA_SN", 1}});
        Sql(Db(), "INSERT INTO PIACON VALUES ('01','02','0102','300','Clienti Italia','A','I300','N')");
        Sql(Db(), "INSERT INTO PIACON VALUES ('02','01','0201','400','Fornitori','P','I400','N')");
        Sql(Db(), "INSERT INTO PIACON VALUES ('03','01','0301','500','Spese varie','C','I500','N')");
        Table(Db(), "SPMASTRI", {{"CODICE", 2}, {"DESCRIZION", 50}});
        Sql(Db(), "INSERT INTO SPMASTRI VALUES ('01','Attivo circolante')");
        Table(Db(), "TACONTI", {{"CODICE", 4}, {"DESCRIZION", 50}});
        Sql(Db(), "INSERT INTO TACONTI VALUES ('0102','Crediti commerciali')");
        Table(Db(), "CENTRCOS", {{"CODICE", 6}, {"DESCRIZION", 40}, {"CLASSIFIC1", 3}, {"CLASSIFIC2", 3},
                                 {"CLASSIFIC3", 3}, {"CLASSIFIC4", 3}, {"CLASSIFIC5", 3}, {"CLASSIFIC6", 3}});
        Sql(Db(), "INSERT INTO CENTRCOS VALUES ('CC1','Produzione','NO','AV1',NULL,NULL,NULL,NULL)");
        Table(Db(), "TACLCCOS", {{"TIPOTAB", 1}, {"CODICE", 3}, {"DESCRIZION", 25}});
        Sql(Db(), "INSERT INTO TACLCCOS VALUES ('0','NO','Nord')");
        Sql(Db(), "INSERT INTO TACLCCOS VALUES ('1','AV1','Area uno')");
        Table(Db(), "TESCLCOS", {{"CODICE", 10}, {"DESCRIZION", 40}});
        Sql(Db(), "INSERT INTO TESCLCOS VALUES ('VS1','Materie prime')");
        Table(Db(), "RIGCLCOS", {{"CODICE", 10}, {"CODTACLBI", 10}});
        Sql(Db(), "INSERT INTO RIGCLCOS VALUES ('VS1','I500')");
    }

    void CreateCommonTables() {
        QVObjTABCEE scheme(Common(), Common(), false, "9999", false);
        ASSERT_TRUE(scheme.CreateTable(0));
        struct SchemeRow { const char *section, *letter, *roman, *arabic, *lower, *d1, *d2, *kind; };
        const SchemeRow rows[] = {{"AT", "", "", "", "", "Attivo", "", "N"},
                                  {"AT", "C", "II", "", "", "Crediti", "verso clienti", "N"},
                                  {"AT", "C", "II", "1", "", "Esigibili entro", "", "N"},
                                  {"PA", "", "", "", "", "Passivo", "", "N"},
                                  {"PA", "", "", "", "", "Totale passivo", "", "T"}};
        int sequence = 0;
        for (const SchemeRow& r : rows) {
            scheme.ClearRecord();
            std::snprintf(scheme.CODCLASSIF, sizeof scheme.CODCLASSIF, "CEE");
            std::snprintf(scheme.TIPOCONTO, sizeof scheme.TIPOCONTO, "%s", r.section);
            std::snprintf(scheme.LETALFABET, sizeof scheme.LETALFABET, "%s", r.letter);
            std::snprintf(scheme.NUMROMANO, sizeof scheme.NUMROMANO, "%s", r.roman);
            std::snprintf(scheme.NUMARABO, sizeof scheme.NUMARABO, "%s", r.arabic);
            std::snprintf(scheme.LETTERAMIN, sizeof scheme.LETTERAMIN, "%s", r.lower);
            std::snprintf(scheme.DESCRIZIO1, sizeof scheme.DESCRIZIO1, "%s", r.d1);
            std::snprintf(scheme.DESCRIZIO2, sizeof scheme.DESCRIZIO2, "%s", r.d2);
            std::snprintf(scheme.TIPORIGA, sizeof scheme.TIPORIGA, "%s", r.kind);
            std::snprintf(scheme.PROGSTAMPA, sizeof scheme.PROGSTAMPA, "%05d", ++sequence * 10);
            ASSERT_TRUE(scheme.Append(false));
        }
        QVObjCEECLABI links(Common(), nullptr, false);
        ASSERT_TRUE(links.CreateTable(0));
        struct LinkRow { const char *item, *section, *letter, *roman, *lower; };
        const LinkRow linkRows[] = {{"I300", "AT", "C", "II", ""}, {"I400", "PA", "", "", ""}, {"I500", "AT", "", "", "a"}};
        for (const LinkRow& l : linkRows) {
            links.ClearRecord();
            std::snprintf(links.CODCLASSIF, sizeof links.CODCLASSIF, "CEE");
            std::snprintf(links.CODCLABI, sizeof links.CODCLABI, "%s", l.item);
            std::snprintf(links.TIPOCONTO, sizeof links.TIPOCONTO, "%s", l.section);
            std::snprintf(links.LETALFABET, sizeof links.LETALFABET, "%s", l.letter);
            std::snprintf(links.NUMROMANO, sizeof links.NUMROMANO, "%s", l.roman);
            std::snprintf(links.LETTERAMIN, sizeof links.LETTERAMIN, "%s", l.lower);
            ASSERT_TRUE(links.Append(false));
        }
        Table(Common(), "TABCLABI", {{"CODICE", 10}, {"DESCRIZION", 75}, {"TIPO", 1}, {"SEZOPPOST", 10}, {"FONDO_SN", 1}});
        Sql(Common(), "INSERT INTO TABCLABI VALUES ('I300','Crediti clienti','A',NULL,'N')");
        Sql(Common(), "INSERT INTO TABCLABI VALUES ('I400','Debiti fornitori','P',NULL,'N')");
        Sql(Common(), "INSERT INTO TABCLABI VALUES ('I500','Costi','C',NULL,'S')");
    }

    std::unique_ptr<QVDbase> common_;
    std::string commonSchema_;
};
