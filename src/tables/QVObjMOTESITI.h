#pragma once
#include "CodeTableRecord.h"

// The reasons given for the outcome of a commercial action (table MOTESITI, common database).
class QVObjMOTESITI : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10322;

    explicit QVObjMOTESITI(QVDbase* connection);

    const char* GetBrowseTitle() override { return "Motivazione Esiti"; }
    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[4];
    char DESCRIZION[71];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
