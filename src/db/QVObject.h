#pragma once
#include "DbCType.h"
#include "RowVersionGuard.h"

#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <vector>

class QVDbase;
class QVReportDataset;
class SqlWriter;
struct DbDiagnostic;

// The base of every table record class. A record class binds one buffer per column of one to
// five tables, declares them here (SetTableName, SetField) and lets this base build, run and
// fetch SELECT, INSERT, UPDATE, DELETE and CREATE TABLE statements. Every object id
// (10000-10479) has one ODBC statement per connection, shared by all live objects of that id:
// executing on one object closes the result set of the others.
//
// Text buffers hold blank-padded fixed-width texts plus a NUL (buffer length = width + 1); a
// Long column binds an int32_t, a Double a double, a Timestamp a DbTimestamp. Conditions handed
// to Select and SetUniqueIdentifier are SQL text: build every text value in them with
// SqlText::Quote.
class QVObject {
public:
    static constexpr int MaxTables = 5;
    static constexpr int MaxColumns = 512;
    static constexpr int UniqueIdentifierSize = 256;
    // Error codes of the object. ErrRowChanged: an Update or Delete by the identifier of a row read
    // found the row changed or deleted by another user since (RowVersionGuard); ErrSeveralRows: the
    // identifier names more than one row. Either way nothing was written.
    enum { ErrNone = 0, ErrAllocStatement = 5, ErrStatement = 7, ErrResultColumns = 9, ErrBind = 13,
           ErrCursorName = 14, ErrTooManyTables = 15, ErrTooManyColumns = 16, ErrTableIndex = 17,
           ErrNoTable = 18, ErrNoUniqueIdentifier = 19, ErrFetch = 20, ErrCutValue = 21, ErrUnassignedByte = 22,
           ErrRowChanged = 23, ErrSeveralRows = 24 };

    QVObject(QVDbase* connection, int objectId, const char* shortName = nullptr);
    virtual ~QVObject();
    QVObject(const QVObject&) = delete;
    QVObject& operator=(const QVObject&) = delete;

    // Declarations (constructor of the record class only). Names are kept, not copied.
    bool SetTableName(const char* name, bool written);
    bool SetField(int tableIndex, const char* columnName, short cType, void* buffer, int bufferLength);

    void SetUniqueIdentifier(const char* condition);
    void ClearUniqueIdentifier();
    // The image of the row read for change, as the user was shown it. A window that must read its
    // row again just before the save (a search moved the record to other rows) puts the image back
    // afterwards, so that the save is compared with what the user saw, not with the second read.
    RowVersionGuard ShownRowImage() const { return rowGuard_; }
    // Puts a kept image back when it belongs to the row the identifier names now.
    void RestoreShownRowImage(const RowVersionGuard& image);
    const char* GetUniqueIdentifier() const { return uniqueIdentifier_; }
    // The next Select lists only the active rows (STATO='S') of the given table.
    void SetActiveRowFilter(int tableIndex);
    void ClearActiveRowFilter() { activeRowFilter_ = false; }
    bool IsActiveRowFilterSet() const { return activeRowFilter_; }

    bool IsValid() const { return valid_; }
    int GetErrorCode() const { return errorCode_; }
    bool IsEOF() const { return endOfData_; }
    bool IsFirstRow() const { return firstRow_; }
    bool IsLocked() const { return locked_; }
    // Whether the column of this buffer was NULL in the row just read (its buffer then holds 0,
    // an empty text or a zero timestamp).
    bool WasNull(const void* buffer) const;
    // Whether a text of the row just read was longer than its buffer and was read cut: Update
    // then refuses to write the record back.
    bool IsReadCut() const { return cutColumn_ >= 0; }
    int GetResultColumnCount() const { return resultColumnCount_; }
    int GetObjectId() const { return objectId_; }
    const char* GetShortName() const { return shortName_; }
    QVDbase* GetConnection() const { return connection_; }
    int GetTableCount() const { return tableCount_; }
    const char* GetTableName(int index) const;
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    QVReportDataset* GetReportDataset() const { return reportDataset_; }
    // One declared column, as the report dataset and the record classes walk them in order.
    struct ColumnView {
        const char* table;
        const char* name;
        void* buffer;
        int bufferLength;
        short cType;
    };
    bool GetColumn(int index, ColumnView& view) const;

    // Statement execution: the text is copied into SqlStatementBuffer and run. True when it ran,
    // whether or not a row was found (see IsEOF).
    bool ExecuteSQL(const char* text);
    bool ExecuteStatement();

    // SQL building (the condition is without WHERE and may end in ORDER BY or GROUP BY).
    bool Select(const char* condition, bool storeIdentifier);
    bool Update(bool throughConnection);
    bool Append(bool throughConnection);
    bool Delete(bool throughConnection);
    bool ExcludeField(const char* tableName, const char* columnName);
    void Lock();
    void Unlock();
    bool BindColumn(int columnNumber, void* buffer, int bufferLength, short cType);
    // The statements that follow select and bind only the first count declared columns (a browse
    // that shows the code and the description of a wide row); 0 restores every column.
    void SelectFirstColumns(int count) { selectedColumns_ = count; }
    bool GetCursorName(char* buffer32);
    // The next selection of the object is read row by row as it is fetched (a browse, a search or a
    // print over a table that can be large), not whole when it runs; it is consumed by that statement.
    void StreamNextSelection() { streamNext_ = true; }
    // Closes the open result when it is a streamed selection's, so that no cursor keeps the reading
    // connection inside a transaction (the search window does this when it closes).
    void CloseStreamedSelection();
    // Closes the open result of the statement, so that a connection with one active statement is
    // free for the next (the search window does this when it closes).
    void CloseStatement() { CloseCursor(); }

    // The operations every record class provides.
    virtual bool BindColumns();
    virtual bool Fetch();
    virtual bool CreateTable(int tableIndex);
    virtual bool WriteRecord(FILE* stream);
    virtual bool ReadRecord(FILE* stream);
    virtual bool FormatPrintLine(char* buffer, int printKind);
    virtual bool RebuildIndexes();
    virtual int GetKeyCount() = 0;
    virtual const char* GetBrowseTitle() = 0;
    virtual const char* GetKeyCaption(int key) = 0;
    virtual const char* GetKeyMask(int key) = 0;
    virtual bool BrowseFrom(const char* value, int key) = 0;
    virtual bool FormatBrowseLine(char* buffer, int key) = 0;
    virtual bool FindByCode(const char* code) = 0;
    virtual bool BrowseRange(const char* from, const char* to, int key) = 0;
    virtual void ClearRecord() = 0;

    // Access by column name (first table only), for the framework library and the plug-in.
    friend bool GetFieldValue(QVObject* object, const char* columnName, char* output, size_t outputSize);
    friend bool SetFieldValue(QVObject* object, const char* columnName, const char* value);

protected:
    // For classes whose rows come from elsewhere (the customisation plug-in) while a browse runs.
    void SetEndOfData(bool end) { endOfData_ = end; }
    // Points a declared column (by its index) at another buffer of the same type and length, for
    // records that only carry columns for the plug-in and never run a statement.
    bool ReplaceFieldBuffer(int index, void* buffer);

private:
    friend class RowVersionGuard;
    struct Column {
        short tableIndex;
        const char* name;
        void* buffer;
        int bufferLength;
        short cType;
        int64_t indicator; // SQLLEN, filled by the driver at each fetch
        bool inUpdate;
    };

    // The first column of the first table with the name, compared in capitals.
    Column* FindFirstTableColumn(const char* name);
    int WrittenTable() const;
    const char* StoredName(const char* name) const;
    bool WriteSelectList(SqlWriter& sql) const;
    bool WriteValue(SqlWriter& sql, Column& column);
    bool AppendSearchCondition(SqlWriter& sql, const char* condition);
    void AppendActiveRowFilter(SqlWriter& sql);
    int BeginWrite(bool throughConnection);
    void LogRefusal(const char* format);
    bool RunWrite(bool throughConnection);
    bool ReportOverflow();
    enum class Outcome { Ran, NoRows, Failed };
    size_t SelectedColumnCount() const;
    Outcome ExecuteOnce(bool& again, int& deadlocks, int& retries, bool& mysqlRetried);
    bool IsToleratedDuplicate(const DbDiagnostic& diagnostic) const;
    void ReportFailure(const DbDiagnostic& diagnostic);
    bool ReadResult();
    bool FetchRow();
    void ReportFetchFailure(const DbDiagnostic& diagnostic);
    void CheckFetchedValues();
    bool RefuseCutRecord();
    bool RefuseUnassignedBytes();
    void EmptyTextBuffers();
    void PadTextBuffers();
    void DumpColumns();
    bool RefreshStatement();
    void ReadOnReadingConnection();
    void CloseCursor();

    int objectId_;
    bool valid_ = false;
    char shortName_[7] = "";
    QVDbase* connection_;
    void* hstmt_ = nullptr;
    int errorCode_ = 0;
    bool firstRow_ = true;
    bool endOfData_ = true;
    bool locked_ = false;
    int resultColumnCount_ = 0;
    int tableCount_ = 0;
    const char* tableNames_[MaxTables] = {};
    bool writtenFlags_[MaxTables] = {};
    std::vector<Column> columns_;
    char uniqueIdentifier_[UniqueIdentifierSize] = "";
    int selectedColumns_ = 0;
    bool activeRowFilter_ = false;
    int activeRowTable_ = 0;
    QVReportDataset* reportDataset_ = nullptr;
    // The first column of the current row read cut (-1: none); whether the statement's rows
    // have had their cut value reported already.
    int cutColumn_ = -1;
    bool cutReported_ = false;
    RowVersionGuard rowGuard_;
    bool streamNext_ = false;
};

bool GetFieldValue(QVObject* object, const char* columnName, char* output, size_t outputSize);
bool SetFieldValue(QVObject* object, const char* columnName, const char* value);
