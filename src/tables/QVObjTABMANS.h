#pragma once
#include "CodeTableRecord.h"

// The job titles of contact persons (table TABMANS, common database).
class QVObjTABMANS : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10119;

    explicit QVObjTABMANS(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[4];
    char DESCRIZION[31];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
