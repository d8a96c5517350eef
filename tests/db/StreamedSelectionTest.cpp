// Selections read row by row: the options the connection adds to a connect text, the reading
// connection of streamed selections, and what a selection still being read leaves to writers.
#include "OtherProgram.h"
#include "SampleTableTest.h"
#include "db/DriverOptions.h"

#include <string>

TEST(DriverOptionsTest, EntriesAreAddedOnlyWhereTheTextSetsNone) {
    using D = DriverOptions::Driver;
    struct Case { const char* text; D driver; bool streaming; const char* expected; };
    const Case cases[] = {
        {"DRIVER={SQLite3};Database=/tmp/a.db;", D::SQLite, false, "DRIVER={SQLite3};Database=/tmp/a.db;Timeout=2500;JournalMode=WAL;"},
        {"DRIVER=SQLite3;Database=a.db;timeout=100;journalmode=DELETE", D::SQLite, false,
         "DRIVER=SQLite3;Database=a.db;timeout=100;journalmode=DELETE"},
        {"DSN=X;", D::SQLite, true, "DSN=X;Timeout=2500;JournalMode=WAL;StepAPI=1;"},
        {"DSN=X;StepAPI=0;", D::SQLite, true, "DSN=X;StepAPI=0;Timeout=2500;JournalMode=WAL;"},
        {"DSN=PG;", D::PostgreSQL, false, "DSN=PG;"},
        {"DSN=PG;", D::PostgreSQL, true, "DSN=PG;UseDeclareFetch=1;Fetch=500;"},
        {"DSN=PG;Fetch=50;", D::PostgreSQL, true, "DSN=PG;Fetch=50;UseDeclareFetch=1;"},
        {"DSN=PG;UseDeclareFetch=0;", D::PostgreSQL, true, "DSN=PG;UseDeclareFetch=0;Fetch=500;"},
        {"DSN=Other;", D::Unknown, true, "DSN=Other;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string out = c.streaming ? DriverOptions::Streaming(c.text, c.driver) : DriverOptions::Completed(c.text, c.driver);
        EXPECT_EQ(out, c.expected);
    }
    EXPECT_EQ(DriverOptions::FromConnectText("Driver={PostgreSQL ANSI};SERVER=x;"), D::PostgreSQL);
    EXPECT_EQ(DriverOptions::FromConnectText("DRIVER=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so;"), D::SQLite);
    EXPECT_EQ(DriverOptions::FromConnectText("DSN=KORMAPLUS;"), D::Unknown);
}

class StreamedSelectionTest : public SampleTableTest {
protected:
    void SetUp() override {
        SampleTableTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* code : {"A1", "A2", "A3"}) {
            SampleRecord row(Db());
            row.Set(code, "riga");
            ASSERT_TRUE(row.Append(false));
        }
    }

    // A write of another program while the selection is still being read, in a process of its own
    // on SQLite, on a connection of its own on PostgreSQL.
    bool OtherProgramInserts(const char* code) {
        auto write = [this, code](QVDbase* db) {
            SampleRecord row(db);
            row.Set(code, "altro");
            return row.Append(true);
        };
        if (IsPostgres()) {
            auto other = OpenConnection();
            return other && write(other.get());
        }
        return RunAsOtherProgram(ConnectString(), write);
    }
};

TEST_P(StreamedSelectionTest, EmbeddedDatabaseKeepsAWriteAheadLog) {
    if (IsPostgres()) GTEST_SKIP() << "SQLite only";
    EXPECT_EQ(QueryText("PRAGMA journal_mode"), "wal");
}

// A streamed selection half read keeps neither this connection in a transaction nor another
// program from writing; the rows read go on to the end.
TEST_P(StreamedSelectionTest, HalfReadSelectionLeavesWritersFree) {
    SampleRecord rows(Db());
    rows.StreamNextSelection();
    ASSERT_TRUE(rows.Select("CODICE>='A' ORDER BY CODICE", false));
    EXPECT_STREQ(rows.codice, "A1        ");
    if (IsPostgres()) {
        EXPECT_EQ(IdleInTransaction({Db()}), 0);
    }
    EXPECT_TRUE(OtherProgramInserts("B1"));
    SampleRecord mine(Db(), SampleRecord::Id + 1);
    mine.Set("C1", "mia");
    EXPECT_TRUE(mine.Append(false));
    int read = 1;
    while (rows.Fetch()) ++read;
    EXPECT_GE(read, 3);
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM TESTART"), 5);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Inside an open transaction the selection is read on the connection itself, which sees its own
// rows not yet committed.
TEST_P(StreamedSelectionTest, OpenTransactionReadsItsOwnRows) {
    Db()->EnableTransactions(true);
    SampleRecord mine(Db(), SampleRecord::Id + 1);
    mine.Set("A0", "non ancora confermata");
    ASSERT_TRUE(mine.Append(false));
    ASSERT_TRUE(Db()->InTransaction());
    SampleRecord rows(Db());
    rows.StreamNextSelection();
    ASSERT_TRUE(rows.Select("CODICE>='A' ORDER BY CODICE", false));
    EXPECT_STREQ(rows.codice, "A0        ");
    EXPECT_TRUE(Db()->CommitTransaction());
}

// Writing the row being browsed through the connection leaves the browse where it was, and the row
// read by the browse is written back only as it was read.
TEST_P(StreamedSelectionTest, BrowseGoesOnAfterAWriteOfItsRow) {
    SampleRecord rows(Db());
    rows.StreamNextSelection();
    ASSERT_TRUE(rows.Select("CODICE>='A' ORDER BY CODICE", false));
    rows.SetUniqueIdentifier("CODICE='A1'");
    std::snprintf(rows.descrizion, sizeof rows.descrizion, "cambiata");
    EXPECT_TRUE(rows.Update(true));
    ASSERT_TRUE(rows.Fetch());
    EXPECT_STREQ(rows.codice, "A2        ");
    EXPECT_EQ(QueryText("SELECT DESCRIZION FROM TESTART WHERE CODICE='A1'").substr(0, 8), "cambiata");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Closing a streamed selection ends it; a selection read whole is left as it is.
TEST_P(StreamedSelectionTest, OnlyAStreamedSelectionIsClosed) {
    for (bool streamed : {true, false}) {
        SCOPED_TRACE(streamed ? "streamed" : "whole");
        SampleRecord rows(Db());
        if (streamed) rows.StreamNextSelection();
        ASSERT_TRUE(rows.Select("CODICE>='A' ORDER BY CODICE", false));
        rows.CloseStreamedSelection();
        EXPECT_EQ(rows.Fetch(), !streamed);
    }
}

TELVO_DB_TEST_SUITE(StreamedSelectionTest);
