#include "QVObjASPEBENI.h"

#include "db/RecordSettings.h"

QVObjASPEBENI::QVObjASPEBENI(QVDbase* connection)
    : PlainCodeTable(connection, {ObjectId, "ASPEBENI", 3870, "XXXXX", "CASPEBEN", "CREATE INDEX CASPEBEN ON ASPEBENI (CODICE)", "DASPEBEN",
                                  "CREATE INDEX DASPEBEN ON ASPEBENI (DESCRIZION)", &UniqueCodeIndexes, "  %1.1s     %5.5s    %60.60s",
                                  Order::UnderSwitch, IndexRebuild::StopAtFirstFailure, 60}) {}
