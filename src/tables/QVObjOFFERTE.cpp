#include "QVObjOFFERTE.h"

#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cstdio>

QVObjOFFERTE::QVObjOFFERTE(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("OFFERTE", true);
    Column(0, "CODOFFERTA", CODOFFERTA);
    Column(0, "DESOFFERTA", DESOFFERTA);
    Column(0, "TIPOSCONTO", TIPOSCONTO);
    Column(0, "SCONTOFFE", SCONTOFFE);
    Column(0, "QUANTIOFFE", QUANTIOFFE);
    Column(0, "PEROFFE", PEROFFE);
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    RecordText({"CODOFFERTA", "DESOFFERTA", "TIPOSCONTO", "SCONTOFFE", "QUANTIOFFE", "PEROFFE", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(11300, {{"XXXXXXXXXXXXXXXXXXXX"}, {"X"}});
    CodeAndDescription("CODOFFERTA", CODOFFERTA, "DESOFFERTA", DESOFFERTA);
    Indexes({{"COFFERTE", "CREATE INDEX COFFERTE ON OFFERTE (CODOFFERTA)", &UniqueIndexes},
             {"DOFFERTE", "CREATE INDEX DOFFERTE ON OFFERTE (DESOFFERTA)"}});
    ClearRecord();
}

bool QVObjOFFERTE::FormatPrintLine(char* buffer, int printKind) {
    if (printKind != 0 && printKind != 1) return true;
    char discount[32];
    char quantity[32];
    char per[32];
    FormatAmount(SCONTOFFE, 6, 2, discount);
    FormatAmount(QUANTIOFFE, 5, 0, quantity);
    FormatAmount(PEROFFE, 5, 0, per);
    std::sprintf(buffer, "  %1.1s     %1.1s     %20.20s %6.6s     %5.5s %5.5s", STATO, CODOFFERTA, DESOFFERTA, discount,
                 quantity, per);
    return true;
}
