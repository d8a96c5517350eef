#include "QVObjRIGCLCOS.h"

QVObjRIGCLCOS::QVObjRIGCLCOS(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("RIGCLCOS", true);
    Column(0, "CODICE", CODICE);
    Column(0, "CODTACLBI", CODTACLBI);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    ClearRecord();
}

bool QVObjRIGCLCOS::BrowseRange(const char* low, const char* high, int key) {
    const char* from = low ? low : "";
    const char* to = high ? high : "";
    SqlCondition condition;
    const char* order = nullptr;
    switch (key) {
    case 0: condition.Add("CODICE>='%s' AND CODTACLBI='%s'", from, to), order = " ORDER BY CODICE"; break;
    case 1: condition.Add("CODICE='%s' AND CODTACLBI>='%s'", from, to), order = " ORDER BY CODTACLBI"; break;
    case 2: condition.Add("CODTACLBI='%s'", from), order = " ORDER BY CODTACLBI"; break;
    default: return false;
    }
    if (OrderByOn()) condition.AddText(order);
    return SelectWhere(condition, false);
}
