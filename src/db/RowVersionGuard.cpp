#include "RowVersionGuard.h"

#include "DbDiagnostic.h"
#include "ErrorSink.h"
#include "MessageCatalogue.h"
#include "QVDbase.h"
#include "QVLog.h"
#include "QVObject.h"
#include "TransactionScope.h"
#include "platform/PrintfFormat.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {
// The record was changed by another user (with and without the user and time of that change),
// deleted by another user, or its code names more than one row.
constexpr unsigned short ChangedMessage = 56200;
constexpr unsigned short ChangedByMessage = 56201;
constexpr unsigned short GoneMessage = 56202;
constexpr unsigned short SeveralMessage = 56203;

size_t ValueSize(short cType, int bufferLength) {
    switch (cType) {
    case DbCType::Long: return sizeof(int32_t);
    case DbCType::Double: return sizeof(double);
    case DbCType::Timestamp: return sizeof(DbTimestamp);
    default: return bufferLength > 0 ? static_cast<size_t>(bufferLength) : 0;
    }
}

// One value of the image: a text without its trailing blanks (NULL reads as an empty text, as a
// blank text is written as NULL), any other value as its bytes or a NULL mark.
void AppendValue(std::string& image, short cType, const void* buffer, int bufferLength, SQLLEN indicator) {
    if (cType == DbCType::Char) {
        const char* text = static_cast<const char*>(buffer);
        size_t length = indicator == SQL_NULL_DATA || bufferLength <= 0 ? 0 : strnlen(text, static_cast<size_t>(bufferLength));
        while (length > 0 && text[length - 1] == ' ') --length;
        image.push_back('T');
        image.append(std::to_string(length)).push_back(':');
        image.append(text, length);
        return;
    }
    if (indicator == SQL_NULL_DATA) {
        image.push_back('N');
        return;
    }
    image.push_back('V');
    image.append(static_cast<const char*>(buffer), ValueSize(cType, bufferLength));
}

std::string TrimmedText(const char* text, size_t size) {
    size_t length = strnlen(text, size);
    while (length > 0 && text[length - 1] == ' ') --length;
    return std::string(text, length);
}

// The time of the last change as the message shows it: a YYYYMMDD text as DD/MM/YYYY.
std::string ShownTime(short cType, const void* buffer, int bufferLength, SQLLEN indicator) {
    if (indicator == SQL_NULL_DATA) return std::string();
    char text[40] = "";
    if (cType == DbCType::Timestamp) {
        const DbTimestamp& ts = *static_cast<const DbTimestamp*>(buffer);
        std::snprintf(text, sizeof text, "%02u/%02u/%04d %02u:%02u:%02u", ts.day, ts.month, ts.year, ts.hour, ts.minute,
                      ts.second);
        return text;
    }
    if (cType != DbCType::Char) return std::string();
    std::string value = TrimmedText(static_cast<const char*>(buffer), static_cast<size_t>(bufferLength));
    bool date = value.size() >= 8;
    for (size_t i = 0; date && i < 8; ++i) date = std::isdigit(static_cast<unsigned char>(value[i])) != 0;
    if (!date) return value;
    return value.substr(6, 2) + "/" + value.substr(4, 2) + "/" + value.substr(0, 4) + value.substr(8);
}

// The dialects whose SELECT ... FOR UPDATE is known to lock the rows it reads; elsewhere the row is
// only read again.
bool LocksRowsForUpdate(const QVDbase& db) {
    return db.IsPostgreSQL() || db.DbmsBeginsWith("Oracle") || db.DbmsBeginsWith("MySQL") || db.DbmsBeginsWith("MariaDB");
}

// A statement of the connection apart from the object's own, freed when it goes.
class OwnStatement {
public:
    explicit OwnStatement(void* hdbc) {
        if (!hdbc || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hdbc, &hstmt_))) hstmt_ = SQL_NULL_HSTMT;
    }
    ~OwnStatement() {
        if (!hstmt_) return;
        SQLFreeStmt(hstmt_, SQL_CLOSE);
        SQLFreeHandle(SQL_HANDLE_STMT, hstmt_);
    }
    OwnStatement(const OwnStatement&) = delete;
    OwnStatement& operator=(const OwnStatement&) = delete;
    void* Handle() const { return hstmt_; }
    bool Run(const std::string& text) const {
        SQLRETURN rc = SQLExecDirect(hstmt_, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS);
        return SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA;
    }

private:
    SQLHSTMT hstmt_ = SQL_NULL_HSTMT;
};
}

void RowVersionGuard::Forget() {
    held_ = false;
    table_ = -1;
    columns_.clear();
    identifier_.clear();
    image_.clear();
}

bool RowVersionGuard::HoldsFetchedRow(const QVObject& object) {
    const QVDbase* db = object.connection_;
    return db && object.resultColumnCount_ > 0 && !object.endOfData_ &&
           db->statementOwners_[object.objectId_ - QVDbase::FirstObjectId] == &object;
}

void RowVersionGuard::Follow(const QVObject& object) {
    if (held_ && identifier_ == object.uniqueIdentifier_) return;
    Forget();
    if (object.uniqueIdentifier_[0] != '\0' && HoldsFetchedRow(object)) Capture(object);
}

void RowVersionGuard::Capture(const QVObject& object) {
    int table = object.WrittenTable();
    if (table < 0) return;
    for (size_t i = 0; i < object.SelectedColumnCount(); ++i) {
        const QVObject::Column& column = object.columns_[i];
        if (column.tableIndex == table && std::strchr(column.name, '(') == nullptr) columns_.push_back(i);
    }
    if (columns_.empty()) return;
    for (size_t i : columns_) {
        const QVObject::Column& column = object.columns_[i];
        AppendValue(image_, column.cType, column.buffer, column.bufferLength, column.indicator);
    }
    table_ = table;
    identifier_ = object.uniqueIdentifier_;
    held_ = true;
}

void RowVersionGuard::ReportStatementFailure(QVObject& object, void* hstmt) const {
    object.errorCode_ = QVObject::ErrStatement;
    DbDiagnostic diagnostic = DbDiagnostic::Read(SQL_HANDLE_STMT, hstmt);
    LogDb(2, "***** errore rilettura record oggetto:%d state:%s errmsg:%s", object.objectId_, diagnostic.state.c_str(),
          diagnostic.message.c_str());
    object.ReportFailure(diagnostic);
}

// SQLite locks the whole file: the write lock is taken before the row is read, so that no other
// program can write between the comparison and the write (a statement that writes nothing takes it,
// waiting for another writer as any write does).
bool RowVersionGuard::TakeWriteLock(QVObject& object, void* hstmt) const {
    const QVObject::Column& first = object.columns_[columns_.front()];
    std::string text = std::string("UPDATE ") + object.tableNames_[table_] + " SET " + first.name + "=" + first.name +
                       " WHERE 0=1";
    SQLRETURN rc = SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS);
    if (SQL_SUCCEEDED(rc) || rc == SQL_NO_DATA) {
        SQLFreeStmt(hstmt, SQL_CLOSE);
        return true;
    }
    ReportStatementFailure(object, hstmt);
    return false;
}

bool RowVersionGuard::Read(QVObject& object, bool lock, Reading& reading) const {
    QVDbase* db = object.connection_;
    OwnStatement statement(db->GetConnectionHandle());
    void* hstmt = statement.Handle();
    if (!hstmt) {
        object.errorCode_ = QVObject::ErrAllocStatement;
        return false;
    }
    if (lock && db->IsSQLite() && !TakeWriteLock(object, hstmt)) return false;
    std::string text = "SELECT ";
    const char* table = object.tableNames_[table_];
    for (size_t i : columns_) text.append(table).append(".").append(object.columns_[i].name).append(",");
    text.back() = ' ';
    text.append("FROM ").append(table).append(" WHERE ").append(identifier_);
    if (lock && LocksRowsForUpdate(*db)) text.append(" FOR UPDATE");
    LogDb(4, "----- Rilettura record oggetto:%d", object.objectId_);
    LogDb(4, "      %s", text.c_str());
    if (!statement.Run(text)) {
        ReportStatementFailure(object, hstmt);
        return false;
    }
    return Fetch(object, hstmt, reading);
}

// Reads the first row into buffers of the object's own layout and counts a second one.
bool RowVersionGuard::Fetch(QVObject& object, void* hstmt, Reading& reading) const {
    std::vector<std::vector<char>> buffers(columns_.size());
    std::vector<SQLLEN> indicators(columns_.size(), 0);
    for (size_t n = 0; n < columns_.size(); ++n) {
        const QVObject::Column& column = object.columns_[columns_[n]];
        buffers[n].assign(std::max(ValueSize(column.cType, column.bufferLength), size_t{1}), '\0');
        SQLLEN length = static_cast<SQLLEN>(buffers[n].size());
        if (!SQL_SUCCEEDED(SQLBindCol(hstmt, static_cast<SQLUSMALLINT>(n + 1), column.cType, buffers[n].data(), length,
                                      &indicators[n]))) {
            object.errorCode_ = QVObject::ErrBind;
            return false;
        }
    }
    reading.rows = 0;
    SQLRETURN rc = SQLFetch(hstmt);
    if (rc == SQL_NO_DATA) return true;
    if (!SQL_SUCCEEDED(rc)) {
        ReportStatementFailure(object, hstmt);
        return false;
    }
    reading.rows = 1;
    for (size_t n = 0; n < columns_.size(); ++n) {
        const QVObject::Column& column = object.columns_[columns_[n]];
        AppendValue(reading.image, column.cType, buffers[n].data(), column.bufferLength, indicators[n]);
        if (std::strcmp(column.name, "UTENTE") == 0 && column.cType == DbCType::Char && indicators[n] != SQL_NULL_DATA)
            reading.user = TrimmedText(buffers[n].data(), buffers[n].size());
        if (std::strcmp(column.name, "ULT_AGG") == 0)
            reading.time = ShownTime(column.cType, buffers[n].data(), column.bufferLength, indicators[n]);
    }
    if (SQL_SUCCEEDED(SQLFetch(hstmt))) reading.rows = 2;
    return true;
}

RowVersionGuard::Verdict RowVersionGuard::LockAndCompare(QVObject& object, Reading& current) const {
    if (!Read(object, true, current)) return Verdict::Failed;
    if (current.rows == 0) return Verdict::Gone;
    if (current.rows > 1) return Verdict::Several;
    return current.image == image_ ? Verdict::Same : Verdict::Changed;
}

long long RowVersionGuard::RowsWritten(const QVObject& object, bool throughConnection) {
    if (throughConnection) return object.connection_->directRowCount_;
    SQLLEN rows = -1;
    if (!SQL_SUCCEEDED(SQLRowCount(object.hstmt_, &rows))) rows = -1;
    return rows;
}

void RowVersionGuard::Refuse(QVObject& object, Verdict verdict, const Reading& current) const {
    if (verdict == Verdict::Failed) return;
    object.errorCode_ = verdict == Verdict::Several ? QVObject::ErrSeveralRows : QVObject::ErrRowChanged;
    std::string text;
    if (verdict == Verdict::Several)
        text = PrintfFormat::Format(GetMessageText(SeveralMessage), object.tableNames_[table_]);
    else if (verdict == Verdict::Gone)
        text = GetMessageText(GoneMessage);
    else if (!current.user.empty() || !current.time.empty())
        text = PrintfFormat::Format(GetMessageText(ChangedByMessage), current.user, current.time);
    else
        text = GetMessageText(ChangedMessage);
    LogDb(2, "***** scrittura rifiutata oggetto:%d tabella:%s identifier:%s (%s)", object.objectId_,
          object.tableNames_[table_], identifier_.c_str(),
          verdict == Verdict::Several ? "piu' righe" : verdict == Verdict::Gone ? "riga cancellata" : "riga modificata");
    ErrorSink::Post(text);
}

bool RowVersionGuard::Write(QVObject& object, bool throughConnection, bool deleting) {
    TransactionScope transaction(object.connection_);
    Reading current;
    Verdict verdict = LockAndCompare(object, current);
    if (verdict != Verdict::Same) {
        transaction.Rollback();
        Refuse(object, verdict, current);
        return false;
    }
    if (!object.RunWrite(throughConnection)) {
        transaction.Rollback();
        return false;
    }
    long long written = RowsWritten(object, throughConnection);
    if (written != 1 && written != -1) {
        transaction.Rollback();
        Refuse(object, written == 0 ? Verdict::Gone : Verdict::Several, current);
        return false;
    }
    Reading stored;
    if (deleting || !Read(object, false, stored) || stored.rows != 1) {
        Forget();
        object.errorCode_ = QVObject::ErrNone;
    } else {
        image_ = stored.image;
    }
    if (transaction.Commit()) return true;
    Forget();
    object.errorCode_ = QVObject::ErrStatement;
    return false;
}
