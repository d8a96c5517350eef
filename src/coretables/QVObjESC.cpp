#include "QVObjESC.h"

#include <cstring>

#include "YearDeletion.h"

#include <cstdio>

namespace {
const char* const SwitchColumns[10] = {"QVF1", "QVF2", "QVF3", "QVF4", "QVF5", "QVF6", "QVF7", "QVF8", "QVF9", "QVF10"};

// The blanks, then "DD/MM/YYYY" of a YYYYMMDD date; "   /  /    " when the date is empty.
void ShownDate(const char* blanks, const char* date, char* out, size_t size) {
    if (date[0] == '\0')
        std::snprintf(out, size, "   /  /    ");
    else
        std::snprintf(out, size, "%s%2.2s/%2.2s/%4.4s", blanks, date + 6, date + 4, date);
}
}

QVObjESC::QVObjESC(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("ESC", true);
    Column(0, "CODICE", CODICE);
    Column(0, "INIZIOESER", INIZIOESER);
    Column(0, "FINEESER", FINEESER);
    Column(0, "DTULTCONSO", DTULTCONSO);
    Column(0, "ULTRIGGIOR", ULTRIGGIOR);
    Column(0, "PROGRDARE", PROGRDARE);
    Column(0, "PROGRAVERE", PROGRAVERE);
    for (int i = 0; i < 10; ++i) Column(0, SwitchColumns[i], QVF[i]);
    Column(0, "PERIFINTRA", PERIFINTRA);
    Column(0, "PERIFINT_C", PERIFINT_C);
    Column(0, "CEEDEFINIT", CEEDEFINIT, "N");
    Column(0, "VALSTATACQ", VALSTATACQ, "S");
    Column(0, "VALSTATVEN", VALSTATVEN, "S");
    Column(0, "MASSA_SN", MASSA_SN, "S");
    Column(0, "EPROGRDARE", EPROGRDARE);
    Column(0, "EPROGRAVER", EPROGRAVER);
    Column(0, "EURO_SN", EURO_SN, "N");
    Column(0, "PDET_TIPO1", PDET_TIPO1);
    Column(0, "PDET_TIPO2", PDET_TIPO2);
    Column(0, "PDET_TIPO3", PDET_TIPO3);
    Column(0, "PERSEACQ", PERSEACQ);
    Column(0, "PERSEVEN", PERSEVEN);
    Column(0, "VENTRIMSUP", VENTRIMSUP, "N");
    BrowseKeys(7650, {{"9999", CodeCaption}});
    ClearRecord();
}

bool QVObjESC::BrowseFrom(const char* value, int key) {
    if (key != 0) return false;
    return SelectWhere(SqlCondition("CODICE>='%s' ORDER BY CODICE", value ? value : ""), false);
}

bool QVObjESC::BrowseRange(const char*, const char*, int) {
    return SelectWhere(SqlCondition("CODICE>=' ' ORDER BY CODICE"), false);
}

bool QVObjESC::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("CODICE='%s'", code ? code : ""), true);
}

bool QVObjESC::FindByDate(const char* date) {
    const char* day = date ? date : "";
    return SelectWhere(SqlCondition("INIZIOESER<='%s' AND FINEESER>='%s' ORDER BY CODICE", day, day), false);
}

void QVObjESC::AddInvoiceYear(QVDbase* connection, SqlCondition& statement, const char* yearDate,
                              const char* invoiceDate) {
    const char* invoiceDay = invoiceDate ? invoiceDate : "";
    QVObjESC years(connection);
    if (!years.FindByDate(yearDate)) statement.Add(" AND DATAFATT='%s'", invoiceDay);
    else if (std::strncmp(years.INIZIOESER, years.FINEESER, 4) != 0)
        statement.Add(" AND ESERCIZIO='%s' AND DATAFATT='%s'", years.CODICE, invoiceDay);
    else statement.Add(" AND ESERCIZIO='%s'", years.CODICE);
}

bool QVObjESC::FormatBrowseLine(char* buffer, int key) {
    if (key != 0) return false;
    char first[16];
    char last[16];
    ShownDate("   ", INIZIOESER, first, sizeof first);
    ShownDate("  ", FINEESER, last, sizeof last);
    std::snprintf(buffer, 80, "%s%s%s", CODICE, first, last);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjESC::SelectLast() {
    if (!SelectWhere(SqlCondition("CODICE>='0000' ORDER BY CODICE"), false)) return false;
    char last[sizeof CODICE];
    do {
        std::snprintf(last, sizeof last, "%s", CODICE);
    } while (Fetch());
    return FindByCode(last);
}

bool QVObjESC::DeleteYear(const char* year, const char* vatYear) {
    YearDeletion deletion(GetConnection(), this);
    return deletion.Run(year ? year : "", vatYear ? vatYear : "");
}
