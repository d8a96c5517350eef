#include "QVObjSTPCLCOS.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjSTPCLCOS::QVObjSTPCLCOS(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("STPCLCOS", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "DESMARGINE", DESMARGINE);
    Column(0, "LIVELLOCLA", LIVELLOCLA);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "DESMARGINE", "LIVELLOCLA", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(21000, {{"XXXXXXXXXXXXXXXXXXXX"}, {"XX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CSTPCLCO", "CREATE INDEX CSTPCLCO ON STPCLCOS (CODICE)", &UniqueCodeIndexes},
             {"DSTPCLCO", "CREATE INDEX DSTPCLCO ON STPCLCOS (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjSTPCLCOS::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1)
        std::sprintf(buffer, "  %1.1s  %2.2s %20.20s %20.20s       %3.0f", STATO, CODICE, DESCRIZION, DESMARGINE, LIVELLOCLA);
    return true;
}
