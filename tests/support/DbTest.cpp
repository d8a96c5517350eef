#include "DbTest.h"

#include "db/ErrorSink.h"
#include "platform/Environment.h"
#include "platform/Folders.h"
#include "platform/Path.h"

#include <sql.h>
#include <sqlext.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {
std::atomic<int> testCounter{0};

std::string PostgresBase() { return Environment::Get("TELVO_TEST_PG"); }

std::string WithSeparator(std::string text) {
    if (!text.empty() && text.back() != ';') text.push_back(';');
    return text;
}
}

void PrintTo(DbBackend backend, std::ostream* out) {
    *out << (backend == DbBackend::SQLite ? "SQLite" : "PostgreSQL");
}

std::vector<DbBackend> DbTest::Backends() {
    std::vector<DbBackend> backends{DbBackend::SQLite};
    if (!PostgresBase().empty()) backends.push_back(DbBackend::PostgreSQL);
    return backends;
}

std::string DbTest::BackendName(const ::testing::TestParamInfo<DbBackend>& info) {
    return info.param == DbBackend::SQLite ? "SQLite" : "PostgreSQL";
}

void DbTest::SetUp() {
    int number = ++testCounter;
    std::string tag = std::to_string(getpid()) + "_" + std::to_string(number);
    std::string pattern = Path::Join(Folders::Temporary(), "telvo-dbtest-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    ASSERT_NE(mkdtemp(name.data()), nullptr) << "no temporary folder";
    folder_ = name.data();
    ErrorSink::SetHandler([this](const std::string& text) { errors_.push_back(text); });
    environment_ = std::make_unique<QVDbEnvironment>();
    ASSERT_EQ(environment_->GetErrorFlag(), 0);
    if (GetParam() == DbBackend::SQLite) {
        connectString_ = "DRIVER=SQLite3;DATABASE=" + Path::Join(folder_, "test.db") + ";Timeout=2000;";
    } else {
        schema_ = "telvo_t" + tag + "_" + std::to_string(std::time(nullptr) % 100000);
        CreateSchema();
        connectString_ = WithSeparator(PostgresBase()) + "ConnSettings=SET search_path TO " + schema_ + ";";
    }
    connection_ = OpenConnection();
    ASSERT_TRUE(connection_ && connection_->IsConnected()) << "cannot connect: " << connectString_;
}

void DbTest::TearDown() {
    connection_.reset();
    if (!schema_.empty()) DropSchema();
    environment_.reset();
    ErrorSink::SetHandler(nullptr);
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

std::unique_ptr<QVDbase> DbTest::OpenConnection() const {
    auto db = std::make_unique<QVDbase>(environment_.get());
    if (!db->Connect(connectString_.c_str())) return nullptr;
    return db;
}

void DbTest::CreateSchema() {
    QVDbase admin(environment_.get());
    ASSERT_TRUE(admin.Connect(PostgresBase().c_str())) << "cannot connect to TELVO_TEST_PG";
    admin.ExecuteDirect(("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE").c_str());
    ASSERT_TRUE(admin.ExecuteDirect(("CREATE SCHEMA " + schema_).c_str()));
}

void DbTest::DropSchema() {
    QVDbase admin(environment_.get());
    if (admin.Connect(PostgresBase().c_str())) admin.ExecuteDirect(("DROP SCHEMA IF EXISTS " + schema_ + " CASCADE").c_str());
}

std::string DbTest::QueryText(QVDbase* db, const std::string& sql) {
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    if (!db || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, db->GetConnectionHandle(), &hstmt))) return "<no statement>";
    std::string result = "<no row>";
    char value[4096] = "";
    SQLLEN indicator = 0;
    if (!SQL_SUCCEEDED(SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS))) {
        result = "<failed>";
    } else if (SQL_SUCCEEDED(SQLFetch(hstmt)) &&
               SQL_SUCCEEDED(SQLGetData(hstmt, 1, SQL_C_CHAR, value, sizeof value, &indicator))) {
        result = indicator == SQL_NULL_DATA ? "<null>" : std::string(value);
    }
    SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
    return result;
}

double DbTest::QueryNumber(QVDbase* db, const std::string& sql) {
    return std::strtod(QueryText(db, sql).c_str(), nullptr);
}

int DbTest::IdleInTransaction(std::initializer_list<QVDbase*> sessions) {
    std::string pids;
    for (QVDbase* db : sessions) {
        if (!pids.empty()) pids += ",";
        pids += QueryText(db, "SELECT pg_backend_pid()");
    }
    QVDbase* observer = *sessions.begin();
    return static_cast<int>(QueryNumber(observer, "SELECT COUNT(*) FROM pg_stat_activity WHERE pid IN (" + pids +
                                                      ") AND state LIKE 'idle in transaction%'"));
}
