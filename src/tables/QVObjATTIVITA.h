#pragma once
#include "CodeTableRecord.h"

// The business activity codes (table ATTIVITA, common database).
class QVObjATTIVITA : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10088;

    explicit QVObjATTIVITA(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[6];
    char DESCRIZION[41];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
