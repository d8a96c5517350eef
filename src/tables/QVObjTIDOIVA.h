#pragma once
#include "CodeTableRecord.h"

// The VAT document types (table TIDOIVA, common database): the annex, customs-bill, variation and
// previous-year flags, the flags of the XML communications and the purchase type.
class QVObjTIDOIVA : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10108;

    explicit QVObjTIDOIVA(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[3];
    char DESCRIZ[16];
    char ALLEG_IVA[2];
    char BOL_DOG[2];
    char VAR_IVA[2];
    char RIFANNPREC[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char CORRSPESO[2];
    char SPEXML_SN[2];
    char ESTXML_SN[2];
    char TIPOACQ[2];
};
