#include "QVObjSCONCLIE.h"

#include "db/RecordSettings.h"

QVObjSCONCLIE::QVObjSCONCLIE(QVDbase* connection)
    : PlainCodeTable(connection, {ObjectId, "SCONCLIE", 13000, "XXX", "CSCCCLI", "CREATE INDEX CSCCCLI ON SCONCLIE(CODICE)", "DSCCCLI",
                                  "CREATE INDEX DSCCCLI ON SCONCLIE(DESCRIZION)", &UniqueIndexes, "  %s     %s  %s", Order::Always, IndexRebuild::DropAllThenCreateAll}) {}
