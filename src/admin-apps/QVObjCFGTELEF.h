#pragma once
#include "db/QVTableRecord.h"

#include <memory>

class QVObjDIRITTI;

// The general list of program functions that the phone-call window offers for a caller (table
// CFGTELEF): which are offered, in which order, which open at once and for which kind of party.
// A new table receives the ten standard functions.
class QVObjCFGTELEF : public QVTableRecord {
public:
    static constexpr int ObjectId = 10337;
    static constexpr int DefaultRowCount = 10;

    explicit QVObjCFGTELEF(QVDbase* connection);
    ~QVObjCFGTELEF() override;

    // The table, then its ten standard rows; false when the table or a row could not be written.
    bool CreateTable(int tableIndex) override;
    bool DeleteAll();

    int GetKeyCount() override { return 1; }
    const char* GetBrowseTitle() override { return "Codice"; }
    const char* GetKeyCaption(int key) override;
    const char* GetKeyMask(int key) override;
    bool BrowseFrom(const char* value, int key) override;
    // The code and the program function's text; the code after the first 80 characters.
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    // 0 by sequence, 10 by sequence and offered only; 1 by code, 11 by code and offered only;
    // 100 withdraws every function (the first step of saving a new list).
    bool BrowseRange(const char* from, const char* to, int kind) override;
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    void ClearRecord() override { ClearColumns(); }

    char CODICE[6];
    char AUTOMAT_SN[2];
    char TIPO_CFPAT[2];
    char SEQUENZA[6];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    std::unique_ptr<QVObjDIRITTI> rights_;
};
