#include "QVObjMOVCOItemSums.h"

#include "db/CompanyModeSettings.h"

#include <cmath>

namespace {
bool AmountCounts(double residual) { return std::fabs(residual) > 0.005; }
}

QVObjMOVCOItemSums::QVObjMOVCOItemSums(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("MOVCO", true);
    Column(0, "SOTTOCONTO", SOTTOCONTO);
    Column(0, "SEGNO", SEGNO);
    Column(0, "SUM(IMPORTO)", IMPORTO);
    Column(0, "SUM(EIMPORTO)", EIMPORTO);
    Column(0, "SUM(IMPVALUTA)", IMPVALUTA);
    Column(0, "NUMRIFSALD", NUMRIFSALD);
    ClearRecord();
}

void QVObjMOVCOItemSums::ClearRecord() {
    ClearColumns();
    national_ = euro_ = currency_ = 0;
    option_ = '\0';
}

int QVObjMOVCOItemSums::ComputeResidual(const char* account, const char* reference, bool bothAmounts,
                                        bool singleAmount) {
    national_ = euro_ = currency_ = 0;
    if (!OpenItemOffset) return None;
    SqlCondition condition("MOVCO.SOTTOCONTO='%s' AND MOVCO.NUMRIFSALD='%s'", account ? account : "",
                           reference ? reference : "");
    condition.AddText(" AND MOVCO.SIMULAZ_SN='N' AND MOVCO.SOLOANA_SN<>'S' AND MOVCO.TEMPORA_SN='N'"
                      " AND MOVCO.SOSPESO_SN='N' GROUP BY SEGNO,SOTTOCONTO,NUMRIFSALD");
    if (!SelectWhere(condition, false)) return None;
    double national = 0;
    double euro = 0;
    double currency = 0;
    do {
        double sign = SEGNO[0] == 'D' ? 1 : -1;
        national += sign * IMPORTO;
        euro += sign * EIMPORTO;
        currency += sign * IMPVALUTA;
    } while (Fetch());
    // A read that broke off leaves no half-summed residual.
    if (GetErrorCode() != 0) return None;
    national_ = national;
    euro_ = euro;
    currency_ = currency;
    return Classify(bothAmounts, singleAmount);
}

int QVObjMOVCOItemSums::Classify(bool bothAmounts, bool singleAmount) const {
    bool national = AmountCounts(national_);
    bool euro = AmountCounts(euro_);
    bool currency = currency_ > 0.00005;
    if (singleAmount || bothAmounts) {
        if (currency) return None;
        if (national && euro) return singleAmount ? None : Both;
        if (national) return National;
        if (euro) return Euro;
        return None;
    }
    if (national && !euro && option_ != '\0' && option_ != ' ') return National;
    if (euro && !national) return Euro;
    return None;
}
