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
    auto run = [this](bool totalRow) {
        SqlCondition statement("UPDATE GIACESE SET ");
        AppendIncrements(statement, [](const char*) { return true; });
        statement.Add("ULT_AGG='%s',UTENTE='%s' WHERE ", Date(), User());
        if (totalRow) statement.Add("ESERCIZIO='%s' AND ARTICOLO='%-30.30s' AND VAVEVOZED IS NULL", year_, ARTICOLO);
        else statement.Add("ESERCIZIO='%s' AND ARTICOLO='%-30.30s' AND VAVEVOZED='%-3.3s'", year_, ARTICOLO, VAVEVOZED);
        RunIncrement(statement);
    };
    if (!withTotal) {
        run(false);
        return;
    }
    run(true);
    if (!IsBlank(VAVEVOZED)) run(false);
}

bool QVObjGIACESE::FindByCode(const char* code) {
    char warehouse[4];
    char article[31];
    SplitKey(code, warehouse, article);
    bool noWarehouse = IsBlank(warehouse);
    SqlCondition own = noWarehouse
        ? SqlCondition("ESERCIZIO='%s' AND VAVEVOZED IS NULL AND ARTICOLO='%s'", year_, article)
        : SqlCondition("ESERCIZIO='%s' AND VAVEVOZED='%s' AND ARTICOLO='%s'", year_, warehouse, article);
    if (SelectWhere(own, true)) return true;
    if (IsBlank(article)) return false;
    auto create = [&](const char* store, const SqlCondition& identifier) {
        ClearRecord();
        std::snprintf(VAVEVOZED, sizeof VAVEVOZED, "%s", store);
        std::snprintf(ARTICOLO, sizeof ARTICOLO, "%s", article);
        std::snprintf(ESERCIZIO, sizeof ESERCIZIO, "%s", year_);
        return CreateAndFind(identifier);
    };
    if (!create(noWarehouse ? "" : warehouse, own)) return false;
    if (noWarehouse) return true;
    SqlCondition total("ESERCIZIO='%s' AND VAVEVOZED IS NULL AND ARTICOLO='%s'", year_, article);
    if (!SelectWhere(total, true) && !create("", total)) return false;
    return SelectWhere(own, true);
}
