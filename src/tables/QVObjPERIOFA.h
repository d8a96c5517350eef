#pragma once
#include "CodeTableRecord.h"

// The invoicing periodicities (table PERIOFA, common database).
class QVObjPERIOFA : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10107;

    explicit QVObjPERIOFA(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[2];
    char DESCRIZION[26];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
