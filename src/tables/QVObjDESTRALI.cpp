#include "QVObjDESTRALI.h"

#include "QVObjCAUTRASP.h"
#include "db/RecordSettings.h"

QVObjDESTRALI::QVObjDESTRALI(QVDbase* connection)
    : LanguageDescriptionTable(connection,
                               {ObjectId, "DESTRALI", 28840, 28841,
                                {"XXXXXXXXXXXXXXXXXXXXXXXXX", "XXX",
                                 "XXXXXXXXXXXXXXXXXXXXXXXXX"},
                                &UniqueCodeIndexes, "LCDESTRA", "CREATE INDEX LCDESTRA ON DESTRALI (LINGUA,CODICE)", "LDDESTRA",
                                "CREATE INDEX LDDESTRA ON DESTRALI (LINGUA,DESCRIZION)", "%3s", "%25.25s", "%1.1s %3.3s %25.25s %25.25s",
                                "  %1.1s       %3.3s    %25.25s  %25.25s", true}),
      translated_(std::make_unique<QVObjCAUTRASP>(connection)) {
    Declare(translated_.get());
}

QVObjDESTRALI::~QVObjDESTRALI() = default;
