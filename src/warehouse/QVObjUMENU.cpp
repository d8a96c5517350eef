#include "QVObjUMENU.h"

#include "db/RecordSettings.h"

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
    return SelectWhere(SqlCondition("CODICE>='%s' AND CODICE<='%s'%s", from ? from : "", to ? to : "",
                                    OrderByOn() ? " ORDER BY CODICE" : ""),
                       false);
}
