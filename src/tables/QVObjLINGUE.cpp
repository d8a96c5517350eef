#include "QVObjLINGUE.h"

#include "db/RecordSettings.h"

QVObjLINGUE::QVObjLINGUE(QVDbase* connection)
    : PlainCodeTable(connection, {ObjectId, "LINGUE", 6750, "X", "CLINGUE", "CREATE INDEX CLINGUE ON LINGUE (CODICE)", "DLINGUE",
                                  "CREATE INDEX DLINGUE ON LINGUE (DESCRIZION)", &UniqueCodeIndexes, "  %1.1s     %1.1s    %20.20s"}) {}
