#include "QVObjBOLLI.h"

namespace {
// Column names of the four scales, by threshold number.
const char* const Thresholds[] = {"IMPRTORB1", "IMPRTORB2", "IMPRTORB3", "IMPRTORB4", "IMPRTORB5",
                                  "IMPRTORB6", "IMPRTORB7", "IMPRTORB8", "IMPRTORB9", "IMPRTORB10"};
const char* const Duties[] = {"BOLLORB1", "BOLLORB2", "BOLLORB3", "BOLLORB4", "BOLLORB5",
                              "BOLLORB6", "BOLLORB7", "BOLLORB8", "BOLLORB9", "BOLLORB10"};
const char* const EuroThresholds[] = {"EIMPRTRB1", "EIMPRTRB2", "EIMPRTRB3", "EIMPRTRB4", "EIMPRTRB5",
                                      "EIMPRTRB6", "EIMPRTRB7", "EIMPRTRB8", "EIMPRTRB9", "EIMPRTRB10"};
const char* const EuroDuties[] = {"EBOLLORB1", "EBOLLORB2", "EBOLLORB3", "EBOLLORB4", "EBOLLORB5",
                                  "EBOLLORB6", "EBOLLORB7", "EBOLLORB8", "EBOLLORB9", "EBOLLORB10"};
}  // namespace

QVObjBOLLI::QVObjBOLLI(QVDbase* connection) : QVTableRecord(connection, ObjectId) {
    SetTableName("BOLLI", true);
    for (int i = 0; i < Scale; ++i) Column(0, Thresholds[i], IMPRTORB[i]);
    for (int i = 0; i < Scale; ++i) Column(0, Duties[i], BOLLORB[i]);
    Column(0, "INDICETR", INDICETR);
    Column(0, "DIVISORETR", DIVISORETR);
    Column(0, "INDICEINTR", INDICEINTR);
    Column(0, "DIVISOINTR", DIVISOINTR);
    for (int i = 0; i < Scale; ++i) Column(0, EuroThresholds[i], EIMPRTRB[i]);
    for (int i = 0; i < Scale; ++i) Column(0, EuroDuties[i], EBOLLORB[i]);
    Column(0, "IMPFATT1", IMPFATT1);
    Column(0, "IMPFATT2", IMPFATT2);
    Column(0, "EIMPFATT1", EIMPFATT1);
    Column(0, "EIMPFATT2", EIMPFATT2);
    Column(0, "BOLLOFAT1", BOLLOFAT1);
    Column(0, "EBOLLOFAT1", EBOLLOFAT1);
    Column(0, "BOLLOFAT2", BOLLOFAT2);
    Column(0, "EBOLLOFAT2", EBOLLOFAT2);
    Column(0, "CODICEIVA1", CODICEIVA1);
    Column(0, "CODICEIVA2", CODICEIVA2);
    Column(0, "DATAVALID", DATAVALID);
    RecordText({"IMPRTORB1", "BOLLORB1", "IMPRTORB2", "BOLLORB2", "IMPRTORB3", "BOLLORB3", "IMPRTORB4", "BOLLORB4",
                "IMPRTORB5", "BOLLORB5", "IMPRTORB6", "BOLLORB6", "IMPRTORB7", "BOLLORB7", "IMPRTORB8", "BOLLORB8",
                "IMPRTORB9", "BOLLORB9", "IMPRTORB10", "BOLLORB10", "INDICETR", "DIVISORETR", "INDICEINTR",
                "DIVISOINTR"});
    ClearRecord();
}

bool QVObjBOLLI::FindByCode(const char*) { return Select("1=1", true); }

// The row of zeros goes only into the table just created: a table that exists already keeps its
// one row, which FindByCode reads.
bool QVObjBOLLI::CreateTable(int tableIndex) {
    if (!QVTableRecord::CreateTable(tableIndex)) return false;
    ClearRecord();
    return Append(false);
}
