#include "QVObjDATILIQ.h"

#include "db/TextAndAmount.h"

#include <cstdio>
#include <string>

QVObjDATILIQ::QVObjDATILIQ(QVDbase* connection, bool monthlyPayer) : QVTableRecord(connection, ObjectId) {
    SetTableName("DATILIQ", true);
    Column(0, "ANNOIVA", ANNOIVA);
    Column(0, "MESE_TRIM", MESE_TRIM);
    Column(0, "IVA_CALC", IVA_CALC);
    Column(0, "IVA_VERS", IVA_VERS);
    Column(0, "DATA_VERS", DATA_VERS);
    Column(0, "CRED_UTIL", CRED_UTIL);
    Column(0, "ACCONTO", ACCONTO);
    Column(0, "ANNOTAZ", ANNOTAZ);
    Column(0, "TIPOIMM", TIPOIMM);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "DTULTSTA", DTULTSTA);
    BrowseKeys(BrowseTitleMessage, {{"XX", monthlyPayer ? MonthCaptionMessage : QuarterCaptionMessage}});
    Indexes({{"ADATILIQ", "CREATE INDEX ADATILIQ ON DATILIQ (ANNOIVA,MESE_TRIM)"}});
    ClearRecord();
}

void QVObjDATILIQ::ClearRecord() {
    ClearColumns();
    yearFilter_[0] = '\0';
}

void QVObjDATILIQ::SetYearFilter(const char* year) {
    yearFilter_[0] = '\0';
    if (year && !IsBlank(year)) std::snprintf(yearFilter_, sizeof yearFilter_, "%s", year);
}

bool QVObjDATILIQ::FormatPrintLine(char* buffer, int) {
    if (buffer) buffer[0] = '\0';
    return true;
}

bool QVObjDATILIQ::BrowseFrom(const char* value, int key) {
    if (key != 0) return false;
    value = value ? value : "";
    SqlCondition condition;
    if (yearFilter_[0] == '\0')
        condition.Add("MESE_TRIM>='%s'", value);
    else
        condition.Add("ANNOIVA='%s' AND MESE_TRIM>='%s'", yearFilter_, value);
    if (OrderByOn()) condition.AddText(" ORDER BY MESE_TRIM");
    return SelectWhere(condition, false);
}

bool QVObjDATILIQ::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%-2.2s %-4.4s %-50.50s", MESE_TRIM, ANNOIVA, ANNOTAZ);
    std::snprintf(buffer + 80, 80, "%s", MESE_TRIM);
    return true;
}

bool QVObjDATILIQ::FindByCode(const char* code) {
    code = code ? code : "";
    char year[5];
    char period[3];
    std::snprintf(year, sizeof year, "%4.4s", code);
    const size_t length = std::char_traits<char>::length(code);
    std::snprintf(period, sizeof period, "%-2.2s", length > 4 ? code + 4 : "");
    return SelectWhere(SqlCondition("ANNOIVA='%s' AND MESE_TRIM='%s'", year, period), true);
}

bool QVObjDATILIQ::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0) return true;
    from = from ? from : "";
    to = to ? to : "";
    SqlCondition condition("ANNOIVA='%s'", yearFilter_);
    if (std::string(from) == to)
        condition.Add(" AND MESE_TRIM='%s'", from);
    else
        condition.Add(" AND MESE_TRIM>='%s' AND MESE_TRIM<='%s'", from, to);
    condition.AddText(" ORDER BY ANNOIVA,MESE_TRIM");
    return SelectWhere(condition, false);
}
