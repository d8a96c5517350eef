#include "QVObjPRULTACQ.h"

#include "QVObjCAUSMAGA.h"
#include "QVObjMOVIMAG.h"
#include "admin/QVCurrency.h"
#include "db/RecordSettings.h"
#include "db/SqlCondition.h"
#include "db/TextAndAmount.h"
#include "db/TransactionScope.h"

#include <cstdio>
#include <cstring>

namespace {
template <size_t N>
void Put(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text ? text : "");
}
}  // namespace

QVObjPRULTACQ::QVObjPRULTACQ(QVDbase* connection, bool descriptionJoin)
    : QVTableRecord(connection, ObjectId), joined_(descriptionJoin) {
    SetTableName("PRULTACQ", true);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "C_F", C_F);
    Column(0, "FORNITORE", FORNITORE);
    Column(0, "CODVALUTA", CODVALUTA);
    Column(0, "NUMERO", NUMERO);
    Column(0, "PRULTACQUI", PRULTACQUI);
    Column(0, "EPRULTACQU", EPRULTACQU);
    Column(0, "VPRULTACQU", VPRULTACQU);
    Column(0, "QTULTACQUI", QTULTACQUI);
    Column(0, "DTULTACQUI", DTULTACQUI);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "EPRNETTO", EPRNETTO);
    Column(0, "VPRNETTO", VPRNETTO);
    Column(0, "SCONTO1", SCONTO1);
    Column(0, "SCONTO2", SCONTO2);
    Column(0, "SCONTO3", SCONTO3);
    Column(0, "SCONTO4", SCONTO4);
    Column(0, "SCONTO5", SCONTO5);
    Column(0, "MAGGIOR1", MAGGIOR1);
    Column(0, "MAGGIOR2", MAGGIOR2);
    Column(0, "RIGA", RIGA);
    if (joined_) {
        SetTableName("ANAMAGA", false);
        Column(1, "CODICE", CODICE);
        Column(1, "DESCRIZION", DESCRIZION);
        Column(1, "COEFACQVEN", COEFACQVEN);
    }
    Indexes({{"AFPRULTA", "CREATE INDEX AFPRULTA ON PRULTACQ (ARTICOLO,FORNITORE)"},
             {"FAPRULTA", "CREATE INDEX FAPRULTA ON PRULTACQ (FORNITORE,ARTICOLO)"}});
    ClearRecord();
}

void QVObjPRULTACQ::ClearRecord() {
    ClearColumns();
    party_[0] = '\0';
}

void QVObjPRULTACQ::Key(const char* article, const char* party, const char* kind, char (&key)[42]) {
    std::snprintf(key, sizeof key, "%-30.30s%-10.10s%-1.1s", article ? article : "", party ? party : "", kind ? kind : "");
}

bool QVObjPRULTACQ::FindByCode(const char* code) {
    const char* text = code ? code : "";
    size_t length = std::strlen(text);
    char article[31], party[11], kind[2];
    std::snprintf(article, sizeof article, "%-30.30s", text);
    std::snprintf(party, sizeof party, "%-10.10s", length > 30 ? text + 30 : "");
    std::snprintf(kind, sizeof kind, "%-1.1s", length > 40 ? text + 40 : "");
    return SelectWhere(SqlCondition("ARTICOLO='%s' AND FORNITORE='%s' AND C_F='%s'", article, party, kind), true);
}

bool QVObjPRULTACQ::BrowseRange(const char* value, const char* currency, int mode) {
    if (mode < 0 || mode > 3) return true;
    SqlCondition condition;
    const char* text = value ? value : "";
    if (mode == 0 || mode == 3) condition.Add("ARTICOLO='%s' ", text);
    else condition.Add("FORNITORE='%s' AND C_F='%s' ", text, mode == 1 ? "F" : "C");
    if (currency && currency[0] != '\0') condition.Add("AND CODVALUTA='%s' ", currency);
    if (mode == 0 || mode == 3) condition.Add("AND C_F='%s' ", mode == 0 ? "F" : "C");
    condition.AddText(mode == 0 || mode == 3 ? "ORDER BY FORNITORE" : "ORDER BY ARTICOLO");
    return SelectWhere(condition, false);
}

void QVObjPRULTACQ::SetPartyFilter(const char* party) { Put(party_, party); }

bool QVObjPRULTACQ::BrowseFrom(const char* value, int key) {
    if (!joined_ || (key != 0 && key != 1)) return false;
    return SelectWhere(SqlCondition("PRULTACQ.FORNITORE='%s' AND ANAMAGA.CODICE=PRULTACQ.ARTICOLO AND PRULTACQ.ARTICOLO>='%s' "
                                    "AND PRULTACQ.C_F='%s' ORDER BY PRULTACQ.ARTICOLO",
                                    party_, value ? value : "", key == 0 ? "C" : "F"),
                       false);
}

// Numeric codes show their last digits, the others their first characters.
bool QVObjPRULTACQ::FormatBrowseLine(char* buffer, int key) {
    if (key != 0) return false;
    int length = CodeLength < 0 ? 0 : CodeLength > 30 ? 30 : CodeLength;
    const char* code = ARTICOLO;
    int stored = static_cast<int>(std::strlen(ARTICOLO));
    if (CodeKind == 'N' && stored > length) code += stored - length;
    std::snprintf(buffer, 80, "%.*s %.*s ", length, code, 30, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%.*s", length, code);
    return true;
}

bool QVObjPRULTACQ::SaveSupplierPrice(const char* article, const char* supplier, const Price& price) {
    return Save(article, supplier, "F", price, nullptr);
}

bool QVObjPRULTACQ::SaveCustomerPrice(const char* article, const char* customer, const Price& price,
                                      const CustomerTerms& terms) {
    return Save(article, customer, "C", price, &terms);
}

bool QVObjPRULTACQ::Save(const char* article, const char* party, const char* kind, const Price& price,
                         const CustomerTerms* terms) {
    char key[42];
    Key(article, party, kind, key);
    TransactionScope scope(GetConnection());
    bool found = FindByCode(key);
    if (found) {
        Lock();
    } else {
        ClearRecord();
        Put(C_F, kind);
        Put(FORNITORE, party);
        Put(ARTICOLO, article);
    }
    Put(CODVALUTA, price.currency);
    Put(NUMERO, price.number);
    PRULTACQUI = price.price;
    EPRULTACQU = price.euroPrice;
    VPRULTACQU = price.currencyPrice;
    QTULTACQUI = price.quantity;
    Put(DTULTACQUI, price.date);
    Put(STATO, "S");
    Put(UTENTE, CurrentUserCode);
    Put(ULT_AGG, UpdateDate);
    if (terms) {
        EPRNETTO = terms->euroNet;
        VPRNETTO = terms->currencyNet;
        double* discounts[] = {&SCONTO1, &SCONTO2, &SCONTO3, &SCONTO4, &SCONTO5};
        for (int i = 0; i < 5; ++i) *discounts[i] = terms->discounts[i];
        MAGGIOR1 = terms->surcharges[0];
        MAGGIOR2 = terms->surcharges[1];
        Put(RIGA, terms->row);
    }
    bool written = found ? Update(false) : Append(false);
    if (found) Unlock();
    if (!written) {
        scope.Rollback();
        return false;
    }
    return scope.Commit();
}

bool QVObjPRULTACQ::RescaleByCoefficient(const char* article, double coefficient) {
    if (coefficient == 0) return false;
    TransactionScope scope(GetConnection());
    SqlCondition statement("UPDATE PRULTACQ SET PRULTACQUI=PRULTACQUI*%f,EPRULTACQU=EPRULTACQU*%f,VPRULTACQU=VPRULTACQU*%f,"
                           "QTULTACQUI=QTULTACQUI/%f WHERE ARTICOLO='%s' AND C_F='F'",
                           coefficient, coefficient, coefficient, coefficient, article);
    if (!ExecuteBuilt(statement)) {
        scope.Rollback();
        return false;
    }
    return scope.Commit();
}

bool QVObjPRULTACQ::RebuildFromMovements(const char* supplier, const char* article) {
    char articleKey[31], supplierKey[11], key[42];
    std::snprintf(articleKey, sizeof articleKey, "%-30.30s", article ? article : "");
    std::snprintf(supplierKey, sizeof supplierKey, "%-10.10s", supplier ? supplier : "");
    Key(articleKey, supplierKey, "F", key);
    TransactionScope scope(GetConnection());
    QVObjMOVIMAG movements(GetConnection(), "", UpdateDate, 2, 2, 2, 2, CurrentUserCode, 0, false, false);
    QVObjCAUSMAGA causal(GetConnection(), false, false);
    bool newest = false;
    for (bool more = movements.BrowseRange(articleKey, supplierKey, 15); more && !newest; more = !newest && movements.Fetch())
        newest = !(causal.FindByCode(movements.CAUSALE) && causal.ULTPREACQ[0] == 'N');
    if (movements.GetErrorCode() != 0) {
        scope.Rollback();
        return false;
    }
    bool written = true;
    if (!FindByCode(key)) {
        written = GetErrorCode() == 0;
    } else if (!newest) {
        written = ExecuteBuilt(SqlCondition("DELETE FROM PRULTACQ WHERE ARTICOLO='%s' AND FORNITORE='%s' AND C_F='F'", articleKey,
                                            supplierKey));
    } else {
        Lock();
        bool currency = !IsBlank(movements.CODVALUTA);
        Put(RIGA, movements.RIGA);
        Put(ARTICOLO, movements.ARTICOLO);
        Put(FORNITORE, movements.CLI_FOR);
        Put(CODVALUTA, currency ? movements.CODVALUTA : QVCurrency::Application().BaseCode());
        Put(NUMERO, movements.NUMERO);
        PRULTACQUI = movements.PRNETTO;
        EPRULTACQU = movements.EPRNETTO;
        VPRULTACQU = currency ? movements.PRVALUTAN : 0;
        QTULTACQUI = movements.QUANTITA;
        Put(DTULTACQUI, movements.DATA);
        Put(UTENTE, movements.UTENTE);
        Put(ULT_AGG, UpdateDate);
        written = Update(false);
        Unlock();
    }
    if (!written) {
        scope.Rollback();
        return false;
    }
    return scope.Commit();
}
