// The movement rows of VAT-relevant accounts in sales and purchase registers, on both databases:
// the date bounds, the side filters and the rows that never count.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "vat/QVObjMOVCOVatAccounts.h"

#include <string>
#include <vector>

using List = std::vector<std::string>;

class VatAccountRowsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* statement : {
                 "CREATE TABLE MOVCO (NUMERO CHAR(7), SOTTOCONTO CHAR(10), SEGNO CHAR(1), CODICEIVA CHAR(4), "
                 "REGIVA CHAR(2), SCADENZ_SN CHAR(1), SIMULAZ_SN CHAR(1), SOLOANA_SN CHAR(1), TEMPORA_SN CHAR(1), "
                 "ESCBENSTR CHAR(1), DATAREG CHAR(8), EIMPORTO FLOAT)",
                 "CREATE TABLE PIACON (SOTTOCONTO CHAR(10), DESCRIZION CHAR(50), CIVAACQ_SN CHAR(1), CIVAVEN_SN CHAR(1))",
                 "CREATE TABLE REGIVA (CODICE CHAR(2), TIPO CHAR(1))",
                 "INSERT INTO PIACON VALUES ('S1', 'Ricavi', 'N', 'S')",
                 "INSERT INTO PIACON VALUES ('P1', 'Acquisti', 'S', 'N')",
                 "INSERT INTO PIACON VALUES ('X1', 'Altro', 'N', 'N')",
                 "INSERT INTO REGIVA VALUES ('V1', 'V')",
                 "INSERT INTO REGIVA VALUES ('A1', 'A')",
                 "INSERT INTO REGIVA VALUES ('C1', 'C')",
             })
            ASSERT_TRUE(Db()->ExecuteDirect(statement)) << statement;
        // number, account, register, date, excluded column (or none)
        Row("0000001", "S1", "V1", "20240115", "");
        Row("0000002", "P1", "A1", "20240620", "");
        Row("0000003", "S1", "V1", "20250105", "");
        Row("0000004", "X1", "C1", "20240301", "");
        Row("0000005", "S1", "V1", "20240301", "SCADENZ_SN");
        Row("0000006", "S1", "V1", "20240301", "SIMULAZ_SN");
        Row("0000007", "S1", "V1", "20240301", "SOLOANA_SN");
        Row("0000008", "S1", "V1", "20240301", "TEMPORA_SN");
        Row("0000009", "S1", "V1", "20240301", "ESCBENSTR");
    }
    void Row(const char* number, const char* account, const char* reg, const char* date, const std::string& excluded) {
        ASSERT_TRUE(Db()->ExecuteDirect(("INSERT INTO MOVCO VALUES ('" + std::string(number) + "','" + account +
                                         "','D','22','" + reg + "','N','N','N','N','N','" + date + "',10.5)")
                                            .c_str()));
        if (!excluded.empty())
            ASSERT_TRUE(Db()->ExecuteDirect(
                ("UPDATE MOVCO SET " + excluded + "='S' WHERE NUMERO='" + number + "'").c_str()));
    }
    static List Accounts(QVObjMOVCOVatAccounts& rows, bool selected) {
        List accounts;
        if (!selected) return accounts;
        do accounts.push_back(std::string(rows.SOTTOCONTO, 2) + rows.TIPO);
        while (rows.Fetch());
        return accounts;
    }
};

TEST_P(VatAccountRowsTest, SelectionsByDateAndSide) {
    QVObjMOVCOVatAccounts rows(Db());
    EXPECT_EQ(rows.GetKeyCount(), 0);
    EXPECT_TRUE(rows.BrowseRange("", "", 0));
    EXPECT_FALSE(rows.FindByCode("S1"));
    struct Case {
        const char* from;
        const char* to;
        bool purchases, sales;
        List expected;
    } cases[] = {
        {"", "", true, true, {"P1A", "S1V", "S1V"}},
        {"20240101", "20241231", true, true, {"P1A", "S1V"}},
        {"20240101", "20241231", false, true, {"S1V"}},
        {"20240101", "20241231", true, false, {"P1A"}},
        {"", "", false, false, {"P1A", "S1V", "S1V", "X1C"}},
        {"20240101' OR ''='", "", true, true, {"P1A", "S1V", "S1V"}},  // compared as one text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + "-" + c.to + (c.purchases ? " A" : "") + (c.sales ? " V" : ""));
        EXPECT_EQ(Accounts(rows, rows.SelectRows(c.from, c.to, c.purchases, c.sales)), c.expected);
    }
    ASSERT_TRUE(rows.SelectRows("20240101", "20240131", false, true));
    EXPECT_DOUBLE_EQ(rows.EIMPORTO, 10.5);
    EXPECT_STREQ(rows.SEGNO, "D");
    EXPECT_EQ(std::string(rows.DESCRIZION, 6), "Ricavi");
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(VatAccountRowsTest);
