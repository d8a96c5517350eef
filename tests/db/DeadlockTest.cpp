// Writes that PostgreSQL reports as deadlocks (40P01) or serialization failures (40001). On a driver of
// one statement at a time the open transaction is committed, the user told, and the statement run again
// a bounded number of times; on any other connection the deadlock is a failure like any other, and the
// caller's transaction stays whole.
#include "SampleRecord.h"
#include "support/DbTest.h"

#include <memory>
#include <string>

// A connection whose driver allows one statement at a time.
class OneStatementConnection : public QVDbase {
public:
    explicit OneStatementConnection(QVDbEnvironment* environment) : QVDbase(environment) {}
    bool ConnectOne(const std::string& text) {
        if (!Connect(text.c_str())) return false;
        SetActiveStatements(1);
        return true;
    }
};

// A row for a one-statement connection: such drivers write timestamps in a dialect of their own, so the
// row takes the server's clock.
void SetForOneStatement(SampleRecord& row, const char* code) {
    row.Set(code, "vittima");
    row.datareg = DbTimestamp{};
}

class DeadlockTest : public DbTest {
protected:
    std::unique_ptr<OneStatementConnection> OneStatement() {
        auto db = std::make_unique<OneStatementConnection>(Env());
        return db->ConnectOne(ConnectString()) ? std::move(db) : nullptr;
    }

    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure() || !IsPostgres()) return;
        SampleRecord table(Db());
        ASSERT_TRUE(table.CreateTable(0));
        SampleRecord victim(Db(), SampleRecord::Id, "TDEAD");
        ASSERT_TRUE(victim.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE SEQUENCE DEADSEQ"));
    }

    // Every INSERT into TDEAD fails with the state while the sequence is below failures.
    void FailInserts(const char* state, int failures) {
        std::string function = std::string("CREATE FUNCTION FAILDEAD() RETURNS trigger AS $$ BEGIN IF nextval('DEADSEQ') <= ") +
                               std::to_string(failures) + " THEN RAISE EXCEPTION 'conflitto simulato' USING ERRCODE = '" +
                               state + "'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql";
        ASSERT_TRUE(Db()->ExecuteDirect(function.c_str()));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TRIGGER TDEADTRG BEFORE INSERT ON TDEAD FOR EACH ROW EXECUTE FUNCTION FAILDEAD()"));
    }

    static const std::string& Notice() {
        static const std::string text =
            "Il DBMS ha rilevato una possibile condizione di deadlock. Lo statement SQL sara' rieseguito.";
        return text;
    }
};

TEST_P(DeadlockTest, TransientDeadlockCommitsTellsAndRunsAgain) {
    if (!IsPostgres()) GTEST_SKIP() << "SQLite reports no deadlocks";
    auto one = OneStatement();
    ASSERT_TRUE(one);
    struct Case { const char* state; bool direct; };
    for (const Case& c : {Case{"40P01", false}, Case{"40001", true}}) {
        SCOPED_TRACE(c.state);
        ASSERT_TRUE(Db()->ExecuteDirect("DROP TRIGGER IF EXISTS TDEADTRG ON TDEAD"));
        ASSERT_TRUE(Db()->ExecuteDirect("DROP FUNCTION IF EXISTS FAILDEAD()"));
        ASSERT_TRUE(Db()->ExecuteDirect("ALTER SEQUENCE DEADSEQ RESTART"));
        FailInserts(c.state, 1);
        Errors().clear();
        one->EnableTransactions(true);
        SampleRecord earlier(one.get());
        SetForOneStatement(earlier, c.direct ? "E2" : "E1");
        ASSERT_TRUE(earlier.Append(false));
        SampleRecord row(one.get(), SampleRecord::Id, "TDEAD");
        SetForOneStatement(row, c.direct ? "V2" : "V1");
        EXPECT_TRUE(row.Append(c.direct));
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_EQ(Errors()[0], Notice());
        auto other = OpenConnection();
        EXPECT_EQ(QueryText(other.get(), std::string("SELECT COUNT(*) FROM TESTART WHERE CODICE='") + (c.direct ? "E2" : "E1") + "'"),
                  "1")
            << "the earlier write was committed";
        EXPECT_TRUE(one->InTransaction()) << "the statement ran again in a new transaction";
        EXPECT_TRUE(one->CommitTransaction());
        EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM TDEAD"), c.direct ? "2" : "1");
    }
}

TEST_P(DeadlockTest, RepeatedDeadlockEndsInAReportedFailure) {
    if (!IsPostgres()) GTEST_SKIP() << "SQLite reports no deadlocks";
    FailInserts("40P01", 1000);
    auto one = OneStatement();
    ASSERT_TRUE(one);
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "through the connection" : "on the object's statement");
        Errors().clear();
        SampleRecord row(one.get(), SampleRecord::Id, "TDEAD");
        SetForOneStatement(row, "V1");
        EXPECT_FALSE(row.Append(direct));
        EXPECT_EQ(row.GetErrorCode(), QVObject::ErrStatement);
        ASSERT_EQ(Errors().size(), static_cast<size_t>(QVDbase::MaxDeadlockRetries) + 1) << Errors().front();
        for (int i = 0; i < QVDbase::MaxDeadlockRetries; ++i) EXPECT_EQ(Errors()[i], Notice());
        EXPECT_NE(Errors().back().find("conflitto simulato"), std::string::npos) << Errors().back();
        EXPECT_NE(Errors().back().find(": Errore esecuzione SQL - "), std::string::npos) << Errors().back();
    }
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TDEAD"), "0");
}

TEST_P(DeadlockTest, OnAnOrdinaryConnectionADeadlockFailsAndLeavesTheTransactionWhole) {
    if (!IsPostgres()) GTEST_SKIP() << "SQLite reports no deadlocks";
    FailInserts("40P01", 1);
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "through the connection" : "on the object's statement");
        ASSERT_TRUE(Db()->ExecuteDirect("ALTER SEQUENCE DEADSEQ RESTART"));
        Errors().clear();
        Db()->EnableTransactions(true);
        SampleRecord earlier(Db());
        earlier.Set("E1", "scritta prima");
        ASSERT_TRUE(earlier.Append(false));
        SampleRecord row(Db(), SampleRecord::Id, "TDEAD");
        row.Set("V1", "vittima");
        EXPECT_FALSE(row.Append(direct));
        ASSERT_EQ(Errors().size(), 1u);
        EXPECT_NE(Errors()[0].find("conflitto simulato"), std::string::npos) << Errors()[0];
        auto other = OpenConnection();
        EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM TESTART"), "0") << "nothing was committed halfway";
        EXPECT_TRUE(Db()->InTransaction());
        EXPECT_TRUE(Db()->RollbackTransaction());
        EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM TESTART"), "0");
        EXPECT_EQ(QueryText(other.get(), "SELECT COUNT(*) FROM TDEAD"), "0");
    }
}

TELVO_DB_TEST_SUITE(DeadlockTest);
