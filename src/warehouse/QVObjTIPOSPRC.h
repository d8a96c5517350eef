#pragma once
#include "db/QVTableRecord.h"

// The expense and revenue types (table TIPOSPRC, common database): the one-character type that a
// sub-account carries in TIPO_SP_RC. The table is created with its nine standard rows.
class QVObjTIPOSPRC : public QVTableRecord {
public:
    static constexpr int ObjectId = 10332;

    explicit QVObjTIPOSPRC(QVDbase* connection);

    // The table, its indexes and the nine standard rows (descriptions in capitals while
    // AllCapitalsInput is on), whatever the result of each row.
    bool CreateTable(int tableIndex) override;
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char* buffer, int printKind) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    // Code and description emptied, STATO "S"; UTENTE and ULT_AGG keep their values.
    void ClearRecord() override;

    char CODICE[2];
    char DESCRIZION[51];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
