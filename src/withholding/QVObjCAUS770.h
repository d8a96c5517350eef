#pragma once
#include "tables/CodeTableRecord.h"

// The payment reasons of the yearly withholding declaration (table CAUS770, company database),
// keyed by the two-character reason CAUSALEX; CAUSALE is the one-letter reason of the older forms.
class QVObjCAUS770 : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10254;

    explicit QVObjCAUS770(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CAUSALE[2];
    char DESCRIZION[51];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char CAUSALEX[3];
};
