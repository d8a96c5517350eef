#pragma once
#include "db/QVTableRecord.h"

// The journal rows of the accounts kept by open items, read in open-item order (account, open
// item reference, registration date, due date) with the columns the year deletion weighs: the
// rows of MOVCO joined to PIACON with PARTAP_SN 'S', neither simulated, nor analytic-only, nor
// temporary. It shares the statement of the journal row class (same object id).
class OpenItemRows : public QVTableRecord {
public:
    static constexpr int ObjectId = 10110;

    explicit OpenItemRows(QVDbase* connection);

    // The rows of the accounts from one bound to the other.
    bool BrowseRange(const char* from, const char* to, int key) override;

    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    void ClearRecord() override { ClearColumns(); }

    char ESECOMPET[5];
    char NUMRIFSALD[8];
    char SOTTOCONTO[11];
    char SEGNO[2];
    double IMPORTO;
    char CODVALUTA[4];
    double IMPVALUTA;
    char SOSPESO_SN[2];
    double EIMPORTO;
};
