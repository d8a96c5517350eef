#pragma once
#include "db/QVTableRecord.h"

// The program functions that the phone-call window offers for the callers of one ledger account
// (table TELECFP), in place of the general list.
class QVObjTELECFP : public QVTableRecord {
public:
    static constexpr int ObjectId = 10338;

    explicit QVObjTELECFP(QVDbase* connection);

    // Removes the account's list; false without an account or when the delete failed.
    bool DeleteAccount(const char* account);

    // The account's functions by sequence (key 0 or 1); the second bound is not used.
    bool BrowseRange(const char* account, const char* to, int key) override;
    int GetKeyCount() override { return 1; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return true; }
    bool FormatBrowseLine(char*, int) override { return true; }
    bool FindByCode(const char*) override { return true; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    // Every column to its default: the signed-in user and today's date in the audit columns.
    void ClearRecord() override;

    char SOTTOCONTO[11];
    char CODICE[6];
    char AUTOMAT_SN[2];
    char SEQUENZA[6];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
