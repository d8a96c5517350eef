#include "QVObjDESPORTI.h"

#include "QVObjTABPORTI.h"
#include "db/RecordSettings.h"

QVObjDESPORTI::QVObjDESPORTI(QVDbase* connection)
    : LanguageDescriptionTable(connection,
                               {ObjectId, "DESPORTI", 28790, 28791,
                                {"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "XXX",
                                 "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
                                &UniqueCodeIndexes, "LCDESPOR", "CREATE INDEX LCDESPOR ON DESPORTI (LINGUA,CODICE)", "LDDESPOR",
                                "CREATE INDEX LDDESPOR ON DESPORTI (LINGUA,DESCRIZION)", "%3s", "%60.60s", "%1.1s  %3.3s %36.36s %36.36s",
                                "  %1.1s       %3.3s    %60.60s  %60.60s", true}),
      translated_(std::make_unique<QVObjTABPORTI>(connection)) {
    Declare(translated_.get());
}

QVObjDESPORTI::~QVObjDESPORTI() = default;
