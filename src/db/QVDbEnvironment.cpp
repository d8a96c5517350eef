#include "QVDbEnvironment.h"

#include "QVLog.h"
#include "QVTraceFile.h"

#include <sql.h>
#include <sqlext.h>

QVDbEnvironment::QVDbEnvironment() {
    previousLog_ = DbLog;
    previousTrace_ = DbTraceFile;
    trace_ = new QVTraceFile();
    DbTraceFile = trace_;
    log_ = new QVLog();
    DbLog = log_;
    SQLHENV henv = SQL_NULL_HENV;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &henv))) {
        errorFlag_ = 1;
        return;
    }
    SQLSetEnvAttr(henv, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    henv_ = henv;
}

QVDbEnvironment::~QVDbEnvironment() {
    if (henv_) SQLFreeHandle(SQL_HANDLE_ENV, henv_);
    DbTraceFile = previousTrace_;
    DbLog = previousLog_;
    delete trace_;
    delete log_;
}
