#pragma once
#include "CodeTableRecord.h"

// The folders into which documents are filed (table CARTELLE, company database).
class QVObjCARTELLE : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10184;

    explicit QVObjCARTELLE(QVDbase* connection);
    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[11];
    char DESCRIZION[41];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
