// The company's bank accounts on both databases: one key or three (the chart of accounts searched
// by the chart itself, to its end), each bank beside its ledger account's description, the branch
// lookup, the record text of 21 fields and the account index under the company switch.
#include "coretables/QVObjBANCHE.h"
#include "coretables/QVObjPIACON.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "tables/QVObjABICAB.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
}  // namespace

class BankAccountsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjPIACON accounts(Db(), true, 6, "", false);
        ASSERT_TRUE(accounts.CreateTable(0));
        QVObjABICAB branches(Db());
        ASSERT_TRUE(branches.CreateTable(0));
        QVObjBANCHE banks(Db(), Db(), true, 6, false);
        ASSERT_TRUE(banks.CreateTable(0));
        ASSERT_TRUE(AddAccount("200", "Banca Intesa c/c"));
        ASSERT_TRUE(AddAccount("210", "Banco BPM c/c"));
        ASSERT_TRUE(AddBank("200", "0306909606", 5000));
        ASSERT_TRUE(AddBank("210", "0503411701", 0));
        ASSERT_TRUE(AddBank("990", "", 0));
    }
    bool AddAccount(const char* number, const char* description) {
        QVObjPIACON row(Db(), true, 6, "", false);
        std::snprintf(row.GRUPPO, sizeof row.GRUPPO, "001");
        std::snprintf(row.CONTO, sizeof row.CONTO, "002");
        std::snprintf(row.GCONTO, sizeof row.GCONTO, "001.002");
        std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "%s", row.AccountKey(number));
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.TIPOCONTO, sizeof row.TIPOCONTO, "A");
        std::snprintf(row.TIPO, sizeof row.TIPO, "A");
        return row.Append(false);
    }
    bool AddBank(const char* account, const char* branch, double credit) {
        QVObjBANCHE row(Db(), Db(), true, 6, false);
        std::snprintf(row.SOTTOCONTO, sizeof row.SOTTOCONTO, "%s", row.Accounts().AccountKey(account));
        std::snprintf(row.CODBANCA, sizeof row.CODBANCA, "%s", branch);
        std::snprintf(row.NUMERO_CC, sizeof row.NUMERO_CC, "CC%s", account);
        row.FIDO = credit;
        row.EFIDO = credit / 2;
        std::snprintf(row.IBAN, sizeof row.IBAN, "IT60X0542811101000000123456");
        return row.Append(false);
    }
};

TEST_P(BankAccountsTest, OneKeyListsTheBanksWithTheirAccounts) {
    QVObjBANCHE banks(Db(), Db(), true, 6, false);
    EXPECT_EQ(banks.GetKeyCount(), 1);
    EXPECT_STREQ(banks.GetBrowseTitle(), "Banche");
    EXPECT_STREQ(banks.GetKeyCaption(0), "Sottoconto banca");
    EXPECT_EQ(banks.GetKeyCaption(1), nullptr);
    EXPECT_STREQ(banks.GetKeyMask(0), banks.Accounts().GetKeyMask(1));
    EXPECT_EQ(banks.GetKeyMask(1), nullptr);
    EXPECT_EQ(banks.GetKeyMask(2), nullptr);
    EXPECT_FALSE(banks.BrowseFrom("", 2));
    for (bool order : {true, false}) {
        Db()->EnableOrderBy(order);
        ASSERT_TRUE(banks.BrowseFrom("", 0)) << "an empty value lists every bank";
        List lines;
        List descriptions;
        do {
            auto line = BrowseLine(banks, 0);
            lines.push_back(line.second);
            descriptions.push_back(banks.AccountDescription);
        } while (banks.Fetch());
        if (order) {
            EXPECT_EQ(lines, (List{"   200", "   210", "   990"}));
            EXPECT_EQ(descriptions, (List{Padded("Banca Intesa c/c", 50), Padded("Banco BPM c/c", 50), ""}))
                << "an account missing from the chart shows no description";
        }
        EXPECT_EQ(lines.size(), 3u);
    }
    Db()->EnableOrderBy(true);
    ASSERT_TRUE(banks.BrowseFrom("205", 0));
    EXPECT_EQ(BrowseLine(banks, 0), std::make_pair("   210  " + Padded("Banco BPM c/c", 50), std::string("   210")));
    EXPECT_FALSE(banks.FindByCode("999"));
    ASSERT_TRUE(banks.FindByCode("200"));
    EXPECT_EQ(std::string(banks.AccountDescription), Padded("Banca Intesa c/c", 50));
    EXPECT_EQ(banks.FIDO, 5000);
    std::strcpy(banks.NUMERO_CC, "NUOVO");
    ASSERT_TRUE(banks.Update(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM BANCHE WHERE NUMERO_CC='NUOVO'"), "1");
    List range;
    for (bool more = banks.BrowseRange("       205", "       999", 2); more; more = banks.Fetch())
        range.push_back(banks.SOTTOCONTO);
    EXPECT_EQ(range, (List{"       210", "       990"}));
    EXPECT_FALSE(banks.BrowseRange("", "Z", 3));
    char line[50] = "kept";
    EXPECT_TRUE(banks.FormatPrintLine(line, 0));
    EXPECT_STREQ(line, "kept");
    ASSERT_TRUE(banks.FindByCode("990"));
    ASSERT_TRUE(banks.Delete(false));
    EXPECT_TRUE(banks.CanDelete());
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM BANCHE"), "2");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(BankAccountsTest, ThreeKeysSearchTheChartOfAccountsToItsEnd) {
    Db()->EnableOrderBy(true);
    QVObjBANCHE banks(Db(), Db(), true, 6, true);
    EXPECT_EQ(banks.GetKeyCount(), 3);
    EXPECT_STREQ(banks.GetKeyCaption(1), "Conto");
    EXPECT_STREQ(banks.GetKeyCaption(2), "Sottoconto banca");
    EXPECT_STREQ(banks.GetKeyMask(0), banks.Accounts().GetKeyMask(0));
    EXPECT_STREQ(banks.GetKeyMask(2), banks.Accounts().GetKeyMask(1));
    ASSERT_TRUE(banks.BrowseFrom("", 0));
    List accounts;
    do {
        char buffer[200] = "";
        EXPECT_TRUE(banks.FormatBrowseLine(buffer, 0));
        accounts.push_back(buffer);
    } while (banks.Fetch());
    ASSERT_EQ(accounts.size(), 2u) << "the chart's own rows";
    EXPECT_NE(accounts[0].find("Banca Intesa"), std::string::npos);
    EXPECT_TRUE(banks.IsEOF());
    ASSERT_TRUE(banks.BrowseFrom("", 2));
    EXPECT_EQ(BrowseLine(banks, 2).second, "   200");
    ASSERT_TRUE(banks.Fetch());
    EXPECT_EQ(BrowseLine(banks, 2).second, "   210") << "the bank key reads its own rows again";
}

TEST_P(BankAccountsTest, BranchLookupAndRecordText) {
    for (const char* row : {"('03069', '09606', '0306909606', 'Intesa Milano centro', 'S')",
                            "('05034', '11701', '0503411701', 'Banco Verona chiusa', 'N')"})
        ASSERT_TRUE(Db()->ExecuteDirect(
            (std::string("INSERT INTO ABICAB (ABI, CAB, CODICE, DESCRIZION, STATO) VALUES ") + row).c_str()));
    QVObjBANCHE banks(Db(), Db(), true, 6, false);
    EXPECT_TRUE(banks.LookupBranch("03069.09606"));
    EXPECT_EQ(std::string(banks.BranchDescription), Padded("Intesa Milano centro", 50));
    for (const char* code : {"05034.11701", "99999.99999", "", "03069"}) {
        SCOPED_TRACE(code);
        std::strcpy(banks.BranchDescription, "old");
        EXPECT_FALSE(banks.LookupBranch(code)) << "inactive or missing";
        EXPECT_STREQ(banks.BranchDescription, "");
    }

    ASSERT_TRUE(banks.FindByCode("200"));
    std::strcpy(banks.TIPO_CC, "C");
    banks.SPESEEFFET = 1.5;
    std::string text = RecordText(banks);
    EXPECT_EQ(text, "10127\n       200\nC\n" + Padded("CC200", 15) + "\n0306909606 \n5000.000000\n0.000000\n0.000000\n" +
                        "0.000000\n1.500000\n0.000000\n0.000000\n0.000000\n0.000000\n0.000000\n0.000000\n0.000000\n" +
                        "0.000000\n0.000000\nS\n\n\n");
    QVObjBANCHE copy(Db(), Db(), true, 6, false);
    copy.EFIDO = 77;
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_EQ(RecordText(copy), text);
    EXPECT_EQ(copy.EFIDO, 77) << "the euro amounts are not carried";
    EXPECT_STREQ(copy.IBAN, "");
    copy.ClearRecord();
    EXPECT_STREQ(copy.TIPO_CC, "");
    EXPECT_STREQ(copy.DTVLBON_SN, "N");
    EXPECT_STREQ(copy.STATO, "S");
    EXPECT_STREQ(copy.AccountDescription, "");
    EXPECT_EQ(copy.FIDO, 0);
}

TEST_P(BankAccountsTest, AccountIndexUniqueUnderTheCompanySwitch) {
    QVObjBANCHE banks(Db(), Db(), true, 6, false);
    EXPECT_EQ(IndexCount("BANCHE"), "1");
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM BANCHE"));
    EXPECT_TRUE(AddBank("200", "", 0));
    EXPECT_TRUE(AddBank("200", "", 0)) << "switch off";
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM BANCHE"));
    UniqueIndexes = true;
    ASSERT_TRUE(banks.RebuildIndexes());
    EXPECT_TRUE(AddBank("200", "", 0));
    EXPECT_FALSE(AddBank("200", "", 0));
    Errors().clear();
}

TELVO_DB_TEST_SUITE(BankAccountsTest);
