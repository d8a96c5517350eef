#pragma once
#include "CodeTableRecord.h"

// The classification schemes of the balance sheet (table TCLASSIF, common database); the description
// browse lists the schemes without a description too.
class QVObjTCLASSIF : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10162;

    explicit QVObjTCLASSIF(QVDbase* connection);

    // Key 0 also lists the schemes without a description.
    bool BrowseFrom(const char* value, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[4];
    char DESCRIZION[41];
    char PRECAR_SN[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
