#include "QVObjLIBRISOC.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjLIBRISOC::QVObjLIBRISOC(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("LIBRISOC", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "FILE1", FILE1);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "FILE1", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(24100, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"##"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CLIBRISO", "CREATE INDEX CLIBRISO ON LIBRISOC (CODICE)", &UniqueCodeIndexes},
             {"DLIBRISO", "CREATE INDEX DLIBRISO ON LIBRISOC (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjLIBRISOC::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s     %2.2s   %50.50s", STATO, CODICE, DESCRIZION);
    return true;
}
