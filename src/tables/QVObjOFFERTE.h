#pragma once
#include "CodeTableRecord.h"

// The sales offers (table OFFERTE, company database): a discount, or a quantity offered for
// another quantity.
class QVObjOFFERTE : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10012;

    explicit QVObjOFFERTE(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODOFFERTA[2];
    char DESOFFERTA[21];
    char TIPOSCONTO[2];
    double SCONTOFFE;
    double QUANTIOFFE;
    double PEROFFE;
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
