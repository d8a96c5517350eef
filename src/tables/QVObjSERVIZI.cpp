#include "QVObjSERVIZI.h"

#include "db/RecordSettings.h"

#include <cstdio>

namespace {
const char* const SixtyX = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
}

QVObjSERVIZI::QVObjSERVIZI(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("SERVIZI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(0, {{SixtyX}, {"XXXXXXXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CCODSERV", "CREATE INDEX CCODSERV ON SERVIZI (CODICE)", &UniqueCodeIndexes},
             {"DCODSERV", "CREATE INDEX DCODSERV ON SERVIZI (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjSERVIZI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s   %8.8s  %60.60s", STATO, CODICE, DESCRIZION);
    return true;
}
