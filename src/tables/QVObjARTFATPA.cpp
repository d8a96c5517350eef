#include "QVObjARTFATPA.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjARTFATPA::QVObjARTFATPA(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("ARTFATPA", true);
    Column(0, "ARTICOLO", ARTICOLO);
    Column(0, "TIPO", TIPO);
    Column(0, "VALORE", VALORE);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Indexes({{"AFTPAART", "CREATE INDEX AFTPAART ON ARTFATPA (ARTICOLO)", &UniqueIndexes}});
    ClearRecord();
}

void QVObjARTFATPA::SetCodeType(const char* type) { std::snprintf(codeType_, sizeof codeType_, "%.1s", type ? type : ""); }

bool QVObjARTFATPA::FindByCode(const char* article) {
    const char* code = article ? article : "";
    if (codeType_[0] == 'N') return SelectWhere(SqlCondition("ARTICOLO='%30s'", code), true);
    return SelectWhere(SqlCondition("ARTICOLO='%-30s'", code), true);
}
