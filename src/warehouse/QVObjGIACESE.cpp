#include "QVObjGIACESE.h"

#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"

#include <cstdio>

QVObjGIACESE::QVObjGIACESE(QVDbase* connection, const char* year, const char* date, const char* user)
    : StockTotalRecord(connection, ObjectId, year, date, user) {
    std::snprintf(year_, sizeof year_, "%s", year ? year : "");
    SetTableName("GIACESE", true);
    Column(0, "ESERCIZIO", ESERCIZIO);
    Column(0, "VAVEVOZED", VAVEVOZED);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "INVENTARIQ", INVENTARIQ);
    Column(0, "INVENTARIV", INVENTARIV);
    Column(0, "CARICOQ", CARICOQ);
    Column(0, "CARICOV", CARICOV);
    Column(0, "ALTRICARIQ", ALTRICARIQ);
    Column(0, "ALTRICARIV", ALTRICARIV);
    Column(0, "SCARICOQ", SCARICOQ);
    Column(0, "SCARICOV", SCARICOV);
    Column(0, "ALTRISCARQ", ALTRISCARQ);
    Column(0, "ALTRISCARV", ALTRISCARV);
    Column(0, "IMPEGNATOQ", IMPEGNATOQ);
    Column(0, "IMPEGNATOV", IMPEGNATOV);
    Column(0, "ROTTAMATOQ", ROTTAMATOQ);
    Column(0, "ROTTAMATOV", ROTTAMATOV);
    Column(0, "EINVENTARV", EINVENTARV);
    Column(0, "ECARICOV", ECARICOV);
    Column(0, "EALTRICARV", EALTRICARV);
    Column(0, "ESCARICOV", ESCARICOV);
    Column(0, "EALTRISCAV", EALTRISCAV);
    Column(0, "EIMPEGNATV", EIMPEGNATV);
    Column(0, "EROTTAMATV", EROTTAMATV);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "UTENTE", UTENTE);
    Indexes({{"EMAGIACE", UniqueKey("GIACESE", "EMAGIACE", "ESERCIZIO,VAVEVOZED,ARTICOLO")}});
    ClearRecord();
}

void QVObjGIACESE::ClearIncrements() {
    for (double* value : {&INVENTARIQ, &INVENTARIV, &CARICOQ, &CARICOV, &ALTRICARIQ, &ALTRICARIV, &SCARICOQ, &SCARICOV,
                          &ALTRISCARQ, &ALTRISCARV, &IMPEGNATOQ, &IMPEGNATOV, &ROTTAMATOQ, &ROTTAMATOV, &EINVENTARV,
                          &ECARICOV, &EALTRICARV, &ESCARICOV, &EALTRISCAV, &EIMPEGNATV, &EROTTAMATV})
        *value = 0;
}

void QVObjGIACESE::AddQuantities(bool withTotal) {
    AddToRows("GIACESE", VAVEVOZED, ARTICOLO, withTotal, [](const char*) { return true; });
}

SqlCondition QVObjGIACESE::RowCondition(const char* warehouse, const char* article) const {
    return YearRowCondition(year_, warehouse, article);
}

void QVObjGIACESE::PrepareNewRow(const char* warehouse, const char* article) {
    ClearRecord();
    std::snprintf(VAVEVOZED, sizeof VAVEVOZED, "%s", warehouse);
    std::snprintf(ARTICOLO, sizeof ARTICOLO, "%s", article);
    std::snprintf(ESERCIZIO, sizeof ESERCIZIO, "%s", year_);
}

bool QVObjGIACESE::FindByCode(const char* code) { return FindOrCreate(code); }
