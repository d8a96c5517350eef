#pragma once
#include "CodeTableRecord.h"

// The discount categories of articles (table TABSUDSC, company database).
class QVObjTABSUDSC : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10047;

    explicit QVObjTABSUDSC(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODSUDSC[4];
    char DESSUDSC[31];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
