#include "QVObjTABVALUT.h"

#include "db/RecordSettings.h"

#include <cstdio>

namespace {
const char* const TwentyX = "XXXXXXXXXXXXXXXXXXXX";
}

QVObjTABVALUT::QVObjTABVALUT(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("TABVALUT", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "CODICEISO", CODICEISO);
    Column(0, "CODNUM", CODNUM);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG", "CODICEISO", "CODNUM"});
    BrowseKeys(11800, {{TwentyX}, {"XXX"}});
    Indexes({{"CTABVALU", "CREATE INDEX CTABVALU ON TABVALUT (CODICE)", &UniqueCodeIndexes},
             {"DTABVALU", "CREATE INDEX DTABVALU ON TABVALUT (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjTABVALUT::BrowseFrom(const char* value, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition(key == 0 ? "DESCRIZION>='%s'" : "CODICE>='%s'", value ? value : "");
    return SelectOrdered(condition, key);
}

bool QVObjTABVALUT::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition(key == 0 ? "DESCRIZION>='%s' AND DESCRIZION<='%s'" : "CODICE>='%s' AND CODICE<='%s'",
                           from ? from : "", to ? to : "");
    return SelectOrdered(condition, key);
}

// The selection of one key, ordered by its column when the connection orders selections.
bool QVObjTABVALUT::SelectOrdered(SqlCondition& condition, int key) {
    if (OrderByOn()) condition.AddText(key == 0 ? " ORDER BY DESCRIZION" : " ORDER BY CODICE");
    return SelectWhere(condition, false);
}

bool QVObjTABVALUT::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("CODICE='%s'", code ? code : ""), true);
}

bool QVObjTABVALUT::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjTABVALUT::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1)
        std::sprintf(buffer, "    %1.1s      %3.3s    %20.20s", STATO, CODICE, DESCRIZION);
    return true;
}
