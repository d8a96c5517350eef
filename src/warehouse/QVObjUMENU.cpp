#include "QVObjUMENU.h"

#include "db/RecordSettings.h"
#include "db/SqlCondition.h"

QVObjUMENU::QVObjUMENU(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("UMENU", true);
    Column(0, "CODICE", CODICE);
    Column(0, "TITOLO", TITOLO);
    Column(0, "ACCELERAT", ACCELERAT);
    Column(0, "NUMERO", NUMERO);
    Column(0, "DLLNAME", DLLNAME);
    Column(0, "INITFNZ", INITFNZ);
    Indexes({{"CUMENU", "CREATE INDEX CUMENU ON UMENU (CODICE)", &UniqueIndexes}});
    ClearRecord();
}

bool QVObjUMENU::BrowseRange(const char* from, const char* to, int key) {
    if (key != 0 && key != 1) return false;
    SqlCondition condition("CODICE>='%s' AND CODICE<='%s'", from ? from : "", to ? to : "");
    if (OrderByOn()) condition.AddText(" ORDER BY CODICE");
    return SelectWhere(condition, false);
}
