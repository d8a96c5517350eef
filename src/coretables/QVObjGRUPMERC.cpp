#include "QVObjGRUPMERC.h"

#include "QVObjPIACON.h"
#include "db/RecordSettings.h"

#include <cstdio>

QVObjGRUPMERC::QVObjGRUPMERC(QVDbase* connection, bool numericAccounts, int accountLength, const char* accountKind)
    : GoodsGroupLevel(connection, {ObjectId, 1, "", 733, "Gruppi Merceologici"}, numericAccounts, accountLength,
                      accountKind) {
    RecordText({"CODGRU", "CODFAM", "CODSFAM", "COMPLETO", "DESCRIZION", "ARROTONDAM", "CONTROACQ", "CONTROVEN",
                "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(7900, {{DescriptionMask}, {"XXX"}});
    Indexes({{"GFSGRUPM", "CREATE INDEX GFSGRUPM ON GRUPMERC (CODGRU,CODFAM,CODSFAM)"},
             {"DFSGRUPM", "CREATE INDEX DFSGRUPM ON GRUPMERC (DESCRIZION,CODFAM,CODSFAM)"},
             {"CFSGRUPM", "CREATE INDEX CFSGRUPM ON GRUPMERC (COMPLETO,CODFAM,CODSFAM)"},
             {"CGRUPMER", "CREATE INDEX CGRUPMER ON GRUPMERC (COMPLETO)", &UniqueIndexes},
             {"DGFSGRUP", "CREATE INDEX DGFSGRUP ON GRUPMERC (DESCRIZION,CODGRU,CODFAM,CODSFAM)"}});
    ClearRecord();
}

bool QVObjGRUPMERC::BrowseFrom(const char* value, int key) {
    SqlCondition condition;
    if (key == 1) {
        condition.Add("CODFAM IS NULL AND CODSFAM IS NULL AND COMPLETO>='%s'", value ? value : "");
        if (OrderByOn()) condition.AddText(" ORDER BY CODGRU");
    } else if (key == 0) {
        condition.Add("CODFAM IS NULL AND CODSFAM IS NULL AND DESCRIZION>='%s'", value ? value : "");
        if (OrderByOn()) condition.AddText(" ORDER BY DESCRIZION");
    } else {
        return false;
    }
    return SelectWhere(condition, false);
}

bool QVObjGRUPMERC::BrowseRange(const char* from, const char* to, int key) {
    if (key == 1)
        return SelectWhere(SqlCondition("CODGRU>='%s' AND CODGRU<='%s' AND CODGRU IS NOT NULL AND CODFAM IS NULL AND "
                                        "CODSFAM IS NULL ORDER BY COMPLETO",
                                        from ? from : "", to ? to : ""),
                           false);
    if (key == 0)
        return SelectWhere(SqlCondition("DESCRIZION>='%s' AND DESCRIZION<='%s'  AND CODGRU IS NOT NULL AND CODFAM IS "
                                        "NULL AND CODSFAM IS NULL ORDER BY DESCRIZION",
                                        from ? from : "", to ? to : ""),
                           false);
    return false;
}

bool QVObjGRUPMERC::FindByCode(const char* code) {
    return SelectWhere(SqlCondition("CODGRU='%s' AND CODFAM IS NULL AND CODSFAM IS NULL", code ? code : ""), true);
}

bool QVObjGRUPMERC::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%s %s", CODGRU, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%s", CODGRU);
    return true;
}

void QVObjGRUPMERC::ClearRecord() {
    ClearColumns();
    PurchaseAccountDescription[0] = SalesAccountDescription[0] = '\0';
}

bool QVObjGRUPMERC::LookupAccount(const char* account, char* description) {
    QVObjPIACON* accounts = GetAccounts();
    if (accounts && accounts->FindByCode(accounts->AccountKey(account))) {
        std::snprintf(description, 51, "%s", accounts->DESCRIZION);
        return true;
    }
    description[0] = '\0';
    return false;
}

bool QVObjGRUPMERC::LookupPurchaseAccount() { return LookupAccount(CONTROACQ, PurchaseAccountDescription); }

bool QVObjGRUPMERC::LookupSalesAccount() { return LookupAccount(CONTROVEN, SalesAccountDescription); }
