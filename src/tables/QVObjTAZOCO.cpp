#include "QVObjTAZOCO.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjTAZOCO::QVObjTAZOCO(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TAZOCO", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(12200, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CTAZOCO", "CREATE INDEX CTAZOCO ON TAZOCO (CODICE)", &UniqueCodeIndexes},
             {"DTAZOCO", "CREATE INDEX DTAZOCO ON TAZOCO (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjTAZOCO::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s     %2.2s  %30.30s", STATO, CODICE, DESCRIZION);
    return true;
}
