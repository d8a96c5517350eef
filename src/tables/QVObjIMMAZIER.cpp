#include "QVObjIMMAZIER.h"

#include "db/TextAndAmount.h"

#include <cstdio>
#include <cstring>

QVObjIMMAZIER::QVObjIMMAZIER(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("IMMAZIER", true);
    Column(0, "CODICE", CODICE);
    Column(0, "PAGINA", PAGINA, "0000");
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "DOCUMENTO", DOCUMENTO);
    Column(0, "NTESDOCUM", NTESDOCUM);
    Column(0, "NMOVCO", NMOVCO);
    RecordText({"CODICE", "PAGINA", "DESCRIZION", "DOCUMENTO"});
    Indexes({{"CIMAZIER", "CREATE INDEX CIMAZIER ON IMMAZIER (CODICE,PAGINA)"},
             {"DIMAZIER", "CREATE INDEX DIMAZIER ON IMMAZIER (DOCUMENTO)"}});
    DESCRIZION[0] = '\0';
    ClearRecord();
}

void QVObjIMMAZIER::ClearRecord() {
    char description[sizeof DESCRIZION];
    std::memcpy(description, DESCRIZION, sizeof description);
    ClearColumns();
    std::memcpy(DESCRIZION, description, sizeof description);
}

bool QVObjIMMAZIER::DeleteByCode(const char* code) {
    return ExecuteBuilt(SqlCondition("DELETE FROM IMMAZIER WHERE CODICE='%s'", code ? code : ""));
}

bool QVObjIMMAZIER::BrowseRange(const char* firstIn, const char* secondIn, int kind) {
    const char* first = firstIn ? firstIn : "";
    const char* second = secondIn ? secondIn : "";
    SqlCondition condition;
    switch (kind) {
    case 0:
        condition.Add("CODICE='%s'", first);
        if (OrderByOn()) condition.AddText(" ORDER BY CODICE,PAGINA");
        break;
    case 1:
        condition.Add("DOCUMENTO='%s'", first);
        break;
    case 2:
        if (IsBlank(second))
            condition.Add("DOCUMENTO='%s'", first);
        else
            condition.Add("DOCUMENTO='%s' OR DOCUMENTO='%s'", first, second);
        break;
    case 3:
        condition.Add("CODICE='%s' AND PAGINA='0001' AND NTESDOCUM='%s'", first, second);
        break;
    case 4:
        condition.Add("NMOVCO='%s'", first);
        break;
    default:
        return false;
    }
    return SelectWhere(condition, false);
}
