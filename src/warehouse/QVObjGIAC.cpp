#include "QVObjGIAC.h"

#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

QVObjGIAC::QVObjGIAC(QVDbase* connection, const char* date, const char* user)
    : StockTotalRecord(connection, ObjectId, nullptr, date, user) {
    SetTableName("GIAC", true);
    Column(0, "VAVEVOZED", VAVEVOZED);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "ORDCLIQ", ORDCLIQ);
    Column(0, "ORDCLIV", ORDCLIV);
    Column(0, "ORDFORNQ", ORDFORNQ);
    Column(0, "ORDFORNV", ORDFORNV);
    Column(0, "ATTCOLLAUQ", ATTCOLLAUQ);
    Column(0, "ATTCOLLAUV", ATTCOLLAUV);
    Column(0, "ATTSPEDQ", ATTSPEDQ);
    Column(0, "ATTSPEDV", ATTSPEDV);
    Column(0, "EORDCLIV", EORDCLIV);
    Column(0, "EORDFORNV", EORDFORNV);
    Column(0, "EATTCOLLAV", EATTCOLLAV);
    Column(0, "EATTSPEDV", EATTSPEDV);
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Indexes({{"MAGIAC", UniqueKey("GIAC", "MAGIAC", "VAVEVOZED,ARTICOLO")}});
    ClearRecord();
}

void QVObjGIAC::ClearIncrements() {
    for (double* value : {&ORDCLIQ, &ORDCLIV, &ORDFORNQ, &ORDFORNV, &ATTCOLLAUQ, &ATTCOLLAUV, &ATTSPEDQ, &ATTSPEDV,
                          &EORDCLIV, &EORDFORNV, &EATTCOLLAV, &EATTSPEDV})
        *value = 0;
}

void QVObjGIAC::AddQuantities(bool withTotal) {
    AddToRows("GIAC", VAVEVOZED, ARTICOLO, withTotal, [](const char*) { return true; });
}

SqlCondition QVObjGIAC::RowCondition(const char* warehouse, const char* article) const {
    if (IsBlank(warehouse)) return SqlCondition("VAVEVOZED IS NULL AND ARTICOLO='%-30.30s'", article);
    return SqlCondition("VAVEVOZED='%-3.3s' AND ARTICOLO='%-30.30s'", warehouse, article);
}

void QVObjGIAC::PrepareNewRow(const char* warehouse, const char* article) {
    ClearRecord();
    std::snprintf(VAVEVOZED, sizeof VAVEVOZED, "%s", warehouse);
    std::snprintf(ARTICOLO, sizeof ARTICOLO, "%s", article);
}

bool QVObjGIAC::FindByCode(const char* code) { return FindOrCreate(code); }

bool QVObjGIAC::BrowseRange(const char* from, const char* to, int) {
    char first[31];
    char warehouse[4] = "";
    const char* text = from ? from : "";
    std::snprintf(first, sizeof first, "%.30s", text);
    if (std::strlen(text) > 30) std::snprintf(warehouse, sizeof warehouse, "%.3s", text + 30);
    SqlCondition condition;
    if (IsBlank(warehouse)) condition.AddText("VAVEVOZED IS NULL");
    else condition.Add("VAVEVOZED='%s'", warehouse);
    if (!IsBlank(first)) condition.Add(" AND ARTICOLO>='%s'", first);
    if (to && !IsBlank(to)) condition.Add(" AND ARTICOLO<='%s'", to);
    condition.AddText(" ORDER BY ARTICOLO,VAVEVOZED");
    return SelectWhere(condition, false);
}
