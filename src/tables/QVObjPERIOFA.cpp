#include "QVObjPERIOFA.h"

#include "db/RecordSettings.h"

QVObjPERIOFA::QVObjPERIOFA(QVDbase* connection)
    : PlainCodeTable(connection, {ObjectId, "PERIOFA", 9500, "XX", "CPERIOFA", "CREATE INDEX CPERIOFA ON PERIOFA (CODICE)", "DPERIOFA",
                                  "CREATE INDEX DPERIOFA ON PERIOFA (DESCRIZION)", &UniqueCodeIndexes, "  %1.1s      %1.1s    %25.25s"}) {}
