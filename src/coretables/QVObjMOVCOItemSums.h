#pragma once
#include "db/QVTableRecord.h"

// The residuals of one open item of an account: the accounting-movement rows (MOVCO) of the
// account that share one open-item reference, summed by sign, debit less credit, in the national,
// euro and foreign-currency amounts. ComputeResidual says which of the amounts needs a pair of
// balancing rows; the residuals stay in the object for the caller. Reads only.
class QVObjMOVCOItemSums : public QVTableRecord {
public:
    static constexpr int ObjectId = 10228;
    // What ComputeResidual answers.
    enum Residual { None = 0, National = 1, Euro = 2, Both = 3 };

    explicit QVObjMOVCOItemSums(QVDbase* connection);

    // Off (OpenItemOffset) or a failed selection: None with every residual 0. Simulated,
    // analytic-only, temporary and suspended rows do not count. A residual counts above 0.005
    // (amounts) or 0.00005 (currency). With singleAmount: None when the currency residual counts,
    // else the one amount that counts alone; with bothAmounts: the same, Both when both count;
    // with neither: the national amount alone only under the sum option, the euro amount alone.
    int ComputeResidual(const char* account, const char* reference, bool bothAmounts, bool singleAmount);
    void SetSumOption(char option) { option_ = option; }

    double NationalResidual() const { return national_; }
    double EuroResidual() const { return euro_; }
    double CurrencyResidual() const { return currency_; }

    // No browse keys: the generic search window does not offer it.
    const char* GetBrowseTitle() override { return nullptr; }
    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return false; }
    bool FindByCode(const char*) override { return true; }
    void ClearRecord() override;

    char SOTTOCONTO[11];
    char SEGNO[2];
    double IMPORTO;
    double EIMPORTO;
    double IMPVALUTA;
    char NUMRIFSALD[8];

private:
    int Classify(bool bothAmounts, bool singleAmount) const;

    double national_ = 0;
    double euro_ = 0;
    double currency_ = 0;
    char option_ = '\0';
};
