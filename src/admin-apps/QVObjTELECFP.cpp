#include "QVObjTELECFP.h"

#include "appstate/ApplicationState.h"
#include "db/RecordSettings.h"

#include <cstdio>

QVObjTELECFP::QVObjTELECFP(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("TELECFP", true);
    Column(0, "SOTTOCONTO", SOTTOCONTO);
    Column(0, "CODICE", CODICE);
    Column(0, "AUTOMAT_SN", AUTOMAT_SN, "S");
    Column(0, "SEQUENZA", SEQUENZA, "00000");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Indexes({{"CTELECFP", "CREATE INDEX CTELECFP ON TELECFP (SOTTOCONTO,SEQUENZA)"}});
    ClearRecord();
}

void QVObjTELECFP::ClearRecord() {
    ClearColumns();
    std::snprintf(UTENTE, sizeof UTENTE, "%s", CurrentUserCode);
    std::snprintf(ULT_AGG, sizeof ULT_AGG, "%s", ApplicationState::Current().Today().c_str());
}

bool QVObjTELECFP::DeleteAccount(const char* account) {
    if (!account || !account[0]) return false;
    return ExecuteBuilt(SqlCondition("DELETE FROM TELECFP WHERE SOTTOCONTO='%s'", account));
}

bool QVObjTELECFP::BrowseRange(const char* account, const char*, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition("SOTTOCONTO='%s'", account ? account : "");
    if (OrderByOn()) condition.Add(" ORDER BY SOTTOCONTO,SEQUENZA");
    return SelectWhere(condition, false);
}
