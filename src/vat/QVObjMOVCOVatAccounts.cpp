#include "QVObjMOVCOVatAccounts.h"

QVObjMOVCOVatAccounts::QVObjMOVCOVatAccounts(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("MOVCO", true);
    SetTableName("PIACON", true);
    SetTableName("REGIVA", true);
    Column(0, "SOTTOCONTO", SOTTOCONTO);
    Column(0, "SEGNO", SEGNO);
    Column(0, "CODICEIVA", CODICEIVA);
    Column(0, "REGIVA", REGIVA);
    Column(0, "SCADENZ_SN", SCADENZ_SN);
    Column(0, "SIMULAZ_SN", SIMULAZ_SN);
    Column(0, "SOLOANA_SN", SOLOANA_SN);
    Column(0, "TEMPORA_SN", TEMPORA_SN);
    Column(0, "EIMPORTO", EIMPORTO);
    Column(1, "DESCRIZION", DESCRIZION);
    Column(1, "CIVAACQ_SN", CIVAACQ_SN);
    Column(1, "CIVAVEN_SN", CIVAVEN_SN);
    Column(2, "CODICE", CODICE);
    Column(2, "TIPO", TIPO);
    ClearRecord();
}

bool QVObjMOVCOVatAccounts::SelectRows(const char* fromDate, const char* toDate, bool purchases, bool sales) {
    SqlCondition condition;
    condition.AddText("MOVCO.SOTTOCONTO=PIACON.SOTTOCONTO AND MOVCO.REGIVA=REGIVA.CODICE");
    condition.AddIfGiven(" AND MOVCO.DATAREG>='%s'", fromDate);
    condition.AddIfGiven(" AND MOVCO.DATAREG<='%s'", toDate);
    condition.AddText(" AND MOVCO.SCADENZ_SN<>'S' AND MOVCO.SIMULAZ_SN<>'S' AND MOVCO.SOLOANA_SN<>'S'"
                      " AND MOVCO.TEMPORA_SN<>'S' AND MOVCO.ESCBENSTR<>'S'");
    if (purchases && sales) {
        condition.AddText(" AND (PIACON.CIVAVEN_SN='S' OR PIACON.CIVAACQ_SN='S') AND (REGIVA.TIPO='A' OR REGIVA.TIPO='V')");
    } else {
        if (sales) condition.AddText(" AND PIACON.CIVAVEN_SN='S' AND REGIVA.TIPO='V'");
        if (purchases) condition.AddText(" AND PIACON.CIVAACQ_SN='S' AND REGIVA.TIPO='A'");
    }
    condition.AddText(" ORDER BY MOVCO.SOTTOCONTO,PIACON.CIVAACQ_SN,PIACON.CIVAVEN_SN");
    return SelectWhere(condition, false);
}
