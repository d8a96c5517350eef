#include "QVObjTMARCHI.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjTMARCHI::QVObjTMARCHI(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TMARCHI", true);
    Column(0, "MARCHIO", MARCHIO);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"MARCHIO", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(12060, {{"XXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXXXXX", 12061}});
    CodeAndDescription("MARCHIO", MARCHIO, "DESCRIZION", DESCRIZION);
    Indexes({{"MTMARCHI", "CREATE INDEX MTMARCHI ON TMARCHI (MARCHIO)", &UniqueIndexes},
             {"DTMARCHI", "CREATE INDEX DTMARCHI ON TMARCHI (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjTMARCHI::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    return CodeTableRecord::BrowseRange(from, to, 1);
}

bool QVObjTMARCHI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s      %6.6s    %25.25s", STATO, MARCHIO, DESCRIZION);
    return true;
}
