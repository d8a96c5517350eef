#pragma once
#include "CodeTableRecord.h"

// The transport causals (table CAUTRASP, common database) with the Intrastat natures of the
// transaction: the coding up to 2021 (NATURATRAN) and the one from 2022 (NATTRA2022, BNATURATRA
// and the position of the B text, DECTRANB).
class QVObjCAUTRASP : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10052;
    static constexpr int BTexts = 18;

    explicit QVObjCAUTRASP(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;
    // The fixed texts of the 2022 coding: A by its digit (1-9), B by its position (1-18); empty
    // for any other number.
    static const char* Text2022(long digit);
    static const char* TextB(long position);

    char CODICE[4];
    char DESCRIZION[26];
    char NATURATRAN[3];
    char NATTRA2022[3];
    char BNATURATRA[3];
    char DECTRANB[3];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
