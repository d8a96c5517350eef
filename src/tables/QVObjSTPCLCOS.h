#pragma once
#include "CodeTableRecord.h"

// The subtypes of the cost classes (table STPCLCOS, common database) with their margin description
// and classification level.
class QVObjSTPCLCOS : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10139;

    explicit QVObjSTPCLCOS(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[3];
    char DESCRIZION[21];
    char DESMARGINE[21];
    double LIVELLOCLA;
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
