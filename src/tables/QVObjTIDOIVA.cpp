#include "QVObjTIDOIVA.h"

#include "db/RecordSettings.h"

#include <cstdio>

QVObjTIDOIVA::QVObjTIDOIVA(QVDbase* connection) : CodeTableRecord(connection, ObjectId) {
    SetTableName("TIDOIVA", true);
    Column(0, "CODICE", CODICE);
    Column(0, "DESCRIZ", DESCRIZ);
    Column(0, "ALLEG_IVA", ALLEG_IVA, "S");
    Column(0, "BOL_DOG", BOL_DOG, "N");
    Column(0, "VAR_IVA", VAR_IVA, "N");
    Column(0, "RIFANNPREC", RIFANNPREC, "N");
    Column(0, "STATO", STATO, "S");
    Column(0, "UTENTE", UTENTE);
    Column(0, "ULT_AGG", ULT_AGG);
    Column(0, "CORRSPESO", CORRSPESO, "N");
    Column(0, "SPEXML_SN", SPEXML_SN, "S");
    Column(0, "ESTXML_SN", ESTXML_SN, "S");
    Column(0, "TIPOACQ", TIPOACQ, "0");
    RecordText({"CODICE", "DESCRIZ", "ALLEG_IVA", "BOL_DOG", "VAR_IVA", "RIFANNPREC", "STATO", "UTENTE", "ULT_AGG"});
    BrowseKeys(15700, {{"XXXXXXXXXXXXXXX"}, {"XX"}});
    CodeAndDescription("CODICE", CODICE, "DESCRIZ", DESCRIZ);
    Indexes({{"CTIDOIVA", "CREATE INDEX CTIDOIVA ON TIDOIVA (CODICE)", &UniqueCodeIndexes},
             {"DTIDOIVA", "CREATE INDEX DTIDOIVA ON TIDOIVA (DESCRIZ)"}});
    ClearRecord();
}

bool QVObjTIDOIVA::FormatPrintLine(char* buffer, int printKind) {
    if (printKind == 0 || printKind == 1)
        std::sprintf(buffer, "  %1.1s     %2.2s    %15.15s      %1.1s         %1.1s         %1.1s         %1.1s", STATO, CODICE,
                     DESCRIZ, ALLEG_IVA, BOL_DOG, VAR_IVA, RIFANNPREC);
    return true;
}
