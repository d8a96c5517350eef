#pragma once
#include "db/QVTableRecord.h"

// The saved selection parameters of a scheduled print session (table RSCHEDUL): one numbered row
// per parameter, in the order in which the function's job window lists them.
class QVObjRSCHEDUL : public QVTableRecord {
public:
    static constexpr int ObjectId = 10382;

    explicit QVObjRSCHEDUL(QVDbase* connection);

    // Deletes every parameter row of the session; false when the delete failed.
    bool DeleteSessionParameters(const char* session);

    int GetKeyCount() override { return 0; }
    const char* GetBrowseTitle() override { return ""; }
    const char* GetKeyCaption(int) override { return ""; }
    const char* GetKeyMask(int) override { return ""; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    // Key text: 7 characters of session followed by 5 of row.
    bool FindByCode(const char* key) override;
    // Key 0: the rows of the session in RIGA order.
    bool BrowseRange(const char* session, const char* unused, int key) override;
    bool FormatPrintLine(char* buffer, int) override;
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    void ClearRecord() override { ClearColumns(); }

    char CODICEPGM[6];
    char SESSIONE[8];
    char RIGA[6];
    char PARAMETRO[61];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
};
