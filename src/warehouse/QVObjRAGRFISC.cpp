#include "QVObjRAGRFISC.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjRAGRFISC::QVObjRAGRFISC(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("RAGRFISC", true);
    Column(0, "CODRFISC", CODRFISC);
    Column(0, "DESRFISC", DESRFISC);
    Column(0, "UNITAMISUR", UNITAMISUR);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODRFISC", "DESRFISC", "UNITAMISUR", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(9600, {{DescriptionMask}, {"XXXXX"}});
    CodeAndDescription("CODRFISC", CODRFISC, "DESRFISC", DESRFISC);
    Indexes({{"CRAGRFIS", "CREATE INDEX CRAGRFIS ON RAGRFISC (CODRFISC)", &UniqueIndexes},
             {"DRAGRFIS", "CREATE INDEX DRAGRFIS ON RAGRFISC (DESRFISC)"}});
    ClearRecord();
}

bool QVObjRAGRFISC::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%5.5s %40.40s %3.3s", CODRFISC, DESRFISC, UNITAMISUR);
    std::snprintf(buffer + 80, 80, "%s", CODRFISC);
    return true;
}

bool QVObjRAGRFISC::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1)
        std::sprintf(buffer, "  %1.1s   %5.5s  %40.40s %3.3s", STATO, CODRFISC, DESRFISC, UNITAMISUR);
    return true;
}
