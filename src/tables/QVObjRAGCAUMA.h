#pragma once
#include "CodeTableRecord.h"

// The groupings of warehouse causals (table RAGCAUMA, company database).
class QVObjRAGCAUMA : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10013;

    explicit QVObjRAGCAUMA(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODRAGCAU[4];
    char DESRAGCAU[21];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
