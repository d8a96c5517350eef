// The join-or-own transaction: its own transaction is committed or rolled back by it, the caller's
// open one is joined and never ended here; and the counter increment that reads back the row.
#include "db/CounterIncrement.h"
#include "db/QVDbase.h"
#include "db/TransactionScope.h"
#include "support/DbTest.h"
#include "support/TestRecord.h"

#include <memory>
#include <string>

namespace {

class TransactionScopeTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE TSCOPE (N INTEGER)"));
    }
    bool Insert(int n) { return Db()->ExecuteDirect(("INSERT INTO TSCOPE (N) VALUES (" + std::to_string(n) + ")").c_str()); }
    // Rows as another connection sees them once this connection's transaction is over.
    std::string CommittedRows() {
        std::unique_ptr<QVDbase> other = OpenConnection();
        return QueryText(other.get(), "SELECT COUNT(*) FROM TSCOPE");
    }
};

struct ScopeCase {
    const char* name;
    bool transactionsOn;
    bool callerOpen;  // the caller wrote a row first (its transaction is open)
    bool commit;      // the work succeeded
    bool joined;
    // After the scope: whether a transaction is still open for the caller (who then commits it),
    // and the rows another connection sees in the end.
    bool stillOpen;
    const char* committedRows;
};

const ScopeCase ScopeCases[] = {
    {"OffOwnCommitted", false, false, true, false, false, "1"},
    {"OffOwnRolledBack", false, false, false, false, false, "0"},
    {"OnProgramTransactionLeftToTheCaller", true, false, true, false, true, "1"},
    {"OnProgramTransactionRolledBack", true, false, false, false, false, "0"},
    {"OnJoinedLeftOpenOnSuccess", true, true, true, true, true, "2"},
    {"OnJoinedLeftOpenOnFailure", true, true, false, true, true, "2"},
};

TEST_P(TransactionScopeTest, JoinsOrOwns) {
    for (const ScopeCase& c : ScopeCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM TSCOPE"));
        Db()->EnableTransactions(c.transactionsOn);
        if (c.callerOpen) ASSERT_TRUE(Insert(1));
        {
            TransactionScope scope(Db());
            EXPECT_EQ(scope.Joined(), c.joined);
            EXPECT_EQ(scope.Owned(), !c.joined);
            EXPECT_TRUE(Db()->InTransaction());
            ASSERT_TRUE(Insert(2));
            if (c.commit) EXPECT_TRUE(scope.Commit());
            else scope.Rollback();
        }
        EXPECT_EQ(Db()->TransactionsEnabled(), c.transactionsOn) << "the switch is as the caller left it";
        EXPECT_EQ(Db()->InTransaction(), c.stillOpen);
        if (c.stillOpen) EXPECT_TRUE(Db()->CommitTransaction()) << "the caller ends what it began";
        EXPECT_EQ(CommittedRows(), c.committedRows);
        Db()->EnableTransactions(false);
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(TransactionScopeTest, ScopeLeftWithoutCommitRollsBack) {
    {
        TransactionScope scope(Db());
        ASSERT_TRUE(Insert(7));
    }
    EXPECT_FALSE(Db()->TransactionsEnabled());
    EXPECT_EQ(CommittedRows(), "0");
    TransactionScope scope(Db());
    ASSERT_TRUE(Insert(8));
    EXPECT_TRUE(scope.Commit());
    EXPECT_FALSE(scope.Commit()) << "a second commit does nothing";
    EXPECT_EQ(CommittedRows(), "1");
}

class CounterRecord : public TestRecord {
public:
    explicit CounterRecord(QVDbase* db) : TestRecord(db, 10470) {
        SetTableName("TCOUNTER", true);
        SetField(0, "CODICE", DbCType::Char, CODICE, sizeof CODICE);
        SetField(0, "NUMERO", DbCType::Double, &NUMERO, sizeof NUMERO);
        SetField(0, "NOTA", DbCType::Char, NOTA, sizeof NOTA);
    }
    char CODICE[5] = "";
    double NUMERO = 0;
    char NOTA[11] = "";
};

TEST_P(TransactionScopeTest, CounterIncrementReadsTheChangedRow) {
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE TCOUNTER (CODICE CHAR(4), NUMERO NUMERIC(15,0), NOTA CHAR(10))"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TCOUNTER VALUES ('A', 41, 'prima')"));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TCOUNTER VALUES ('B', 7, 'seconda')"));
    CounterRecord record(Db());
    for (bool transactions : {false, true}) {
        Db()->EnableTransactions(transactions);
        ASSERT_EQ(CounterIncrement::Increment(record, "TCOUNTER", "NUMERO", "CODICE='A'"), CounterIncrement::Result::Read);
        EXPECT_EQ(record.NUMERO, transactions ? 43 : 42);
        EXPECT_STREQ(record.NOTA, "prima     ");
        EXPECT_EQ(Db()->InTransaction(), transactions) << "with transactions off its own is committed";
        Db()->CommitTransaction();
        EXPECT_EQ(CounterIncrement::Increment(record, "TCOUNTER", "NUMERO", "CODICE='Z'"),
                  CounterIncrement::Result::Missing);
    }
    EXPECT_EQ(QueryNumber("SELECT NUMERO FROM TCOUNTER WHERE CODICE='B'"), 7);
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE TCOUNTER"));
    EXPECT_EQ(CounterIncrement::Increment(record, "TCOUNTER", "NUMERO", "CODICE='A'"), CounterIncrement::Result::Failed);
    EXPECT_FALSE(Db()->InTransaction());
    Errors().clear();
}

TELVO_DB_TEST_SUITE(TransactionScopeTest);

}  // namespace
