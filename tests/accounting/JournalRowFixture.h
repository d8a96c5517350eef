#pragma once
// The journal-row fixture: a MOVCO table per test on each database, rows added with a few columns
// set, and the "NUMERO/RIGA" list of a selection.
#include "accounting/QVObjMOVCO.h"
#include "db/QVDbase.h"
#include "tables/QVObjTASALSOT.h"
#include "support/RecordTest.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using List = std::vector<std::string>;

class JournalRowFixture : public RecordTest {
protected:
    struct Row {
        const char* number;
        const char* row;
        const char* account;
        const char* reference;
        const char* sign;
        double amount;
        const char* flags = "";  // letters: s simulated, a analytic-only, t temporary, L/E rounding row
        const char* currency = "";
        const char* date = "20240110";
    };

    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjMOVCO rows(Db(), "2024", "20240131", "ROSSI", false, false);
        ASSERT_TRUE(rows.CreateTable(0));
        // The account balances that deleting a row takes its amounts off.
        ASSERT_TRUE(rows.Balance()->CreateTable(0));
        ASSERT_TRUE(rows.Balance()->RebuildIndexes());
    }

    bool Add(const Row& r) {
        QVObjMOVCO row(Db(), "2024", "20240131", "ROSSI", false, false);
        std::snprintf(row.NUMERO, sizeof row.NUMERO, "%s", r.number);
        std::snprintf(row.RIGA, sizeof row.RIGA, "%s", r.row);
        std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "%s", r.account);
        std::snprintf(row.NUMRIFSALD, sizeof row.NUMRIFSALD, "%s", r.reference);
        std::snprintf(row.SEGNO, sizeof row.SEGNO, "%s", r.sign);
        std::snprintf(row.CODVALUTA, sizeof row.CODVALUTA, "%s", r.currency);
        std::snprintf(row.DATAREG, sizeof row.DATAREG, "%s", r.date);
        std::snprintf(row.CAUSALE, sizeof row.CAUSALE, "FT");
        row.IMPORTO = row.EIMPORTO = r.amount;
        for (const char* f = r.flags; *f; ++f) {
            if (*f == 's') std::strcpy(row.SIMULAZ_SN, "S");
            if (*f == 'a') std::strcpy(row.SOLOANA_SN, "S");
            if (*f == 't') std::strcpy(row.TEMPORA_SN, "S");
            if (*f == 'L' || *f == 'E') std::snprintf(row.ARROTOND, sizeof row.ARROTOND, "%c", *f);
        }
        return row.Insert(false);
    }

    void AddOpenItems() {
        const Row rows[] = {{"0000001", "00001", "300", "0000001", "D", 100},
                            {"0000001", "00002", "300", "0000001", "D", 50, "", "", "20240105"},
                            {"0000002", "00001", "300", "0000002", "A", 30, "", "USD"},
                            {"0000003", "00001", "400", "0000003", "A", 70},
                            {"0000004", "00001", "400", "0000003", "D", 70, "s"},
                            {"0000005", "00001", "400", "0000003", "D", 70, "a"},
                            {"0000006", "00001", "400", "0000003", "D", 70, "t"},
                            {"0000007", "00001", "500", "0000007", "D", 0.01, "L"},
                            {"0000008", "00001", "500", "0000008", "D", 0.01, "E"}};
        for (const Row& r : rows) ASSERT_TRUE(Add(r)) << r.number << r.row;
    }

    // A row of the defaults with NUMERO and RIGA, then the columns of an SQL assignment list.
    void AddWith(const char* number, const char* row, const std::string& assignments) {
        QVObjMOVCO record(Db(), "2024", "20240131", "ROSSI", false, false);
        std::snprintf(record.NUMERO, sizeof record.NUMERO, "%s", number);
        std::snprintf(record.RIGA, sizeof record.RIGA, "%s", row);
        ASSERT_TRUE(record.Insert(false)) << number << row;
        if (assignments.empty()) return;
        ASSERT_TRUE(Db()->ExecuteDirect(("UPDATE MOVCO SET " + assignments + " WHERE NUMERO='" + number +
                                         "' AND RIGA='" + row + "'").c_str()))
            << assignments;
    }

    // "NUMERO/RIGA" of every row of the selection just made.
    static List Rows(QVObjMOVCO& rows, bool selected) {
        List list;
        if (!selected) return list;
        do list.push_back(std::string(rows.NUMERO) + "/" + rows.RIGA);
        while (rows.Fetch());
        return list;
    }
};
