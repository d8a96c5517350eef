#include "QVObjDESTIDOC.h"

#include "QVObjTIPODOCU.h"
#include "db/RecordSettings.h"

QVObjDESTIDOC::QVObjDESTIDOC(QVDbase* company, QVDbase* common, const char* year)
    : LanguageDescriptionTable(company,
                               {ObjectId, "DESTIDOC", 28860, 28861, {"XXXXXXXXXXXXXXXXXXXX", "XX", "XXXXXXXXXXXXXXXXXXXX"},
                                &UniqueIndexes, "LCDESTDO", "CREATE INDEX LCDESTDO ON DESTIDOC (LINGUA,CODICE)", "LDDESTDO",
                                "CREATE INDEX LDDESTDO ON DESTIDOC (LINGUA,DESCRIZION)", "%2s", "%20.20s",
                                "%1.1s %2.2s %20.20s %20.20s", "  %1.1s       %2.2s    %20.20s  %20.20s", false}),
      translated_(std::make_unique<QVObjTIPODOCU>(company, common, year)) {
    Declare(translated_.get());
}

QVObjDESTIDOC::~QVObjDESTIDOC() = default;
