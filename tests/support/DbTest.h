#pragma once
// The shared database test fixture: every test of it runs on a fresh SQLite file and, when the
// environment variable TELVO_TEST_PG holds a PostgreSQL ODBC connect string, once more on a fresh
// schema of that database (created for the test, set as search path of every connection the test
// opens through the fixture, dropped afterwards). Without TELVO_TEST_PG no PostgreSQL instance exists.
//
//   class MyTableTest : public DbTest {};
//   TEST_P(MyTableTest, SavesARow) { MyRecord record(Db()); ...; EXPECT_TRUE(Errors().empty()); }
//   TELVO_DB_TEST_SUITE(MyTableTest);
//
// Db() is a connected QVDbase with the switches of a new connection (transactions off);
// OpenConnection() opens another one on the same data (for commit and lock tests); ConnectString()
// is the connect string of both. Errors() holds the texts the layer posted to the error box during
// the test. QueryText() and QueryNumber() read the first column of the first row of a statement
// through plain ODBC, to check what a test wrote without going through QVObject.
#include "db/QVDbEnvironment.h"
#include "db/QVDbase.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

enum class DbBackend { SQLite, PostgreSQL };
void PrintTo(DbBackend backend, std::ostream* out);

class DbTest : public ::testing::TestWithParam<DbBackend> {
public:
    // The backends of this run: SQLite always, PostgreSQL when TELVO_TEST_PG is set.
    static std::vector<DbBackend> Backends();
    static std::string BackendName(const ::testing::TestParamInfo<DbBackend>& info);

protected:
    void SetUp() override;
    void TearDown() override;

    QVDbEnvironment* Env() const { return environment_.get(); }
    QVDbase* Db() const { return connection_.get(); }
    bool IsPostgres() const { return GetParam() == DbBackend::PostgreSQL; }
    const std::string& ConnectString() const { return connectString_; }
    // The folder of this test's files (the SQLite database lives there); removed afterwards.
    const std::string& WorkFolder() const { return folder_; }
    std::unique_ptr<QVDbase> OpenConnection() const;
    std::vector<std::string>& Errors() { return errors_; }

    std::string QueryText(const std::string& sql) const { return QueryText(Db(), sql); }
    static std::string QueryText(QVDbase* db, const std::string& sql);
    double QueryNumber(const std::string& sql) const { return QueryNumber(Db(), sql); }
    static double QueryNumber(QVDbase* db, const std::string& sql);
    // PostgreSQL: how many of these sessions sit idle inside a transaction. Only the test's own
    // sessions count, since other tests run at the same time on the same server.
    static int IdleInTransaction(std::initializer_list<QVDbase*> sessions);

private:
    void CreateSchema();
    void DropSchema();

    std::string folder_;
    std::string schema_;
    std::string connectString_;
    std::unique_ptr<QVDbEnvironment> environment_;
    std::unique_ptr<QVDbase> connection_;
    std::vector<std::string> errors_;
};

// Instantiates the tests of a DbTest subclass on every backend of the run.
#define TELVO_DB_TEST_SUITE(Suite) \
    INSTANTIATE_TEST_SUITE_P(Db, Suite, ::testing::ValuesIn(DbTest::Backends()), DbTest::BackendName)
