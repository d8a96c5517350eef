#include "QVObjRAGCAUMA.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjRAGCAUMA::QVObjRAGCAUMA(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("RAGCAUMA", true);
    Column(0, "CODRAGCAU", CODRAGCAU);
    Column(0, "DESRAGCAU", DESRAGCAU);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODRAGCAU", "DESRAGCAU", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(9700, {{"XXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODRAGCAU", CODRAGCAU, "DESRAGCAU", DESRAGCAU);
    Indexes({{"CRAGCAUM", "CREATE INDEX CRAGCAUM ON RAGCAUMA (CODRAGCAU)", &UniqueIndexes},
             {"DRAGCAUM", "CREATE INDEX DRAGCAUM ON RAGCAUMA (DESRAGCAU)"}});
    ClearRecord();
}

bool QVObjRAGCAUMA::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s     %3.3s  %20.20s", STATO, CODRAGCAU, DESRAGCAU);
    return true;
}
