#pragma once
#include "db/QVTableRecord.h"

// The carriers joined with their supplier (VETTORI and CLIFO, kind "F"), so that the search window
// can list them by the supplier's name. A search view only: it neither finds by code nor prints.
class QVObjVETTORILookup : public QVTableRecord {
public:
    static constexpr int ObjectId = 10375;

    QVObjVETTORILookup(QVDbase* connection, bool numericSupplierCodes, int supplierCodeWidth);

    const char* GetKeyCaption(int key) override;
    // Key 0: by the supplier's name (always in name order); key 1: by carrier code.
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char*) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }
    bool FormatPrintLine(char*, int) override { return true; }
    void ClearRecord() override { ClearColumns(); }

    char CODVETTORE[6];
    char CODFORNITO[11];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char IDVETTORE[2];
    char CODICE[11];
    char RAGIONESOC[51];
    char TIPO[2];
};
