#include "QVObjNUMERAT.h"

#include "db/CounterIncrement.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"
#include "db/TraceText.h"

#include <cstdio>
#include <cstring>

QVObjNUMERAT::QVObjNUMERAT(QVDbase* connection, const char* year) : QVTableRecord(connection, ObjectId, year) {
    SetYear(year);
    SetTableName("NUMERAT", true);
    Column(0, "ESERCIZIO", ESERCIZIO);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "NUMERODOCU", NUMERODOCU);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"ESERCIZIO", "CODICE", "DESCRIZION", "NUMERODOCU", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(9400, {{"XXXXXXXXXXXXXXXXXXXX"}, {"XX"}});
    Indexes({{"CENUMERA", "CREATE INDEX CENUMERA ON NUMERAT (CODICE, ESERCIZIO)", &UniqueIndexes},
             {"DENUMERA", "CREATE INDEX DENUMERA ON NUMERAT (DESCRIZION, ESERCIZIO)"}});
    ClearRecord();
}

void QVObjNUMERAT::SetYear(const char* year) { std::snprintf(year_, sizeof year_, "%s", year ? year : ""); }

bool QVObjNUMERAT::BrowseFrom(const char* value, int key) {
    if (key != 0 && key != 1) return false;
    const char* column = key == 0 ? "DESCRIZION" : "CODICE";
    SqlCondition condition("ESERCIZIO='%s' AND %s>='%s'", year_, column, value ? value : "");
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

bool QVObjNUMERAT::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    const char* column = key == 0 ? "DESCRIZION" : "CODICE";
    SqlCondition condition("%s>='%s' AND %s<='%s' AND ESERCIZIO='%s'", column, from ? from : "", column, to ? to : "",
                           year_);
    if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    return SelectWhere(condition, false);
}

bool QVObjNUMERAT::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("CODICE='%s' AND ESERCIZIO='%s'", code ? code : "", year_), true);
}

bool QVObjNUMERAT::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjNUMERAT::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    char number[32];
    FormatAmount(NUMERODOCU, 7, 0, number);
    std::sprintf(buffer, "  %1.1s      %2.2s   %20.20s %10.10s", STATO, CODICE, DESCRIZION, number);
    return true;
}

bool QVObjNUMERAT::WriteRecord(FILE* stream) {
    char rowYear[sizeof ESERCIZIO];
    std::memcpy(rowYear, ESERCIZIO, sizeof rowYear);
    std::snprintf(ESERCIZIO, sizeof ESERCIZIO, "%s", year_);
    bool written = QVTableRecord::WriteRecord(stream);
    std::memcpy(ESERCIZIO, rowYear, sizeof rowYear);
    return written;
}

bool QVObjNUMERAT::ReadRecord(FILE* stream) {
    char rowYear[sizeof ESERCIZIO];
    std::memcpy(rowYear, ESERCIZIO, sizeof rowYear);
    std::memset(ESERCIZIO, 0, sizeof ESERCIZIO);
    bool read = QVTableRecord::ReadRecord(stream);
    if (ESERCIZIO[0]) SetYear(ESERCIZIO);
    std::memcpy(ESERCIZIO, rowYear, sizeof rowYear);
    return read;
}

bool QVObjNUMERAT::LookUpAgain(const char* code, const char* const* traces, int count) {
    for (int i = 0; i < count; ++i) {
        WriteTrace(traces[i]);
        if (FindByCode(code)) return true;
    }
    return false;
}

long QVObjNUMERAT::GetNumber(const char* code) {
    // The increment comes first: on a database that locks the whole file, a transaction that has
    // read before it writes can fail at once when another workstation writes in between.
    const char* text = code ? code : "";
    size_t length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') --length;
    if (length > sizeof CODICE - 1) return -1;  // no such code: a longer one is never cut to another
    SqlCondition condition("CODICE='%-2.2s' AND ESERCIZIO='%-4.4s'", text, year_);
    if (condition.Overflowed()) return -1;
    CounterIncrement::Result result = CounterIncrement::Increment(*this, "NUMERAT", "NUMERODOCU", condition);
    if (result == CounterIncrement::Result::Read) return static_cast<long>(NUMERODOCU) - 1;
    char trace[160];
    if (result == CounterIncrement::Result::Failed) {
        std::snprintf(trace, sizeof trace, "Fallita GetNumber:ExecuteSQL QVNuDoc per codice tipo doc. %s Esercizio %s",
                      code ? code : "", year_);
        WriteTrace(trace);
        return -1;
    }
    // No counter for the code in the year: the lookups of the trace, then no number.
    if (FindByCode(code)) return -1;
    static const char* const retries[] = {"Passo 1 QVNuDoc 1 per codice tipo doc.",
                                          "Passo 1 QVNuDoc 2 per codice tipo doc."};
    LookUpAgain(code, retries, 2);
    std::snprintf(trace, sizeof trace, "Passo 1 QVNuDoc 3 per codice tipo doc. %s", code ? code : "");
    WriteTrace(trace);
    return -1;
}
