#include "QVObjRPG.h"

#include "db/RecordSettings.h"

#include <cstring>

QVObjRPG::QVObjRPG(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    std::memset(MRIGA3, 0, sizeof MRIGA3);
    SetTableName("RPG", true);
    Column(0, "CODICE", CODICE);
    Column(0, "MRIGA3", MRIGA3);
    Column(0, "NGIORNI", NGIORNI);
    Column(0, "PERC", PERC);
    Column(0, "TIPOPAG", TIPOPAG);
    Column(0, "SPESE", SPESE);
    Column(0, "ESTRACONTO", ESTRACONTO, "N");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "ESPESE", ESPESE);
    Column(0, "MODPAGPA", MODPAGPA, "01");
    RecordText({"CODICE", "MRIGA3", "NGIORNI", "PERC", "TIPOPAG", "SPESE", "ESTRACONTO", "UTENTE", "ULT_AGG"});
    BrowseKeys(27250, {});
    Indexes({{"CMRPG", "CREATE INDEX CMRPG ON RPG (CODICE,MRIGA3)", &UniqueCodeIndexes}});
    ClearRecord();
}

void QVObjRPG::ClearRecord() {
    char row[sizeof MRIGA3];
    std::memcpy(row, MRIGA3, sizeof row);
    ClearColumns();
    std::memcpy(MRIGA3, row, sizeof row);
}

bool QVObjRPG::FindByCode(const char* code) {
    const char* key = code ? code : "";
    const char* row = std::strlen(key) > 4 ? key + 4 : "";
    return SelectWhere(SqlCondition("CODICE='%4.4s' AND MRIGA3='%3.3s'", key, row), true);
}

bool QVObjRPG::BrowseRange(const char* from, const char* to, int key) {
    const char* low = from ? from : "";
    const char* high = to ? to : "";
    if (key == 0) return SelectWhere(SqlCondition("CODICE='%4.4s' ORDER BY MRIGA3", low), false);
    if (key != 1) return false;
    const char* lowRow = std::strlen(low) > 4 ? low + 4 : "";
    const char* highRow = std::strlen(high) > 4 ? high + 4 : "";
    SqlCondition condition("CODICE>='%4.4s' AND MRIGA3>='%3.3s' AND CODICE<='%4.4s' AND MRIGA3<='%3.3s'", low, lowRow,
                           high, highRow);
    if (OrderByOn()) condition.AddText(" ORDER BY CODICE,MRIGA3");
    return SelectWhere(condition, false);
}

bool QVObjRPG::DeleteRows(const char* code) {
    return ExecuteBuilt(SqlCondition("DELETE FROM RPG WHERE CODICE='%s'", code ? code : ""));
}
