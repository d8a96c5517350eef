#pragma once
#include <string>

// The first diagnostic record of an ODBC handle: SQLSTATE, native error and message.
struct DbDiagnostic {
    std::string state;
    long native = 0;
    std::string message;
    bool present = false;

    // handleType is SQL_HANDLE_STMT or SQL_HANDLE_DBC; the message is cut to maxMessage bytes.
    static DbDiagnostic Read(short handleType, void* handle, size_t maxMessage = 200);

    // A duplicate key: SQLSTATE class 23, or the SQLite driver's native error 19.
    bool IsDuplicate(bool sqlite) const;
    // A deadlock or serialization failure (40001, 40P01).
    bool IsDeadlock() const;
};
