#include "QVObjDESCPGLI.h"

#include "QVObjCPG.h"
#include "db/RecordSettings.h"

QVObjDESCPGLI::QVObjDESCPGLI(QVDbase* connection, bool withoutMaster)
    : LanguageDescriptionTable(connection,
                               {ObjectId, "DESCPGLI", 28800, 28801,
                                {"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "XXXX",
                                 "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
                                &UniqueCodeIndexes, "LCDESCPG", "CREATE INDEX LCDESCPG ON DESCPGLI (LINGUA,CODICE)", "LDDESCPG",
                                "CREATE INDEX LDDESCPG ON DESCPGLI (LINGUA,DESCRIZION)", "%4s", "%50.50s", "%1.1s %4.4s %35.35s %35.35s",
                                "  %1.1s      %4.4s    %50.50s  %50.50s", true}) {
    if (!withoutMaster) translated_ = std::make_unique<QVObjCPG>(connection);
    Declare(translated_.get());
}

QVObjDESCPGLI::~QVObjDESCPGLI() = default;
