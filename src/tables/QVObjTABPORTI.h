#pragma once
#include "CodeTableRecord.h"

// The delivery terms (table TABPORTI, common database).
class QVObjTABPORTI : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10053;

    explicit QVObjTABPORTI(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[4];
    char DESCRIZION[61];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char CONSEGNA[2];
    char CONSINTRA[2];
};
