#include "QVObjSCMINMAG.h"

#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

QVObjSCMINMAG::QVObjSCMINMAG(QVDbase* connection, bool joinArticles, int articleCodeLength, bool numericCodes,
                             int quantityDecimals)
    : QVTableRecord(connection, ObjectId), extendedDescriptions_(ExtendedDescriptions),
      articleCode_(numericCodes, articleCodeLength, 30), quantityDecimals_(quantityDecimals) {
    SetTableName("SCMINMAG", true);
    Column(0, "VAVEVOZED", VAVEVOZED);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "SCSICUR", SCSICUR);
    Column(0, "PNTRIORD", PNTRIORD);
    Column(0, "QNTRIORD", QNTRIORD);
    Column(0, "GGRIORD", GGRIORD);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    if (joinArticles) {
        SetTableName("ANAMAGA", true);
        Column(1, "DESCRIZION", DESCRIZION);
        Column(1, "DESCRART01", DESCRART01);
        Column(1, "DESCRART02", DESCRART02);
        Column(1, "DESARCOMPL", DESARCOMPL);
        Column(1, "UNITAMIVEN", UNITAMIVEN);
        Column(1, "STATO", STATO, "S");  // the article's state, in the same buffer
    }
    RecordText({"VAVEVOZED", "ARTICOLO", "SCSICUR", "PNTRIORD", "GGRIORD", "QNTRIORD", "STATO", "UTENTE", "ULT_AGG"});
    Indexes({{"ASCMAG", "CREATE INDEX ASCMAG ON SCMINMAG (ARTICOLO,VAVEVOZED)", &UniqueIndexes},
             {"CSCMAG", "CREATE INDEX CSCMAG ON SCMINMAG (VAVEVOZED,ARTICOLO)"}});
    ClearRecord();
}

void QVObjSCMINMAG::ClearRecord() {
    ClearColumns();
    DESCRIZION[0] = DESCRART01[0] = DESCRART02[0] = DESARCOMPL[0] = UNITAMIVEN[0] = '\0';
    activeOnly_ = inactiveOnly_ = false;
    third_ = true;
}

void QVObjSCMINMAG::SetStateFilter(bool activeOnly, bool inactiveOnly, bool third) {
    activeOnly_ = activeOnly;
    inactiveOnly_ = inactiveOnly;
    third_ = third;
}

bool QVObjSCMINMAG::DeleteWarehouse(const char* warehouse) {
    return ExecuteBuilt(SqlCondition("DELETE FROM SCMINMAG WHERE VAVEVOZED='%s'", warehouse ? warehouse : ""));
}

bool QVObjSCMINMAG::DeleteArticle(const char* article) {
    return ExecuteBuilt(SqlCondition("DELETE FROM SCMINMAG WHERE ARTICOLO='%s'", article ? article : ""));
}

bool QVObjSCMINMAG::FindByCode(const char* code) {
    const char* text = code ? code : "";
    char warehouse[4];
    std::snprintf(warehouse, sizeof warehouse, "%.3s", text);
    return SelectWhere(SqlCondition("VAVEVOZED='%s' AND ARTICOLO='%s'", warehouse,
                                    std::strlen(text) > 3 ? text + 3 : ""),
                       true);
}

bool QVObjSCMINMAG::BrowseRange(const char* fromIn, const char* toIn, int key) {
    const char* from = fromIn ? fromIn : "";
    const char* to = toIn ? toIn : "";
    SqlCondition condition;
    if (key == 1)
        condition.Add("SCMINMAG.ARTICOLO>='%s' AND SCMINMAG.ARTICOLO<='%s'", from, to);
    else if (key == 0)
        condition.Add("ANAMAGA.DESCRIZION>='%s' AND ANAMAGA.DESCRIZION<='%s'", from, to);
    else
        return false;
    condition.AddText(" AND ANAMAGA.CODICE=SCMINMAG.ARTICOLO");
    if (activeOnly_) condition.AddText(" AND ANAMAGA.STATO='S'");
    if (inactiveOnly_) condition.AddText(" AND ANAMAGA.STATO='N'");
    condition.AddText(key == 1 ? " ORDER BY SCMINMAG.VAVEVOZED,SCMINMAG.ARTICOLO"
                               : " ORDER BY SCMINMAG.VAVEVOZED,ANAMAGA.DESCRIZION");
    return SelectWhere(condition, false);
}

bool QVObjSCMINMAG::FormatPrintLine(char* buffer, int) {
    if (previousWarehouse_[0] == '\0') std::snprintf(previousWarehouse_, sizeof previousWarehouse_, "%s", VAVEVOZED);
    if (std::strcmp(VAVEVOZED, previousWarehouse_) != 0) {
        // A blank line between warehouses; the same row is printed at the next call.
        std::snprintf(previousWarehouse_, sizeof previousWarehouse_, "%s", VAVEVOZED);
        buffer[0] = '\0';
        return false;
    }
    std::sprintf(buffer, "%3.3s ", VAVEVOZED);
    if (extendedDescriptions_)
        PrepareReport(1458, "Scorta Sicurezza per Vavevozed Estesa");
    else
        PrepareReport(1453, "Scorta Sicurezza per Vavevozed");
    int length = articleCode_.Length();
    const char* code = articleCode_.Shown(ARTICOLO);
    size_t used = std::strlen(buffer);
    if (extendedDescriptions_)
        std::sprintf(buffer + used, "%.*s %120.120s %3.3s ", length, code, DESARCOMPL, UNITAMIVEN);
    else
        std::sprintf(buffer + used, "%.*s %40.40s %3.3s ", length, code, DESCRIZION, UNITAMIVEN);
    char amount[32];
    for (double quantity : {SCSICUR, PNTRIORD, QNTRIORD}) {
        FormatAmount(quantity, 15, quantityDecimals_, amount);
        std::sprintf(buffer + std::strlen(buffer), "%15.15s ", amount);
    }
    FormatAmount(GGRIORD, 3, 0, amount);
    std::sprintf(buffer + std::strlen(buffer), "%3.3s ", amount);
    ReportRow();
    return true;
}
