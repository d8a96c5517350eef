#include "QVObjDESTRACU.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjDESTRACU::QVObjDESTRACU(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("DESTRACU", true);
    Column(0, "LINGUA", LINGUA);
    Column(0, "DESCRIZIO1", DESCRIZIO1);
    Column(0, "DESCRIZIO2", DESCRIZIO2);
    Column(0, "DESCRIZIO3", DESCRIZIO3);
    Column(0, "DOMAGGIO", DOMAGGIO);
    Column(0, "DSCMERCE", DSCMERCE);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"LINGUA", "DESCRIZIO1", "DESCRIZIO2", "DESCRIZIO3", "DOMAGGIO", "DSCMERCE", "STATO", "UTENTE", "ULT_AGG"});
    Indexes({{"LDESTRAC", "CREATE INDEX LDESTRAC ON DESTRACU (LINGUA)", &UniqueCodeIndexes}});
    ClearRecord();
}

bool QVObjDESTRACU::FindByCode(const char* language) {
    return SelectWhere(SqlCondition("DESTRACU.LINGUA='%s'", language ? language : ""), true);
}

bool QVObjDESTRACU::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition("LINGUA>='%s' AND LINGUA<='%s'", from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY LINGUA");
    return SelectWhere(condition, false);
}

bool QVObjDESTRACU::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1)
        std::sprintf(buffer, "  %1.1s      %20.20s   %20.20s   %20.20s     %20.20s   %20.20s", LINGUA, DESCRIZIO1, DESCRIZIO2,
                     DESCRIZIO3, DOMAGGIO, DSCMERCE);
    return true;
}
