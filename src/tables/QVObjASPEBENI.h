#pragma once
#include "CodeTableRecord.h"

// The aspects of goods (table ASPEBENI, common database).
class QVObjASPEBENI : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10051;

    explicit QVObjASPEBENI(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[6];
    char DESCRIZION[60];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
