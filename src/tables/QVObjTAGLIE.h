#pragma once
#include "CodeTableRecord.h"

// The size grids (table TAGLIE, company database): a code, a description and up to twenty size
// labels, printed in three lines per grid.
class QVObjTAGLIE : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10009;
    static constexpr int Sizes = 20;

    explicit QVObjTAGLIE(QVDbase* connection);

    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODTAGLIA[3];
    char DESCRTAG[26];
    // TAGLIA01 to TAGLIA20, by size number less one.
    char TAGLIA[Sizes][5];
    char UTENTE[9];
    char ULT_AGG[9];
    char STATO[2];

private:
    char names_[Sizes][10] = {};
    int printLine_ = 0;
};
