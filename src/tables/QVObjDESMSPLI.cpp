#include "QVObjDESMSPLI.h"

#include "QVObjMODSPEDI.h"
#include "db/RecordSettings.h"

QVObjDESMSPLI::QVObjDESMSPLI(QVDbase* connection)
    : LanguageDescriptionTable(connection,
                               {ObjectId, "DESMSPLI", 28900, 28901,
                                {"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "XXX",
                                 "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
                                &UniqueCodeIndexes, "LCDESMSP", "CREATE INDEX LCDESMSP ON DESMSPLI (LINGUA,CODICE)", "LDDESMSP",
                                "CREATE INDEX LDDESMSP ON DESMSPLI (LINGUA,DESCRIZION)", "%3s", "%60.60s", "%1.1s %3.3s %36.36s %36.36s",
                                "  %1.1s       %3.3s    %60.60s  %60.60s", true}),
      translated_(std::make_unique<QVObjMODSPEDI>(connection)) {
    Declare(translated_.get());
}

QVObjDESMSPLI::~QVObjDESMSPLI() = default;
