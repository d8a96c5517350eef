#pragma once
#include "tables/CodeTableRecord.h"

// The fiscal stock groupings (table RAGRFISC, company database): the classes into which articles
// are gathered for the fiscal warehouse records, each with its unit of measure.
class QVObjRAGRFISC : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10004;

    explicit QVObjRAGRFISC(QVDbase* connection);

    // "%5.5s %40.40s %3.3s": code, description and unit.
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODRFISC[6];
    char DESRFISC[41];
    char UNITAMISUR[4];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
