#pragma once
#include "CodeTableRecord.h"

// The brands (table TMARCHI, company database). Its range selects brand codes for both keys.
class QVObjTMARCHI : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10116;

    explicit QVObjTMARCHI(QVDbase* connection);

    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;

    char MARCHIO[7];
    char DESCRIZION[26];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
