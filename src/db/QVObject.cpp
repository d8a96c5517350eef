#include "QVObject.h"

#include "DbDiagnostic.h"
#include "ErrorSink.h"
#include "QVDbase.h"
#include "QVLog.h"
#include "QVReportDataset.h"
#include "QVTraceFile.h"
#include "SearchCondition.h"
#include "SqlText.h"
#include "SqlWriter.h"
#include "TextAndAmount.h"
#include "ValueReport.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <type_traits>

static_assert(std::is_same_v<SQLLEN, int64_t>, "length/indicator buffers are SQLLEN");

namespace {
bool BeginsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

bool BeginsWithNoCase(const char* text, const char* prefix) {
    return strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

bool IsWrite(const char* text) {
    return BeginsWith(text, "INSERT") || BeginsWith(text, "UPDATE") || BeginsWith(text, "DELETE");
}

std::string UpperText(const char* text) {
    std::string upper = text ? text : "";
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

const char* const ToleratedDuplicateTables[] = {"TASALSOT", "GIAC", "GIACES", "GIACTAG"};
}

QVObject::QVObject(QVDbase* connection, int objectId, const char* shortName)
    : objectId_(objectId), connection_(connection) {
    if (shortName) std::snprintf(shortName_, sizeof shortName_, "%s", shortName);
    columns_.reserve(32);
    void* hdbc = connection_ ? connection_->GetConnectionHandle() : nullptr;
    hstmt_ = connection_ ? connection_->AcquireStatement(objectId_) : nullptr;
    if (!hstmt_) {
        errorCode_ = ErrAllocStatement;
        TraceDb("***** Errore di allocazione statement oggetto:%d", objectId_);
        LogDb(2, "***** Errore di allocazione statement oggetto:%d hdbc:%p", objectId_, hdbc);
        return;
    }
    LogDb(4, "----- Allocazione statement oggetto:%d hdbc:%p hstmt:%p", objectId_, hdbc, hstmt_);
    valid_ = true;
    reportDataset_ = new QVReportDataset();
}

QVObject::~QVObject() {
    if (!valid_) return;
    if (locked_) Unlock();
    int slot = objectId_ - QVDbase::FirstObjectId;
    if (connection_->statementOwners_[slot] == this) CloseCursor();
    connection_->ReleaseStatement(objectId_);
    delete reportDataset_;
}

bool QVObject::GetColumn(int index, ColumnView& view) const {
    if (index < 0 || index >= static_cast<int>(columns_.size())) return false;
    const Column& column = columns_[static_cast<size_t>(index)];
    view = ColumnView{tableNames_[column.tableIndex], column.name, column.buffer, column.bufferLength, column.cType};
    return true;
}

bool QVObject::ReplaceFieldBuffer(int index, void* buffer) {
    if (index < 0 || index >= static_cast<int>(columns_.size()) || !buffer) return false;
    columns_[static_cast<size_t>(index)].buffer = buffer;
    return true;
}

const char* QVObject::GetTableName(int index) const {
    return index >= 0 && index < tableCount_ ? tableNames_[index] : nullptr;
}

// NOTE is a reserved word on ACCESS and FOXPRO: tables and columns of that name are NNOTE there.
const char* QVObject::StoredName(const char* name) const {
    bool renames = connection_ && (connection_->DbmsBeginsWith("ACCESS") || connection_->DbmsBeginsWith("FOXPRO"));
    return renames && name && std::strcmp(name, "NOTE") == 0 ? "NNOTE" : name;
}

bool QVObject::SetTableName(const char* name, bool written) {
    if (tableCount_ >= MaxTables) {
        errorCode_ = ErrTooManyTables;
        LogDb(5, "***** ERRORE SetTableName (troppe tabelle)");
        return false;
    }
    tableNames_[tableCount_] = StoredName(name);
    writtenFlags_[tableCount_] = written;
    ++tableCount_;
    return true;
}

bool QVObject::SetField(int tableIndex, const char* columnName, short cType, void* buffer, int bufferLength) {
    if (tableIndex < 0 || tableIndex >= tableCount_) {
        errorCode_ = ErrTableIndex;
        return false;
    }
    if (static_cast<int>(columns_.size()) >= MaxColumns) {
        errorCode_ = ErrTooManyColumns;
        LogDb(5, "***** ERRORE SetField (troppi campi)");
        return false;
    }
    columns_.push_back(Column{static_cast<short>(tableIndex), StoredName(columnName), buffer, bufferLength, cType, 0, true});
    return true;
}

// A condition that does not fit is not kept in part: a cut condition could name more rows than
// the one read, and Update or Delete would then change them all.
void QVObject::SetUniqueIdentifier(const char* condition) {
    if (condition == uniqueIdentifier_) return;
    const char* text = condition ? condition : "";
    if (std::strlen(text) >= UniqueIdentifierSize) {
        uniqueIdentifier_[0] = '\0';
        rowGuard_.Forget();
        LogDb(2, "***** unique identifier troppo lungo oggetto:%d, identifier:%s", objectId_, text);
        ValueReport::Post(ValueReport::IdentifierTooLong, GetTableName(0));
        return;
    }
    std::snprintf(uniqueIdentifier_, sizeof uniqueIdentifier_, "%s", text);
    rowGuard_.Follow(*this);
    LogDb(4, "      impostazione unique identifier oggetto:%d, identifier:%s", objectId_, uniqueIdentifier_);
}

void QVObject::RestoreShownRowImage(const RowVersionGuard& image) {
    if (image.Holds() && image.Names(uniqueIdentifier_)) rowGuard_ = image;
}

void QVObject::ClearUniqueIdentifier() {
    uniqueIdentifier_[0] = '\0';
    rowGuard_.Forget();
}

void QVObject::SetActiveRowFilter(int tableIndex) {
    activeRowFilter_ = true;
    activeRowTable_ = tableIndex;
}

// ---------------------------------------------------------------- execution and fetch

// A text that does not fit the statement buffer is refused whole: its cut beginning could be a
// statement of its own (a DELETE without its WHERE).
bool QVObject::ExecuteSQL(const char* text) {
    if (text != SqlStatementBuffer) {
        const char* source = text ? text : "";
        size_t length = strnlen(source, SqlStatementSize);
        if (length >= static_cast<size_t>(SqlStatementSize)) {
            resultColumnCount_ = 0;
            return ReportOverflow();
        }
        std::memcpy(SqlStatementBuffer, source, length + 1);
    }
    return ExecuteStatement();
}

// The object takes the current statement of its id from the connection, which holds a new one
// after the connection was opened again.
bool QVObject::RefreshStatement() {
    hstmt_ = connection_->CurrentStatement(objectId_);
    return hstmt_ != nullptr;
}

// A selection marked streamed runs on the object id's statement of the reading connection, when
// the connection offers one; the object's next statement takes its own statement again.
void QVObject::ReadOnReadingConnection() {
    void* reading = connection_->ReadingStatement(objectId_);
    if (!reading) return;
    SQLFreeStmt(reading, SQL_CLOSE);
    SQLFreeStmt(reading, SQL_UNBIND);
    hstmt_ = reading;
}

void QVObject::CloseStreamedSelection() {
    if (valid_ && hstmt_ && hstmt_ != connection_->GetStatementHandle(objectId_)) CloseCursor();
}

void QVObject::CloseCursor() {
    SQLFreeStmt(hstmt_, SQL_CLOSE);
    SQLFreeStmt(hstmt_, SQL_UNBIND);
    connection_->statementOwners_[objectId_ - QVDbase::FirstObjectId] = nullptr;
}

bool QVObject::ExecuteStatement() {
    errorCode_ = ErrNone;
    TraceDb("----- Esecuzione statement SQL oggetto:%d", objectId_);
    TraceDb("      <%s>", SqlStatementBuffer);
    LogDb(4, "----- Esecuzione statement SQL oggetto:%d hstmt:%p", objectId_, hstmt_);
    resultColumnCount_ = 0;
    if (!valid_ || !RefreshStatement()) {
        errorCode_ = ErrAllocStatement;
        return false;
    }
    CloseCursor();
    if (streamNext_ && BeginsWithNoCase(SqlStatementBuffer, "SELECT")) ReadOnReadingConnection();
    streamNext_ = false;
    TraceDb("      Dopo SQLFreeStmnt sullo statement principale");
    LogDb(4, "      Dopo SQLFreeStmnt sullo statement principale oggetto:%d", objectId_);
    if (connection_->RefusesUnassignedBytes(SqlStatementBuffer)) {
        errorCode_ = ErrUnassignedByte;
        return false;
    }
    if (connection_->TransactionsEnabled() && IsWrite(SqlStatementBuffer)) connection_->BeginTransaction();
    std::string rewritten;
    if (connection_->RewriteForDialect(SqlStatementBuffer, rewritten))
        std::snprintf(SqlStatementBuffer, SqlStatementSize, "%s", rewritten.c_str());
    LogDb(4, "----- Esecuzione statement SQL - ID oggetto: %d", objectId_);
    LogDb(4, "      %s", SqlStatementBuffer);
    if ((connection_->DbmsBeginsWith("ACCESS") || connection_->DbmsBeginsWith("FOXPRO")) &&
        BeginsWith(SqlStatementBuffer, "DROP INDEX") && tableCount_ > 0) {
        std::string index = SqlStatementBuffer + 11;
        std::snprintf(SqlStatementBuffer, SqlStatementSize, "DROP INDEX %s ON %s", index.c_str(), tableNames_[0]);
    }
    int deadlocks = 0;
    int retries = 0;
    bool mysqlRetried = false;
    Outcome outcome;
    bool again = false;
    do {
        outcome = ExecuteOnce(again, deadlocks, retries, mysqlRetried);
    } while (again);
    if (outcome == Outcome::Failed) return false;
    if (outcome == Outcome::NoRows) return true;
    return ReadResult();
}

// One execution of the statement text. again asks for another one (the tolerated retries).
QVObject::Outcome QVObject::ExecuteOnce(bool& again, int& deadlocks, int& retries, bool& mysqlRetried) {
    again = false;
    void* hdbc = connection_->GetConnectionHandle();
    TraceDb("      Prima di ExecuteDirect");
    LogDb(4, "      Prima di ExecuteDirect, object:%d hdbc:%p hstmt:%p", objectId_, hdbc, hstmt_);
    SQLRETURN rc = SQLExecDirect(hstmt_, reinterpret_cast<SQLCHAR*>(SqlStatementBuffer), SQL_NTS);
    TraceDb("      Dopo ExecuteDirect");
    LogDb(4, "      Dopo ExecuteDirect, object:%d hdbc:%p hstmt:%p", objectId_, hdbc, hstmt_);
    if (SQL_SUCCEEDED(rc)) return Outcome::Ran;
    // A searched write that found no row (an INSERT ... SELECT of nothing too) is no failure.
    if (rc == SQL_NO_DATA && (BeginsWith(SqlStatementBuffer, "UPDAT") || IsWrite(SqlStatementBuffer)))
        return Outcome::NoRows;
    errorCode_ = ErrStatement;
    DbDiagnostic diagnostic = DbDiagnostic::Read(SQL_HANDLE_STMT, hstmt_);
    if (BeginsWithNoCase(SqlStatementBuffer, "DROP")) {
        std::string error = diagnostic.message + ": Errore (filtrato) esecuzione SQL - ID oggetto: " +
                            std::to_string(objectId_);
        if (DbLogLevel() < 4) {
            LogDb(2, "----- Esecuzione statement SQL - ID oggetto: %d", objectId_);
            LogDb(2, "      %s", SqlStatementBuffer);
        }
        LogDb(2, "      %s", error.c_str());
        return Outcome::Failed;
    }
    if (diagnostic.present) {
        if (DbLogLevel() < 4) LogDb(2, "      %s", SqlStatementBuffer);
        LogDb(2, "***** errore esecuzione statement oggetto:%d hdbc:%p hstmt:%p state:%s pfNativeError:%ld", objectId_,
              hdbc, hstmt_, diagnostic.state.c_str(), diagnostic.native);
        LogDb(2, "      errmsg:%s", diagnostic.message.c_str());
    }
    if (connection_->DbmsBeginsWith("ACCESS") && diagnostic.state == "S1000" && diagnostic.native == -1102 &&
        retries < QVDbase::MaxDeadlockRetries) {
        ++retries;
        again = true;
        return Outcome::Failed;
    }
    if (IsToleratedDuplicate(diagnostic)) return Outcome::Failed;
    size_t length = std::strlen(SqlStatementBuffer);
    if (!mysqlRetried && connection_->DbmsBeginsWith("MySQL") && BeginsWith(SqlStatementBuffer, "CREATE TABLE") &&
        (diagnostic.state == "37000" || diagnostic.state == "42000") && length >= 12 &&
        std::strcmp(SqlStatementBuffer + length - 12, " TYPE=InnoDB") == 0) {
        mysqlRetried = true;
        std::snprintf(SqlStatementBuffer + length - 12, SqlStatementSize - (length - 12), " ENGINE=InnoDB");
        TraceDb("      MySQL: riesecuzione statement create table");
        TraceDb("      <%s>", SqlStatementBuffer);
        LogDb(4, "      MySQL riesecuzione statement, object: %d", objectId_);
        LogDb(4, "      %s", SqlStatementBuffer);
        again = true;
        return Outcome::Failed;
    }
    if (IsWrite(SqlStatementBuffer) && diagnostic.IsDeadlock() && connection_->IsOneStatement() &&
        deadlocks < QVDbase::MaxDeadlockRetries) {
        ++deadlocks;
        connection_->CommitTransaction();
        LogDb(3, "      Il DBMS ha rilevato una possibile condizione di deadlock. Lo statement SQL sar\xE0 rieseguito.");
        ErrorSink::Post("Il DBMS ha rilevato una possibile condizione di deadlock. Lo statement SQL sara' rieseguito.");
        if (connection_->TransactionsEnabled()) connection_->BeginTransaction();
        again = true;
        return Outcome::Failed;
    }
    ReportFailure(diagnostic);
    return Outcome::Failed;
}

// Duplicate keys on the stock and balance tables are expected: the caller then updates the
// existing row, and the user sees nothing.
bool QVObject::IsToleratedDuplicate(const DbDiagnostic& diagnostic) const {
    if (tableCount_ == 0 || !diagnostic.IsDuplicate(connection_->IsSQLite())) return false;
    for (const char* table : ToleratedDuplicateTables)
        if (std::strcmp(tableNames_[0], table) == 0) return true;
    return false;
}

void QVObject::ReportFailure(const DbDiagnostic& diagnostic) {
    std::string error = diagnostic.message + ": Errore esecuzione SQL - ID oggetto: " + std::to_string(objectId_);
    if (!diagnostic.present) {
        if (DbLogLevel() < 4) LogDb(2, "      %s", SqlStatementBuffer);
        LogDb(2, "      %s", error.c_str());
    }
    ErrorSink::Post(error);
}

bool QVObject::ReadResult() {
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(hstmt_, &columns))) {
        errorCode_ = ErrResultColumns;
        return false;
    }
    resultColumnCount_ = columns;
    TraceDb("      Colonne rilevate: %ld", static_cast<long>(columns));
    LogDb(4, "      Colonne rilevate: %ld", static_cast<long>(columns));
    if (columns == 0) return true;
    BindColumns();
    connection_->statementOwners_[objectId_ - QVDbase::FirstObjectId] = this;
    firstRow_ = true;
    endOfData_ = true;
    cutReported_ = false;
    if (BeginsWithNoCase(SqlStatementBuffer, "SELECT")) EmptyTextBuffers();
    LogDb(4, "      Prima di %s, oggetto:%d hdbc:%p hstmt:%p", "Fetch", objectId_, connection_->GetConnectionHandle(),
          hstmt_);
    if (FetchRow()) {
        TraceDb("      Fetch eseguito con successo");
        LogDb(4, "      Fetch/ExtendedFetch eseguito con successo, oggetto:%d hdbc:%p hstmt:%p", objectId_,
              connection_->GetConnectionHandle(), hstmt_);
        DumpColumns();
    }
    return true;
}

// Positioned locks are not used, so rows are read with SQLFetch; a fetch the driver refuses is
// tried once more through the scrolling call, unless it refused a value of the row (a number out
// of range, a text that is no number): that is reported, and the rows end there.
bool QVObject::FetchRow() {
    cutColumn_ = -1;
    SQLRETURN rc = SQLFetch(hstmt_);
    if (rc == SQL_ERROR) {
        DbDiagnostic diagnostic = DbDiagnostic::Read(SQL_HANDLE_STMT, hstmt_);
        if (diagnostic.state.rfind("22", 0) == 0 || diagnostic.state.rfind("07", 0) == 0) {
            ReportFetchFailure(diagnostic);
            endOfData_ = true;
            return false;
        }
        TraceDb("      Fetch in errore. Esecuzione Extended Fetch");
        LogDb(3, "      Fetch in errore esecuzione ExtendedFetch, oggetto:%d hdbc:%p hstmt:%p", objectId_,
              connection_->GetConnectionHandle(), hstmt_);
        rc = SQLFetchScroll(hstmt_, SQL_FETCH_NEXT, 0);
        if (rc == SQL_ERROR) ReportFetchFailure(DbDiagnostic::Read(SQL_HANDLE_STMT, hstmt_));
    }
    if (!SQL_SUCCEEDED(rc)) {
        endOfData_ = true;
        return false;
    }
    endOfData_ = false;
    CheckFetchedValues();
    PadTextBuffers();
    return true;
}

void QVObject::ReportFetchFailure(const DbDiagnostic& diagnostic) {
    errorCode_ = ErrFetch;
    LogDb(2, "***** errore lettura riga oggetto:%d state:%s errmsg:%s", objectId_, diagnostic.state.c_str(),
          diagnostic.message.c_str());
    ReportFailure(diagnostic);
}

// A NULL reads as 0, an empty text or a zero timestamp on every driver (some leave the buffer as
// the previous row had it). A text longer than its buffer was read cut: the first such column of
// the statement's rows is reported, and the record is not written back (RefuseCutRecord).
void QVObject::CheckFetchedValues() {
    size_t count = SelectedColumnCount();
    for (size_t i = 0; i < count; ++i) {
        Column& column = columns_[i];
        if (column.indicator == SQL_NULL_DATA) {
            switch (column.cType) {
            case DbCType::Char: if (column.bufferLength > 0) static_cast<char*>(column.buffer)[0] = '\0'; break;
            case DbCType::Long: *static_cast<int32_t*>(column.buffer) = 0; break;
            case DbCType::Double: *static_cast<double*>(column.buffer) = 0; break;
            case DbCType::Timestamp: *static_cast<DbTimestamp*>(column.buffer) = DbTimestamp{}; break;
            default: break;
            }
            continue;
        }
        bool cut = column.cType == DbCType::Char &&
                   (column.indicator == SQL_NO_TOTAL || column.indicator >= column.bufferLength);
        if (cut && cutColumn_ < 0) cutColumn_ = static_cast<int>(i);
    }
    if (cutColumn_ < 0 || cutReported_) return;
    cutReported_ = true;
    const Column& column = columns_[static_cast<size_t>(cutColumn_)];
    LogDb(2, "***** valore troncato in lettura oggetto:%d colonna:%s.%s", objectId_, tableNames_[column.tableIndex],
          column.name);
    ValueReport::Post(ValueReport::CutOnRead, tableNames_[column.tableIndex], column.name);
}

bool QVObject::WasNull(const void* buffer) const {
    for (const Column& column : columns_)
        if (column.buffer == buffer) return !endOfData_ && column.indicator == SQL_NULL_DATA;
    return false;
}

bool QVObject::RefuseCutRecord() {
    errorCode_ = ErrCutValue;
    const Column& column = columns_[static_cast<size_t>(cutColumn_)];
    LogDb(2, "***** Update rifiutato: colonna %s.%s letta troncata, ID oggetto: %d", tableNames_[column.tableIndex],
          column.name, objectId_);
    ValueReport::Post(ValueReport::CutRecordNotWritten, tableNames_[column.tableIndex], column.name);
    return false;
}

// Before an insert or an update of the record: a text holding a byte that Windows-1252 leaves
// unassigned is refused, naming its column, on every DBMS alike (PostgreSQL could not store it).
bool QVObject::RefuseUnassignedBytes() {
    if (!BeginsWith(SqlStatementBuffer, "INSERT") && !BeginsWith(SqlStatementBuffer, "UPDATE")) return false;
    int table = WrittenTable();
    for (const Column& column : columns_) {
        if (column.tableIndex != table || column.cType != DbCType::Char || column.bufferLength <= 0) continue;
        const char* text = static_cast<const char*>(column.buffer);
        if (!SqlText::HasUnassignedByte(std::string_view(text, strnlen(text, static_cast<size_t>(column.bufferLength)))))
            continue;
        errorCode_ = ErrUnassignedByte;
        LogDb(2, "***** scrittura rifiutata: carattere non ammesso in %s.%s, ID oggetto: %d", tableNames_[table],
              column.name, objectId_);
        ValueReport::Post(ValueReport::UnassignedByte, tableNames_[table], column.name);
        return true;
    }
    return false;
}

bool QVObject::Fetch() {
    if (!valid_) return false;
    EmptyTextBuffers();
    // Another object of the same id ran a statement since: its rows are not this object's.
    bool owner = connection_->statementOwners_[objectId_ - QVDbase::FirstObjectId] == this;
    if (!owner || !FetchRow()) {
        endOfData_ = true;
        LogDb(4, "      Fetch (next) cursore oggetto:%d hstmt:%p - EOF", objectId_, hstmt_);
        return false;
    }
    firstRow_ = false;
    LogDb(4, "      Fetch (next) cursore oggetto:%d hstmt:%p", objectId_, hstmt_);
    DumpColumns();
    return true;
}

void QVObject::EmptyTextBuffers() {
    for (Column& column : columns_)
        if (column.cType == DbCType::Char && column.bufferLength > 0) static_cast<char*>(column.buffer)[0] = '\0';
}

void QVObject::PadTextBuffers() {
    for (Column& column : columns_) {
        if (column.cType != DbCType::Char || column.bufferLength <= 0) continue;
        char* text = static_cast<char*>(column.buffer);
        if (text[0] != '\0') PadWithSpaces(text, column.bufferLength - 1);
    }
}

void QVObject::DumpColumns() {
    bool trace = DbTraceOn();
    bool log = DbLogLevel() == 5;
    if (!trace && !log) return;
    TraceDb("----- Fetch cursore oggetto:%d", objectId_);
    char line[600];
    for (const Column& column : columns_) {
        switch (column.cType) {
        case DbCType::Char:
            std::snprintf(line, sizeof line, "      %s=<%s>", column.name, static_cast<const char*>(column.buffer));
            break;
        case DbCType::Double:
            std::snprintf(line, sizeof line, "      %s=<%f>", column.name, *static_cast<const double*>(column.buffer));
            break;
        case DbCType::Long:
            std::snprintf(line, sizeof line, "      %s=<%ld>", column.name,
                          static_cast<long>(*static_cast<const int32_t*>(column.buffer)));
            break;
        case DbCType::Timestamp: {
            const DbTimestamp* ts = static_cast<const DbTimestamp*>(column.buffer);
            std::snprintf(line, sizeof line, "      %s=<%4d-%02d-%02d %02d:%02d:%02d.%d>", column.name, ts->year,
                          ts->month, ts->day, ts->hour, ts->minute, ts->second, static_cast<int>(ts->fraction));
            break;
        }
        default:
            continue;
        }
        TraceDb("%s", line);
        if (log) LogDb(5, "%s", line);
    }
}

size_t QVObject::SelectedColumnCount() const {
    size_t all = columns_.size();
    return selectedColumns_ > 0 && static_cast<size_t>(selectedColumns_) < all ? static_cast<size_t>(selectedColumns_) : all;
}

bool QVObject::BindColumns() {
    for (size_t i = 0; i < SelectedColumnCount(); ++i)
        BindColumn(static_cast<int>(i) + 1, columns_[i].buffer, columns_[i].bufferLength, columns_[i].cType);
    errorCode_ = ErrNone;
    return true;
}

bool QVObject::BindColumn(int columnNumber, void* buffer, int bufferLength, short cType) {
    errorCode_ = ErrNone;
    SQLLEN* indicator = columnNumber >= 1 && columnNumber <= static_cast<int>(columns_.size())
                            ? &columns_[static_cast<size_t>(columnNumber) - 1].indicator
                            : nullptr;
    if (!SQL_SUCCEEDED(SQLBindCol(hstmt_, static_cast<SQLUSMALLINT>(columnNumber), cType, buffer, bufferLength, indicator))) {
        errorCode_ = ErrBind;
        return false;
    }
    return true;
}

bool QVObject::GetCursorName(char* buffer32) {
    errorCode_ = ErrNone;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetCursorName(hstmt_, reinterpret_cast<SQLCHAR*>(buffer32), 32, &length))) {
        errorCode_ = ErrCursorName;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- SQL building

bool QVObject::WriteSelectList(SqlWriter& sql) const {
    sql.Append("SELECT ");
    for (size_t i = 0; i < SelectedColumnCount(); ++i) {
        const Column& column = columns_[i];
        if (std::strchr(column.name, '(') == nullptr) sql.Append(tableNames_[column.tableIndex]).Append('.');
        sql.Append(column.name).Append(',');
    }
    if (!sql.DropLast(',')) sql.DropLast(' ');
    sql.Append(" FROM ");
    for (int i = 0; i < tableCount_; ++i) sql.Append(tableNames_[i]).Append(',');
    sql.DropLast(',');
    sql.Append(' ');
    return !sql.Overflowed();
}

void QVObject::AppendActiveRowFilter(SqlWriter& sql) {
    if (!activeRowFilter_) return;
    const char* table = GetTableName(activeRowTable_);
    sql.Append(table ? table : "").Append(".STATO='S' AND ");
    activeRowFilter_ = false;
}

// The search of the generic search window: the key comparison "COLUMN>='value'" of the condition
// becomes an up-to, begins-with or contains comparison on the same column; the rest of the
// condition stays. False when the condition has no key comparison; the statement is then left as
// it was. A ">=" without a quoted value drops the active-row filter with the comparison.
bool QVObject::AppendSearchCondition(SqlWriter& sql, const char* condition) {
    int mode = connection_->searchMode_;
    if (mode < SearchCondition::UpTo || mode > SearchCondition::Contains) return false;
    SearchCondition::Parts parts;
    SearchCondition::Found found = SearchCondition::Split(condition ? condition : "", parts);
    if (found == SearchCondition::Found::NoQuotedValue) activeRowFilter_ = false;
    if (found != SearchCondition::Found::Comparison) return false;
    SearchCondition::Dialect dialect = connection_->IsSQLite()       ? SearchCondition::Dialect::SQLite
                                       : connection_->IsPostgreSQL() ? SearchCondition::Dialect::PostgreSQL
                                       : connection_->DbmsBeginsWith("MySQL") || connection_->DbmsBeginsWith("MariaDB")
                                           ? SearchCondition::Dialect::MySQL
                                           : SearchCondition::Dialect::Other;
    sql.Append("WHERE ");
    AppendActiveRowFilter(sql);
    sql.Append(parts.before).Append(SearchCondition::Comparison(parts, mode, dialect, connection_->highCharacter_));
    sql.Append(parts.after);
    return true;
}

bool QVObject::ReportOverflow() {
    errorCode_ = ErrStatement;
    std::string error = "Statement SQL troppo lungo: Errore esecuzione SQL - ID oggetto: " + std::to_string(objectId_);
    LogDb(2, "      %s", error.c_str());
    ErrorSink::Post(error);
    return false;
}

bool QVObject::Select(const char* condition, bool storeIdentifier) {
    errorCode_ = ErrNone;
    if (tableCount_ == 0) {
        errorCode_ = ErrNoTable;
        return false;
    }
    // Reading the current row again by its own identifier: the condition must outlive the clearing.
    char kept[UniqueIdentifierSize];
    if (condition == uniqueIdentifier_) {
        std::memcpy(kept, uniqueIdentifier_, sizeof kept);
        condition = kept;
    }
    ClearUniqueIdentifier();
    SqlWriter sql(SqlStatementBuffer, SqlStatementSize);
    WriteSelectList(sql);
    const char* where = condition ? condition : "";
    bool searching = false;
    if (connection_->searchMode_ != 0) {
        connection_->orderByEnabled_ = connection_->savedOrderBy_;
        searching = AppendSearchCondition(sql, where);
        if (!searching) connection_->searchMode_ = 0;
    }
    if (!searching) {
        if (where[0] == '\0') {
            sql.DropLast(' ');
        } else {
            sql.Append("WHERE ");
            AppendActiveRowFilter(sql);
            sql.Append(where);
        }
    }
    if (sql.Overflowed()) return ReportOverflow();
    if (!ExecuteStatement()) {
        errorCode_ = ErrStatement;
        return false;
    }
    if (searching) connection_->searchMode_ = 0;
    bool found = !endOfData_;
    if (found && storeIdentifier) SetUniqueIdentifier(where);
    return found;
}

int QVObject::WrittenTable() const {
    for (int i = 0; i < tableCount_; ++i)
        if (writtenFlags_[i]) return i;
    return -1;
}

bool QVObject::WriteValue(SqlWriter& sql, Column& column) {
    switch (column.cType) {
    case DbCType::Char: {
        char* text = static_cast<char*>(column.buffer);
        int width = column.bufferLength - 1;
        if (IsBlank(text)) {
            sql.Append("NULL");
            break;
        }
        PadWithSpaces(text, width);
        if (connection_->DbmsBeginsWith("ACCESS"))
            for (int i = 0; i < width; ++i) text[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        sql.AppendQuoted(std::string_view(text, static_cast<size_t>(width)));
        break;
    }
    case DbCType::Long:
        sql.AppendLong(*static_cast<const int32_t*>(column.buffer));
        break;
    case DbCType::Double:
        sql.AppendDouble(*static_cast<const double*>(column.buffer), connection_->DbmsIs("DB2/400 SQL"));
        break;
    case DbCType::Timestamp: {
        DbTimestamp copy = *static_cast<const DbTimestamp*>(column.buffer);
        sql.Append(connection_->TimestampLiteral(&copy));
        break;
    }
    default:
        sql.Append("NULL");
        break;
    }
    sql.Append(',');
    return !sql.Overflowed();
}

// A write on the object's own statement first closes its result set. Returns the written table,
// -1 when the object has none.
int QVObject::BeginWrite(bool throughConnection) {
    if (!connection_->IsOneStatement() && !throughConnection && RefreshStatement()) SQLFreeStmt(hstmt_, SQL_CLOSE);
    return WrittenTable();
}

void QVObject::LogRefusal(const char* format) {
    char text[160];
    std::snprintf(text, sizeof text, format, objectId_);
    LogDb(2, "%s", text);
    LogDb(2, "%s", "");
}

bool QVObject::RunWrite(bool throughConnection) {
    if (SqlStatementBuffer[0] == '\0' || RefuseUnassignedBytes()) return false;
    bool ok = throughConnection ? connection_->ExecuteDirect(SqlStatementBuffer) : ExecuteStatement();
    if (!ok && errorCode_ == ErrNone) errorCode_ = ErrStatement;
    return ok;
}

bool QVObject::Update(bool throughConnection) {
    errorCode_ = ErrNone;
    if (uniqueIdentifier_[0] == '\0') {
        errorCode_ = ErrNoUniqueIdentifier;
        LogRefusal("***** Errore Update: theUniqueIdentifier non impostato, ID oggetto: %d");
        return false;
    }
    if (cutColumn_ >= 0) return RefuseCutRecord();
    int table = BeginWrite(throughConnection);
    if (table < 0) return true;
    SqlWriter sql(SqlStatementBuffer, SqlStatementSize);
    sql.Append("UPDATE ").Append(tableNames_[table]).Append(" SET ");
    for (Column& column : columns_) {
        if (column.tableIndex != table) continue;
        if (!column.inUpdate) {
            column.inUpdate = true;
            continue;
        }
        sql.Append(column.name).Append('=');
        WriteValue(sql, column);
    }
    sql.DropLast(',');
    sql.Append(" WHERE ").Append(uniqueIdentifier_);
    if (sql.Overflowed()) return ReportOverflow();
    return rowGuard_.Holds() ? rowGuard_.Write(*this, throughConnection, false) : RunWrite(throughConnection);
}

bool QVObject::Append(bool throughConnection) {
    errorCode_ = ErrNone;
    if (tableCount_ == 0) {
        errorCode_ = ErrNoTable;
        LogRefusal("***** Errore Append: nessuna tabella specificata, ID oggetto: %d");
        return false;
    }
    int table = BeginWrite(throughConnection);
    if (table < 0) return true;
    SqlWriter sql(SqlStatementBuffer, SqlStatementSize);
    sql.Append("INSERT INTO ").Append(tableNames_[table]).Append(" (");
    for (const Column& column : columns_)
        if (column.tableIndex == table) sql.Append(column.name).Append(',');
    sql.DropLast(',');
    sql.Append(") VALUES (");
    for (Column& column : columns_)
        if (column.tableIndex == table) WriteValue(sql, column);
    sql.DropLast(',');
    sql.Append(')');
    if (sql.Overflowed()) return ReportOverflow();
    return RunWrite(throughConnection);
}

bool QVObject::Delete(bool throughConnection) {
    errorCode_ = ErrNone;
    if (uniqueIdentifier_[0] == '\0') {
        errorCode_ = ErrNoUniqueIdentifier;
        return false;
    }
    int table = BeginWrite(throughConnection);
    if (table < 0) return true;
    SqlWriter sql(SqlStatementBuffer, SqlStatementSize);
    sql.Append("DELETE FROM ").Append(tableNames_[table]).Append(" WHERE ").Append(uniqueIdentifier_);
    if (sql.Overflowed()) return ReportOverflow();
    return rowGuard_.Holds() ? rowGuard_.Write(*this, throughConnection, true) : RunWrite(throughConnection);
}

bool QVObject::ExcludeField(const char* tableName, const char* columnName) {
    for (int table = 0; table < tableCount_; ++table) {
        if (std::strcmp(tableNames_[table], tableName) != 0) continue;
        for (Column& column : columns_) {
            if (column.tableIndex == table && std::strcmp(column.name, columnName) == 0) {
                column.inUpdate = false;
                return true;
            }
        }
        return false;
    }
    return false;
}

// With cursor locking the row named by the unique identifier is read again with SELECT ... FOR
// UPDATE (SQLite has no row locks: the row is only read again). Outside a transaction of the
// program the lock lasts until Unlock.
void QVObject::Lock() {
    errorCode_ = ErrNone;
    if (locked_) Unlock();
    if (!connection_->CursorLockingEnabled()) {
        locked_ = true;
        ++connection_->lockedObjects_;
        return;
    }
    if (tableCount_ == 0) {
        errorCode_ = ErrNoTable;
        return;
    }
    LogDb(4, "----- Lock cursore oggetto:%d", objectId_);
    SqlWriter sql(SqlStatementBuffer, SqlStatementSize);
    WriteSelectList(sql);
    if (uniqueIdentifier_[0] == '\0')
        sql.DropLast(' ');
    else
        sql.Append("WHERE ").Append(uniqueIdentifier_);
    if (connection_->SupportsForUpdate()) sql.Append(" FOR UPDATE");
    if (sql.Overflowed()) {
        ReportOverflow();
        return;
    }
    connection_->BeginLockTransaction();
    if (ExecuteStatement()) {
        locked_ = true;
        ++connection_->lockedObjects_;
        return;
    }
    errorCode_ = ErrStatement;
    if (connection_->lockedObjects_ == 0) connection_->EndLockTransaction();
}

void QVObject::Unlock() {
    if (locked_) --connection_->lockedObjects_;
    locked_ = false;
    errorCode_ = ErrNone;
    if (connection_->TransactionsUsable() && connection_->InTransaction()) return;
    if (!connection_->CursorLockingEnabled()) return;
    LogDb(4, "----- Unlock cursore oggetto:%d", objectId_);
    connection_->EndLockTransaction();
}

// ---------------------------------------------------------------- table creation

bool QVObject::CreateTable(int tableIndex) {
    if (tableIndex < 0 || tableIndex >= tableCount_ || !writtenFlags_[tableIndex]) return false;
    SqlWriter sql(SqlStatementBuffer, SqlStatementSize);
    sql.Append("CREATE TABLE ").Append(tableNames_[tableIndex]).Append(" (");
    for (const Column& column : columns_) {
        if (column.tableIndex != tableIndex) continue;
        sql.Append(column.name).Append(' ');
        if (column.cType == DbCType::Char) {
            sql.Append(connection_->GetTextTypeName()).Append('(').AppendLong(column.bufferLength - 1).Append(')');
            // Equality, order and unique indexes ignore trailing blanks, as on the other DBMS.
            if (connection_->IsSQLite()) sql.Append(" COLLATE RTRIM");
        } else if (column.cType == DbCType::Timestamp) {
            sql.Append(connection_->GetTimestampTypeName());
        } else {
            sql.Append(connection_->GetNumberTypeName());
            if (connection_->NumberTypeTakesParameters()) sql.Append("(20,6)");
        }
        sql.Append(',');
    }
    if (!sql.DropLast(',')) return false;
    sql.Append(')');
    if (connection_->DbmsBeginsWith("MySQL")) sql.Append(" TYPE=InnoDB");
    if (sql.Overflowed()) return ReportOverflow();
    if (!ExecuteStatement()) return false;
    char server[128] = "";
    SQLSMALLINT length = 0;
    SQLGetInfo(connection_->GetConnectionHandle(), SQL_SERVER_NAME, server, sizeof server, &length);
    if (std::strcmp(server, "PARADOX") == 0) {
        SqlWriter index(SqlStatementBuffer, SqlStatementSize);
        index.Append("CREATE UNIQUE INDEX ").Append(tableNames_[tableIndex]).Append(" ON ").Append(tableNames_[tableIndex]).Append(" (");
        int listed = 0;
        for (const Column& column : columns_)
            if (column.tableIndex == tableIndex && listed < 6) {
                index.Append(column.name).Append(',');
                ++listed;
            }
        index.DropLast(',');
        index.Append(')');
        ExecuteStatement();
        return true;
    }
    char driver[128] = "";
    SQLGetInfo(connection_->GetConnectionHandle(), SQL_DRIVER_NAME, driver, sizeof driver, &length);
    if (std::strncmp(driver, "QEPDX", 5) == 0) return true;
    return RebuildIndexes();
}

bool QVObject::RebuildIndexes() { return true; }

// ---------------------------------------------------------------- record text and print line

bool QVObject::WriteRecord(FILE* stream) {
    return stream && std::fprintf(stream, "%d\n", objectId_) > 0;
}

bool QVObject::ReadRecord(FILE* stream) {
    char line[32];
    return stream && std::fgets(line, sizeof line, stream) != nullptr;
}

bool QVObject::FormatPrintLine(char* buffer, int) {
    if (buffer) buffer[0] = '\0';
    return true;
}

// ---------------------------------------------------------------- access by column name

QVObject::Column* QVObject::FindFirstTableColumn(const char* name) {
    if (!name) return nullptr;
    std::string upper = UpperText(name);
    for (Column& column : columns_)
        if (column.tableIndex == 0 && std::strcmp(column.name, upper.c_str()) == 0) return &column;
    return nullptr;
}

bool GetFieldValue(QVObject* object, const char* columnName, char* output, size_t outputSize) {
    QVObject::Column* column = object ? object->FindFirstTableColumn(columnName) : nullptr;
    if (!column || !output || outputSize == 0) return false;
    char text[64];
    char* end = text;
    switch (column->cType) {
    case DbCType::Char:
        std::snprintf(output, outputSize, "%s", static_cast<const char*>(column->buffer));
        return true;
    case DbCType::Long:
        end = SqlText::WriteGeneral15(text, text + sizeof text, *static_cast<const int32_t*>(column->buffer));
        break;
    case DbCType::Double:
        end = SqlText::WriteGeneral15(text, text + sizeof text, *static_cast<const double*>(column->buffer));
        break;
    case DbCType::Timestamp:
        return false;
    case 35:
        end = SqlText::WriteLong(text, text + sizeof text, *static_cast<const int32_t*>(column->buffer));
        break;
    case 36:
        end = SqlText::WriteLong(text, text + sizeof text, *static_cast<const unsigned char*>(column->buffer));
        break;
    default:
        return true;
    }
    std::snprintf(output, outputSize, "%.*s", static_cast<int>(end - text), text);
    return true;
}

bool SetFieldValue(QVObject* object, const char* columnName, const char* value) {
    QVObject::Column* column = object ? object->FindFirstTableColumn(columnName) : nullptr;
    if (!column || !value) return false;
    size_t length = std::strlen(value);
    if (column->cType == DbCType::Char) {
        if (static_cast<int>(length) >= column->bufferLength) return false;
        std::memcpy(column->buffer, value, length + 1);
        return true;
    }
    // Numbers are read in the C locale, whatever the process locale says.
    const char* digits = value;
    while (*digits == ' ') ++digits;
    double number = 0;
    std::from_chars(digits, value + length, number);
    double whole = std::clamp(number, -2147483648.0, 2147483647.0);
    switch (column->cType) {
    case DbCType::Long:
    case 35:
        *static_cast<int32_t*>(column->buffer) = static_cast<int32_t>(whole);
        return true;
    case DbCType::Double:
        *static_cast<double*>(column->buffer) = number;
        return true;
    case DbCType::Timestamp:
        return false;
    case 36:
        *static_cast<unsigned char*>(column->buffer) = static_cast<unsigned char>(static_cast<int>(number));
        return true;
    default:
        return true;
    }
}
