#include "QVObjPLAFOND.h"

#include "db/RecordSettings.h"

#include <string>

QVObjPLAFOND::QVObjPLAFOND(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    // Column names must outlive the object: they are kept, not copied.
    static const char* const National[] = {"PLAFOND8_0", "PLAFOND8_1", "PLAFOND8_2", "PLAFOND8_3", "PLAFOND8_4",
                                           "PLAFOND8_5", "PLAFOND8_6", "PLAFOND8_7", "PLAFOND8_8", "PLAFOND8_9"};
    static const char* const Euro[] = {"EPLAFON8_0", "EPLAFON8_1", "EPLAFON8_2", "EPLAFON8_3", "EPLAFON8_4",
                                       "EPLAFON8_5", "EPLAFON8_6", "EPLAFON8_7", "EPLAFON8_8", "EPLAFON8_9"};
    SetTableName("PLAFOND", true);
    Column(0, "ANNOIVA", ANNOIVA);
    Column(0, "PLAFOND8", PLAFOND8);
    for (int i = 0; i < 10; ++i) Column(0, National[i], PLAFOND8_[i]);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "EPLAFOND8", EPLAFOND8);
    for (int i = 0; i < 10; ++i) Column(0, Euro[i], EPLAFON8_[i]);
    BrowseKeys(BrowseTitleMessage, {});
    Indexes({{"NPLAFOND", "CREATE INDEX NPLAFOND ON PLAFOND (ANNOIVA)", &UniqueIndexes}});
    ClearRecord();
}

void QVObjPLAFOND::ClearRecord() { ClearColumns(); }

bool QVObjPLAFOND::FindByCode(const char* year) {
    return SelectWhere(SqlCondition("ANNOIVA='%4.4s'", year ? year : ""), true);
}

double QVObjPLAFOND::Ceiling(char settlementCode, bool euro) const {
    if (settlementCode >= '0' && settlementCode <= '9') {
        const int n = settlementCode - '0';
        return euro ? EPLAFON8_[n] : PLAFOND8_[n];
    }
    return euro ? EPLAFOND8 : PLAFOND8;
}
