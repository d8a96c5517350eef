// The chart of accounts on both databases: account code formats, the kind filter, browses by both
// keys with group and account prefixes, the eight range kinds, the group-and-account updates, the
// record text and the two list prints.
#include "tables/QVObjTABCLABI.h"
#include "support/RecordTest.h"
#include "coretables/QVObjPIACON.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/ReportDatasetFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {
std::string Blanks(size_t n) { return std::string(n, ' '); }
std::string Padded(const std::string& text, size_t width) { return text + Blanks(width - text.size()); }
}

class ChartOfAccountsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjPIACON accounts(Db(), true, 6, "", false);
        ASSERT_TRUE(accounts.CreateTable(0));
        Db()->EnableOrderBy(true);
    }

    // One sub-account of group and account "GGG"/"CCC" with the number n (key form of six digits).
    bool Add(const char* group, const char* account, const char* number, const char* description,
             const char* kind = "A", const char* classification = "", const char* typology = "A") {
        QVObjPIACON row(Db(), true, 6, "", false);
        std::snprintf(row.GRUPPO, sizeof row.GRUPPO, "%s", group);
        std::snprintf(row.CONTO, sizeof row.CONTO, "%s", account);
        std::snprintf(row.GCONTO, sizeof row.GCONTO, "%s.%s", group, account);
        std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "%s", row.AccountKey(number));
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.TIPOCONTO, sizeof row.TIPOCONTO, "%s", kind);
        std::snprintf(row.CODCLASSIF, sizeof row.CODCLASSIF, "%s", classification);
        std::snprintf(row.TIPO, sizeof row.TIPO, "%s", typology);
        std::snprintf(row.SEQUENZA, sizeof row.SEQUENZA, "%s", number);
        std::snprintf(row.SEGNO, sizeof row.SEGNO, "D");
        return row.Append(false);
    }

    void AddChart() {
        ASSERT_TRUE(Add("001", "001", "100", "Cassa"));
        ASSERT_TRUE(Add("001", "002", "200", "Banca", "A", "CEE01"));
        ASSERT_TRUE(Add("002", "001", "300", "Clienti Italia", "C"));
        ASSERT_TRUE(Add("002", "002", "400", "Fornitori Italia", "F"));
        ASSERT_TRUE(Add("003", "001", "500", "Merci c/acquisti", "A", "CEE02"));
    }

    // The accounts (shown form) of every row of the selection just made.
    static std::vector<std::string> Accounts(QVObjPIACON& accounts, bool selected) {
        std::vector<std::string> list;
        if (!selected) return list;
        do {
            std::string account = accounts.SOTTOCONTO;
            list.push_back(account.substr(account.find_first_not_of(' ')));
        } while (accounts.Fetch());
        return list;
    }
};

using List = std::vector<std::string>;

TEST_P(ChartOfAccountsTest, AccountCodeFormats) {
    QVObjPIACON numeric(Db(), true, 6, "", false);
    QVObjPIACON text(Db(), false, 6, "", false);
    struct Case {
        QVObjPIACON* accounts;
        const char* value;
        std::string normalized;
        std::string key;
        bool empty;
    } cases[] = {
        {&numeric, "12", "    12", Blanks(8) + "12", false},
        {&numeric, " 012", "    12", Blanks(8) + "12", false},
        {&numeric, "0", "     0", "", true},
        {&numeric, "000", "     0", "", true},
        {&numeric, "", "     0", "", true},
        {&text, "AB  ", "AB    ", "AB" + Blanks(8), false},
        {&text, "   ", "      ", Blanks(10), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.accounts->NormalizeAccount(c.value), c.normalized) << c.value;
        EXPECT_EQ(c.accounts->AccountKey(c.value), c.key) << c.value;
        EXPECT_EQ(c.accounts->IsEmptyAccount(c.value), c.empty) << c.value;
    }
    EXPECT_STREQ(numeric.GetKeyMask(1), "######");
    EXPECT_STREQ(text.GetKeyMask(1), "XXXXXX");
    EXPECT_EQ(std::strlen(numeric.GetKeyMask(0)), 50u);
    char mask[51];
    EXPECT_EQ(numeric.GetTextMask(100, mask), 50);
    EXPECT_EQ(std::strlen(mask), 50u);
    EXPECT_EQ(numeric.GetTextMask(30, mask), 14);
    EXPECT_STREQ(mask, "XXXXXXXXXXXXXX");
}

TEST_P(ChartOfAccountsTest, KindFilterRestrictsBrowsesAndSetsTheKind) {
    AddChart();
    struct Case {
        const char* kind;
        const char* stored;
        List accounts;
    } cases[] = {
        {"X", "A", {"100", "200", "500"}},
        {"", "", {"100", "200", "300", "400", "500"}},
        {"C", "C", {"300"}},
        {"F", "F", {"400"}},
    };
    for (const Case& c : cases) {
        QVObjPIACON accounts(Db(), true, 6, "A", false);
        accounts.SetAccountKind(c.kind);
        EXPECT_STREQ(accounts.TIPOCONTO, c.stored);
        accounts.ClearRecord();
        EXPECT_STREQ(accounts.TIPOCONTO, c.stored) << "the cleared kind is the filter";
        EXPECT_EQ(Accounts(accounts, accounts.BrowseFrom("", 1)), c.accounts) << c.kind;
    }
}

TEST_P(ChartOfAccountsTest, BrowseFromByKeyAndByGroupAndAccountPrefix) {
    AddChart();
    QVObjPIACON accounts(Db(), true, 6, "", false);
    EXPECT_EQ(Accounts(accounts, accounts.BrowseFrom("300", 1)), (List{"300", "400", "500"}));
    EXPECT_EQ(Accounts(accounts, accounts.BrowseFrom("F", 0)), (List{"400", "500"}));
    EXPECT_EQ(Accounts(accounts, accounts.BrowseFrom("0", 1)), (List{"100", "200", "300", "400", "500"}))
        << "an empty account browses from the first";
    EXPECT_EQ(Accounts(accounts, accounts.BrowseFrom("200001.002", 1001)), (List{"200"})) << "group and account";
    EXPECT_EQ(Accounts(accounts, accounts.BrowseFrom("002    ", 1001)), (List{"300", "400"})) << "group alone";
    EXPECT_EQ(Accounts(accounts, accounts.BrowseFrom("200    .001", 1001)), (List{"300", "500"}))
        << "account alone; the text before the seven characters is the key-1 value";
    EXPECT_EQ(Accounts(accounts, accounts.BrowseFrom("C002.001", 1000)), (List{"300"}));
    EXPECT_FALSE(accounts.BrowseFrom("", 1002));
    accounts.SetCurrencyOnly("S");
    EXPECT_FALSE(accounts.BrowseFrom("", 1)) << "no currency accounts";
    EXPECT_FALSE(accounts.BrowseFrom("", 2));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ChartOfAccountsTest, BrowseLinesOfTheGroupAndAccountKeysAreThoseOfKeysZeroAndOne) {
    AddChart();
    QVObjPIACON accounts(Db(), true, 6, "", false);
    ASSERT_TRUE(accounts.BrowseFrom("200001.002", 1001));
    const std::pair<std::string, std::string> line{"   200 " + Padded("Banca", 50), "   200"};
    for (int key : {0, 1, 1000, 1001}) EXPECT_EQ(BrowseLine(accounts, key), line) << key;
    char buffer[400] = "unchanged";
    for (int key : {2, 999, 1002, -1}) EXPECT_FALSE(accounts.FormatBrowseLine(buffer, key)) << key;
    EXPECT_STREQ(buffer, "unchanged");
}

TEST_P(ChartOfAccountsTest, RangeKinds) {
    AddChart();
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE PIACON SET STATO='N' WHERE DESCRIZION='Cassa'"));
    QVObjPIACON accounts(Db(), true, 6, "", false);
    std::string k100 = accounts.AccountKey("100");
    std::string k300 = accounts.AccountKey("300");
    struct Case {
        int kind;
        std::string from;
        std::string to;
        List expected;
    } cases[] = {
        {0, "B", "Cz", {"200", "100", "300"}},
        {1, k100, k300, {"100", "200", "300"}},
        {2, "CEE02", "", {"500"}},
        {3, k300, "", {"300", "200", "100"}},
        {4, "001", "", {"200", "100"}},
        {5, "003.001", "", {"500"}},
        {6, "", "", {"200", "500"}},
        {7, "", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Accounts(accounts, accounts.BrowseRange(c.from.c_str(), c.to.c_str(), c.kind)), c.expected)
            << "kind " << c.kind;
    EXPECT_FALSE(accounts.BrowseRange("", "", 8));
    EXPECT_TRUE(Errors().empty());
}

// The year deletion walks every account from LowValue to HighValue: accounts stored with a first
// character above 'z' are among them on both databases.
TEST_P(ChartOfAccountsTest, EveryRowRangeHoldsAccountsBeginningAboveZ) {
    AddChart();
    const struct {
        const char* description;
        const char* stored;
    } cases[] = {{"Cassa", "{100"}, {"Banca", "\xC9" "200"}, {"Clienti Italia", "\x80" "300"}, {"Fornitori Italia", "\x99" "400"}};
    for (const auto& c : cases)
        ASSERT_TRUE(Db()->ExecuteDirect(
            (std::string("UPDATE PIACON SET SOTTOCONTO='") + c.stored + "' WHERE DESCRIZION='" + c.description + "'").c_str()));
    QVObjPIACON accounts(Db(), true, 6, "", false);
    List found = Accounts(accounts, accounts.BrowseRange(Db()->LowValue(10), Db()->HighValue(10), 1));
    for (std::string& account : found) account.erase(account.find_last_not_of(' ') + 1);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (List{"500", "{100", "\x80" "300", "\x99" "400", "\xC9" "200"}));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ChartOfAccountsTest, FindUpdateAndDeleteByTheAccount) {
    AddChart();
    QVObjPIACON accounts(Db(), true, 6, "", false);
    ASSERT_TRUE(accounts.FindByCode(accounts.AccountKey("200")));
    EXPECT_EQ(BrowseLine(accounts, 1), std::make_pair("   200 " + Padded("Banca", 50), std::string("   200")));
    std::snprintf(accounts.DESCRIZION, sizeof accounts.DESCRIZION, "Banca d'Italia");
    ASSERT_TRUE(accounts.Update(false));
    ASSERT_TRUE(accounts.FindByCode(accounts.AccountKey("200")));
    EXPECT_STREQ(accounts.DESCRIZION, Padded("Banca d'Italia", 50).c_str());
    ASSERT_TRUE(accounts.Delete(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM PIACON"), "4");
    EXPECT_FALSE(accounts.FindByCode("' OR 'a'='a"));
}

TEST_P(ChartOfAccountsTest, GroupAndAccountUpdatesChangeOnlyThatAccountsRows) {
    AddChart();
    Db()->EnableTransactions(true);
    QVObjPIACON accounts(Db(), true, 6, "", false);
    EXPECT_TRUE(accounts.SetAccountType("001.002", "P"));
    EXPECT_TRUE(accounts.SetCurrencyFlag("002.001", "S"));
    EXPECT_TRUE(accounts.SetClassification("002.002", "", "CEE'9"));
    EXPECT_FALSE(Db()->InTransaction()) << "each update commits";
    EXPECT_EQ(QueryText("SELECT TIPO FROM PIACON WHERE DESCRIZION='Banca'"), "P");
    EXPECT_EQ(QueryText("SELECT TIPO FROM PIACON WHERE DESCRIZION='Cassa'"), "A");
    EXPECT_EQ(QueryText("SELECT MONETA_SN FROM PIACON WHERE DESCRIZION='Clienti Italia'"), "S");
    EXPECT_EQ(QueryText("SELECT CODCLASSIF FROM PIACON WHERE DESCRIZION='Fornitori Italia'").substr(0, 5), "CEE'9");
    accounts.SetCurrencyOnly("S");
    EXPECT_EQ(Accounts(accounts, accounts.BrowseFrom("", 1)), (List{"300"}));
}

TEST_P(ChartOfAccountsTest, RecordTextCarriesTheAuditColumns) {
    QVObjPIACON written(Db(), true, 6, "", false);
    std::snprintf(written.UTENTE, sizeof written.UTENTE, "ROSSI");
    std::snprintf(written.ULT_AGG, sizeof written.ULT_AGG, "20240131");
    EXPECT_EQ(RecordText(written), "10111\nS\nROSSI\n20240131\n");
    QVObjPIACON read(Db(), true, 6, "", false);
    ASSERT_TRUE(ReadText(read, "10111\nN\nBIANCHI\n20230101\n"));
    EXPECT_STREQ(read.STATO, "N");
    EXPECT_STREQ(read.UTENTE, "BIANCHI");
}

TEST_P(ChartOfAccountsTest, SubaccountListPrintsTwoLinesPerAccount) {
    GraphicalReports = true;
    AddChart();
    QVObjPIACON accounts(Db(), true, 6, "", false);
    std::string from = accounts.AccountKey("300");  // the key form lives in the object: one at a time
    ASSERT_TRUE(accounts.BrowseRange(from.c_str(), accounts.AccountKey("400"), 1));
    std::vector<std::string> lines;
    char buffer[400];
    do {
        bool complete = false;
        while (!complete) {
            complete = accounts.FormatPrintLine(buffer, 0);
            lines.emplace_back(buffer);
        }
    } while (accounts.Fetch());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "  S   Clienti   002    001   300      " + Blanks(7) + "300 " + Padded("Clienti Italia", 50));
    EXPECT_EQ(lines[1], Blanks(44) + " Dare  " + Blanks(10) + " " + Blanks(40) + "   N       N       N");
    EXPECT_EQ(lines[2].substr(0, 16), "  S   Fornitori ");
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*accounts.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 761);
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.TipoContoDec"), "Clienti");
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.SegnoDec"), "Dare");
    EXPECT_EQ(dataset.Columns().size(), 1u + 24u + 4u) << "the row number, the record and the computed columns";
    std::strcpy(buffer, "x");
    EXPECT_TRUE(accounts.FormatPrintLine(buffer, 7));
    EXPECT_STREQ(buffer, "") << "an unknown kind gives an empty line";
}

TEST_P(ChartOfAccountsTest, SecondLineDescribesClassificationAndTypology) {
    QVObjTABCLABI items(Db());
    ASSERT_TRUE(items.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE TIPOSPRC (CODICE VARCHAR(1), DESCRIZION VARCHAR(50))"));
    std::snprintf(items.CODICE, sizeof items.CODICE, "CEE01");
    std::snprintf(items.DESCRIZION, sizeof items.DESCRIZION, "Disponibilita' liquide");
    ASSERT_TRUE(items.Append(false));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TIPOSPRC VALUES ('0','Non gestito')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TIPOSPRC VALUES ('8','Spese generali')"));
    AddChart();
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE PIACON SET TIPO_SP_RC='8' WHERE DESCRIZION='Banca'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE PIACON SET TIPO_SP_RC='9' WHERE DESCRIZION='Merci c/acquisti'"));
    QVObjPIACON accounts(Db(), true, 6, "", false);
    struct Case {
        const char* account;
        std::string typology;
        std::string classification;
    } cases[] = {
        {"100", "", ""},                                              // typology 0, no classification
        {"200", "Spese generali", Padded("Disponibilita' liquide", 40)},  // both found
        {"500", "", ""},                                              // neither found
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(accounts.FindByCode(accounts.AccountKey(c.account)));
        char buffer[400];
        ASSERT_FALSE(accounts.FormatPrintLine(buffer, 1));
        ASSERT_TRUE(accounts.FormatPrintLine(buffer, 1));
        std::string line = buffer;
        EXPECT_EQ(line.substr(0, 44), Padded(c.typology, 44)) << c.account;
        EXPECT_EQ(line.substr(62, 40), Padded(c.classification, 40)) << c.account;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ChartOfAccountsTest, TreePrintShowsGroupAndAccountLinesOnlyWhereTheyChange) {
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE TACONTI (CODICE VARCHAR(7), DESCRIZION VARCHAR(40))"));
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE SPMASTRI (CODICE VARCHAR(3), DESCRIZION VARCHAR(40))"));
    for (const char* sql : {"INSERT INTO TACONTI VALUES ('001.001','Liquidita')",
                            "INSERT INTO TACONTI VALUES ('001.002','Banche')",
                            "INSERT INTO TACONTI VALUES ('003.001','Acquisti')",
                            "INSERT INTO SPMASTRI VALUES ('001','Attivo')", "INSERT INTO SPMASTRI VALUES ('003','Costi')"})
        ASSERT_TRUE(Db()->ExecuteDirect(sql));
    ASSERT_TRUE(Add("001", "001", "100", "Cassa"));
    ASSERT_TRUE(Add("001", "001", "110", "Cassa valuta", "A", "", "X"));
    ASSERT_TRUE(Add("001", "002", "200", "Banca"));
    ASSERT_TRUE(Add("003", "001", "500", "Merci", "A", "", "C"));
    QVObjPIACON accounts(Db(), true, 6, "", true);
    std::string from = accounts.AccountKey("1");
    ASSERT_TRUE(accounts.BrowseRange(from.c_str(), accounts.AccountKey("999"), 1));
    std::vector<std::string> lines;
    char buffer[400];
    for (int guard = 0; guard < 20; ++guard) {
        bool done = accounts.FormatPrintLine(buffer, 100);
        lines.emplace_back(buffer);
        if (done) break;
    }
    std::string attivo = Padded("Attivo", 40);
    List expected = {
        "001 " + attivo,
        "   001 " + Padded("Liquidita", 40),
        "      100    " + Blanks(7) + "100 " + Padded("Cassa", 50) + "Attivit\xE0",
        "      110    " + Blanks(7) + "110 " + Padded("Cassa valuta", 50) + " ",
        "   002 " + Padded("Banche", 40),
        "      200    " + Blanks(7) + "200 " + Padded("Banca", 50) + "Attivit\xE0",
        "003 " + Padded("Costi", 40),
        "   001 " + Padded("Acquisti", 40),
        "      500    " + Blanks(7) + "500 " + Padded("Merci", 50) + "Costi",
        "",
    };
    EXPECT_EQ(lines, expected);
}

TELVO_DB_TEST_SUITE(ChartOfAccountsTest);
