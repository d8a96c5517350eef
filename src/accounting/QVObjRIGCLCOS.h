#pragma once
#include "db/QVTableRecord.h"

// The rows of a cost class (table RIGCLCOS, company database): one balance-sheet classification
// code per row. Read through its three ranges; no search window offers it.
class QVObjRIGCLCOS : public QVTableRecord {
public:
    static constexpr int ObjectId = 10141;

    explicit QVObjRIGCLCOS(QVDbase* connection);

    const char* GetBrowseTitle() override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    // Key 0: the classes from low that hold the classification high; key 1: the rows of class low
    // from classification high on; key 2: the rows of classification low.
    bool BrowseRange(const char* low, const char* high, int key) override;
    void ClearRecord() override { ClearColumns(); }

    char CODICE[11];
    char CODTACLBI[11];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
