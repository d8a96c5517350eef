#include "QVObjTABMANS.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjTABMANS::QVObjTABMANS(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TABMANS", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(11950, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CTABMANS", "CREATE INDEX CTABMANS ON TABMANS (CODICE)", &UniqueCodeIndexes},
             {"DTABMANS", "CREATE INDEX DTABMANS ON TABMANS (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjTABMANS::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s     %3.3s   %30.30s", STATO, CODICE, DESCRIZION);
    return true;
}
