#include "QVObjDESCOIVA.h"

#include "QVObjTABIVA.h"
#include "db/RecordSettings.h"

QVObjDESCOIVA::QVObjDESCOIVA(QVDbase* connection)
    : LanguageDescriptionTable(connection,
                               {ObjectId, "DESCOIVA", 28820, 28821,
                                {"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "XXXX",
                                 "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
                                &UniqueCodeIndexes, "LCDESIVA", "CREATE INDEX LCDESIVA ON DESCOIVA (LINGUA,CODICE)", "LDDESIVA",
                                "CREATE INDEX LDDESIVA ON DESCOIVA (LINGUA,DESCRIZION)", "%4s", "%50.50s", "%1.1s %4.4s %36.36s %36.36s",
                                "  %1.1s       %4.4s    %50.50s  %50.50s", false}),
      translated_(std::make_unique<QVObjTABIVA>(connection)) {
    Declare(translated_.get());
}

QVObjDESCOIVA::~QVObjDESCOIVA() = default;
