#include "PreparedInsert.h"

#include "DbCType.h"
#include "DbDiagnostic.h"
#include "ErrorSink.h"
#include "QVDbase.h"
#include "QVLog.h"
#include "QVObject.h"
#include "SqlText.h"
#include "SqlWriter.h"
#include "TextAndAmount.h"
#include "ValueReport.h"

#include <sql.h>
#include <sqlext.h>

#include <cstring>
#include <string>
#include <string_view>

static_assert(sizeof(SQLLEN) == sizeof(int64_t));

PreparedInsert::PreparedInsert(QVObject& record, bool blankAsNull) : record_(record), blankAsNull_(blankAsNull) {
    text_.assign(1, '\0');
    QVDbase* connection = record_.GetConnection();
    const char* table = record_.GetTableName(0);
    if (!connection || !table) {
        errorCode_ = ErrAllocStatement;
        return;
    }
    std::string text = std::string("INSERT INTO ") + table + " (";
    std::string markers;
    QVObject::ColumnView column{};
    for (int i = 0; record_.GetColumn(i, column); ++i) {
        if (std::strcmp(column.table, table) != 0) continue;
        columns_.push_back(i);
        text += column.name;
        text += ',';
        markers += "?,";
    }
    if (columns_.empty()) {
        errorCode_ = ErrPrepare;
        return;
    }
    text.back() = ')';
    markers.back() = ')';
    text += " VALUES (" + markers;
    text_.assign(text.begin(), text.end());
    text_.push_back('\0');
    indicators_.assign(columns_.size(), 0);
    hstmt_ = connection->AllocateOwnStatement();
    if (!hstmt_) {
        errorCode_ = ErrAllocStatement;
        return;
    }
    if (!SQL_SUCCEEDED(SQLPrepare(hstmt_, reinterpret_cast<SQLCHAR*>(text_.data()), SQL_NTS))) {
        errorCode_ = ErrPrepare;
        DbDiagnostic diagnostic = DbDiagnostic::Read(SQL_HANDLE_STMT, hstmt_);
        LogDb(2, "***** errore preparazione statement: %s", diagnostic.message.c_str());
    }
}

PreparedInsert::~PreparedInsert() { Free(); }

void PreparedInsert::Free() {
    if (!hstmt_) return;
    SQLFreeStmt(hstmt_, SQL_CLOSE);
    record_.GetConnection()->FreeOwnStatement(hstmt_);
    hstmt_ = nullptr;
}

void PreparedInsert::PadTexts() {
    for (int index : columns_) {
        QVObject::ColumnView column{};
        record_.GetColumn(index, column);
        if (column.cType == DbCType::Char && column.bufferLength > 1)
            PadWithSpaces(static_cast<char*>(column.buffer), column.bufferLength - 1);
    }
}

bool PreparedInsert::Bind() {
    SQLFreeStmt(hstmt_, SQL_RESET_PARAMS);
    bound_ = false;
    for (size_t p = 0; p < columns_.size(); ++p) {
        QVObject::ColumnView column{};
        record_.GetColumn(columns_[p], column);
        auto number = static_cast<SQLUSMALLINT>(p + 1);
        SQLLEN* indicator = reinterpret_cast<SQLLEN*>(&indicators_[p]);
        SQLRETURN rc;
        switch (column.cType) {
        case DbCType::Char: {
            int width = column.bufferLength - 1;
            if (width < 1) return false;
            *indicator = SQL_NTS;
            rc = SQLBindParameter(hstmt_, number, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_CHAR, static_cast<SQLULEN>(width), 0,
                                  column.buffer, column.bufferLength, indicator);
            break;
        }
        case DbCType::Double:
            *indicator = 0;
            rc = SQLBindParameter(hstmt_, number, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, column.buffer, 0,
                                  indicator);
            break;
        case DbCType::Long:
            *indicator = 0;
            rc = SQLBindParameter(hstmt_, number, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, column.buffer, 0,
                                  indicator);
            break;
        default:
            return false;
        }
        if (!SQL_SUCCEEDED(rc)) return false;
    }
    bound_ = true;
    return true;
}

bool PreparedInsert::RefuseUnassignedBytes() const {
    for (int index : columns_) {
        QVObject::ColumnView column{};
        record_.GetColumn(index, column);
        if (column.cType != DbCType::Char || column.bufferLength <= 0) continue;
        const char* text = static_cast<const char*>(column.buffer);
        if (!SqlText::HasUnassignedByte(std::string_view(text, strnlen(text, static_cast<size_t>(column.bufferLength)))))
            continue;
        ValueReport::Post(ValueReport::UnassignedByte, column.table, column.name);
        return true;
    }
    return false;
}

// The bound indicators are read at each execution: a blank text goes as NULL, any other as text.
void PreparedInsert::MarkBlankTexts() {
    for (size_t p = 0; p < columns_.size(); ++p) {
        QVObject::ColumnView column{};
        record_.GetColumn(columns_[p], column);
        if (column.cType != DbCType::Char) continue;
        const bool blank = IsBlank(static_cast<const char*>(column.buffer));
        *reinterpret_cast<SQLLEN*>(&indicators_[p]) = blank ? SQL_NULL_DATA : SQL_NTS;
    }
}

bool PreparedInsert::Execute() {
    if (!hstmt_ || errorCode_ != ErrNone) return false;
    PadTexts();
    // The record's buffers stay where they are for its whole life: bound once, they pass each
    // row's values as they stand at the execution.
    if (RefuseUnassignedBytes() || (!bound_ && !Bind())) return false;
    if (blankAsNull_) MarkBlankTexts();
    QVDbase* connection = record_.GetConnection();
    if (connection->TransactionsEnabled()) connection->BeginTransaction();
    SQLRETURN rc = SQLExecute(hstmt_);
    if (SQL_SUCCEEDED(rc)) return true;
    DbDiagnostic diagnostic = DbDiagnostic::Read(SQL_HANDLE_STMT, hstmt_);
    SQLFreeStmt(hstmt_, SQL_CLOSE);
    LogDb(2, "      %s", text_.data());
    std::string error = diagnostic.message + ": Errore esecuzione SQL - ID oggetto: " +
                        std::to_string(record_.GetObjectId());
    LogDb(2, "      %s", error.c_str());
    ErrorSink::Post(error);
    return false;
}
