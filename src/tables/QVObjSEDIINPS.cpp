#include "QVObjSEDIINPS.h"

#include "db/RecordSettings.h"

QVObjSEDIINPS::QVObjSEDIINPS(QVDbase* connection)
    : PlainCodeTable(connection, {ObjectId, "SEDIINPS", 30550, "XXXXX", "CSEDIINP", "CREATE INDEX CSEDIINP ON SEDIINPS (CODICE)",
                                  "DSEDIINP", "CREATE INDEX DSEDIINP ON SEDIINPS (DESCRIZION)", &UniqueCodeIndexes,
                                  "  %1.1s   %5.5s  %50.50s"}) {}
