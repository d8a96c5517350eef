#include "QVObjATTIVITA.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjATTIVITA::QVObjATTIVITA(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("ATTIVITA", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(5400, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXXXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION, Order::Always);
    Indexes({{"CATTIVIT", "CREATE INDEX CATTIVIT ON ATTIVITA (CODICE)", &UniqueCodeIndexes},
             {"DATTIVIT", "CREATE INDEX DATTIVIT ON ATTIVITA (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjATTIVITA::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s   %5.5s  %40.40s", STATO, CODICE, DESCRIZION);
    return true;
}
