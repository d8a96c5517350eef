#include "QVObjTATRIB.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjTATRIB::QVObjTATRIB(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TATRIB", true);
    Column(0, "CODTRIB", CODTRIB);
    Column(0, "DESCRTRIB", DESCRTRIB);
    Column(0, "CONTROPART", CONTROPART);
    Column(0, "GIROCONTO", GIROCONTO);
    Column(0, "DESMOV", DESMOV);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODTRIB", "DESCRTRIB", "CONTROPART", "GIROCONTO", "DESMOV", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(30500, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXXX"}});
    CodeAndDescription("CODTRIB", CODTRIB, "DESCRTRIB", DESCRTRIB);
    Indexes({{"CTABTRI", "CREATE INDEX CTABTRI ON TATRIB (CODTRIB)", &UniqueIndexes},
             {"DTABTRI", "CREATE INDEX DTABTRI ON TATRIB (DESCRTRIB)"}});
    ClearRecord();
}

bool QVObjTATRIB::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) {
        char line[200];
        std::snprintf(line, sizeof line, "  %1.1s  %4.4s  %50.50s %10.10s %10.10s %30.30s", STATO, CODTRIB, DESCRTRIB,
                      CONTROPART, GIROCONTO, DESMOV);
        std::sprintf(buffer, "%-132.132s", line);
    } else if (printKind == 2) {
        buffer[0] = '\0';
    }
    return true;
}
