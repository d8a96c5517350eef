#include "QVDbase.h"

#include "ConnectString.h"
#include "DbDiagnostic.h"
#include "DriverOptions.h"
#include "ErrorSink.h"
#include "QVDbEnvironment.h"
#include "QVLog.h"
#include "QVTraceFile.h"
#include "SqlText.h"
#include "ValueReport.h"
#include "platform/Cp1252.h"

#include <sql.h>
#include <sqlext.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

char SqlStatementBuffer[SqlStatementSize];
void* ConnectPromptWindow = nullptr;
char CompletedConnectString[256];

static_assert(sizeof(DbTimestamp) == sizeof(SQL_TIMESTAMP_STRUCT), "timestamp layout");
static_assert(sizeof(SQLLEN) == 8, "64-bit length buffers");

namespace {
const char* const DeadlockText =
    "Il DBMS ha rilevato una possibile condizione di deadlock. Lo statement SQL sara' rieseguito.";
const char* const DeadlockLogText =
    "Il DBMS ha rilevato una possibile condizione di deadlock. Lo statement SQL sar\xE0 rieseguito.";
// How long a PostgreSQL statement waits for a row lock before it fails with a message.
const char* const PostgresLockTimeout = "SET lock_timeout = '5s'";

bool BeginsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool BeginsWithNoCase(const std::string& text, const char* prefix) {
    size_t n = std::strlen(prefix);
    return text.size() >= n && strncasecmp(text.c_str(), prefix, n) == 0;
}

void CopyText(char* to, size_t size, const char* from) {
    size_t length = from ? strnlen(from, size - 1) : 0;
    if (length) std::memcpy(to, from, length);
    to[length] = '\0';
}

void FreeStatement(void* hstmt) {
    SQLFreeStmt(hstmt, SQL_UNBIND);
    SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
}
}

QVDbase::QVDbase(QVDbEnvironment* environment) : environment_(environment) {
    directText_.reserve(1024);
    SetEbcdicOrder(false);
}

QVDbase::~QVDbase() {
    reader_.reset();
    if (transactionsEnabled_) CommitTransaction();
    EndLockTransaction();
    FreeAllStatements();
    for (int& count : statementCounts_) count = 0;
    Disconnect();
}

bool QVDbase::DbmsBeginsWith(const char* prefix) const {
    return std::strncmp(dbmsName_, prefix, std::strlen(prefix)) == 0;
}

bool QVDbase::DbmsIs(const char* name) const { return std::strcmp(dbmsName_, name) == 0; }

void QVDbase::OverrideDbmsName(const char* name) { CopyText(dbmsName_, sizeof dbmsName_, name); }

bool QVDbase::ValidObjectId(int objectId) {
    return objectId >= FirstObjectId && objectId < FirstObjectId + StatementSlots;
}

int QVDbase::GetStatementCount(int objectId) const {
    return ValidObjectId(objectId) ? statementCounts_[objectId - FirstObjectId] : 0;
}

void* QVDbase::GetStatementHandle(int objectId) const {
    return ValidObjectId(objectId) ? statementHandles_[objectId - FirstObjectId] : nullptr;
}

// Takes a share of the statement of the id, allocating it when no live object holds one.
void* QVDbase::AcquireStatement(int objectId) {
    if (!ValidObjectId(objectId) || !hdbc_) return nullptr;
    int slot = objectId - FirstObjectId;
    if (statementCounts_[slot] == 0 || !statementHandles_[slot]) {
        statementCounts_[slot] = 0;
        SQLHSTMT hstmt = SQL_NULL_HSTMT;
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hdbc_, &hstmt))) return nullptr;
        statementHandles_[slot] = hstmt;
    }
    ++statementCounts_[slot];
    ++objectCount_;
    return statementHandles_[slot];
}

void QVDbase::ReleaseStatement(int objectId) {
    if (!ValidObjectId(objectId)) return;
    int slot = objectId - FirstObjectId;
    --objectCount_;
    if (--statementCounts_[slot] > 0) return;
    statementCounts_[slot] = 0;
    if (statementHandles_[slot]) {
        SQLFreeStmt(statementHandles_[slot], SQL_CLOSE);
        FreeStatement(statementHandles_[slot]);
        statementHandles_[slot] = nullptr;
    }
}

void* QVDbase::AllocateOwnStatement() {
    if (!hdbc_) return nullptr;
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hdbc_, &hstmt))) return nullptr;
    ++objectCount_;
    return hstmt;
}

void QVDbase::FreeOwnStatement(void* hstmt) {
    if (!hstmt) return;
    --objectCount_;
    // The connection may be gone already: its statements went with it.
    if (hdbc_) FreeStatement(hstmt);
}

void QVDbase::FreeAllStatements() {
    for (void*& handle : statementHandles_) {
        if (!handle) continue;
        FreeStatement(handle);
        handle = nullptr;
    }
    for (QVObject*& owner : statementOwners_) owner = nullptr;
}

void* QVDbase::ReadingStatement(int objectId) {
    DriverOptions::Driver driver = DriverOptions::FromDbmsName(dbmsName_);
    if (!ValidObjectId(objectId) || !connected_ || inTransaction_ || lockTransaction_ || !driverAutocommit_ ||
        driver == DriverOptions::Driver::Unknown)
        return nullptr;
    if (!reader_ && !readerFailed_) {
        // The completed connect string stays that of the connection the program opened.
        char completed[sizeof CompletedConnectString];
        std::memcpy(completed, CompletedConnectString, sizeof completed);
        auto reader = std::make_unique<QVDbase>(environment_);
        if (reader->Connect(DriverOptions::Streaming(connectText_, driver).c_str()))
            reader_ = std::move(reader);
        else
            readerFailed_ = true;
        std::memcpy(CompletedConnectString, completed, sizeof completed);
    }
    return reader_ ? reader_->CurrentStatement(objectId) : nullptr;
}

// The live statement of an id that objects hold a share of; allocated again on the new connection
// after a reconnection freed the old one.
void* QVDbase::CurrentStatement(int objectId) {
    if (!ValidObjectId(objectId)) return nullptr;
    void*& handle = statementHandles_[objectId - FirstObjectId];
    if (!handle && hdbc_) {
        SQLHSTMT hstmt = SQL_NULL_HSTMT;
        if (SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hdbc_, &hstmt))) handle = hstmt;
    }
    return handle;
}

void QVDbase::Disconnect() {
    if (!hdbc_) return;
    if (connected_) {
        SQLSetConnectAttr(hdbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
        SQLDisconnect(hdbc_);
    }
    SQLFreeHandle(SQL_HANDLE_DBC, hdbc_);
    hdbc_ = nullptr;
    connected_ = false;
    driverAutocommit_ = true;
}

void QVDbase::LogConnect(const char* connectString) {
    std::string masked = ConnectString::Masked(connectString);
    TraceDb("----- Connessione al database %s", masked.c_str());
    if (DbLogLevel() == 5)
        LogDb(5, "----- Connessione al database %s", masked.c_str());
    else
        LogDb(1, "----- Connessione al database %s", ConnectString::Brief(connectString).c_str());
}

bool QVDbase::Connect(const char* connectString) {
    errorCode_ = ErrNone;
    reader_.reset();
    readerFailed_ = false;
    if (connected_ || hdbc_) {
        FreeAllStatements();
        Disconnect();
        transactionsUsable_ = false;
        inTransaction_ = false;
        lockTransaction_ = false;
    }
    std::string text = connectString ? connectString : "";
    LogConnect(text.c_str());
    SQLHDBC hdbc = SQL_NULL_HDBC;
    if (!environment_ || !environment_->GetHandle() ||
        !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, environment_->GetHandle(), &hdbc))) {
        errorCode_ = ErrAllocConnection;
        return false;
    }
    hdbc_ = hdbc;
    LogDb(4, "      allocato hdbc:%p", hdbc_);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text = DriverOptions::Completed(text, DriverOptions::FromConnectText(text));
    SQLCHAR completed[256] = {0};
    if (!SQL_SUCCEEDED(DriverConnect(text, completed, sizeof completed))) {
        DbDiagnostic diagnostic = DbDiagnostic::Read(SQL_HANDLE_DBC, hdbc_, 512);
        if (!diagnostic.present || diagnostic.message.empty())
            LogDb(2, "      Connessione fallita: descrizione errore non disponibile");
        else
            LogDb(2, "      Connessione fallita (native error %ld - SQLSTATE %s): %s", diagnostic.native,
                  diagnostic.state.c_str(), diagnostic.message.c_str());
        SQLFreeHandle(SQL_HANDLE_DBC, hdbc_);
        hdbc_ = nullptr;
        errorCode_ = ErrConnect;
        return false;
    }
    connected_ = true;
    driverAutocommit_ = true;
    CopyText(CompletedConnectString, sizeof CompletedConnectString, reinterpret_cast<char*>(completed));
    LogDb(5, "      stringa di connessione completata: %s", ConnectString::Masked(CompletedConnectString).c_str());
    ReadTypeInfo();
    errorCode_ = ErrNone;
    std::string withOptions = DriverOptions::Completed(text, DriverOptions::FromDbmsName(dbmsName_));
    if (withOptions != text && !ReconnectWithDriverOptions(withOptions, completed)) {
        errorCode_ = ErrConnect;
        return false;
    }
    connectText_ = withOptions;
    TraceDb("----- Stringa identificazione database: %s", dbmsName_);
    SQLUSMALLINT active = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(hdbc_, SQL_ACTIVE_STATEMENTS, &active, sizeof active, nullptr))) {
        errorCode_ = ErrInfo;
        return false;
    }
    activeStatements_ = active;
    if (!ReadTransactionBehaviour()) return false;
    if (DbmsBeginsWith("DB2")) {
        lowCharacter_ = ' ';
        highCharacter_ = 'Z';
        TraceDb("----- Impostato ordinamento DB2/UDB ");
        LogDb(4, "      impostato ordinamento DB2/UDB");
    }
    PrepareSession();
    collationHigh_ = ReadHighestCharacter();
    if (!DbmsBeginsWith("DB2")) highCharacter_ = collationHigh_;
    return true;
}

SQLRETURN QVDbase::DriverConnect(const std::string& text, unsigned char* completed, short size) {
    SQLSMALLINT completedLength = 0;
    SQLUSMALLINT completion = ConnectPromptWindow ? SQL_DRIVER_COMPLETE : SQL_DRIVER_NOPROMPT;
    return SQLDriverConnect(hdbc_, static_cast<SQLHWND>(ConnectPromptWindow),
                            reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.data())), static_cast<SQLSMALLINT>(text.size()),
                            completed, size, &completedLength, completion);
}

// A connect text through a data-source name is connected again with the options of the driver it
// reached (DriverOptions), which the text does not set: the busy timeout, the row-by-row reading.
bool QVDbase::ReconnectWithDriverOptions(const std::string& text, unsigned char* completed) {
    SQLDisconnect(hdbc_);
    std::memset(completed, 0, 256);
    if (!SQL_SUCCEEDED(DriverConnect(text, completed, 256))) {
        DbDiagnostic diagnostic = DbDiagnostic::Read(SQL_HANDLE_DBC, hdbc_, 512);
        LogDb(2, "      Connessione fallita (native error %ld - SQLSTATE %s): %s", diagnostic.native,
              diagnostic.state.c_str(), diagnostic.message.c_str());
        SQLFreeHandle(SQL_HANDLE_DBC, hdbc_);
        hdbc_ = nullptr;
        connected_ = false;
        return false;
    }
    CopyText(CompletedConnectString, sizeof CompletedConnectString, reinterpret_cast<char*>(completed));
    LogDb(4, "      opzioni del driver aggiunte: %s", ConnectString::Masked(text).c_str());
    return true;
}

bool QVDbase::ReadTransactionBehaviour() {
    SQLUSMALLINT commit = 0;
    SQLUSMALLINT rollback = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(hdbc_, SQL_CURSOR_COMMIT_BEHAVIOR, &commit, sizeof commit, nullptr))) {
        errorCode_ = ErrInfo;
        return false;
    }
    if (commit == SQL_CB_CLOSE || commit == SQL_CB_PRESERVE) {
        if (!SQL_SUCCEEDED(SQLGetInfo(hdbc_, SQL_CURSOR_ROLLBACK_BEHAVIOR, &rollback, sizeof rollback, nullptr))) {
            errorCode_ = ErrInfo;
            return false;
        }
        transactionsUsable_ = rollback == SQL_CB_CLOSE || rollback == SQL_CB_PRESERVE;
    }
    if (DbmsBeginsWith("InterBase")) transactionsUsable_ = true;
    return true;
}

// Session settings of the dialect: PostgreSQL talks Windows-1252 with the program, takes quotes
// literally in strings and gives up waiting for a locked row with an error. SQLite builds no
// automatic indexes: they compare text without the columns' RTRIM collation, so a join of "AB" with
// "AB   " would silently find nothing.
void QVDbase::PrepareSession() {
    if (IsSQLite()) {
        RunSessionStatement("PRAGMA automatic_index = OFF");
        return;
    }
    if (!IsPostgreSQL()) return;
    RunSessionStatement("SET client_encoding TO 'WIN1252'");
    RunSessionStatement("SET standard_conforming_strings = on");
    RunSessionStatement(PostgresLockTimeout);
}

// The greatest of the characters the program can store, in the order of the database's own
// collation (with the C collation of a UTF-8 database, the trade mark sign 0x99: its code point
// U+2122 is the highest of the code page). A database whose encoding lacks the characters of
// 0x80-0x9F (LATIN1) is asked again without them.
char QVDbase::ReadHighestCharacter() {
    if (IsSQLite()) return static_cast<char>(0xFF);
    if (!IsPostgreSQL()) return 'z';
    char highest = 'z';
    for (bool withC1Range : {true, false}) {
        std::string values;
        for (int b = 'z'; b <= 0xFF; ++b) {
            if (Cp1252::IsUnassigned(static_cast<unsigned char>(b)) || b == 0x7F) continue;
            if (!withC1Range && b >= 0x80 && b <= 0x9F) continue;
            values += (values.empty() ? "(" : ",(") + SqlText::Quote(std::string(1, static_cast<char>(b))) + ")";
        }
        if (QueryGreatest("SELECT c FROM (VALUES " + values + ") AS t(c) ORDER BY c DESC LIMIT 1", highest))
            return highest;
    }
    LogDb(2, "      carattere massimo dell'ordinamento non letto: uso 'z'");
    return 'z';
}

// The one-character text of the first row of the statement.
bool QVDbase::QueryGreatest(std::string sql, char& out) {
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hdbc_, &hstmt))) return false;
    char value[8] = "";
    SQLLEN length = 0;
    bool read = SQL_SUCCEEDED(SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS)) &&
                SQL_SUCCEEDED(SQLFetch(hstmt)) &&
                SQL_SUCCEEDED(SQLGetData(hstmt, 1, SQL_C_CHAR, value, sizeof value, &length)) && length == 1;
    if (read) out = value[0];
    SQLFreeStmt(hstmt, SQL_CLOSE);
    FreeStatement(hstmt);
    return read;
}

bool QVDbase::RefusesUnassignedBytes(const char* statement) const {
    std::string text = statement ? statement : "";
    if ((!BeginsWith(text, "INSERT") && !BeginsWith(text, "UPDATE")) || !SqlText::HasUnassignedByte(text)) return false;
    // The table: the word after UPDATE, or after INSERT INTO.
    size_t from = text.find_first_not_of(' ', 6);
    if (from != std::string::npos && BeginsWithNoCase(text.substr(from), "INTO ")) from = text.find_first_not_of(' ', from + 5);
    std::string table = from == std::string::npos ? "" : text.substr(from, text.find_first_of(" (", from) - from);
    LogDb(2, "***** scrittura rifiutata: carattere non ammesso nell'istruzione sulla tabella %s", table.c_str());
    ValueReport::Post(ValueReport::UnassignedByteInStatement, table.c_str());
    return true;
}

void QVDbase::RunSessionStatement(const char* text) {
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hdbc_, &hstmt))) return;
    SQLRETURN rc = SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text)), SQL_NTS);
    if (SQL_SUCCEEDED(rc)) {
        LogDb(4, "      %s", text);
    } else {
        DbDiagnostic diagnostic = DbDiagnostic::Read(SQL_HANDLE_STMT, hstmt);
        LogDb(2, "      %s: %s", text, diagnostic.message.c_str());
    }
    FreeStatement(hstmt);
}

bool QVDbase::ReadTypeName(short sqlType, char* name, char* createParams) {
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hdbc_, &hstmt))) {
        errorCode_ = ErrAllocStatement;
        return false;
    }
    bool found = false;
    SQLLEN nameLength = 0;
    SQLLEN paramsLength = 0;
    char params[128] = "";
    if (!SQL_SUCCEEDED(SQLGetTypeInfo(hstmt, sqlType))) {
        errorCode_ = ErrStatement;
    } else if (!SQL_SUCCEEDED(SQLBindCol(hstmt, 1, SQL_C_CHAR, name, 127, &nameLength)) ||
               (createParams && !SQL_SUCCEEDED(SQLBindCol(hstmt, 6, SQL_C_CHAR, params, sizeof params, &paramsLength)))) {
        errorCode_ = ErrBind;
    } else {
        found = SQL_SUCCEEDED(SQLFetch(hstmt));
        if (found && createParams) CopyText(createParams, 128, paramsLength == SQL_NULL_DATA ? "" : params);
    }
    SQLFreeStmt(hstmt, SQL_CLOSE);
    FreeStatement(hstmt);
    if (!found) name[0] = '\0';
    return found;
}

bool QVDbase::ReadTypeInfo() {
    if (ReadTypeName(SQL_CHAR, textTypeName_, nullptr))
        LogDb(1, "      definizione tipo per SQL_CHAR: %s", textTypeName_);
    else if (ReadTypeName(SQL_VARCHAR, textTypeName_, nullptr))
        LogDb(1, "      definizione tipo per SQL_VARCHAR: %s", textTypeName_);
    struct NumberType { short code; const char* label; };
    const NumberType numberTypes[] = {{SQL_FLOAT, "SQL_FLOAT"}, {SQL_DOUBLE, "SQL_DOUBLE"},
                                      {SQL_DECIMAL, "SQL_DECIMAL"}, {SQL_NUMERIC, "SQL_NUMERIC"}};
    numberTypeCode_ = SQL_NUMERIC;
    char params[128] = "";
    for (const NumberType& type : numberTypes) {
        params[0] = '\0';
        if (!ReadTypeName(type.code, numberTypeName_, params)) continue;
        numberTypeCode_ = type.code;
        LogDb(1, "      definizione tipo per %s: %s", type.label, numberTypeName_);
        break;
    }
    numberTypeTakesParameters_ = params[0] != '\0';
    if (ReadTypeName(SQL_TIMESTAMP, timestampTypeName_, nullptr))
        LogDb(1, "      definizione tipo per SQL_TIMESTAMP: %s", timestampTypeName_);
    else
        LogDb(1, "      definizione tipo per SQL_TIMESTAMP: %s", "*** ERRORE: NON fornita dal DBMS  ***");
    ReadDbmsInfo();
    return errorCode_ == ErrNone;
}

void QVDbase::ReadDbmsInfo() {
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(hdbc_, SQL_DBMS_NAME, dbmsName_, sizeof dbmsName_, &length))) {
        errorCode_ = ErrInfo;
        dbmsName_[0] = '\0';
    }
    LogDb(1, "      stringa identificazione DBMS: %s", dbmsName_);
    struct Info { SQLUSMALLINT code; const char* label; char text[128]; };
    Info infos[] = {{SQL_DBMS_VER, "      versione DBMS: %s", ""},
                    {SQL_DATA_SOURCE_NAME, "      nome fonte dati odbc: %s", ""},
                    {SQL_DRIVER_VER, "      versione driver odbc: %s", ""}};
    for (Info& info : infos) {
        if (!SQL_SUCCEEDED(SQLGetInfo(hdbc_, info.code, info.text, sizeof info.text, &length)))
            CopyText(info.text, sizeof info.text, "non rilevabile :(");
        LogDb(1, info.label, info.text);
    }
    CopyText(dbmsVersion_, sizeof dbmsVersion_, infos[0].text);
    CopyText(driverVersion_, sizeof driverVersion_, infos[2].text);
    if (DbmsIs("PostgreSQL")) {
        // NUMERIC keeps amounts exact; timestamps without time zone hold the program's local times.
        CopyText(numberTypeName_, sizeof numberTypeName_, "NUMERIC");
        numberTypeCode_ = SQL_NUMERIC;
        numberTypeTakesParameters_ = false;
        LogDb(1, "      PostgreSQL, modifica definizione tipo QVNUM: %s", numberTypeName_);
        CopyText(timestampTypeName_, sizeof timestampTypeName_, "TIMESTAMP");
    }
}

namespace {
const char* OnOff(bool on) { return on ? "ON" : "OFF"; }
}

void QVDbase::EnableTransactions(bool on) {
    transactionsEnabled_ = on;
    TraceDb("----- Attivazione transazioni (%s)", OnOff(on));
    LogDb(4, "----- Attivazione transazioni");
    LogDb(4, "      %s su %s:%p", OnOff(on), "hdbc", hdbc_);
    // The DBMS transaction itself is opened by the first write (BeginTransaction); switching
    // transactions off ends an open one, as switching autocommit on does.
    if (!on && connected_) {
        SetDriverAutocommit(true);
        inTransaction_ = false;
        lockTransaction_ = false;
    }
}

void QVDbase::EnableLocking(bool on) {
    lockingEnabled_ = on;
    LogDb(4, "----- Attivazione locking (%s)", OnOff(on));
}

void QVDbase::EnableCursorLocking(bool on) {
    cursorLockingEnabled_ = on;
    TraceDb("----- Attivazione locking cursori (%s)", OnOff(on));
    LogDb(4, "----- Attivazione locking cursori (%s)", OnOff(on));
}

void QVDbase::EnableOrderBy(bool on) {
    orderByEnabled_ = on;
    TraceDb("----- Attivazione clausola order by (%s)", OnOff(on));
    LogDb(4, "----- Attivazione clausola order by (%s)", OnOff(on));
}

void QVDbase::EnablePreparedStatements(bool on) {
    preparedStatementsEnabled_ = on;
    TraceDb("----- Attivazione statements preparati (%s)", OnOff(on));
    LogDb(4, "----- Attivazione statements preparati (%s)", OnOff(on));
}

void QVDbase::SetEbcdicOrder(bool on) {
    ebcdicOrder_ = on;
    TraceDb("----- Impostazione ordinamento EBCDIC (%s)", OnOff(on));
    LogDb(on && !DbmsIs("DB2/400 SQL") ? 2 : 4, "----- Impostazione ordinamento EBCDIC (%s)", OnOff(on));
    lowCharacter_ = ' ';
    if (on) {
        highCharacter_ = '9';
        return;
    }
    highCharacter_ = collationHigh_;
    if (DbmsBeginsWith("DB2")) {
        highCharacter_ = 'Z';
        TraceDb("----- Impostato ordinamento DB2/UDB ");
        LogDb(4, "      impostato ordinamento DB2/UDB");
    }
}

const char* QVDbase::LowValue(int n) {
    n = n < 0 ? 0 : (n > 127 ? 127 : n);
    std::memset(lowValue_, lowCharacter_, n);
    lowValue_[n] = '\0';
    return lowValue_;
}

const char* QVDbase::HighValue(int n) {
    n = n < 0 ? 0 : (n > 127 ? 127 : n);
    std::memset(highValue_, highCharacter_, n);
    highValue_[n] = '\0';
    return highValue_;
}

void QVDbase::SetSearchMode(int mode) {
    if (mode == 0) {
        searchMode_ = 0;
        return;
    }
    savedOrderBy_ = orderByEnabled_;
    orderByEnabled_ = true;
    searchMode_ = mode;
}

void QVDbase::SetDriverAutocommit(bool on) {
    if (!hdbc_ || driverAutocommit_ == on) return;
    SQLSetConnectAttr(hdbc_, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0);
    driverAutocommit_ = on;
}

bool QVDbase::EndDriverTransaction(bool commit) {
    if (!hdbc_) return false;
    SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, hdbc_, commit ? SQL_COMMIT : SQL_ROLLBACK);
    if (SQL_SUCCEEDED(rc)) {
        SetDriverAutocommit(true);
        return true;
    }
    DbDiagnostic diagnostic = DbDiagnostic::Read(SQL_HANDLE_DBC, hdbc_);
    std::string text = diagnostic.message + ": Errore esecuzione SQL - QVDbase";
    LogDb(2, "      %s", text.c_str());
    ErrorSink::Post(text);
    return false;
}

bool QVDbase::BeginTransaction() {
    if (!transactionsUsable_ || !transactionsEnabled_) return false;
    TraceDb("INIZIO TRANSAZIONE");
    LogDb(4, "----- INIZIO TRANSAZIONE");
    SetDriverAutocommit(false);
    inTransaction_ = true;
    transactionTime_ = std::time(nullptr);
    return true;
}

bool QVDbase::CommitTransaction() {
    if (!transactionsUsable_ || !transactionsEnabled_ || !inTransaction_) return false;
    TraceDb("COMMIT TRANSAZIONE");
    LogDb(4, "----- COMMIT TRANSAZIONE (%s:%p)", "hdbc", hdbc_);
    // A commit the DBMS refuses leaves the transaction open, so that the timer tries again.
    if (!EndDriverTransaction(true)) return false;
    transactionTime_ = -1;
    inTransaction_ = false;
    lockTransaction_ = false;
    return true;
}

bool QVDbase::RollbackTransaction() {
    if (!transactionsUsable_ || !transactionsEnabled_ || !inTransaction_) return false;
    TraceDb("ROLLBACK TRANSAZIONE");
    LogDb(4, "----- ROLLBACK TRANSAZIONE (%s:%p)", "hdbc", hdbc_);
    bool ended = EndDriverTransaction(false);
    inTransaction_ = false;
    lockTransaction_ = false;
    return ended;
}

bool QVDbase::SupportsForUpdate() const { return !IsSQLite(); }

void QVDbase::BeginLockTransaction() {
    if (!transactionsUsable_ || !transactionsEnabled_ || inTransaction_ || !SupportsForUpdate()) return;
    SetDriverAutocommit(false);
    lockTransaction_ = true;
}

void QVDbase::EndLockTransaction() {
    if (inTransaction_ || !lockTransaction_) return;
    lockTransaction_ = false;
    EndDriverTransaction(true);
}

bool QVDbase::RewriteForDialect(const char* text, std::string& rewritten) const {
    // Only SELECT (DB2/400) and DROP statements are rewritten; the others pass without a copy.
    if (std::strncmp(text, "DROP ", 5) != 0 && std::strncmp(text, "SELECT", 6) != 0) return false;
    std::string statement = text;
    if (DbmsIs("DB2/400 SQL") && BeginsWith(statement, "SELECT")) {
        rewritten = statement + " FOR FETCH ONLY";
        return true;
    }
    if ((DbmsBeginsWith("MySQL") || DbmsBeginsWith("MariaDB")) && BeginsWith(statement, "DROP INDEX")) {
        std::string target = statement.substr(11, 128);
        size_t dot = target.find('.');
        if (dot == std::string::npos) return false;
        rewritten = "DROP INDEX " + target.substr(dot + 1, 30) + " ON " + target.substr(0, std::min<size_t>(dot, 31));
        return true;
    }
    if (DbmsBeginsWith("PostgreSQL")) {
        if (BeginsWith(statement, "DROP TABLE") && statement.find("IF EXISTS") == std::string::npos) {
            rewritten = "DROP TABLE IF EXISTS " + statement.substr(std::min<size_t>(11, statement.size()), 63);
            return true;
        }
        if (BeginsWith(statement, "DROP INDEX") && statement.find("IF EXISTS") == std::string::npos) {
            rewritten = "DROP INDEX IF EXISTS " + statement.substr(std::min<size_t>(11, statement.size()), 63);
            return true;
        }
    }
    return false;
}

bool QVDbase::ExecuteDirect(const char* text) {
    errorCode_ = ErrNone;
    directText_.assign(text ? text : "");
    TraceDb("----- Esecuzione statement SQL oggetto QVDBASE:");
    TraceDb("      <%s>\n", directText_.c_str());
    LogDb(4, "----- Esecuzione statement SQL oggetto QVDBASE:");
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    if (!hdbc_ || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hdbc_, &hstmt))) {
        errorCode_ = ErrAllocStatement;
        return false;
    }
    if (RefusesUnassignedBytes(directText_.c_str())) {
        FreeStatement(hstmt);
        errorCode_ = ErrStatement;
        return false;
    }
    bool write = BeginsWith(directText_, "INSERT") || BeginsWith(directText_, "UPDAT") || BeginsWith(directText_, "DELETE");
    if (transactionsEnabled_ && write) BeginTransaction();
    std::string rewritten;
    if (RewriteForDialect(directText_.c_str(), rewritten)) directText_ = rewritten;
    LogDb(4, "      %s", directText_.c_str());
    LogDb(4, "      hdbc:%p - hstmt:%p", hdbc_, hstmt);
    bool retry = false;
    int deadlocks = 0;
    bool result = false;
    do {
        result = ExecuteDirectOnce(hstmt, directText_, retry, deadlocks);
    } while (retry);
    FreeStatement(hstmt);
    return result;
}

// One execution of ExecuteDirect; retry asks for another after a deadlock.
bool QVDbase::ExecuteDirectOnce(void* hstmt, const std::string& text, bool& retry, int& deadlocks) {
    retry = false;
    SQLRETURN rc = SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str())), SQL_NTS);
    SQLLEN changed = rc == SQL_NO_DATA ? 0 : -1;
    if (SQL_SUCCEEDED(rc)) SQLRowCount(hstmt, &changed);
    directRowCount_ = changed;
    if (SQL_SUCCEEDED(rc)) return true;
    // A searched write that found no row (an INSERT ... SELECT of nothing too) is no failure.
    if (rc == SQL_NO_DATA && (BeginsWith(text, "UPDAT") || BeginsWith(text, "DELETE") || BeginsWith(text, "INSERT")))
        return true;
    errorCode_ = ErrStatement;
    DbDiagnostic diagnostic = DbDiagnostic::Read(SQL_HANDLE_STMT, hstmt);
    if (BeginsWithNoCase(text, "DROP")) {
        ReportDirectFailure(diagnostic, text, true);
        return false;
    }
    bool write = BeginsWith(text, "INSERT") || BeginsWith(text, "UPDATE") || BeginsWith(text, "DELETE");
    // Only a driver of one statement at a time gets the statement run again after a deadlock; elsewhere
    // committing here would split the caller's transaction, so the deadlock is an ordinary failure.
    if (write && diagnostic.IsDeadlock() && IsOneStatement() && deadlocks < MaxDeadlockRetries) {
        ++deadlocks;
        CommitTransaction();
        LogDb(3, "      %s", DeadlockLogText);
        ErrorSink::Post(DeadlockText);
        if (transactionsEnabled_) BeginTransaction();
        retry = true;
        return false;
    }
    ReportDirectFailure(diagnostic, text, false);
    return false;
}

void QVDbase::ReportDirectFailure(const DbDiagnostic& diagnostic, const std::string& text, bool filtered) {
    std::string error = diagnostic.message +
                        (filtered ? ": Errore (filtrato) esecuzione SQL - QVDbase" : ": Errore esecuzione SQL - QVDbase");
    if (DbLogLevel() < 4) {
        LogDb(2, "----- Esecuzione statement SQL oggetto QVDBASE:");
        LogDb(2, "      %s", text.c_str());
    }
    LogDb(2, "      %s", error.c_str());
    if (!filtered) ErrorSink::Post(error);
}

// The date's eight characters (padded with blanks) between quotes, a quote in them doubled: a
// malformed date can make the statement fail but never change it.
const char* QVDbase::DateLiteral(const char* date) {
    if (!date || !date[0] || date[0] == ' ') {
        CopyText(literal_, sizeof literal_, "CURRENT_TIMESTAMP");
        return literal_;
    }
    // The date's eight characters, a shorter text padded with blanks (never read past its end).
    char eight[9];
    std::snprintf(eight, sizeof eight, "%-8.8s", date);
    auto quoted = [&eight](const char* after) { return SqlText::Quote(std::string(eight) + after); };
    if (DbmsBeginsWith("DB2")) {
        std::snprintf(literal_, sizeof literal_, "TIMESTAMP(%s)", quoted("0000000").c_str());
    } else if (DbmsBeginsWith("Oracle")) {
        std::snprintf(literal_, sizeof literal_, "TO_DATE(%s,'YYYYMMDD')", quoted("").c_str());
    } else if (IsOneStatement()) {
        std::snprintf(literal_, sizeof literal_, "CONVERT(datetime,%s,112)", quoted("").c_str());
    } else if (DbmsBeginsWith("PostgreSQL")) {
        std::snprintf(literal_, sizeof literal_, "TO_TIMESTAMP(%s,'YYYYMMDD')", quoted("").c_str());
    } else if (DbmsBeginsWith("MySQL") || DbmsBeginsWith("MariaDB") || DbmsBeginsWith("SQLite")) {
        auto number = [&eight](int from, int count) {
            int value = 0;
            for (int i = from; i < from + count; ++i)
                if (std::isdigit(static_cast<unsigned char>(eight[i]))) value = value * 10 + (eight[i] - '0');
            return value;
        };
        char iso[48];
        std::snprintf(iso, sizeof iso, "%4d-%02d-%02d 00:00:00.000", number(0, 4), number(4, 2), number(6, 2));
        CopyText(literal_, sizeof literal_, SqlText::Quote(iso).c_str());
    } else {
        literal_[0] = '\0';
    }
    return literal_;
}

const char* QVDbase::TimestampLiteral(const DbTimestamp* ts) {
    if (!ts || ts->year == 0) {
        CopyText(literal_, sizeof literal_, "CURRENT_TIMESTAMP");
        return literal_;
    }
    int milliseconds = static_cast<int>(ts->fraction / 1000000u);
    char compact[64];
    std::snprintf(compact, sizeof compact, "%4d%02d%02d %02d:%02d:%02d.%03d", ts->year, ts->month, ts->day,
                  ts->hour, ts->minute, ts->second, milliseconds);
    char text[64];
    std::snprintf(text, sizeof text, "%4d-%02d-%02d %02d:%02d:%02d.%03d", ts->year, ts->month, ts->day, ts->hour,
                  ts->minute, ts->second, milliseconds);
    std::string iso = SqlText::Quote(text);
    if (DbmsBeginsWith("DB2")) {
        CopyText(literal_, sizeof literal_, iso.c_str());
    } else if (DbmsBeginsWith("Oracle")) {
        std::snprintf(literal_, sizeof literal_, "TO_TIMESTAMP(%s,'YYYYMMDD HH24:MI:SS.FF')", SqlText::Quote(compact).c_str());
    } else if (IsOneStatement()) {
        std::snprintf(literal_, sizeof literal_, "CONVERT(%.60s,%s,112)", timestampTypeName_,
                      SqlText::Quote(std::string_view(compact, strnlen(compact, 40))).c_str());
    } else if (DbmsBeginsWith("PostgreSQL") || DbmsBeginsWith("MySQL") || DbmsBeginsWith("MariaDB") ||
               DbmsBeginsWith("SQLite")) {
        CopyText(literal_, sizeof literal_, iso.c_str());
    } else {
        literal_[0] = '\0';
    }
    return literal_;
}
