#include "QVObjTAZOCO.h"

#include "db/RecordSettings.h"

QVObjTAZOCO::QVObjTAZOCO(QVDbase* connection)
    : PlainCodeTable(connection, {ObjectId, "TAZOCO", 12200, "XX", "CTAZOCO", "CREATE INDEX CTAZOCO ON TAZOCO (CODICE)", "DTAZOCO",
                                  "CREATE INDEX DTAZOCO ON TAZOCO (DESCRIZION)", &UniqueCodeIndexes, "  %1.1s     %2.2s  %30.30s"}) {}
