// The connection: what it learns when connecting, the dialect literals, the collation bounds,
// direct execution and transactions, on both databases.
#include "SampleRecord.h"
#include "support/DbTest.h"

#include <cstring>
#include <string>

class QVDbaseTest : public DbTest {
protected:
    void CreateSample() {
        SampleRecord table(Db());
        ASSERT_TRUE(table.CreateTable(0));
    }
    static std::string Count(QVDbase* db) { return QueryText(db, "SELECT COUNT(*) FROM TESTART"); }
};

TEST_P(QVDbaseTest, ConnectLearnsTheDbmsAndItsTypes) {
    QVDbase* db = Db();
    EXPECT_EQ(db->GetErrorCode(), 0);
    EXPECT_TRUE(db->TransactionsUsable());
    EXPECT_NE(db->GetActiveStatements(), 1);
    EXPECT_STRNE(db->GetTextTypeName(), "");
    EXPECT_STRNE(db->GetDriverVersion(), "");
    if (IsPostgres()) {
        EXPECT_STREQ(db->GetDbmsName(), "PostgreSQL");
        EXPECT_STREQ(db->GetNumberTypeName(), "NUMERIC");
        EXPECT_FALSE(db->NumberTypeTakesParameters());
        EXPECT_STREQ(db->GetTimestampTypeName(), "TIMESTAMP");
    } else {
        EXPECT_STREQ(db->GetDbmsName(), "SQLite");
        EXPECT_STRNE(db->GetNumberTypeName(), "");
        EXPECT_STRNE(db->GetTimestampTypeName(), "");
    }
}

TEST_P(QVDbaseTest, ConnectWithoutEnoughInformationFailsWithoutPrompt) {
    QVDbase db(Env());
    EXPECT_FALSE(db.Connect("DRIVER={No Such Driver};DATABASE=x;"));
    EXPECT_EQ(db.GetErrorCode(), QVDbase::ErrConnect);
    EXPECT_FALSE(db.IsConnected());
    EXPECT_TRUE(db.Connect(ConnectString().c_str())) << "a later Connect starts again";
}

TEST_P(QVDbaseTest, DateAndTimestampLiteralsOfEachDialect) {
    // quoted: the literal of the malformed date "20'4", whose quote must never end the text.
    struct Case { const char* dbms; bool real; const char* date; const char* timestamp; const char* quoted; };
    const Case cases[] = {
        {"SQLite", true, "'2024-01-31 00:00:00.000'", "'2024-01-31 10:20:30.456'", "' 204-00-00 00:00:00.000'"},
        {"PostgreSQL", true, "TO_TIMESTAMP('20240131','YYYYMMDD')", "'2024-01-31 10:20:30.456'",
         "TO_TIMESTAMP('20''4    ','YYYYMMDD')"},
        {"MySQL", false, "'2024-01-31 00:00:00.000'", "'2024-01-31 10:20:30.456'", "' 204-00-00 00:00:00.000'"},
        {"DB2/400 SQL", false, "TIMESTAMP('202401310000000')", "'2024-01-31 10:20:30.456'",
         "TIMESTAMP('20''4    0000000')"},
        {"Oracle", false, "TO_DATE('20240131','YYYYMMDD')",
         "TO_TIMESTAMP('20240131 10:20:30.456','YYYYMMDD HH24:MI:SS.FF')", "TO_DATE('20''4    ','YYYYMMDD')"},
        {"Informix", false, "", "", ""},
    };
    DbTimestamp ts{2024, 1, 31, 10, 20, 30, 456789000};
    for (const Case& c : cases) {
        QVDbase* db = Db();
        if (c.real && std::strcmp(db->GetDbmsName(), c.dbms) != 0) continue;
        std::string saved = db->GetDbmsName();
        if (!c.real) db->OverrideDbmsName(c.dbms);
        EXPECT_STREQ(db->DateLiteral("20240131"), c.date) << c.dbms;
        EXPECT_STREQ(db->TimestampLiteral(&ts), c.timestamp) << c.dbms;
        EXPECT_STREQ(db->DateLiteral(""), "CURRENT_TIMESTAMP") << c.dbms;
        EXPECT_STREQ(db->DateLiteral(" 2024"), "CURRENT_TIMESTAMP") << c.dbms;
        EXPECT_STREQ(db->TimestampLiteral(nullptr), "CURRENT_TIMESTAMP") << c.dbms;
        EXPECT_STREQ(db->DateLiteral("20'4"), c.quoted) << c.dbms;
        db->OverrideDbmsName(saved.c_str());
    }
}

TEST_P(QVDbaseTest, LiteralsAreAcceptedByTheDatabase) {
    CreateSample();
    DbTimestamp ts{2023, 12, 5, 8, 9, 10, 0};
    std::string insert = std::string("INSERT INTO TESTART (CODICE, DATAREG) VALUES ('L1',") + Db()->DateLiteral("20240131") + ")";
    ASSERT_TRUE(Db()->ExecuteDirect(insert.c_str()));
    insert = std::string("INSERT INTO TESTART (CODICE, DATAREG) VALUES ('L2',") + Db()->TimestampLiteral(&ts) + ")";
    ASSERT_TRUE(Db()->ExecuteDirect(insert.c_str()));
    SampleRecord row(Db());
    ASSERT_TRUE(row.Select("CODICE='L1'", false));
    EXPECT_EQ(row.datareg.year, 2024);
    EXPECT_EQ(row.datareg.day, 31);
    EXPECT_EQ(row.datareg.hour, 0);
    ASSERT_TRUE(row.Select("CODICE='L2'", false));
    EXPECT_EQ(row.datareg.month, 12);
    EXPECT_EQ(row.datareg.minute, 9);
}

TEST_P(QVDbaseTest, LowAndHighValuesFollowTheCollation) {
    QVDbase* db = Db();
    // SQLite compares bytes; the test database of PostgreSQL is UTF-8 under the C collation, where
    // the trade mark sign (U+2122) is the greatest character of the code page.
    const char* highest = IsPostgres() ? "\x99\x99\x99" : "\xFF\xFF\xFF";
    EXPECT_STREQ(db->LowValue(3), "   ");
    EXPECT_STREQ(db->HighValue(3), highest);
    db->SetEbcdicOrder(true);
    EXPECT_STREQ(db->HighValue(3), "999");
    db->SetEbcdicOrder(false);
    EXPECT_STREQ(db->HighValue(3), highest);
    db->OverrideDbmsName("DB2/6000");
    db->SetEbcdicOrder(false);
    EXPECT_STREQ(db->HighValue(3), "ZZZ");
    EXPECT_EQ(std::strlen(db->HighValue(500)), 127u);
}

TEST_P(QVDbaseTest, ExecuteDirectReportsFailuresExceptDrops) {
    // PostgreSQL runs them as DROP ... IF EXISTS, which succeeds; elsewhere they fail silently.
    EXPECT_EQ(Db()->ExecuteDirect("DROP TABLE NOSUCHTABLE"), IsPostgres());
    EXPECT_EQ(Db()->ExecuteDirect("DROP INDEX NOSUCHINDEX"), IsPostgres());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_FALSE(Db()->ExecuteDirect("SELECT * FROM NOSUCHTABLE"));
    EXPECT_EQ(Db()->GetErrorCode(), QVDbase::ErrStatement);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find(": Errore esecuzione SQL - QVDbase"), std::string::npos) << Errors()[0];
    EXPECT_NE(Errors()[0].find("NOSUCHTABLE") + Errors()[0].find("nosuchtable"), 2 * std::string::npos) << Errors()[0];
}

TEST_P(QVDbaseTest, WritesThatFindNoRowAreNoFailure) {
    CreateSample();
    const char* statements[] = {
        "INSERT INTO TESTART (CODICE, DESCRIZION) SELECT CODICE, DESCRIZION FROM TESTART WHERE 1=0",
        "UPDATE TESTART SET DESCRIZION='x' WHERE 1=0",
        "DELETE FROM TESTART WHERE 1=0",
    };
    for (const char* text : statements) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(Db()->ExecuteDirect(text));
        SampleRecord record(Db());
        EXPECT_TRUE(record.ExecuteSQL(text));
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_EQ(Count(Db()), "0");
}

TEST_P(QVDbaseTest, RolledBackInsertIsGoneCommittedOneStays) {
    CreateSample();
    auto other = OpenConnection();
    ASSERT_TRUE(other);
    QVDbase* db = Db();
    db->EnableTransactions(true);
    EXPECT_TRUE(db->BeginTransaction());
    ASSERT_TRUE(db->ExecuteDirect("INSERT INTO TESTART (CODICE) VALUES ('R1')"));
    EXPECT_TRUE(db->InTransaction());
    EXPECT_NE(db->GetTransactionTime(), -1);
    EXPECT_EQ(Count(db), "1");
    EXPECT_TRUE(db->RollbackTransaction());
    EXPECT_NE(db->GetTransactionTime(), -1) << "a rollback leaves the time for the timer";
    EXPECT_FALSE(db->CommitTransaction()) << "nothing open any more";
    EXPECT_EQ(Count(db), "0");
    ASSERT_TRUE(db->ExecuteDirect("INSERT INTO TESTART (CODICE) VALUES ('C1')"));
    EXPECT_TRUE(db->InTransaction()) << "a write opens the transaction";
    EXPECT_EQ(Count(other.get()), "0") << "not visible before the commit";
    EXPECT_TRUE(db->CommitTransaction());
    EXPECT_EQ(db->GetTransactionTime(), -1);
    EXPECT_EQ(Count(other.get()), "1");
}

TEST_P(QVDbaseTest, FailedStatementInsideATransactionKeepsEarlierWrites) {
    CreateSample();
    QVDbase* db = Db();
    db->EnableTransactions(true);
    ASSERT_TRUE(db->ExecuteDirect("INSERT INTO TESTART (CODICE) VALUES ('F1')"));
    EXPECT_FALSE(db->ExecuteDirect("INSERT INTO NOSUCHTABLE (CODICE) VALUES ('F2')"));
    SampleRecord row(db);
    row.Set("F3", "dopo l'errore");
    ASSERT_TRUE(row.Append(false));
    ASSERT_TRUE(db->CommitTransaction());
    auto other = OpenConnection();
    EXPECT_EQ(Count(other.get()), "2");
}

TEST_P(QVDbaseTest, DisabledTransactionsAutocommitEveryWrite) {
    CreateSample();
    QVDbase* db = Db();
    EXPECT_FALSE(db->BeginTransaction());
    EXPECT_EQ(db->GetTransactionTime(), -1);
    ASSERT_TRUE(db->ExecuteDirect("INSERT INTO TESTART (CODICE) VALUES ('A1')"));
    EXPECT_FALSE(db->InTransaction());
    auto other = OpenConnection();
    EXPECT_EQ(Count(other.get()), "1");
}

TEST_P(QVDbaseTest, ReadingSessionHoldsNoTransaction) {
    CreateSample();
    QVDbase* db = Db();
    db->EnableTransactions(true);
    SampleRecord row(db);
    row.Set("X1", "x");
    ASSERT_TRUE(row.Append(false));
    ASSERT_TRUE(db->CommitTransaction());
    SampleRecord reader(db);
    ASSERT_TRUE(reader.Select("", false));
    auto other = OpenConnection();
    if (IsPostgres()) {
        EXPECT_EQ(IdleInTransaction({other.get(), db}), 0);
    }
    // A writer on another connection is neither blocked by the reader nor hidden from its next read.
    ASSERT_TRUE(other->ExecuteDirect("INSERT INTO TESTART (CODICE) VALUES ('X2')"));
    ASSERT_TRUE(reader.Select("", false));
    EXPECT_EQ(QueryText(db, "SELECT COUNT(*) FROM TESTART"), "2");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The SQLite driver waits minutes for a file another program holds locked unless the connect
// string sets its Timeout: the connection sets one when the string does not.
TEST_P(QVDbaseTest, SqliteWaitsForALockedFileOnlyAFewSeconds) {
    if (IsPostgres()) GTEST_SKIP() << "PostgreSQL has its lock_timeout";
    CreateSample();
    std::string bare = ConnectString();
    bare.erase(bare.find("Timeout=2000;"), 13);
    QVDbase db(Env());
    ASSERT_TRUE(db.Connect(bare.c_str()));
    EXPECT_NE(std::string(CompletedConnectString).find("Timeout=2500;"), std::string::npos) << CompletedConnectString;
    EXPECT_STREQ(db.GetDbmsName(), "SQLite");
    EXPECT_EQ(QueryText(&db, "SELECT COUNT(*) FROM TESTART"), "0") << "the same database";
    QVDbase given(Env());
    ASSERT_TRUE(given.Connect(ConnectString().c_str()));
    EXPECT_NE(std::string(CompletedConnectString).find("Timeout=2000;"), std::string::npos) << CompletedConnectString;
}

TEST_P(QVDbaseTest, TextJoinsIgnoreTrailingBlanks) {
    // Codes reach the database padded by the program and unpadded by anyone else; a join must match them.
    CreateSample();
    SampleRecord other(Db(), SampleRecord::Id, "TJOIN");
    ASSERT_TRUE(other.CreateTable(0));
    for (int i = 0; i < 20; ++i) {
        std::string code = "C" + std::to_string(i);
        ASSERT_TRUE(Db()->ExecuteDirect(("INSERT INTO TESTART (CODICE) VALUES ('" + code + "')").c_str()));
        ASSERT_TRUE(Db()->ExecuteDirect(("INSERT INTO TJOIN (CODICE) VALUES ('" + code + "     ')").c_str()));
    }
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTART, TJOIN WHERE TESTART.CODICE=TJOIN.CODICE"), "20");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESTART JOIN TJOIN ON TJOIN.CODICE=TESTART.CODICE WHERE TESTART.CODICE='C7'"), "1");
}

TELVO_DB_TEST_SUITE(QVDbaseTest);
