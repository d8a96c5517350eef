#include "QVObjTESINV.h"

#include "QVObjRIGINV.h"

#include "db/RecordSettings.h"

#include <cstdio>
#include <cstring>

namespace {
// The date padded to its eight characters, so that its day, month and year parts can be cut.
struct Date {
    explicit Date(const char* text) { std::snprintf(value, sizeof value, "%-8.8s", text); }
    char value[9];
};
}

QVObjTESINV::QVObjTESINV(QVDbase* connection, bool warehouseColumn)
    : QVTableRecord(connection, ObjectId), warehouseColumn_(warehouseColumn) {
    SetTableName("TESINV", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "ESERCIZIO", ESERCIZIO);
    Column(0, "VAVEVOZED", VAVEVOZED);
    Column(0, "DATA", DATA);
    Column(0, "ESEGUIT_SN", ESEGUIT_SN, "N");
    Column(0, "TOTRIGHE", TOTRIGHE);
    Column(0, "NUMERO", NUMERO);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "UBICAZ_SN", UBICAZ_SN, "N");
    BrowseKeys(0, {{DescriptionMask}, {"XXXXX"}});
    Indexes({{"CTESINV", "CREATE INDEX CTESINV ON TESINV (CODICE)", &UniqueIndexes},
             {"DTESINV", "CREATE INDEX DTESINV ON TESINV (DESCRIZION)"}});
    ClearRecord();
}

void QVObjTESINV::ClearRecord() {
    ClearColumns();
    locationInventories_ = false;
    suppressLine_ = false;
}

bool QVObjTESINV::BrowseFrom(const char* value, int key) {
    if (key != 0 && key != 1) return false;
    const char* column = key == 0 ? "DESCRIZION" : "CODICE";
    // The filter stands before the key comparison, where the search modes keep it.
    SqlCondition condition;
    if (!allInventories_) condition.AddText(locationInventories_ ? "UBICAZ_SN='S' AND " : "UBICAZ_SN='N' AND ");
    condition.Add("%s>='%s'", column, value ? value : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

bool QVObjTESINV::BrowseRange(const char* fromIn, const char* toIn, int kind) {
    const char* from = fromIn ? fromIn : "";
    const char* to = toIn ? toIn : "";
    SqlCondition condition;
    if (kind == 0)
        condition.Add("DESCRIZION>='%s' AND DESCRIZION<='%s'", from, to);
    else if (kind == 1)
        condition.Add("CODICE>='%s' AND CODICE<='%s'", from, to);
    else if (kind == 2)
        condition.Add("ESERCIZIO='%s'", from);
    else
        return false;
    if (OrderByOn()) condition.AddText(kind == 0 ? " ORDER BY DESCRIZION" : " ORDER BY CODICE");
    return SelectWhere(condition, false);
}

bool QVObjTESINV::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("CODICE='%s'", code ? code : ""), true);
}

bool QVObjTESINV::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    Date date(DATA);
    std::snprintf(buffer, 80, "%5.5s %39.39s %3.3s %s %2.2s/%2.2s/%2.2s", CODICE, DESCRIZION, VAVEVOZED, ESERCIZIO,
                  date.value + 6, date.value + 4, date.value + 2);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjTESINV::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    if (suppressLine_) {
        buffer[0] = '\0';
        suppressLine_ = false;
        return true;
    }
    char line[256];
    Date date(DATA);
    const char* shown = date.value;
    if (warehouseColumn_)
        std::snprintf(line, sizeof line,
                      "  %1.1s   %5.5s  %40.40s %4.4s      %3.3s       %2.2s/%2.2s/%4.4s   %6.0f %1.1s        %7.7s %1.1s",
                      STATO, CODICE, DESCRIZION, ESERCIZIO, VAVEVOZED, shown + 6, shown + 4, shown, TOTRIGHE, ESEGUIT_SN,
                      NUMERO, UBICAZ_SN);
    else
        std::snprintf(line, sizeof line,
                      "  %1.1s   %5.5s  %40.40s %4.4s      %2.2s/%2.2s/%4.4s   %6.0f %1.1s        %7.7s %1.1s", STATO,
                      CODICE, DESCRIZION, ESERCIZIO, shown + 6, shown + 4, shown, TOTRIGHE, ESEGUIT_SN, NUMERO, UBICAZ_SN);
    std::sprintf(buffer, "%-132.132s", line);
    return true;
}

bool QVObjTESINV::DeleteInventory() {
    // The code without the blanks that pad it, so that it matches however the tables store it.
    char code[sizeof CODICE];
    std::snprintf(code, sizeof code, "%s", CODICE);
    for (size_t n = std::strlen(code); n > 0 && code[n - 1] == ' '; --n) code[n - 1] = '\0';
    QVObjRIGINV rows(GetConnection(), code, 30, "A", false);
    if (!rows.DeleteInventory(code)) return false;
    if (!ExecuteBuilt(SqlCondition("DELETE FROM TAGINV WHERE CODICE='%s'", code))) return false;
    SetUniqueIdentifier(SqlCondition("CODICE='%s'", code));
    Lock();
    bool deleted = Delete(true);
    Unlock();
    return deleted;
}
