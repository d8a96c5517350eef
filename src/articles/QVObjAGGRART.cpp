#include "QVObjAGGRART.h"

#include "db/RecordSettings.h"
#include "db/SqlCondition.h"

#include <cstdio>
#include <cstring>

QVObjAGGRART::QVObjAGGRART(QVDbase* connection, bool priceListMode)
    : QVTableRecord(connection, ObjectId), priceListMode_(priceListMode) {
    SetTableName("AGGRART", true);
    Column(0, "CODICE", CODICE);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    SetTableName("ANAMAGA", false);
    Column(1, "DESCRIZION", DESCRIZION);
    if (priceListMode_) {
        SetTableName("TABRILIS", false);
        Column(2, "CODICE", LISTINO);
        Column(2, "DATAINVALI", DATAINVALI);
    }
    RecordText({"CODICE", "ARTICOLO", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(BrowseTitleMessage, {{"XXXXX", CodeCaption}});
    Indexes({{"CAGGRART", "CREATE INDEX CAGGRART ON AGGRART (CODICE,ARTICOLO)", &UniqueIndexes}});
    ClearRecord();
}

void QVObjAGGRART::ClearRecord() {
    ClearColumns();
    LISTINO[0] = '\0';
    DATAINVALI[0] = '\0';
}

void QVObjAGGRART::AddOrder(SqlCondition& condition) const {
    if (OrderByOn()) condition.AddText(" ORDER BY AGGRART.CODICE,AGGRART.ARTICOLO");
}

bool QVObjAGGRART::DeleteAggregation(const char* code) {
    return ExecuteBuilt(SqlCondition("DELETE FROM AGGRART WHERE CODICE='%s'", code));
}

bool QVObjAGGRART::SelectArticleAggregations(const char* article) {
    if (priceListMode_) return false;
    return SelectWhere(SqlCondition("AGGRART.ARTICOLO='%s' AND AGGRART.ARTICOLO=ANAMAGA.CODICE", article), false);
}

bool QVObjAGGRART::BrowseFrom(const char* value, int key) {
    if (key != 0) return false;
    shownCode_[0] = '\0';
    SqlCondition condition("AGGRART.CODICE>='%s' AND AGGRART.ARTICOLO=ANAMAGA.CODICE", value);
    AddOrder(condition);
    return SelectWhere(condition, false);
}

bool QVObjAGGRART::FormatBrowseLine(char* buffer, int key) {
    if (key != 0) return false;
    if (std::strcmp(CODICE, shownCode_) != 0) {
        std::snprintf(buffer, 80, "%s %s", CODICE, ARTICOLO);
        std::snprintf(shownCode_, sizeof shownCode_, "%s", CODICE);
    } else {
        std::snprintf(buffer, 80, "%5.5s %s", " ", ARTICOLO);
    }
    std::snprintf(buffer + 80, 80, "%s", CODICE);
    return true;
}

bool QVObjAGGRART::FindByCode(const char* key) {
    char code[6] = "";
    char article[31] = "";
    char list[6] = "";
    char date[9] = "";
    const size_t length = std::strlen(key);
    auto part = [&](char* out, size_t size, size_t from) {
        if (length > from) std::snprintf(out, size, "%.*s", static_cast<int>(size - 1), key + from);
    };
    part(code, sizeof code, 0);
    part(article, sizeof article, 5);
    part(list, sizeof list, 35);
    part(date, sizeof date, 40);
    SqlCondition condition("AGGRART.CODICE='%-5.5s' AND AGGRART.ARTICOLO='%-30.30s'", code, article);
    condition.AddText(" AND AGGRART.ARTICOLO=ANAMAGA.CODICE");
    if (priceListMode_)
        condition.Add(" AND AGGRART.ARTICOLO=TABRILIS.ARTICOLO AND TABRILIS.CODICE='%5.5s' AND TABRILIS.DATAINVALI='%8.8s'",
                      list, date);
    return SelectWhere(condition, true);
}

bool QVObjAGGRART::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0) return false;
    shownCode_[0] = '\0';
    SqlCondition condition("AGGRART.CODICE='%s' AND AGGRART.ARTICOLO=ANAMAGA.CODICE", from);
    if (priceListMode_) {
        const char* value = to != nullptr ? to : "";
        const size_t length = std::strlen(value);
        char list[6] = "";
        char date[9] = "";
        std::snprintf(list, sizeof list, "%.5s", value);
        if (length > 5) std::snprintf(date, sizeof date, "%.8s", value + 5);
        condition.Add(" AND AGGRART.ARTICOLO=TABRILIS.ARTICOLO AND TABRILIS.CODICE='%5.5s' AND TABRILIS.DATAINVALI='%8.8s'",
                      list, date);
    }
    AddOrder(condition);
    return SelectWhere(condition, false);
}

bool QVObjAGGRART::FormatPrintLine(char* buffer, int) {
    buffer[0] = '\0';
    return true;
}
