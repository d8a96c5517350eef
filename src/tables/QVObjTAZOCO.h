#pragma once
#include "CodeTableRecord.h"

// The commercial zones (table TAZOCO, common database).
class QVObjTAZOCO : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10106;

    explicit QVObjTAZOCO(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[3];
    char DESCRIZION[31];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
