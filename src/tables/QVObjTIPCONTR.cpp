#include "QVObjTIPCONTR.h"

#include "db/RecordSettings.h"

QVObjTIPCONTR::QVObjTIPCONTR(QVDbase* connection)
    : PlainCodeTable(connection, {ObjectId, "TIPCONTR", 16800, "XXX", "CTIPCONT", "CREATE INDEX CTIPCONT ON TIPCONTR (CODICE)", "DTIPCONT",
                                  "CREATE INDEX DTIPCONT ON TIPCONTR (DESCRIZION)", &UniqueIndexes, "  %1.1s     %3.3s  %30.30s"}) {}
