#include "QVObjUNIMISUR.h"

#include "db/RecordSettings.h"

#include <cstdio>
#include <cstring>

QVObjUNIMISUR::QVObjUNIMISUR(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    UTENTE[0] = ULT_AGG[0] = '\0';
    SetTableName("UNIMISUR", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZION", DESCRIZION);
    Column(0, "KORMAASSO", KORMAASSO);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    BrowseKeys(0, {{"XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"}, {"XXX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZION", DESCRIZION);
    Indexes({{"CUNIMIS", "CREATE INDEX CUNIMIS ON UNIMISUR (CODICE)", &UniqueCodeIndexes}});
    ClearRecord();
}

void QVObjUNIMISUR::ClearRecord() {
    char user[sizeof UTENTE];
    char updated[sizeof ULT_AGG];
    std::memcpy(user, UTENTE, sizeof user);
    std::memcpy(updated, ULT_AGG, sizeof updated);
    ClearColumns();
    std::memcpy(UTENTE, user, sizeof user);
    std::memcpy(ULT_AGG, updated, sizeof updated);
}

bool QVObjUNIMISUR::FormatBrowseLine(char* buffer, int key) {
    if (key != 0 && key != 1) return false;
    std::snprintf(buffer, 80, "%3.3s %40.40s", CODICE, DESCRIZION);
    std::snprintf(buffer + 80, 80, "%3.3s", CODICE);
    return true;
}

bool QVObjUNIMISUR::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    PrepareReport(51, "Stampa Tabella Unit\xE0 di Misura");
    std::sprintf(buffer, "  %1.1s   %-3.3s    %40.40s", STATO, CODICE, DESCRIZION);
    ReportRow();
    return true;
}
