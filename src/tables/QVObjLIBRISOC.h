#pragma once
#include "CodeTableRecord.h"

// The company books (table LIBRISOC, common database): a two-digit code stored "%2.0f", the
// description and the stem of the book's office documents.
class QVObjLIBRISOC : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10089;

    explicit QVObjLIBRISOC(QVDbase* connection);

    // Kinds 0 and 1: status, code and description; no graphical report.
    bool FormatPrintLine(char* buffer, int printKind) override;

    char CODICE[3];
    char DESCRIZION[51];
    char FILE1[9];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
