#include "QVObjGIACANAMAGA.h"

#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>
#include <string>

QVObjGIACANAMAGA::QVObjGIACANAMAGA(QVDbase* connection, const char* date, const char* user)
    : QVObjGIAC(connection, date, user) {
    SetTableName("ANAMAGA", false);
    Column(1, "CODICE", CODICE);
    Column(1, "DESCRIZION", DESCRIZION);
    Column(1, "CODTAGLIA", CODTAGLIA);
    Column(1, "UNITAMIVEN", UNITAMIVEN);
    Column(1, "SCORTASICU", SCORTASICU);
    Column(1, "PUNTORIORD", PUNTORIORD);
    Column(1, "QUANTRIORD", QUANTRIORD);
    Column(1, "GIORNRIORD", GIORNRIORD);
    ClearRecord();
}

void QVObjGIACANAMAGA::ClearRecord() {
    ClearColumns();
    activeOnly_ = inactiveOnly_ = false;
    articleType_[0] = '\0';
}

void QVObjGIACANAMAGA::SetArticleFilter(bool activeOnly, bool inactiveOnly, const char* articleType) {
    activeOnly_ = activeOnly;
    inactiveOnly_ = inactiveOnly;
    std::snprintf(articleType_, sizeof articleType_, "%s", articleType ? articleType : "");
}

bool QVObjGIACANAMAGA::SelectRange(const char* from, const char* to, int mode) {
    std::string key = from ? from : "";
    std::string first;
    std::string warehouse;
    if (mode == 2) {
        if (key.size() < 3) key.resize(3, ' ');
        warehouse = key.substr(key.size() - 3);
        first = key.size() > 3 ? key.substr(0, key.size() - 3) : " ";
    } else {
        first = key.substr(0, 30);
        warehouse = key.size() > 30 ? key.substr(30, 3) : "";
    }
    // A group bound is compared without the blanks that fill its key.
    if (mode != 0) first.erase(first.find_last_not_of(' ') + 1);
    SqlCondition condition;
    if (IsBlank(warehouse.c_str())) condition.AddText("GIAC.VAVEVOZED IS NULL");
    else condition.Add("GIAC.VAVEVOZED='%s'", warehouse.c_str());
    const char* column = mode == 0 ? "GIAC.ARTICOLO" : "ANAMAGA.GRUPPOMERC";
    if (!IsBlank(first.c_str())) {
        condition.Add(" AND %s", column);
        condition.Add(">='%s'", first.c_str());
    }
    if (to && !IsBlank(to)) {
        condition.Add(" AND %s", column);
        condition.Add("<='%s'", to);
    }
    condition.AddText(" AND GIAC.ARTICOLO=ANAMAGA.CODICE");
    if (activeOnly_) condition.AddText(" AND ANAMAGA.STATO='S'");
    else if (inactiveOnly_) condition.AddText(" AND ANAMAGA.STATO='N'");
    if (!IsBlank(articleType_)) condition.Add(" AND (ANAMAGA.TIPO='%s' OR ANAMAGA.TIPO='')", articleType_);
    condition.AddText(" ORDER BY GIAC.ARTICOLO,GIAC.VAVEVOZED");
    return SelectWhere(condition, false);
}
