#pragma once
#include "CodeTableRecord.h"

// The customs codes (table CODDOGAN, common database), with the supplementary-unit flag.
class QVObjCODDOGAN : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10020;

    explicit QVObjCODDOGAN(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CHIAVE[11];
    char DESCR[61];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char UNISUPP_SN[2];
};
