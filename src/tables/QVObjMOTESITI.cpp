#include "QVObjMOTESITI.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjMOTESITI::QVObjMOTESITI(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("MOTESITI", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(0, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CMOTESI", "CREATE INDEX CMOTESI ON MOTESITI (CODICE)", &UniqueCodeIndexes},
             {"DMOTESI", "CREATE INDEX DMOTESI ON MOTESITI (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjMOTESITI::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    PrepareReport(1210, "Tabella Motivazione Esiti");
    std::sprintf(buffer, "  %1.1s   %3.3s    %70.70s", STATO, CODICE, DESCRIZION);
    ReportRow();
    return true;
}
