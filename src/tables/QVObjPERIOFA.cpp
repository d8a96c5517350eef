#include "QVObjPERIOFA.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjPERIOFA::QVObjPERIOFA(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("PERIOFA", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(9500, {{"XXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CPERIOFA", "CREATE INDEX CPERIOFA ON PERIOFA (CODICE)", &UniqueCodeIndexes},
             {"DPERIOFA", "CREATE INDEX DPERIOFA ON PERIOFA (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjPERIOFA::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s      %1.1s    %25.25s", STATO, CODICE, DESCRIZION);
    return true;
}
