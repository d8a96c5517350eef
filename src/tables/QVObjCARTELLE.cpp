#include "QVObjCARTELLE.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjCARTELLE::QVObjCARTELLE(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("CARTELLE", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(19100, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXXXXXXXXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CCARTELL", "CREATE INDEX CCARTELL ON CARTELLE (CODICE)", &UniqueIndexes},
             {"DCARTELL", "CREATE INDEX DCARTELL ON CARTELLE (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjCARTELLE::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s     %10.10s  %40.40s", STATO, CODICE, DESCRIZION);
    return true;
}
