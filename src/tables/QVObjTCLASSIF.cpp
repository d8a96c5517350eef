#include "QVObjTCLASSIF.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjTCLASSIF::QVObjTCLASSIF(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TCLASSIF", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "PRECAR_SN", PRECAR_SN);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "PRECAR_SN", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(19750, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CTCLASSI", "CREATE INDEX CTCLASSI ON TCLASSIF (CODICE)", &UniqueCodeIndexes},
             {"DTCLASSI", "CREATE INDEX DTCLASSI ON TCLASSIF (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjTCLASSIF::BrowseFrom(const char* value, int key) {
    if (key != 0) return CodeTableRecord::BrowseFrom(value, key);
    SqlCondition condition("(DESCRIZION>='%s' OR DESCRIZION IS NULL)", value ? value : "");
    AddOrderBy(condition, 0);
    return SelectWhere(condition, false);
}

bool QVObjTCLASSIF::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s     %3.3s  %40.40s        %1.1s", STATO, CODICE, DESCRIZION, PRECAR_SN);
    return true;
}
