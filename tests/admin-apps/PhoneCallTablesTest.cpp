// The phone-call function lists: the general list with its standard rows and the per-account lists.
#include "admin-apps/QVObjCFGTELEF.h"
#include "admin-apps/QVObjTELECFP.h"
#include "appstate/ApplicationState.h"
#include "support/RecordTest.h"

#include <string>
#include <vector>

class PhoneCallTablesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (!HasFatalFailure()) Db()->EnableOrderBy(true);
    }
    void TearDown() override {
        ApplicationState::Current().Reset();
        RecordTest::TearDown();
    }

    static std::vector<std::string> Codes(QVObject& record, const char* const* code, bool selected) {
        std::vector<std::string> codes;
        if (!selected || record.IsEOF()) return codes;
        do codes.push_back(*code);
        while (record.Fetch());
        return codes;
    }
};

TEST_P(PhoneCallTablesTest, NewGeneralListHoldsTheStandardFunctionsBySequence) {
    QVObjCFGTELEF list(Db());
    ASSERT_TRUE(list.CreateTable(0));
    EXPECT_TRUE(list.RebuildIndexes());
    const char* code = list.CODICE;
    EXPECT_EQ(Codes(list, &code, list.BrowseRange("00000", "99999", 0)),
              (std::vector<std::string>{"00339", "00178", "00421", "00191", "00116", "00327", "00174", "00252",
                                        "00404", "00287"}));
    EXPECT_EQ(Codes(list, &code, list.BrowseRange("00100", "00200", 11)),
              (std::vector<std::string>{"00116", "00174", "00178", "00191"}));
    ASSERT_TRUE(list.FindByCode("00421"));
    EXPECT_STREQ(list.TIPO_CFPAT, "J");
    EXPECT_STREQ(list.AUTOMAT_SN, "N");
    EXPECT_STREQ(list.UTENTE, "AUTO    ");
    EXPECT_STREQ(list.ULT_AGG, "99990101");
    char line[200] = {};
    ASSERT_TRUE(list.FormatBrowseLine(line, 0));
    EXPECT_EQ(std::string(line, 6), "00421 ");
    EXPECT_STREQ(line + 80, "00421");
}

TEST_P(PhoneCallTablesTest, SavingANewListWithdrawsEveryFunctionFirst) {
    Db()->EnableTransactions(true);
    QVObjCFGTELEF list(Db());
    ASSERT_TRUE(list.CreateTable(0));
    ASSERT_TRUE(list.BrowseRange("", "", 100));
    const char* code = list.CODICE;
    EXPECT_TRUE(Codes(list, &code, list.BrowseRange("00000", "99999", 10)).empty());
    // The editing window then offers the functions of the new list again, one by one.
    ASSERT_TRUE(list.FindByCode("00287"));
    list.Lock();
    std::snprintf(list.AUTOMAT_SN, sizeof list.AUTOMAT_SN, "S");
    std::snprintf(list.SEQUENZA, sizeof list.SEQUENZA, "%05i", 1);
    std::snprintf(list.STATO, sizeof list.STATO, "S");
    ASSERT_TRUE(list.Update(false));
    list.Unlock();
    EXPECT_EQ(Codes(list, &code, list.BrowseRange("00000", "99999", 10)), std::vector<std::string>{"00287"});
    EXPECT_FALSE(list.BrowseRange("", "", 7));
    ASSERT_TRUE(list.DeleteAll());
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM CFGTELEF"), 0);
}

TEST_P(PhoneCallTablesTest, AccountListsAreKeptAndDeletedPerAccount) {
    ApplicationState::Current().SetToday("20261218");
    QVObjTELECFP lists(Db());
    ASSERT_TRUE(lists.CreateTable(0));
    EXPECT_TRUE(lists.RebuildIndexes());
    struct Row {
        const char* account;
        const char* code;
        const char* sequence;
    } rows[] = {{"C001", "00327", "00001"}, {"C001", "00178", "00000"}, {"C'002", "00116", "00000"}};
    for (const Row& row : rows) {
        lists.ClearRecord();
        std::snprintf(lists.SOTTOCONTO, sizeof lists.SOTTOCONTO, "%s", row.account);
        std::snprintf(lists.CODICE, sizeof lists.CODICE, "%s", row.code);
        std::snprintf(lists.SEQUENZA, sizeof lists.SEQUENZA, "%s", row.sequence);
        ASSERT_TRUE(lists.Append(false));
    }
    const char* code = lists.CODICE;
    EXPECT_EQ(Codes(lists, &code, lists.BrowseRange("C001", "", 0)), (std::vector<std::string>{"00178", "00327"}));
    EXPECT_STREQ(lists.ULT_AGG, "");  // at end of data the buffers are empty
    EXPECT_FALSE(lists.DeleteAccount(""));
    ASSERT_TRUE(lists.DeleteAccount("C'002"));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TELECFP"), 2);
    EXPECT_EQ(QueryText("SELECT MAX(ULT_AGG) FROM TELECFP"), "20261218");
}

TELVO_DB_TEST_SUITE(PhoneCallTablesTest);
