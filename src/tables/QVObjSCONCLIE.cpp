#include "QVObjSCONCLIE.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjSCONCLIE::QVObjSCONCLIE(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("SCONCLIE", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(13000, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION, Order::Always);
    Indexes({{"CSCCCLI", "CREATE INDEX CSCCCLI ON SCONCLIE(CODICE)", &UniqueIndexes},
             {"DSCCCLI", "CREATE INDEX DSCCCLI ON SCONCLIE(DESCRIZION)"}},
            IndexRebuild::DropAllThenCreateAll);
    ClearRecord();
}

bool QVObjSCONCLIE::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %s     %s  %s", STATO, CODICE, DESCRIZION);
    return true;
}
