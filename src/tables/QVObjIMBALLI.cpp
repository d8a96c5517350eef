#include "QVObjIMBALLI.h"

#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>

QVObjIMBALLI::QVObjIMBALLI(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("IMBALLI", true);
    Column(0, "CODIMBAL", CODIMBAL);
    Column(0, "DESIMBAL", DESIMBAL);
    Column(0, "DIMXCM", DIMXCM);
    Column(0, "DIMYCM", DIMYCM);
    Column(0, "DIMZCM", DIMZCM);
    Column(0, "TARAKG", TARAKG);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODIMBAL", "DESIMBAL", "DIMXCM", "DIMYCM", "DIMZCM", "TARAKG", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(8200, {{"XXXXXXXXXXXXXXXXXXXX"}, {"XXXXX"}});
    CodeAndDescription("CODIMBAL", CODIMBAL, "DESIMBAL", DESIMBAL);
    Indexes({{"CIMBALLI", "CREATE INDEX CIMBALLI ON IMBALLI (CODIMBAL)", &UniqueIndexes},
             {"DIMBALLI", "CREATE INDEX DIMBALLI ON IMBALLI (DESIMBAL)"}});
    ClearRecord();
}

bool QVObjIMBALLI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    char x[32], y[32], z[32], tare[32];
    FormatAmount(DIMXCM, 6, 1, x);
    FormatAmount(DIMYCM, 6, 1, y);
    FormatAmount(DIMZCM, 6, 1, z);
    FormatAmount(TARAKG, 9, 3, tare);
    std::sprintf(buffer, "  %1.1s   %5.5s  %20.20s%10.6s%8.6s%13.6s%10.9s", STATO, CODIMBAL, DESIMBAL, x, y, z, tare);
    return true;
}
