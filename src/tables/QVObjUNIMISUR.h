#pragma once
#include "CodeTableRecord.h"

// The units of measure (table UNIMISUR, common database); the pattern's own example.
class QVObjUNIMISUR : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10312;

    explicit QVObjUNIMISUR(QVDbase* connection);

    const char* GetBrowseTitle() override { return "Tabella Unita' di Misura"; }
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    // The record text holds nothing.
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    // Keeps the user and the date of the last write.
    void ClearRecord() override;

    char CODICE[4];
    char DESCRIZION[41];
    char KORMAASSO[11];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
