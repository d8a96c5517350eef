#include "QVObjTABPORTI.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjTABPORTI::QVObjTABPORTI(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TABPORTI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "CONSEGNA", CONSEGNA);
    Column(0, "CONSINTRA", CONSINTRA);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG", "CONSEGNA", "CONSINTRA"});
    BrowseKeys(11400, {{"XXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CTABPORT", "CREATE INDEX CTABPORT ON TABPORTI (CODICE)", &UniqueCodeIndexes},
             {"DTABPORT", "CREATE INDEX DTABPORT ON TABPORTI (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjTABPORTI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s       %3.3s    %60.60s", STATO, CODICE, DESCRIZION);
    return true;
}
