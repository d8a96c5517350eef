#pragma once
#include "db/QVTableRecord.h"

// The document numbering counters (table NUMERAT, company database): one counter per numbering
// code and financial year. The object works on one financial year, given to the constructor and
// changed with SetYear; every selection is limited to it.
class QVObjNUMERAT : public QVTableRecord {
public:
    static constexpr int ObjectId = 10080;

    QVObjNUMERAT(QVDbase* connection, const char* year);

    // The financial year of the object (4 characters).
    void SetYear(const char* year);
    const char* GetYear() const { return year_; }

    // The number for a new document of the code: the counter's value before this draw. The counter
    // is incremented and read back in one step (inside the caller's open transaction, or one of
    // its own), so that no number is handed out twice; the buffers then hold the row as it stands
    // after the increment. -1 when the code has no counter in the year (nothing is written) or the
    // draw failed (another workstation holds the row, or the statement failed).
    long GetNumber(const char* code);

    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    // The record text carries the object's year in place of the row's.
    bool WriteRecord(FILE* stream) override;
    bool ReadRecord(FILE* stream) override;
    void ClearRecord() override { ClearColumns(); }

    char ESERCIZIO[5];
    char CODICE[3];
    char DESCRIZION[21];
    double NUMERODOCU;
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];

private:
    // Looks the code up again after a failed lookup, with the trace line before each try.
    bool LookUpAgain(const char* code, const char* const* traces, int count);

    char year_[5] = "";
};
