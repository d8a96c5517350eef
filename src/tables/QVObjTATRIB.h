#pragma once
#include "CodeTableRecord.h"

// The tax payment codes (table TATRIB, company database) with the accounts their payments are
// posted to.
class QVObjTATRIB : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10208;

    explicit QVObjTATRIB(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODTRIB[5];
    char DESCRTRIB[51];
    char CONTROPART[11];
    char GIROCONTO[11];
    char DESMOV[31];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
