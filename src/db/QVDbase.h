#pragma once
#include "DbCType.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

class QVDbEnvironment;
class QVObject;
struct DbDiagnostic;

// The one statement text in which table objects build their statements.
inline constexpr int SqlStatementSize = 16384;
extern char SqlStatementBuffer[SqlStatementSize];
// Window handle handed to the driver when connecting; null means the driver never prompts.
extern void* ConnectPromptWindow;
// The completed connect string the driver returned to the last successful Connect.
extern char CompletedConnectString[256];

// One ODBC connection to one data source. The DBMS name learnt when connecting chooses the SQL
// dialect everywhere in the layer. The connection owns the statements that table objects share by
// object id (10000-10479), the transaction state, the type names used to create tables, the
// collation bounds of range selections and the date and timestamp literals of each dialect.
//
// Transactions: while transactions are enabled, a write (INSERT, UPDATE, DELETE) opens the
// transaction, which lasts until CommitTransaction or RollbackTransaction (never sent as SQL
// text). Reads outside a transaction run without one, so that a session that only reads neither
// holds locks nor reads an old snapshot.
class QVDbase {
public:
    static constexpr int FirstObjectId = 10000;
    static constexpr int StatementSlots = 480;
    static constexpr int MaxDeadlockRetries = 3;
    // Error codes of the connection.
    enum { ErrNone = 0, ErrAllocConnection = 2, ErrConnect = 3, ErrInfo = 4, ErrAllocStatement = 5,
           ErrStatement = 7, ErrBind = 13 };

    explicit QVDbase(QVDbEnvironment* environment);
    ~QVDbase();
    QVDbase(const QVDbase&) = delete;
    QVDbase& operator=(const QVDbase&) = delete;

    bool Connect(const char* connectString);
    int GetErrorCode() const { return errorCode_; }
    bool IsConnected() const { return connected_; }
    bool TransactionsUsable() const { return transactionsUsable_; }
    bool InTransaction() const { return inTransaction_; }
    int GetActiveStatements() const { return activeStatements_; }
    bool IsOneStatement() const { return activeStatements_ == 1; }
    int GetObjectCount() const { return objectCount_; }
    std::time_t GetTransactionTime() const { return transactionTime_; }
    void* GetConnectionHandle() const { return hdbc_; }

    const char* GetDbmsName() const { return dbmsName_; }
    const char* GetDbmsVersion() const { return dbmsVersion_; }
    const char* GetDriverVersion() const { return driverVersion_; }
    const char* GetTextTypeName() const { return textTypeName_; }
    const char* GetNumberTypeName() const { return numberTypeName_; }
    const char* GetTimestampTypeName() const { return timestampTypeName_; }
    bool NumberTypeTakesParameters() const { return numberTypeTakesParameters_; }
    int GetNumberTypeCode() const { return numberTypeCode_; }
    // The DBMS name begins with the text (every dialect test of the layer is one of these).
    bool DbmsBeginsWith(const char* prefix) const;
    bool DbmsIs(const char* name) const;
    bool IsPostgreSQL() const { return DbmsBeginsWith("PostgreSQL"); }
    bool IsSQLite() const { return DbmsBeginsWith("SQLite"); }
    // Replaces the DBMS name learnt when connecting: lets the dialect rules of DBMS that this
    // machine has no driver for be exercised. Not for production code.
    void OverrideDbmsName(const char* name);

    // Switches, set by the application when a company is opened.
    void EnableTransactions(bool on);
    void EnableLocking(bool on);
    void EnableCursorLocking(bool on);
    void EnableOrderBy(bool on);
    void EnablePreparedStatements(bool on);
    void SetEbcdicOrder(bool on);
    bool TransactionsEnabled() const { return transactionsEnabled_; }
    bool LockingEnabled() const { return lockingEnabled_; }
    bool CursorLockingEnabled() const { return cursorLockingEnabled_; }
    bool OrderByEnabled() const { return orderByEnabled_; }
    bool PreparedStatementsEnabled() const { return preparedStatementsEnabled_; }
    bool EbcdicOrder() const { return ebcdicOrder_; }

    // n (at most 127) lowest or highest characters of the collation: the open bounds of ranges.
    // The highest is the greatest character the DBMS can store in the program's code page under
    // its collation (SQLite compares bytes: 0xFF; PostgreSQL is asked at connection), so that a
    // range from LowValue to HighValue holds every row whatever its first character.
    const char* LowValue(int n);
    const char* HighValue(int n);
    char GetLowCharacter() const { return lowCharacter_; }
    char GetHighCharacter() const { return highCharacter_; }

    bool BeginTransaction();
    bool CommitTransaction();
    bool RollbackTransaction();

    // Runs one statement on a statement of its own. UPDATE and DELETE that touch no row succeed;
    // DROP statements fail silently; other failures are shown in the error box.
    bool ExecuteDirect(const char* text);
    // Rows the last write of ExecuteDirect changed (-1 when the driver did not say).
    long long GetDirectRowCount() const { return directRowCount_; }

    // SQL expressions of a YYYYMMDD date and of a timestamp in the dialect of the DBMS; the text
    // stays valid until the next call of either on this connection.
    const char* DateLiteral(const char* date);
    const char* TimestampLiteral(const DbTimestamp* timestamp);

    // The one-shot search of the next QVObject::Select: 0 none, 1 up to, 2 begins with,
    // 3 contains. Setting a mode saves the order-by switch and forces it on.
    void SetSearchMode(int mode);
    int GetSearchMode() const { return searchMode_; }

    // A statement for the selections of the object id that are read row by row, on the reading
    // connection: a second connection to the same data source with the driver's row-by-row options
    // (DriverOptions::Streaming), opened on first use, in which a selection still being read holds
    // no transaction and no lock of this connection. Null, and the selection is read whole here,
    // while a transaction is open on this connection (the reading connection would not see its
    // writes), for a DBMS without such options, or when the reading connection cannot be opened.
    void* ReadingStatement(int objectId);

    // Shared statements by object id.
    int GetStatementCount(int objectId) const;
    void* GetStatementHandle(int objectId) const;

protected:
    // How many statements the driver allows at once, as learnt at connection (0: no limit).
    void SetActiveStatements(int count) { activeStatements_ = count; }

private:
    friend class QVObject;
    friend class RowVersionGuard;

    static bool ValidObjectId(int objectId);
    void* AcquireStatement(int objectId);
    void ReleaseStatement(int objectId);
    void* CurrentStatement(int objectId);
    void FreeAllStatements();
    void Disconnect();
    bool ReadTypeInfo();
    bool ReadTypeName(short sqlType, char* name, char* createParams);
    void ReadDbmsInfo();
    bool ReadTransactionBehaviour();
    short DriverConnect(const std::string& text, unsigned char* completed, short size);
    bool ReconnectWithDriverOptions(const std::string& text, unsigned char* completed);
    void PrepareSession();
    void RunSessionStatement(const char* text);
    char ReadHighestCharacter();
    bool QueryGreatest(std::string sql, char& out);
    // An INSERT or UPDATE whose text holds a byte Windows-1252 leaves unassigned is refused, with
    // a message naming its table: PostgreSQL could not store it, and SQLite must not either.
    bool RefusesUnassignedBytes(const char* statement) const;
    void LogConnect(const char* connectString);
    void SetDriverAutocommit(bool on);
    bool EndDriverTransaction(bool commit);
    // Opens the DBMS transaction that keeps a SELECT ... FOR UPDATE lock until Unlock.
    void BeginLockTransaction();
    // Ends it when no transaction of the program is open (Unlock outside a transaction).
    void EndLockTransaction();
    bool SupportsForUpdate() const;
    // The dialect's form of a statement; false when it needs no change.
    bool RewriteForDialect(const char* text, std::string& rewritten) const;
    bool ExecuteDirectOnce(void* hstmt, const std::string& text, bool& retry, int& deadlocks);
    void ReportDirectFailure(const DbDiagnostic& diagnostic, const std::string& text, bool filtered);

    QVDbEnvironment* environment_;
    int errorCode_ = 0;
    void* hdbc_ = nullptr;
    bool connected_ = false;
    bool transactionsUsable_ = false;
    bool inTransaction_ = false;
    bool lockTransaction_ = false;
    bool driverAutocommit_ = true;
    int activeStatements_ = 0;
    int objectCount_ = 0;
    char textTypeName_[128] = "";
    char numberTypeName_[128] = "";
    char timestampTypeName_[128] = "";
    bool numberTypeTakesParameters_ = false;
    bool transactionsEnabled_ = false;
    bool lockingEnabled_ = false;
    bool cursorLockingEnabled_ = false;
    int numberTypeCode_ = 0;
    std::time_t transactionTime_ = -1;
    bool orderByEnabled_ = false;
    bool preparedStatementsEnabled_ = true;
    bool ebcdicOrder_ = false;
    char dbmsName_[128] = "";
    char lowCharacter_ = ' ';
    char highCharacter_ = 'z';
    char collationHigh_ = 'z';
    char highValue_[128] = "";
    char lowValue_[128] = "";
    int statementCounts_[StatementSlots] = {};
    void* statementHandles_[StatementSlots] = {};
    // The object whose buffers are bound to each shared statement's current result set.
    QVObject* statementOwners_[StatementSlots] = {};
    int lockedObjects_ = 0;
    bool savedOrderBy_ = false;
    int searchMode_ = 0;
    char literal_[128] = "";
    char dbmsVersion_[64] = "";
    char driverVersion_[128] = "";
    std::string directText_;
    // Rows the last write of ExecuteDirect changed (-1 when the driver did not say).
    long long directRowCount_ = -1;
    // The connect text as connected (with the options added), and the reading connection.
    std::string connectText_;
    std::unique_ptr<QVDbase> reader_;
    bool readerFailed_ = false;
};
