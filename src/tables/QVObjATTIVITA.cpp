#include "QVObjATTIVITA.h"

#include "db/RecordSettings.h"

QVObjATTIVITA::QVObjATTIVITA(QVDbase* connection)
    : PlainCodeTable(connection, {ObjectId, "ATTIVITA", 5400, "XXXXX", "CATTIVIT", "CREATE INDEX CATTIVIT ON ATTIVITA (CODICE)", "DATTIVIT",
                                  "CREATE INDEX DATTIVIT ON ATTIVITA (DESCRIZION)", &UniqueCodeIndexes, "  %1.1s   %5.5s  %40.40s"}) {}
