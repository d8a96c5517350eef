#include "UserReportQuery.h"

#include "db/DbDiagnostic.h"
#include "db/QVDbase.h"

#include <sql.h>
#include <sqlext.h>

#include <cctype>
#include <cstring>

namespace {

// Skips blanks and comments from at; returns the position of the next significant character.
size_t SkipSpace(const std::string& text, size_t at)
{
    while (at < text.size()) {
        if (std::isspace(static_cast<unsigned char>(text[at]))) {
            ++at;
        } else if (text.compare(at, 2, "--") == 0) {
            size_t end = text.find('\n', at);
            at = end == std::string::npos ? text.size() : end + 1;
        } else if (text.compare(at, 2, "/*") == 0) {
            size_t end = text.find("*/", at + 2);
            at = end == std::string::npos ? text.size() : end + 2;
        } else {
            break;
        }
    }
    return at;
}

bool StartsWithWord(const std::string& text, size_t at, const char* word)
{
    size_t length = std::strlen(word);
    if (text.size() < at + length)
        return false;
    for (size_t i = 0; i < length; ++i)
        if (std::toupper(static_cast<unsigned char>(text[at + i])) != word[i])
            return false;
    return at + length == text.size() || !(std::isalnum(static_cast<unsigned char>(text[at + length])) ||
                                           text[at + length] == '_');
}

// Position of the first ';' outside literals, quoted names and comments; npos when none.
size_t FindTerminator(const std::string& text)
{
    for (size_t at = 0; at < text.size();) {
        char c = text[at];
        if (c == '\'' || c == '"') {
            size_t end = at + 1;
            while (end < text.size() && text[end] != c)
                ++end;
            at = end + 1;  // a doubled quote reads as two literals side by side
        } else if (text.compare(at, 2, "--") == 0 || text.compare(at, 2, "/*") == 0) {
            size_t next = SkipSpace(text, at);
            at = next > at ? next : at + 1;
        } else if (c == ';') {
            return at;
        } else {
            ++at;
        }
    }
    return std::string::npos;
}

class Statement {
public:
    explicit Statement(SQLHDBC hdbc)
    {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hdbc, &handle_)))
            handle_ = SQL_NULL_HSTMT;
    }
    ~Statement()
    {
        if (handle_ != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, handle_);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    SQLHSTMT Get() const { return handle_; }
    bool Execute(const std::string& text)
    {
        SQLFreeStmt(handle_, SQL_CLOSE);
        return SQL_SUCCEEDED(
            SQLExecDirect(handle_, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS));
    }
    std::string Diagnostic() const { return DbDiagnostic::Read(SQL_HANDLE_STMT, handle_).message; }

private:
    SQLHSTMT handle_ = SQL_NULL_HSTMT;
};

} // namespace

UserReportQuery::Check UserReportQuery::Inspect(const std::string& text)
{
    size_t start = SkipSpace(text, 0);
    if (start >= text.size())
        return Check::Empty;
    if (!StartsWithWord(text, start, "SELECT") && !StartsWithWord(text, start, "WITH"))
        return Check::NotASelect;
    size_t terminator = FindTerminator(text);
    if (terminator != std::string::npos && SkipSpace(text, terminator + 1) < text.size())
        return Check::SeveralStatements;
    return Check::Accepted;
}

unsigned short UserReportQuery::MessageOf(Check check)
{
    switch (check) {
    case Check::Empty: return EmptyQuery;
    case Check::NotASelect: return NotASelectQuery;
    case Check::SeveralStatements: return SeveralStatementsQuery;
    case Check::Accepted: break;
    }
    return 0;
}

bool UserReportQuery::Fail(unsigned short message, const std::string& driverText)
{
    errorMessage_ = message;
    driverText_ = driverText;
    return false;
}

bool UserReportQuery::Run(QVDbase* connection, const std::string& text, size_t rowLimit, const RowHandler& handler)
{
    columns_.clear();
    errorMessage_ = 0;
    driverText_.clear();
    Check check = Inspect(text);
    if (check != Check::Accepted)
        return Fail(MessageOf(check));
    std::string query = text.substr(0, FindTerminator(text));
    SQLHDBC hdbc = connection ? static_cast<SQLHDBC>(connection->GetConnectionHandle()) : SQL_NULL_HDBC;
    if (hdbc == SQL_NULL_HDBC)
        return Fail(QueryFailed);
    // A transaction of the program is open (a save under way): no read-only one can begin inside it.
    SQLULEN autocommit = SQL_AUTOCOMMIT_ON;
    SQLGetConnectAttr(hdbc, SQL_ATTR_AUTOCOMMIT, &autocommit, 0, nullptr);
    if (connection->InTransaction() || autocommit != SQL_AUTOCOMMIT_ON)
        return Fail(TransactionOpen);

    const bool sqlite = connection->IsSQLite();
    SQLSetConnectAttr(hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    bool ran = false;
    {
        Statement statement(hdbc);
        if (statement.Get() == SQL_NULL_HSTMT) {
            Fail(QueryFailed);
        } else if (!statement.Execute(sqlite ? "PRAGMA query_only=1" : "SET TRANSACTION READ ONLY")) {
            Fail(QueryFailed, statement.Diagnostic());
        } else if (!statement.Execute(query)) {
            Fail(QueryFailed, statement.Diagnostic());
        } else {
            SQLSMALLINT count = 0;
            SQLNumResultCols(statement.Get(), &count);
            for (SQLSMALLINT i = 1; i <= count; ++i) {
                SQLCHAR name[256] = "";
                SQLSMALLINT nameLength = 0, type = 0, decimals = 0, nullable = 0;
                SQLULEN size = 0;
                SQLDescribeCol(statement.Get(), i, name, sizeof name, &nameLength, &type, &size, &decimals, &nullable);
                Column column;
                column.name = reinterpret_cast<char*>(name);
                column.size = size > 0 && size < 4096 ? static_cast<int>(size) : 255;
                column.numeric = type == SQL_NUMERIC || type == SQL_DECIMAL || type == SQL_INTEGER ||
                                 type == SQL_SMALLINT || type == SQL_FLOAT || type == SQL_REAL ||
                                 type == SQL_DOUBLE || type == SQL_BIGINT || type == SQL_TINYINT;
                column.decimals = decimals;
                columns_.push_back(column);
            }
            ran = true;
            std::vector<std::string> values(columns_.size());
            for (size_t rows = 0; rowLimit == 0 || rows < rowLimit; ++rows) {
                SQLRETURN rc = SQLFetch(statement.Get());
                if (rc == SQL_NO_DATA)
                    break;
                if (!SQL_SUCCEEDED(rc)) {
                    ran = Fail(QueryFailed, statement.Diagnostic());
                    break;
                }
                for (SQLUSMALLINT i = 0; i < values.size(); ++i) {
                    char buffer[1024] = "";
                    SQLLEN indicator = 0;
                    SQLGetData(statement.Get(), i + 1, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
                    values[i] = indicator == SQL_NULL_DATA ? std::string() : std::string(buffer);
                }
                if (!handler || !handler(values))
                    break;
            }
            SQLFreeStmt(statement.Get(), SQL_CLOSE);
        }
        if (sqlite)
            statement.Execute("PRAGMA query_only=0");
    }
    // Nothing of the query is kept, whatever it tried.
    SQLEndTran(SQL_HANDLE_DBC, hdbc, SQL_ROLLBACK);
    SQLSetConnectAttr(hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    return ran;
}
