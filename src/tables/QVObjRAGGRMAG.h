#pragma once
#include "CodeTableRecord.h"

// The warehouse groupings (table RAGGRMAG, company database). Its browse by description also
// lists the groupings without one.
class QVObjRAGGRMAG : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10000;

    explicit QVObjRAGGRMAG(QVDbase* connection);

    bool BrowseFrom(const char* value, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODRAGGRMA[4];
    char DESRAGGRMA[41];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
