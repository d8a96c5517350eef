#include "admin/QVObjLOGACCUT.h"
#include "admin/QVObjQVAPPCON.h"
#include "support/DbTest.h"
#include "support/ScratchFolder.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class AccessLogTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjQVAPPCON common(Db());
        ASSERT_TRUE(common.CreateTable(0));
        QVObjLOGACCUT log(Db());
        ASSERT_TRUE(log.CreateTable(0));
    }

    void TearDown() override
    {
        QVObjQVAPPCON::SetUniqueIndex(false);
        DbTest::TearDown();
    }

    void SetCounter(long value)
    {
        ASSERT_TRUE(Db()->ExecuteDirect(("UPDATE QVAPPCON SET NDATA=" + std::to_string(value) + " WHERE CODICE=90100").c_str()));
    }

    // A row as the sign-in writes it, in a transaction of its own.
    bool WriteSignIn(const char* user, const char* outcome)
    {
        QVObjLOGACCUT log(Db());
        Db()->EnableTransactions(true);
        Db()->BeginTransaction();
        if (!log.NewNumber())
            return false;
        std::snprintf(log.CODUTENTE, sizeof log.CODUTENTE, "%.8s", user);
        std::snprintf(log.CODDITTA, sizeof log.CODDITTA, "%.5s", "00001");
        std::snprintf(log.TIPOLOG, sizeof log.TIPOLOG, "LI");
        std::snprintf(log.ESITO, sizeof log.ESITO, "%s", outcome);
        std::snprintf(log.TIPOAPPL, sizeof log.TIPOAPPL, "KOR");
        std::snprintf(log.ORALOG, sizeof log.ORALOG, "10:20:30");
        std::snprintf(log.DTLOG, sizeof log.DTLOG, "20241015");
        bool appended = log.Append(false);
        Db()->CommitTransaction();
        Db()->EnableTransactions(false);
        return appended;
    }
};

TEST_P(AccessLogTest, NumbersAreTheCounterInBase36)
{
    ScopedEnvironment workstation("KORMAPLUS", nullptr);
    QVObjLOGACCUT log(Db());
    const std::vector<std::pair<long, const char*>> cases = {
        {1, "0000000001"}, {35, "000000000Z"}, {36, "0000000010"}, {1295, "00000000ZZ"}};
    for (const auto& [value, number] : cases) {
        SetCounter(value);
        ASSERT_TRUE(log.NewNumber());
        EXPECT_STREQ(log.NUMERO, number);
        EXPECT_STREQ(log.TERMINALE, "KMXGENER");
    }
    EXPECT_EQ(QueryNumber("SELECT NDATA FROM QVAPPCON WHERE CODICE=90100"), 1296);
}

TEST_P(AccessLogTest, WorkstationCodeIsTrimmedAndCut)
{
    QVObjLOGACCUT log(Db());
    {
        ScopedEnvironment workstation("KORMAPLUS", "  POSTAZIONE12 ");
        ASSERT_TRUE(log.NewNumber());
        EXPECT_STREQ(log.TERMINALE, "POSTAZIO");
    }
    {
        ScopedEnvironment workstation("KORMAPLUS", " CASSA ");
        ASSERT_TRUE(log.NewNumber());
        EXPECT_STREQ(log.TERMINALE, "CASSA");
    }
}

TEST_P(AccessLogTest, MissingCounterGivesNoNumber)
{
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM QVAPPCON WHERE CODICE=90100"));
    QVObjLOGACCUT log(Db());
    EXPECT_FALSE(log.NewNumber());
    EXPECT_STREQ(log.NUMERO, "");
    EXPECT_FALSE(WriteSignIn("ROSSI", "OK"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM LOGACCUT"), "0");
}

TEST_P(AccessLogTest, RowsAreWrittenAndReadBackInNumberOrder)
{
    QVObjLOGACCUT cleared(Db());
    EXPECT_STREQ(cleared.AMMINIS_SN, "N");
    EXPECT_STREQ(cleared.NUMERO, "");
    EXPECT_STREQ(cleared.TERMINALE, "");
    ASSERT_TRUE(WriteSignIn("ROSSI", "OK"));
    ASSERT_TRUE(WriteSignIn("BIANCHI", "ER"));
    ASSERT_TRUE(WriteSignIn("O'HARA", "PS"));
    QVObjLOGACCUT log(Db());
    ASSERT_TRUE(log.SelectAll());
    std::vector<std::string> rows;
    do
        rows.push_back(std::string(log.NUMERO) + "|" + log.CODUTENTE + "|" + log.ESITO + "|" + log.AMMINIS_SN);
    while (log.Fetch());
    EXPECT_EQ(rows, (std::vector<std::string>{"0000000001|ROSSI   |OK|N", "0000000002|BIANCHI |ER|N",
                                              "0000000003|O'HARA  |PS|N"}));
    ASSERT_TRUE(log.FindByCode("0000000002"));
    EXPECT_STREQ(log.CODUTENTE, "BIANCHI ");
    EXPECT_FALSE(log.FindByCode("0000000002' OR '1'='1"));
    Db()->EnableOrderBy(true);
    ASSERT_TRUE(log.BrowseRange("0000000002", "0000000003", 0));
    EXPECT_STREQ(log.NUMERO, "0000000002");
    ASSERT_TRUE(log.Fetch());
    EXPECT_STREQ(log.NUMERO, "0000000003");
    EXPECT_FALSE(log.Fetch());
    EXPECT_TRUE(Errors().empty());
}

TEST_P(AccessLogTest, UniqueIndexFollowsTheCommonSwitch)
{
    ASSERT_TRUE(WriteSignIn("ROSSI", "OK"));
    SetCounter(1);
    QVObjQVAPPCON::SetUniqueIndex(true);
    QVObjLOGACCUT log(Db());
    ASSERT_TRUE(log.RebuildIndexes());
    EXPECT_FALSE(WriteSignIn("ROSSI", "OK"));
    Errors().clear();
    QVObjQVAPPCON::SetUniqueIndex(false);
    ASSERT_TRUE(log.RebuildIndexes());
    SetCounter(1);
    EXPECT_TRUE(WriteSignIn("ROSSI", "OK"));
}

TELVO_DB_TEST_SUITE(AccessLogTest);

} // namespace
