// Financial years on both databases: lookups, browses and the browse line, the last year, and the
// deletion of a year: every numbered block, the open items settled within half a cent, rows in
// state 'M' kept, and the whole deletion undone when any statement or selection fails.
#include "support/RecordTest.h"
#include "coretables/QVObjESC.h"
#include "coretables/QVObjPIACON.h"
#include "accounting/QVObjMOVCO.h"
#include "db/QVDbase.h"
#include "tables/QVObjRIGINV.h"
#include "tables/QVObjTESINV.h"

#include <string>

class FinancialYearTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjESC years(Db());
        ASSERT_TRUE(years.CreateTable(0));
        Db()->EnableOrderBy(true);
    }

    bool AddYear(const char* code, const char* first, const char* last, const char* euro = "S") {
        QVObjESC year(Db());
        std::snprintf(year.CODICE, sizeof year.CODICE, "%s", code);
        std::snprintf(year.INIZIOESER, sizeof year.INIZIOESER, "%s", first);
        std::snprintf(year.FINEESER, sizeof year.FINEESER, "%s", last);
        std::snprintf(year.EURO_SN, sizeof year.EURO_SN, "%s", euro);
        return year.Append(false);
    }

    void Run(const std::string& sql) { ASSERT_TRUE(Db()->ExecuteDirect(sql.c_str())) << sql; }

    // The tables a year deletion empties, with the columns it reads.
    void CreateYearTables() {
        QVObjPIACON accounts(Db(), true, 6, "", false);
        ASSERT_TRUE(accounts.CreateTable(0));
        QVObjTESINV headers(Db(), false);
        ASSERT_TRUE(headers.CreateTable(0));
        QVObjRIGINV rows(Db(), "", 30, "A", false);
        ASSERT_TRUE(rows.CreateTable(0));
        QVObjMOVCO journal(Db(), "", "", "", false, false);
        ASSERT_TRUE(journal.CreateTable(0));
        for (const char* sql : {
                 "CREATE TABLE GIACESE (ESERCIZIO VARCHAR(4))", "CREATE TABLE NUMERAT (ESERCIZIO VARCHAR(4))",
                 "CREATE TABLE TESDOCUM (ESERPROTOC VARCHAR(4), NUMERO VARCHAR(7))",
                 "CREATE TABLE MOVIMAG (ESERCIZIO VARCHAR(4), NUMERO VARCHAR(7))",
                 "CREATE TABLE MOVITAG (ESERCIZIO VARCHAR(4), NUMERO VARCHAR(7))",
                 "CREATE TABLE TASALSOT (ESERCIZIO VARCHAR(4))",
                 "CREATE TABLE MOVIVA (ANNOIVA VARCHAR(4), NUMERO VARCHAR(7), STATO VARCHAR(1))",
                 "CREATE TABLE DMOVCEE (ANNORIF VARCHAR(4))", "CREATE TABLE TMOVCEE (ANNORIF VARCHAR(4))",
                 "CREATE TABLE MOVCE (ESEREG VARCHAR(4))", "CREATE TABLE MOV770 (DATAREG VARCHAR(8))",
                 "CREATE TABLE PAG770 (DATA VARCHAR(8))", "CREATE TABLE VEIRPEF (DATA VARCHAR(8))",
                 "CREATE TABLE VERINPS (DATA VARCHAR(8))",
                 "CREATE TABLE TAGINV (ESERCIZIO VARCHAR(4))",
                 "CREATE TABLE REGINT (ANNOCOMPET VARCHAR(4))"})
            Run(sql);
    }

    void AddAccount(const char* number, const char* openItems) {
        QVObjPIACON account(Db(), true, 6, "", false);
        std::snprintf(account.SOTTOCONTO, sizeof account.SOTTOCONTO, "%s", account.AccountKey(number));
        std::snprintf(account.PARTAP_SN, sizeof account.PARTAP_SN, "%s", openItems);
        ASSERT_TRUE(account.Append(false));
    }

    // A journal row: year, open item, account (six digits), sign, amount in euro, state.
    void AddJournal(const char* year, const char* item, const char* account, char sign, double amount,
                    const char* state = "S", const char* suspended = "N") {
        QVObjPIACON key(Db(), true, 6, "", false);
        Run(std::string("INSERT INTO MOVCO (ESECOMPET,NUMRIFSALD,SOTTOCONTO,SEGNO,IMPORTO,CODVALUTA,IMPVALUTA,"
                        "SOSPESO_SN,EIMPORTO,STATO,SIMULAZ_SN,SOLOANA_SN,TEMPORA_SN,DATAREG,SCADENZ_SN,DATASCAD) "
                        "VALUES ('") + year + "','" + item + "','" + key.AccountKey(account) + "','" +
            sign + "',0,NULL,0,'" + suspended + "'," + std::to_string(amount) + ",'" + state +
            "','N','N','N','20230101','N','20230101')");
    }

    // Breaks the database, then deletes a year: nothing of it may be gone.
    void ExpectDeletionUndone(const char* breakage) {
        CreateYearTables();
        ASSERT_TRUE(AddYear("2023", "20230101", "20231231"));
        Run("INSERT INTO TESDOCUM VALUES ('2023','0000001')");
        Run("INSERT INTO GIACESE VALUES ('2023')");
        Run("INSERT INTO TESINV (CODICE, ESERCIZIO) VALUES ('I1','2023')");
        Run(breakage);
        QVObjESC years(Db());
        EXPECT_FALSE(years.DeleteYear("2023", "2023"));
        EXPECT_FALSE(Errors().empty()) << "the failure is shown";
        EXPECT_EQ(Count("TESDOCUM"), 1);
        EXPECT_EQ(Count("GIACESE"), 1);
        EXPECT_EQ(Count("ESC"), 1);
        EXPECT_EQ(Count("TESINV"), 1);
        EXPECT_FALSE(Db()->TransactionsEnabled()) << "the switch is back as it was";
    }

    int Count(const std::string& table, const std::string& condition = "1=1") {
        return static_cast<int>(QueryNumber("SELECT COUNT(*) FROM " + table + " WHERE " + condition));
    }
};

TEST_P(FinancialYearTest, LookupsBrowsesAndTheLastYear) {
    ASSERT_TRUE(AddYear("2023", "20230101", "20231231"));
    ASSERT_TRUE(AddYear("2024", "20240101", "20241231"));
    ASSERT_TRUE(AddYear("2022", "", ""));
    QVObjESC years(Db());
    ASSERT_TRUE(years.FindByCode("2023"));
    EXPECT_EQ(BrowseLine(years, 0), std::make_pair(std::string("2023   01/01/2023  31/12/2023"), std::string("2023")));
    ASSERT_TRUE(years.FindByCode("2022"));
    EXPECT_EQ(BrowseLine(years, 0).first, "2022   /  /       /  /    ");
    char buffer[200];
    EXPECT_FALSE(years.FormatBrowseLine(buffer, 1));
    ASSERT_TRUE(years.SelectLast());
    EXPECT_STREQ(years.CODICE, "2024");
    EXPECT_STREQ(years.GetUniqueIdentifier(), "CODICE='2024'") << "the last year is addressable";
    EXPECT_EQ(Keys(years, 0, years.BrowseFrom("2023", 0)), (std::vector<std::string>{"2023", "2024"}));
    EXPECT_EQ(Keys(years, 0, years.BrowseRange("2030", "2031", 1)), (std::vector<std::string>{"2022", "2023", "2024"}));
    EXPECT_FALSE(years.BrowseFrom("2023", 1));
    EXPECT_EQ(years.GetKeyCount(), 1);
    EXPECT_STREQ(years.GetKeyCaption(0), CodeKeyCaption);
    EXPECT_STREQ(years.GetKeyMask(0), "9999");
    EXPECT_EQ(years.GetKeyCaption(1), nullptr);
    EXPECT_EQ(RecordText(years), "10046\n");
    years.ClearRecord();
    EXPECT_STREQ(years.VALSTATACQ, "S");
    EXPECT_STREQ(years.EURO_SN, "N");
    EXPECT_STREQ(years.VENTRIMSUP, "N");
}

TEST_P(FinancialYearTest, SelectLastOnAnEmptyTableFindsNothing) {
    QVObjESC years(Db());
    EXPECT_FALSE(years.SelectLast());
    EXPECT_TRUE(Errors().empty());
}

TEST_P(FinancialYearTest, DeleteYearRemovesEveryNumberedBlockAndKeepsOtherYears) {
    CreateYearTables();
    ASSERT_TRUE(AddYear("2023", "20230101", "20231231"));
    ASSERT_TRUE(AddYear("2024", "20240101", "20241231"));
    for (const char* number : {"0000000", "0010000", "5000000", "9989999", "9990000", "9999999"}) {
        Run(std::string("INSERT INTO TESDOCUM VALUES ('2023','") + number + "')");
        Run(std::string("INSERT INTO MOVIMAG VALUES ('2023','") + number + "')");
        Run(std::string("INSERT INTO MOVITAG VALUES ('2023','") + number + "')");
        Run(std::string("INSERT INTO MOVIVA VALUES ('2023','") + number + "','S')");
    }
    Run("INSERT INTO TESDOCUM VALUES ('2024','9990001')");
    Run("INSERT INTO MOVIVA VALUES ('2023','9990002','M')");
    Run("INSERT INTO GIACESE VALUES ('2023')");
    Run("INSERT INTO GIACESE VALUES ('2024')");
    Run("INSERT INTO MOV770 VALUES ('20230615')");
    Run("INSERT INTO MOV770 VALUES ('20240615')");
    Run("INSERT INTO TESINV (CODICE, ESERCIZIO) VALUES ('I1','2023')");
    Run("INSERT INTO TESINV (CODICE, ESERCIZIO) VALUES ('I2','2024')");
    Run("INSERT INTO RIGINV (CODICE) VALUES ('I1')");
    Run("INSERT INTO RIGINV (CODICE) VALUES ('I2')");
    Run("INSERT INTO REGINT VALUES ('2023')");

    QVObjESC years(Db());
    ASSERT_TRUE(years.DeleteYear("2023", "2023"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Count("TESDOCUM"), 1) << "numbers beginning with 999 are deleted too";
    EXPECT_EQ(Count("TESDOCUM", "ESERPROTOC='2024'"), 1);
    EXPECT_EQ(Count("MOVIMAG") + Count("MOVITAG"), 0);
    EXPECT_EQ(Count("MOVIVA"), 1) << "the row in state M stays";
    EXPECT_EQ(Count("GIACESE"), 1);
    EXPECT_EQ(Count("MOV770"), 1) << "withholding rows within the year's dates";
    EXPECT_EQ(Count("TESINV"), 1);
    EXPECT_EQ(Count("RIGINV", "CODICE='I2'"), 1);
    EXPECT_EQ(Count("RIGINV"), 1);
    EXPECT_EQ(Count("REGINT"), 0);
    EXPECT_EQ(Count("ESC"), 1);
    EXPECT_FALSE(years.FindByCode("2023"));
}

TEST_P(FinancialYearTest, DeleteYearTakesTheJournalOfPlainAccountsAndSettledOpenItems) {
    CreateYearTables();
    ASSERT_TRUE(AddYear("2023", "20230101", "20231231", "S"));
    AddAccount("100", "N");
    AddAccount("300", "S");
    AddJournal("2023", "0000001", "100", 'D', 50);
    AddJournal("2024", "0000002", "100", 'D', 50);
    AddJournal("2023", "0000003", "100", 'D', 50, "M");
    // An earlier year's balanced rows of the plain account, without open-item reference.
    AddJournal("2022", "", "100", 'D', 20);
    AddJournal("2022", "", "100", 'A', 20);
    // Open items of account 300: settled, within half a cent, beyond it, settled but closed next year.
    AddJournal("2023", "0000010", "300", 'D', 100);
    AddJournal("2023", "0000010", "300", 'A', 100);
    AddJournal("2023", "0000011", "300", 'D', 100.004);
    AddJournal("2023", "0000011", "300", 'A', 100);
    AddJournal("2023", "0000012", "300", 'D', 100.006);
    AddJournal("2023", "0000012", "300", 'A', 100);
    AddJournal("2023", "0000013", "300", 'D', 100);
    AddJournal("2024", "0000013", "300", 'A', 100);
    AddJournal("2023", "0000014", "300", 'D', 100);
    AddJournal("2023", "0000014", "300", 'A', 100);
    AddJournal("2023", "0000014", "300", 'D', 70, "S", "S");

    QVObjESC years(Db());
    ASSERT_TRUE(years.DeleteYear("2023", "2023"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Count("MOVCO", "NUMRIFSALD='0000001'"), 0);
    EXPECT_EQ(Count("MOVCO", "NUMRIFSALD='0000002'"), 1) << "another year's row";
    EXPECT_EQ(Count("MOVCO", "NUMRIFSALD='0000003'"), 1) << "state M stays";
    EXPECT_EQ(Count("MOVCO", "ESECOMPET='2022'"), 2) << "only accounts kept by open items are weighed";
    EXPECT_EQ(Count("MOVCO", "NUMRIFSALD='0000010'"), 0);
    EXPECT_EQ(Count("MOVCO", "NUMRIFSALD='0000011'"), 0) << "a residual of 0.004 is settled";
    EXPECT_EQ(Count("MOVCO", "NUMRIFSALD='0000012'"), 2) << "a residual of 0.006 is open";
    EXPECT_EQ(Count("MOVCO", "NUMRIFSALD='0000013'"), 2) << "settled in the following year";
    EXPECT_EQ(Count("MOVCO", "NUMRIFSALD='0000014'"), 0) << "suspended rows do not weigh";
}

TEST_P(FinancialYearTest, AFailingStatementLeavesTheYearAsItWas) {
    ExpectDeletionUndone("DROP TABLE REGINT");
}

TEST_P(FinancialYearTest, AFailingSelectionDoesNotReadAsNothingToDo) {
    ExpectDeletionUndone("DROP TABLE MOVCO");
}

TEST_P(FinancialYearTest, AFailingInventoryStepLeavesTheYearAsItWas) {
    ExpectDeletionUndone("DROP TABLE RIGINV");
}

TELVO_DB_TEST_SUITE(FinancialYearTest);
