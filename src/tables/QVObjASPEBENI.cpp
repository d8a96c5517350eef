#include "QVObjASPEBENI.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjASPEBENI::QVObjASPEBENI(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("ASPEBENI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(3870, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXXXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CASPEBEN", "CREATE INDEX CASPEBEN ON ASPEBENI (CODICE)", &UniqueCodeIndexes},
             {"DASPEBEN", "CREATE INDEX DASPEBEN ON ASPEBENI (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjASPEBENI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s     %5.5s    %60.60s", STATO, CODICE, DESCRIZION);
    return true;
}
