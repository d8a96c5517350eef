#include "QVObjTABMANS.h"

#include "db/RecordSettings.h"

QVObjTABMANS::QVObjTABMANS(QVDbase* connection)
    : PlainCodeTable(connection, {ObjectId, "TABMANS", 11950, "XXX", "CTABMANS", "CREATE INDEX CTABMANS ON TABMANS (CODICE)", "DTABMANS",
                                  "CREATE INDEX DTABMANS ON TABMANS (DESCRIZION)", &UniqueCodeIndexes, "  %1.1s     %3.3s   %30.30s"}) {}
