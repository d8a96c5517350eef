#include "QVObjTABCONT.h"

#include "db/RecordSettings.h"

#include <cstdio>
#include <cstring>

namespace {
bool BlankPart(const char* part) {
    for (int i = 0; i < 3 && part[i]; ++i)
        if (part[i] != ' ') return false;
    return true;
}
}  // namespace

QVObjTABCONT::QVObjTABCONT(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("TABCONT", true);
    Column(0, "TIPOCONTP", TIPOCONTP);
    Column(0, "GRUPPMERC", GRUPPMERC);
    Column(0, "SOTRICAV", SOTRICAV);
    Column(0, "SOTCOSTO", SOTCOSTO);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"TIPOCONTP", "GRUPPMERC", "SOTRICAV", "SOTCOSTO", "STATO", "UTENTE", "ULT_AGG"});
    Indexes({{"ITABCONT", "CREATE INDEX ITABCONT ON TABCONT (TIPOCONTP,GRUPPMERC)"}});
    ClearRecord();
}

void QVObjTABCONT::ClearRecord() {
    ClearColumns();
    lookupGroup_[0] = '\0';
}

void QVObjTABCONT::SetLookupGroup(const char* group) {
    std::snprintf(lookupGroup_, sizeof lookupGroup_, "%s", group ? group : "");
}

bool QVObjTABCONT::FindByCode(const char* type) {
    return SelectWhere(SqlCondition("TIPOCONTP='%s' AND GRUPPMERC='%s'", type ? type : "", lookupGroup_), true);
}

void QVObjTABCONT::AddOrder(SqlCondition& condition) const {
    if (OrderByOn()) condition.AddText(" ORDER BY TIPOCONTP,GRUPPMERC");
}

bool QVObjTABCONT::BrowseFrom(const char* value, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition("TIPOCONTP>='%s'", value ? value : "");
    AddOrder(condition);
    return SelectWhere(condition, false);
}

bool QVObjTABCONT::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition("TIPOCONTP>='%s' AND TIPOCONTP<='%s'", from ? from : "", to ? to : "");
    AddOrder(condition);
    return SelectWhere(condition, false);
}

void QVObjTABCONT::GroupDisplay(const char* group, char* display) {
    char padded[10];
    std::snprintf(padded, sizeof padded, "%-9.9s", group ? group : "");
    char text[16];
    int length = std::snprintf(text, sizeof text, "%.3s", padded);
    if (!BlankPart(padded + 3)) {
        length += std::snprintf(text + length, sizeof text - length, ".%.3s", padded + 3);
        if (!BlankPart(padded + 6)) std::snprintf(text + length, sizeof text - length, ".%.3s", padded + 6);
    }
    std::sprintf(display, "%12.12s", text);
}

bool QVObjTABCONT::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    char group[13];
    GroupDisplay(GRUPPMERC, group);
    std::sprintf(buffer, " %1.1s       %3.3s           %12.12s       %10.10s         %10.10s", STATO, TIPOCONTP, group,
                 SOTRICAV, SOTCOSTO);
    return true;
}
