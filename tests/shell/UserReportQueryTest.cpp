#include "shell/UserReportQuery.h"
#include "support/DbTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class UserReportQueryTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE VENDITE (CODICE CHAR(5), IMPORTO DOUBLE PRECISION)"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO VENDITE VALUES ('A1', 10.5)"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO VENDITE VALUES ('B2', 20)"));
        ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO VENDITE VALUES ('C3', NULL)"));
    }
    std::vector<std::vector<std::string>> Rows(UserReportQuery& query, const std::string& text, size_t limit = 0)
    {
        std::vector<std::vector<std::string>> rows;
        ok_ = query.Run(Db(), text, limit, [&](const std::vector<std::string>& values) {
            rows.push_back(values);
            return true;
        });
        return rows;
    }
    bool ok_ = false;
};

TEST(UserReportQueryInspect, OneSelectOrWithOnly)
{
    using Check = UserReportQuery::Check;
    struct Case {
        const char* text;
        Check check;
    };
    const Case cases[] = {
        {"SELECT * FROM VENDITE", Check::Accepted},
        {"  select codice from vendite ;  ", Check::Accepted},
        {"WITH t AS (SELECT 1 AS x) SELECT x FROM t", Check::Accepted},
        {"-- vendite\nSELECT 1", Check::Accepted},
        {"SELECT ';' FROM VENDITE", Check::Accepted},
        {"SELECT 1 AS \"a;b\"", Check::Accepted},
        {"", Check::Empty},
        {"  /* nulla */ ", Check::Empty},
        {"DELETE FROM VENDITE", Check::NotASelect},
        {"SELECTION", Check::NotASelect},
        {"UPDATE VENDITE SET IMPORTO=0", Check::NotASelect},
        {"SELECT 1; DELETE FROM VENDITE", Check::SeveralStatements},
        {"SELECT 'x'';'; DROP TABLE VENDITE", Check::SeveralStatements},
        {"SELECT 1 /* ; */; SELECT 2", Check::SeveralStatements},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserReportQuery::Inspect(c.text), c.check) << c.text;
}

TEST_P(UserReportQueryTest, ReadsTheRowsWithTheirColumns)
{
    UserReportQuery query;
    auto rows = Rows(query, "SELECT CODICE, IMPORTO FROM VENDITE ORDER BY CODICE");
    ASSERT_TRUE(ok_) << query.DriverText();
    ASSERT_EQ(query.Columns().size(), 2u);
    EXPECT_EQ(query.Columns()[0].name.substr(0, 6), IsPostgres() ? "codice" : "CODICE");
    EXPECT_TRUE(query.Columns()[1].numeric);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0].substr(0, 2), "A1");
    EXPECT_EQ(std::stod(rows[0][1]), 10.5);
    EXPECT_EQ(rows[2][1], "");
    // the first rows only, as the designer's try shows them
    EXPECT_EQ(Rows(query, "SELECT CODICE FROM VENDITE", 2).size(), 2u);
    // the connection is usable as before, in its own commit mode
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO VENDITE VALUES ('D4', 1)"));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM VENDITE"), 4);
}

TEST_P(UserReportQueryTest, NothingThatWritesGetsThrough)
{
    const std::vector<std::string> hostile = {
        "DELETE FROM VENDITE",
        "SELECT 1; DELETE FROM VENDITE",
        "UPDATE VENDITE SET IMPORTO=0",
        "DROP TABLE VENDITE",
    };
    for (const std::string& text : hostile) {
        UserReportQuery query;
        Rows(query, text);
        EXPECT_FALSE(ok_) << text;
        EXPECT_NE(query.ErrorMessage(), 0) << text;
    }
    // a writing statement dressed as a query is stopped by the read-only transaction
    UserReportQuery query;
    Rows(query, IsPostgres() ? "WITH gone AS (DELETE FROM VENDITE RETURNING CODICE) SELECT * FROM gone"
                             : "WITH x AS (SELECT 1) SELECT * FROM x");
    if (IsPostgres()) {
        EXPECT_FALSE(ok_);
        EXPECT_EQ(query.ErrorMessage(), UserReportQuery::QueryFailed);
    }
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM VENDITE"), 3);
    EXPECT_EQ(QueryNumber("SELECT SUM(IMPORTO) FROM VENDITE"), 30.5);
    // a query that fails reports the driver's text, and the connection goes on
    Rows(query, "SELECT NOCOLUMN FROM VENDITE");
    EXPECT_FALSE(ok_);
    EXPECT_FALSE(query.DriverText().empty());
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM VENDITE WHERE CODICE='C3'"));
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM VENDITE"), 2);
    Errors().clear();
}

TEST_P(UserReportQueryTest, RefusedInsideAnOpenTransaction)
{
    Db()->EnableTransactions(true);
    if (!Db()->BeginTransaction())
        GTEST_SKIP() << "no transactions on this driver";
    UserReportQuery query;
    Rows(query, "SELECT * FROM VENDITE");
    EXPECT_FALSE(ok_);
    EXPECT_EQ(query.ErrorMessage(), UserReportQuery::TransactionOpen);
    Db()->RollbackTransaction();
}

TELVO_DB_TEST_SUITE(UserReportQueryTest);

} // namespace
