#include "QVObjTABTELIS.h"

#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>

QVObjTABTELIS::QVObjTABTELIS(QVDbase* connection, const char* type) : QVTableRecord(connection, ObjectId) {
    SetTableName("TABTELIS", true);
    Column(0, "CODICE", CODICE);
    Column(0, "TIPO", TIPO);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "VALUTA", VALUTA);
    Column(0, "DATAINVALI", DATAINVALI, "        ");
    Column(0, "DATAFIVALI", DATAFIVALI, "        ");
    Column(0, "LORDOIVA", LORDOIVA, "N");
    Column(0, "LISTINSUCC", LISTINSUCC);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "LIFASCE_SN", LIFASCE_SN, "N");
    Column(0, "SCONTI_SN", SCONTI_SN, "N");
    RecordText({"CODICE", "TIPO", "DESCRIZION", "VALUTA", "DATAINVALI", "DATAFIVALI", "LORDOIVA", "LISTINSUCC",
                "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(10902, {{DescriptionMask}, {"XXXXX"}});
    Indexes({{"CTABTELI", "CREATE INDEX CTABTELI ON TABTELIS (CODICE)", &UniqueIndexes},
             {"TDTABTEL", "CREATE INDEX TDTABTEL ON TABTELIS (TIPO,DESCRIZION)"},
             {"TCTABTEL", "CREATE INDEX TCTABTEL ON TABTELIS (TIPO,CODICE)"}});
    std::snprintf(type_, sizeof type_, "%.1s", type ? type : "");
    ClearRecord();
}

void QVObjTABTELIS::ClearRecord() {
    ClearColumns();
    std::snprintf(TIPO, sizeof TIPO, "%s", Filtered() ? type_ : "");
}

const char* QVObjTABTELIS::GetBrowseTitle() {
    int message = type_[0] == 'A' ? 10900 : type_[0] == 'V' ? 10901 : 10902;
    return GetMessageText(static_cast<unsigned short>(message));
}

bool QVObjTABTELIS::BrowseFrom(const char* valueIn, int key) {
    if (key != 0 && key != 1) return false;
    const char* value = valueIn ? valueIn : "";
    const char* column = key == 0 ? "DESCRIZION" : "CODICE";
    SqlCondition condition;
    if (Filtered()) {
        condition.Add("TIPO='%s' AND %s>='%s'", type_, column, value);
        if (OrderByOn()) condition.Add(" ORDER BY %s", column);
    } else {
        condition.Add("%s>='%s' ORDER BY TIPO,%s", column, value, column);
    }
    return SelectWhere(condition, false);
}

bool QVObjTABTELIS::BrowseRange(const char* fromIn, const char* toIn, int key) {
    const char* from = fromIn ? fromIn : "";
    const char* to = toIn ? toIn : "";
    int lastKey = Filtered() ? 1 : 3;
    if (key < 0 || key > lastKey) return false;
    const char* column = key % 2 == 0 ? "DESCRIZION" : "CODICE";
    SqlCondition condition;
    if (Filtered()) condition.Add("TIPO='%s' AND ", type_);
    condition.Add("%s>='%s' AND %s<='%s' ORDER BY %s%s", column, from, column, to, key >= 2 ? "TIPO," : "", column);
    return SelectWhere(condition, false);
}

bool QVObjTABTELIS::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("CODICE='%s'", code ? code : ""), true);
}

bool QVObjTABTELIS::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    if (Filtered())
        std::snprintf(buffer, 80, "%s %s", CODICE, DESCRIZION);
    else
        std::snprintf(buffer, 80, "%s  %s %s", TIPO, CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjTABTELIS::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    for (char* date : {DATAINVALI, DATAFIVALI})
        if (IsBlank(date)) std::snprintf(date, 9, "        ");
    std::sprintf(buffer,
                 "  %1.1s   %5.5s    %40.40s    %3.3s      %2.2s/%2.2s/%4.4s      %2.2s/%2.2s/%4.4s       %1.1s     "
                 "        %5.5s",
                 STATO, CODICE, DESCRIZION, VALUTA, DATAINVALI + 6, DATAINVALI + 4, DATAINVALI, DATAFIVALI + 6,
                 DATAFIVALI + 4, DATAFIVALI, LORDOIVA, LISTINSUCC);
    return true;
}
