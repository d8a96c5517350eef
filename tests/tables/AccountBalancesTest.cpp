// The account balances of a year on both databases: the row created on the first posting (also by
// two workstations at once, and inside a caller's transaction that is then rolled back), the
// relative additions in both number forms, the selections and the record text.
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "support/WorkerProcesses.h"
#include "tables/QVObjTASALSOT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {
void Set(QVObjTASALSOT& balance, double debit, double credit, double openDebit, double openCredit, double euroDebit,
         double euroCredit, double euroOpenDebit, double euroOpenCredit) {
    balance.DARE = debit;
    balance.AVERE = credit;
    balance.DAREINIT = openDebit;
    balance.AVEREINIT = openCredit;
    balance.EDARE = euroDebit;
    balance.EAVERE = euroCredit;
    balance.EDAREINIT = euroOpenDebit;
    balance.EAVEREINIT = euroOpenCredit;
}
}  // namespace

class AccountBalancesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjTASALSOT balance(Db(), "2026");
        ASSERT_TRUE(balance.CreateTable(0));
        ASSERT_TRUE(balance.RebuildIndexes());
    }
    double Column(const std::string& column, const std::string& account) {
        return QueryNumber("SELECT " + column + " FROM TASALSOT WHERE ESERCIZIO='2026' AND CODSOTT='" + account + "'");
    }
    std::string Count(const std::string& condition) {
        return QueryText("SELECT COUNT(*) FROM TASALSOT WHERE " + condition);
    }
};

// The first posting to an account creates its row with zeros; the relative update then adds the
// eight amounts, and later ones add to them, negative amounts subtracting. The date and number of
// the last movement change only when given. A blank account or year creates nothing.
TEST_P(AccountBalancesTest, FirstPostingCreatesTheRowAndAmountsAddUp) {
    QVObjTASALSOT balance(Db(), "2026");
    ASSERT_TRUE(balance.FindByCode("1001"));
    EXPECT_STREQ(balance.CODSOTT, "1001      ");
    EXPECT_STREQ(balance.ESERCIZIO, "2026");
    EXPECT_EQ(balance.DARE, 0);
    Set(balance, 100, 0, 10, 0, 51.65, 0, 5.16, 0);
    std::snprintf(balance.DATULTMOV, sizeof balance.DATULTMOV, "20260115");
    std::snprintf(balance.NUMULTMOV, sizeof balance.NUMULTMOV, "0000007");
    ASSERT_TRUE(balance.AddToBalances());
    ASSERT_TRUE(balance.FindByCode("1001"));
    Set(balance, -0.5, 20, 0, 2, -0.25, 10.33, 0, 1.03);
    balance.DATULTMOV[0] = balance.NUMULTMOV[0] = '\0';
    ASSERT_TRUE(balance.AddToBalances());
    EXPECT_TRUE(balance.IsEOF());

    ASSERT_TRUE(balance.FindByCode("1001"));
    EXPECT_DOUBLE_EQ(balance.DARE, 99.5);
    EXPECT_DOUBLE_EQ(balance.AVERE, 20);
    EXPECT_DOUBLE_EQ(balance.DAREINIT, 10);
    EXPECT_DOUBLE_EQ(balance.AVEREINIT, 2);
    EXPECT_DOUBLE_EQ(balance.EDARE, 51.4);
    EXPECT_DOUBLE_EQ(balance.EAVERE, 10.33);
    EXPECT_DOUBLE_EQ(balance.EDAREINIT, 5.16);
    EXPECT_DOUBLE_EQ(balance.EAVEREINIT, 1.03);
    EXPECT_STREQ(balance.DATULTMOV, "20260115");
    EXPECT_STREQ(balance.NUMULTMOV, "0000007");
    EXPECT_EQ(Count("CODSOTT='1001'"), "1");

    // An update of an account without a row creates none.
    balance.ClearRecord();
    std::snprintf(balance.CODSOTT, sizeof balance.CODSOTT, "9999");
    balance.DARE = 5;
    EXPECT_TRUE(balance.AddToBalances());
    EXPECT_EQ(Count("CODSOTT='9999'"), "0");

    EXPECT_FALSE(balance.FindByCode(""));
    EXPECT_FALSE(balance.FindByCode("   "));
    QVObjTASALSOT noYear(Db(), "");
    EXPECT_FALSE(noYear.FindByCode("1001"));
    EXPECT_EQ(Count("1=1"), "1");
    EXPECT_TRUE(Errors().empty());
}

// DB2/400 receives the amounts in their shortest exact form, every other database with six
// decimals: an amount with seven decimals shows which form was written.
TEST_P(AccountBalancesTest, NumberFormOfTheAdditionFollowsTheDatabase) {
    struct Case {
        const char* dbms;
        const char* account;
        double stored;
    };
    for (const Case& c : {Case{nullptr, "2001", 0.123457}, Case{"DB2/400 SQL", "2002", 0.1234567}}) {
        QVObjTASALSOT balance(Db(), "2026");
        ASSERT_TRUE(balance.FindByCode(c.account));
        if (c.dbms) Db()->OverrideDbmsName(c.dbms);
        Set(balance, 0.1234567, 100, -0.5, 0, 0, 0, 0, 0);
        ASSERT_TRUE(balance.AddToBalances()) << (Errors().empty() ? "" : Errors().front());
        EXPECT_NEAR(Column("DARE", c.account), c.stored, 1e-9) << c.account;
        EXPECT_DOUBLE_EQ(Column("AVERE", c.account), 100);
        EXPECT_DOUBLE_EQ(Column("DAREINIT", c.account), -0.5);
    }
    EXPECT_TRUE(Errors().empty());
}

// The year and account are unique whatever the unique-index switch: a second row is refused.
TEST_P(AccountBalancesTest, YearAndAccountAreUnique) {
    QVObjTASALSOT balance(Db(), "2026");
    ASSERT_TRUE(balance.FindByCode("3001"));
    EXPECT_EQ(IndexCount("TASALSOT"), "2");
    QVObjTASALSOT copy(Db(), "2026");
    std::snprintf(copy.CODSOTT, sizeof copy.CODSOTT, "3001");
    copy.Append(false);
    EXPECT_EQ(Count("CODSOTT='3001'"), "1");
    // Another year is another row.
    QVObjTASALSOT next(Db(), "2027");
    ASSERT_TRUE(next.FindByCode("3001"));
    EXPECT_EQ(Count("CODSOTT='3001'"), "2");
}

// Inside a caller's open transaction the new row is written in it: the caller's rollback takes it
// away. With none open the row is committed by its own transaction.
TEST_P(AccountBalancesTest, CreationJoinsTheCallersTransaction) {
    Db()->EnableTransactions(true);
    std::unique_ptr<QVDbase> other = OpenConnection();
    ASSERT_TRUE(other);
    {
        ASSERT_TRUE(Db()->BeginTransaction());
        QVObjTASALSOT balance(Db(), "2026");
        ASSERT_TRUE(balance.FindByCode("4001"));
        balance.DARE = 12;
        ASSERT_TRUE(balance.AddToBalances());
        EXPECT_TRUE(Db()->InTransaction());
        ASSERT_TRUE(Db()->RollbackTransaction());
    }
    EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM TASALSOT WHERE CODSOTT='4001'"), "0");

    Db()->EnableTransactions(false);
    QVObjTASALSOT balance(Db(), "2026");
    ASSERT_TRUE(balance.FindByCode("4002"));
    EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM TASALSOT WHERE CODSOTT='4002'"), "1");
}

// Kind 0 lists a year, kind 1 narrows it by the filled account filters (two different accounts
// find nothing), kind 2 lists one account in every year; other kinds select nothing.
TEST_P(AccountBalancesTest, SelectionKinds) {
    for (const char* year : {"2025", "2026"}) {
        QVObjTASALSOT balance(Db(), year);
        for (const char* account : {"5001", "5002", "5003"}) ASSERT_TRUE(balance.FindByCode(account));
    }
    QVObjTASALSOT balance(Db(), "2026");
    auto rows = [&](bool selected) {
        std::vector<std::string> found;
        for (bool more = selected; more; more = balance.Fetch())
            found.push_back(std::string(balance.ESERCIZIO) + "/" + std::string(balance.CODSOTT).substr(0, 4));
        std::sort(found.begin(), found.end());
        return found;
    };
    using List = std::vector<std::string>;
    EXPECT_EQ(rows(balance.BrowseRange("2025", "", 0)), (List{"2025/5001", "2025/5002", "2025/5003"}));
    std::snprintf(balance.accountFilter1, sizeof balance.accountFilter1, "5002");
    EXPECT_EQ(rows(balance.BrowseRange("2026", "", 1)), (List{"2026/5002"}));
    std::snprintf(balance.accountFilter2, sizeof balance.accountFilter2, "5003");
    EXPECT_EQ(rows(balance.BrowseRange("2026", "", 1)), List{});
    EXPECT_EQ(rows(balance.BrowseRange("5001", "", 2)), (List{"2025/5001", "2026/5001"}));
    EXPECT_FALSE(balance.BrowseRange("2026", "", 3));
    EXPECT_EQ(balance.GetKeyCount(), 0);
    EXPECT_EQ(balance.GetBrowseTitle(), nullptr);
    char line[80] = "x";
    EXPECT_TRUE(balance.FormatPrintLine(line, 0));
    EXPECT_STREQ(line, "");
}

// The record text carries the year, the account, the four national amounts and the last movement;
// reading it back binds the object to that year. Clearing keeps the year.
TEST_P(AccountBalancesTest, RecordTextAndClearing) {
    QVObjTASALSOT balance(Db(), "2026");
    std::snprintf(balance.CODSOTT, sizeof balance.CODSOTT, "6001");
    Set(balance, 100, -0.5, 3, 4, 9, 9, 9, 9);
    std::snprintf(balance.DATULTMOV, sizeof balance.DATULTMOV, "20260131");
    std::snprintf(balance.NUMULTMOV, sizeof balance.NUMULTMOV, "0000042");
    const std::string text = "10109\n2026\n6001\n    100.000000\n     -0.500000\n      3.000000\n      4.000000\n"
                             "20260131\n0000042\n";
    EXPECT_EQ(RecordText(balance), text);

    QVObjTASALSOT other(Db(), "1999");
    std::string moved = text;
    moved.replace(6, 4, "2027");
    ASSERT_TRUE(ReadText(other, moved));
    EXPECT_STREQ(other.GetYear(), "2027");
    EXPECT_STREQ(other.CODSOTT, "6001");
    EXPECT_DOUBLE_EQ(other.DARE, 100);
    EXPECT_DOUBLE_EQ(other.AVERE, -0.5);
    EXPECT_STREQ(other.NUMULTMOV, "0000042");
    ASSERT_TRUE(other.FindByCode("6001"));
    EXPECT_EQ(Count("ESERCIZIO='2027' AND CODSOTT='6001'"), "1");

    other.ClearRecord();
    EXPECT_STREQ(other.ESERCIZIO, "2027");
    EXPECT_STREQ(other.CODSOTT, "");
    EXPECT_EQ(other.DARE, 0);
}

// Two workstations post the first amounts of the year to the same new accounts at once, each in a
// transaction of its save: every account ends with one row holding both workstations' amounts.
TEST_P(AccountBalancesTest, TwoWorkstationsPostingToANewAccountShareOneRow) {
    const int accounts = 40;
    std::vector<NumberWorker> workers;
    for (int worker = 0; worker < 2; ++worker)
        workers.push_back({ConnectString(), WorkFolder() + "/balances" + std::to_string(worker), accounts, true});
    ASSERT_TRUE(RunWorkers("AccountBalanceWorker.DISABLED_Post", "TELVO_BALANCE", workers));
    EXPECT_EQ(Count("ESERCIZIO='2026'"), std::to_string(accounts));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TASALSOT WHERE DARE<>3 OR AVERE<>0.5"), 0);
}

TELVO_DB_TEST_SUITE(AccountBalancesTest);

// One workstation of the test above: posts 1.5 debit and 0.25 credit to each new account, one account a save, committed after it; a failed save is rolled back and tried again.
TEST(AccountBalanceWorker, DISABLED_Post) {
    NumberWorker worker;
    ASSERT_TRUE(ReadNumberWorker("TELVO_BALANCE", worker));
    QVDbEnvironment environment;
    std::unique_ptr<QVDbase> db = ConnectWorker(environment, worker);
    ASSERT_TRUE(db);
    QVObjTASALSOT balance(db.get(), "2026");
    int posted = 0;
    EXPECT_LT(DrawNumbers(*db, worker,
                          [&]() -> long {
                              char account[11];
                              std::snprintf(account, sizeof account, "7%04d", posted);
                              db->BeginTransaction();
                              if (!balance.FindByCode(account)) return -1;
                              balance.DARE = 1.5;
                              balance.AVERE = 0.25;
                              if (!balance.AddToBalances()) return -1;
                              return ++posted;
                          }),
              100);
}
