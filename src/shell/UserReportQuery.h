#pragma once
#include <functional>
#include <string>
#include <vector>

class QVDbase;

// The one query of a user report: a single SELECT (or WITH) statement, run on the company
// connection inside a read-only transaction (PostgreSQL "SET TRANSACTION READ ONLY", SQLite
// "PRAGMA query_only"), which is then rolled back, so that no report can change data whatever its
// text holds. Anything else is refused before it reaches the database.
class UserReportQuery {
public:
    enum class Check { Accepted, Empty, NotASelect, SeveralStatements };
    // Messages of the refusals and failures, for the designer's box.
    enum Message : unsigned short {
        EmptyQuery = 47303,
        NotASelectQuery = 47304,
        SeveralStatementsQuery = 47305,
        TransactionOpen = 47306,
        QueryFailed = 47307,
    };

    struct Column {
        std::string name;
        int size = 0;          // the column's width as the driver describes it
        bool numeric = false;
        int decimals = 0;
    };
    // Called once per row with the row's texts in column order (empty for NULL); false stops.
    using RowHandler = std::function<bool(const std::vector<std::string>& values)>;

    // What the text is: a single SELECT or WITH statement (one trailing ';' allowed), or why not.
    static Check Inspect(const std::string& text);
    static unsigned short MessageOf(Check check);

    // Runs the query, declares its columns and hands over at most rowLimit rows (0: all). False
    // with the message number (and the driver's text for a failure) when it was refused or failed.
    bool Run(QVDbase* connection, const std::string& text, size_t rowLimit, const RowHandler& handler);

    const std::vector<Column>& Columns() const { return columns_; }
    unsigned short ErrorMessage() const { return errorMessage_; }
    const std::string& DriverText() const { return driverText_; }

private:
    bool Fail(unsigned short message, const std::string& driverText = std::string());

    std::vector<Column> columns_;
    unsigned short errorMessage_ = 0;
    std::string driverText_;
};
