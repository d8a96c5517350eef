// The journal rows on both databases: defaults and joins of the construction, the table and its
// indexes, the lookup of a registration row, the audit stamp of the writes, the selection kinds of
// registrations and open items and the maintenance statements.
#include "JournalRowFixture.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

class JournalRowTest : public JournalRowFixture {};

TEST_P(JournalRowTest, ConstructionDefaultsAndJoins) {
    QVObjMOVCO plain(Db(), "2024", "20240131", "ROSSI", false, false);
    for (const char* flag : {plain.SOSPESO_SN, plain.SIMULAZ_SN, plain.SOLOANA_SN, plain.TEMPORA_SN, plain.STAMPAT_SN,
                             plain.ARROTOND, plain.CTRL_FE_SN, plain.INSOLUT_SN, plain.TIPOCAUSAL, plain.SEMPLIF_SN})
        EXPECT_STREQ(flag, "N");
    for (const char* flag : {plain.STATO, plain.AGGIORN_SN, plain.VALCONT_SN}) EXPECT_STREQ(flag, "S");
    EXPECT_STREQ(plain.PROBPAGAM, "0");
    EXPECT_STREQ(plain.TIPOSEQSDD, "0");
    EXPECT_STREQ(plain.ESEREGISTR, "2024");
    EXPECT_STREQ(plain.ESECOMPET, "2024");
    EXPECT_STREQ(plain.ULT_AGG, "20240131");
    EXPECT_STREQ(plain.UTENTE, "ROSSI");
    EXPECT_STREQ(plain.NUMERO, "");
    EXPECT_EQ(plain.IMPORTO, 0);
    EXPECT_STREQ(plain.GetShortName(), "2024") << "the year names the object";
    EXPECT_EQ(plain.GetColumnCount(), 137);
    struct Case {
        bool accounts;
        bool customers;
        int tables;
        int columns;
        const char* user;
    } cases[] = {{false, false, 1, 137, "ROSSI"}, {true, false, 3, 143, ""}, {false, true, 2, 143, "ROSSI"},
                 {true, true, 3, 143, ""}};
    for (const Case& c : cases) {
        QVObjMOVCO rows(Db(), "2024", "20240131", "ROSSI", c.accounts, c.customers);
        EXPECT_EQ(rows.GetTableCount(), c.tables) << c.accounts << c.customers;
        EXPECT_EQ(rows.GetColumnCount(), c.columns) << c.accounts << c.customers;
        EXPECT_STREQ(rows.UTENTE, c.user) << "the accounts join leaves the user blank";
    }
    EXPECT_EQ(plain.GetKeyCount(), 0);
    EXPECT_EQ(plain.GetBrowseTitle(), nullptr);
    EXPECT_EQ(plain.GetKeyMask(0), nullptr);
    char line[100] = "";
    EXPECT_FALSE(plain.BrowseFrom("", 0));
    EXPECT_FALSE(plain.FormatBrowseLine(line, 0));
}

TEST_P(JournalRowTest, FindByNumberAndRowThenUpdateAndDeleteThatRow) {
    AddOpenItems();
    QVObjMOVCO rows(Db(), "2024", "20240215", "", false, false);
    ASSERT_TRUE(rows.FindByCode("000000100002"));
    EXPECT_EQ(rows.IMPORTO, 50);
    EXPECT_STREQ(rows.UTENTE, "ROSSI   ") << "the user of the insert";
    EXPECT_FALSE(rows.FindByCode("0000001000021")) << "everything after the seventh character is the row";
    EXPECT_FALSE(rows.FindByCode("0000001' OR '1'='1"));
    ASSERT_TRUE(rows.FindByCode("000000100002"));
    rows.IMPORTO = 55;
    ASSERT_TRUE(rows.Update(false));
    EXPECT_EQ(QueryNumber("SELECT IMPORTO FROM MOVCO WHERE NUMERO='0000001' AND RIGA='00002'"), 55);
    EXPECT_EQ(QueryNumber("SELECT IMPORTO FROM MOVCO WHERE NUMERO='0000001' AND RIGA='00001'"), 100) << "that row only";
    EXPECT_EQ(QueryText("SELECT RTRIM(UTENTE) FROM MOVCO WHERE NUMERO='0000001' AND RIGA='00002'"), "ROSSI")
        << "a blank user keeps the user read";
    EXPECT_EQ(QueryText("SELECT ULT_AGG FROM MOVCO WHERE NUMERO='0000001' AND RIGA='00002'"), "20240215");
    QVObjMOVCO anonymous(Db(), "2024", "", "", false, false);
    std::strcpy(anonymous.NUMERO, "0000099");
    std::strcpy(anonymous.RIGA, "00001");
    std::strcpy(anonymous.AGGIORN_SN, "N");
    ASSERT_TRUE(anonymous.Insert(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVCO WHERE NUMERO='0000099' AND UTENTE IS NULL AND AGGIORN_SN='S'"), "1")
        << "an insert writes a blank user as it is";
    ASSERT_TRUE(rows.FindByCode("000000100001"));
    ASSERT_TRUE(rows.Delete(false));
    EXPECT_FALSE(Exists("MOVCO", "NUMERO='0000001' AND RIGA='00001'"));
    EXPECT_TRUE(Exists("MOVCO", "NUMERO='0000001' AND RIGA='00002'"));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalRowTest, JoinedLookupFillsAccountAndCausal) {
    AddOpenItems();
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE PIACON (SOTTOCONTO VARCHAR(10), DESCRIZION VARCHAR(50), "
                                    "TIPO VARCHAR(1), BLOCCO_SN VARCHAR(1))"));
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE CAUSCONT (CODICE VARCHAR(3), DESCRIZION VARCHAR(15))"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO PIACON VALUES ('300','Clienti Italia','A','N')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO CAUSCONT VALUES ('FT ','Fattura')"));
    QVObjMOVCO rows(Db(), "2024", "20240215", "BIANCHI", true, false);
    ASSERT_TRUE(rows.FindByCodeJoined("000000100001")) << (Errors().empty() ? "" : Errors().back());
    EXPECT_EQ(std::string(rows.AccountDescription).substr(0, 14), "Clienti Italia");
    EXPECT_EQ(std::string(rows.CausalDescription).substr(0, 7), "Fattura");
    rows.IMPORTO = 101;
    EXPECT_TRUE(rows.Update(false)) << "the row found is addressed in MOVCO alone";
    EXPECT_EQ(QueryNumber("SELECT IMPORTO FROM MOVCO WHERE NUMERO='0000001' AND RIGA='00001'"), 101);
    EXPECT_EQ(QueryText("SELECT RTRIM(UTENTE) FROM MOVCO WHERE NUMERO='0000001' AND RIGA='00001'"), "BIANCHI");
    rows.ClearRecord();
    EXPECT_EQ(std::string(rows.AccountDescription).substr(0, 14), "Clienti Italia") << "joined columns stay";
    EXPECT_FALSE(rows.FindByCodeJoined("000000400001")) << "an account outside the chart";
}

TEST_P(JournalRowTest, OpenItemSelection) {
    AddOpenItems();
    QVObjMOVCO rows(Db(), "", "", "", false, false);
    struct Case {
        const char* from;
        const char* to;
        const char* currency;
        bool dualCurrency;
        bool euro;
        List rows;
    } cases[] = {
        {"", "", "", false, false, {"0000001/00002", "0000001/00001", "0000002/00001", "0000003/00001", "0000007/00001",
                                    "0000008/00001"}},
        {"300", "400", "", false, false, {"0000001/00002", "0000001/00001", "0000002/00001", "0000003/00001"}},
        {"", "300", "", false, false, {"0000001/00002", "0000001/00001", "0000002/00001"}},
        {"400", "", "", false, false, {"0000003/00001", "0000007/00001", "0000008/00001"}},
        {"", "", "USD", false, false, {"0000002/00001"}},
        {"500", "500", "", true, false, {"0000007/00001"}},
        {"500", "500", "", true, true, {"0000008/00001"}},
        {"300'", "9", "", false, false, {"0000003/00001", "0000007/00001", "0000008/00001"}},
    };
    for (const Case& c : cases) {
        EuroPrint = c.dualCurrency;
        rows.euroMode = c.euro;
        std::snprintf(rows.CODVALUTA, sizeof rows.CODVALUTA, "%s", c.currency);
        EXPECT_EQ(Rows(rows, rows.BrowseRange(c.from, c.to, 50)), c.rows) << c.from << "-" << c.to << " " << c.currency;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalRowTest, RegistrationKinds) {
    AddOpenItems();
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    struct Case {
        const char* from;
        const char* to;
        int kind;
        List rows;
    } cases[] = {{"0000001", "", 30, {"0000001/00001", "0000001/00002"}},
                 {"0000002", "0000003", 31, {"0000002/00001", "0000003/00001"}},
                 {"", "0000003", 3101, {"0000003/00001"}},
                 {"0000001", "", 3101, {"0000001/00001", "0000001/00002"}},
                 {"0000001", "2024", 32, {"0000001/00001", "0000001/00002"}},
                 {"0000001", "2023", 32, {}},
                 {"", "", 31, {}},
                 {"0000001", "", 99, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(Rows(rows, rows.BrowseRange(c.from, c.to, c.kind)), c.rows) << c.kind << " " << c.from;
    EXPECT_EQ(Rows(rows, rows.BrowseRange("", "", 8501)).size(), 6u) << "neither simulated, analytic nor temporary";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalRowTest, MaintenanceStatements) {
    AddOpenItems();
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    EXPECT_TRUE(rows.SetMatchingReference("0000003", "00001", "0000009"));
    EXPECT_EQ(QueryText("SELECT NUMRIFSALD FROM MOVCO WHERE NUMERO='0000003'"), "0000009");
    EXPECT_FALSE(rows.SetEventCode("   ", "EV1")) << "no number, nothing done";
    EXPECT_TRUE(rows.SetEventCode("0000002", "EV'1"));
    EXPECT_EQ(QueryText("SELECT RTRIM(CODEVENTO) FROM MOVCO WHERE NUMERO='0000002'"), "EV'1");
    EXPECT_TRUE(rows.SetInvoiceControlFlag("0000001"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVCO WHERE CTRL_FE_SN='S'"), "2");
    EXPECT_TRUE(rows.DeleteItemRoundingRows("0000007", "500", false));
    EXPECT_FALSE(Exists("MOVCO", "NUMERO='0000007'"));
    EXPECT_TRUE(rows.DeleteItemRoundingRows("0000008", "500", false)) << "runs, deletes nothing";
    EXPECT_TRUE(Exists("MOVCO", "NUMERO='0000008'"));
    EXPECT_TRUE(rows.SelectByCausal("FT"));
    EXPECT_FALSE(rows.SelectByCostCentre("CC1"));
    EXPECT_TRUE(rows.SelectByAccount("400"));
    EXPECT_TRUE(rows.DeleteRegistration("0000001"));
    EXPECT_FALSE(Exists("MOVCO", "NUMERO='0000001'"));
    EXPECT_TRUE(rows.AcceptAll("", ""));
    EXPECT_TRUE(rows.RebuildIndexes()) << "the ten indexes dropped and made again";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(JournalRowTest, BankListsAndSimulatedRows) {
    AddOpenItems();
    QVObjMOVCO rows(Db(), "2024", "", "", false, false);
    struct Case {
        const char* kind;
        const char* user;
        const char* numbering;
        const char* user2;
    } cases[] = {{"A", "", "", ""}, {"B", "O'NEIL", "2", "O'NEIL"}};
    for (const Case& c : cases) {
        Db()->ExecuteDirect("UPDATE MOVCO SET TIPONUMERA=NULL");
        ASSERT_TRUE(rows.SetBankListData("0000003", "00001", c.kind, "600", "01234.05678", "2", c.user, ""));
        EXPECT_EQ(QueryText("SELECT SOTDISTINT || CODBANCAPR FROM MOVCO WHERE NUMERO='0000003'"), "60001234.05678");
        EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVCO WHERE TIPONUMERA IS NOT NULL"), c.numbering[0] && c.kind[0] != 'A' ? "1" : "0")
            << c.kind;
    }
    EXPECT_EQ(QueryText("SELECT RTRIM(UTENTE) FROM MOVCO WHERE NUMERO='0000003'"), "O'NEIL");
    Db()->ExecuteDirect("UPDATE MOVCO SET NUMDISTINT='0000050', SCADENZ_SN='S', DATAPRESEN='20240201'");
    Db()->ExecuteDirect("UPDATE MOVCO SET SCADENZ_SN='N' WHERE NUMERO='0000001'");
    rows.ClearRecord();
    std::strcpy(rows.UTENTE, "O'NEIL");
    rows.SOSPESO_SN[0] = '\0';
    ASSERT_TRUE(rows.ReleaseBankList("0000050"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVCO WHERE NUMDISTINT IS NULL"), "1") << "the user's due date, quote and all";
    rows.ClearRecord();
    rows.UTENTE[0] = rows.SOSPESO_SN[0] = '\0';
    ASSERT_TRUE(rows.ReleaseBankList("0000050"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVCO WHERE NUMDISTINT IS NOT NULL"), "2") << "rows that are no due dates stay";
    EXPECT_FALSE(Db()->InTransaction());
    rows.ClearRecord();
    rows.UTENTE[0] = '\0';
    std::strcpy(rows.theCausalFilter, "XX");
    ASSERT_TRUE(rows.DeleteSimulatedRows("20240101", "20241231"));
    EXPECT_TRUE(Exists("MOVCO", "NUMERO='0000004'")) << "another causal";
    rows.theCausalFilter[0] = '\0';
    ASSERT_TRUE(rows.DeleteSimulatedRows("20240111", "20241231"));
    EXPECT_TRUE(Exists("MOVCO", "NUMERO='0000004'")) << "outside the dates";
    ASSERT_TRUE(rows.DeleteSimulatedRows("20240101", "20241231"));
    EXPECT_FALSE(Exists("MOVCO", "NUMERO='0000004'"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVCO"), "8");
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(JournalRowTest);
