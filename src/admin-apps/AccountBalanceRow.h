#pragma once
#include "db/QVTableRecord.h"

// One account's balance row of one financial year (table TASALSOT), read only: the debit and
// credit totals in national currency and in euro. The credit calculator reads the customer's
// ledger balance through it; a missing row is simply not found (nothing is inserted).
class AccountBalanceRow : public QVTableRecord {
public:
    static constexpr int ObjectId = 10109;

    AccountBalanceRow(QVDbase* connection, const char* year);

    // The year that FindByCode reads.
    void SetYear(const char* year);
    const char* GetYear() const { return year_; }

    // The row of the year and the account code; false when there is none.
    bool FindByCode(const char* code) override;

    const char* GetBrowseTitle() override { return ""; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }
    bool FormatPrintLine(char*, int) override { return false; }
    void ClearRecord() override { ClearColumns(); }

    char ESERCIZIO[5];
    char CODSOTT[11];
    double DARE;
    double AVERE;
    double DAREINIT;
    double AVEREINIT;
    double EDARE;
    double EAVERE;
    double EDAREINIT;
    double EAVEREINIT;
    char DATULTMOV[9];
    char NUMULTMOV[8];

private:
    char year_[5] = "";
};
