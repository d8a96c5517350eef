#include "QVObjGENAZION.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjGENAZION::QVObjGENAZION(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("GENAZION", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODICE", "DESCRIZION", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(52010, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CGENAZIO", "CREATE INDEX CGENAZIO ON GENAZION (CODICE)", &UniqueCodeIndexes},
             {"DGENAZIO", "CREATE INDEX DGENAZIO ON GENAZION (DESCRIZION)"}});
    ClearRecord();
}

bool QVObjGENAZION::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    PrepareReport(1220, "Tabella Sorgenti Azioni Commerciali");
    std::sprintf(buffer, "  %1.1s   %3.3s    %50.50s", STATO, CODICE, DESCRIZION);
    ReportRow();
    return true;
}
