#include "QVDbEnvironment.h"

#include "QVLog.h"
#include "QVTraceFile.h"

#include <dlfcn.h>
#include <sql.h>
#include <sqlext.h>

namespace {

// Some drivers (the SQLite one among them) load the driver manager's profile library by name to
// read a data source's settings and unload it again afterwards, which throws away that library's
// cache of the profile files each time. Keeping it loaded for the life of the process makes a
// data-source connection read its settings once and lose nothing.
void KeepProfileLibraryLoaded() {
    static const bool kept = [] {
        return dlopen("libodbcinst.so.2", RTLD_LAZY | RTLD_NODELETE) != nullptr;
    }();
    (void)kept;
}

}  // namespace

QVDbEnvironment::QVDbEnvironment() {
    previousLog_ = DbLog;
    previousTrace_ = DbTraceFile;
    trace_ = new QVTraceFile();
    DbTraceFile = trace_;
    log_ = new QVLog();
    DbLog = log_;
    KeepProfileLibraryLoaded();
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
