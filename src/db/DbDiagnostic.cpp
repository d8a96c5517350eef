#include "DbDiagnostic.h"

#include <sql.h>
#include <sqlext.h>

DbDiagnostic DbDiagnostic::Read(short handleType, void* handle, size_t maxMessage) {
    DbDiagnostic diagnostic;
    SQLCHAR state[8] = {0};
    SQLINTEGER native = 0;
    SQLCHAR message[1024] = {0};
    SQLSMALLINT length = 0;
    SQLRETURN rc = SQLGetDiagRec(handleType, handle, 1, state, &native, message, sizeof message, &length);
    if (!SQL_SUCCEEDED(rc)) return diagnostic;
    diagnostic.present = true;
    diagnostic.state = reinterpret_cast<char*>(state);
    diagnostic.native = native;
    diagnostic.message = reinterpret_cast<char*>(message);
    if (diagnostic.message.size() > maxMessage) diagnostic.message.resize(maxMessage);
    return diagnostic;
}

bool DbDiagnostic::IsDuplicate(bool sqlite) const {
    if (state.size() == 5 && state.compare(0, 2, "23") == 0) return true;
    return sqlite && native == 19;
}

bool DbDiagnostic::IsDeadlock() const {
    return state == "40001" || state == "40P01";
}
