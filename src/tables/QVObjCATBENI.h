#pragma once
#include "CodeTableRecord.h"

// The fixed-asset categories (table CATBENI, common database) with their depreciation rates.
class QVObjCATBENI : public CodeTableRecord {
public:
    // Shared with the invoicing periodicities: objects of both on a connection share a statement.
    static constexpr int ObjectId = 10107;

    explicit QVObjCATBENI(QVDbase* connection);

    // One 220-character line a category: kind text, rates with two decimals and a percent sign.
    bool FormatPrintLine(char* buffer, int printKind) override;
    // The text of an asset kind (I, M, P); empty for any other.
    static const char* KindText(const char* kind);

    char CODICE[4];
    char DESCRIZION[41];
    double PERCAMMANT;
    double PERCAMMNOR;
    double PERCAMMDEC;
    double PERCAMMACC;
    double PERCAMMMIN;
    double PERCAMMMAX;
    char TIPO[2];
    char METAPERC[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    double PERC_CIV;
};
