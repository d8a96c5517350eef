#pragma once
#include "CodeTableRecord.h"

// The sources of commercial actions (table GENAZION, common database).
class QVObjGENAZION : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10320;

    explicit QVObjGENAZION(QVDbase* connection);
    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[4];
    char DESCRIZION[51];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
