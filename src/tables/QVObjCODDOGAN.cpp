#include "QVObjCODDOGAN.h"

#include "db/RecordSettings.h"

#include <cstdio>

namespace {
const char* const SixtyX = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
}

QVObjCODDOGAN::QVObjCODDOGAN(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("CODDOGAN", true);
    Column(0, "CHIAVE", CHIAVE);
    Column(0, "DESCR", DESCR);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "UNISUPP_SN", UNISUPP_SN, "N");
    RecordText({"CHIAVE", "DESCR", "STATO", "UTENTE", "ULT_AGG", "UNISUPP_SN"});
    BrowseKeys(5420, {{SixtyX}, {"XXXXXXXXXX"}});
    CodeAndDescription("CHIAVE", CHIAVE, "DESCR", DESCR);
    Indexes({{"CCODDOGA", "CREATE INDEX CCODDOGA ON CODDOGAN (CHIAVE)", &UniqueCodeIndexes},
             {"DCODDOGA", "CREATE INDEX DCODDOGA ON CODDOGAN (DESCR)"}});
    ClearRecord();
}

bool QVObjCODDOGAN::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1) std::sprintf(buffer, "  %1.1s   %10.10s  %60.60s", STATO, CHIAVE, DESCR);
    return true;
}
