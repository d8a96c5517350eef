#include "QVObjTABSUDSC.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjTABSUDSC::QVObjTABSUDSC(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TABSUDSC", true);
    Column(0, "CODSUDSC", CODSUDSC);
    Column(0, "DESSUDSC", DESSUDSC);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODSUDSC", "DESSUDSC", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(11700, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODSUDSC", CODSUDSC, "DESSUDSC", DESSUDSC);
    Indexes({{"CTABSUDS", "CREATE INDEX CTABSUDS ON TABSUDSC (CODSUDSC)", &UniqueIndexes},
             {"DTABSUDS", "CREATE INDEX DTABSUDS ON TABSUDSC (DESSUDSC)"}});
    ClearRecord();
}

bool QVObjTABSUDSC::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s     %3.3s  %30.30s", STATO, CODSUDSC, DESSUDSC);
    return true;
}
