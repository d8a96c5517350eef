#pragma once
#include "CodeTableRecord.h"

// The contract types (table TIPCONTR, company database).
class QVObjTIPCONTR : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10100;

    explicit QVObjTIPCONTR(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[4];
    char DESCRIZION[31];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
