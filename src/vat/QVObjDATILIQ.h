#pragma once
#include "db/QVTableRecord.h"

// The settlement data of each VAT year and period (table DATILIQ): the VAT the periodic settlement
// computed (positive to pay, negative a credit), the VAT paid and when, the credit used, the advance
// and a note. One row per year and month (monthly payers) or quarter (quarterly payers).
class QVObjDATILIQ : public QVTableRecord {
public:
    static constexpr int ObjectId = 10335;
    static constexpr int BrowseTitleMessage = 58500;
    static constexpr int MonthCaptionMessage = 58501;
    static constexpr int QuarterCaptionMessage = 58502;

    QVObjDATILIQ(QVDbase* connection, bool monthlyPayer);

    // The year of the selections; blank for none.
    void SetYearFilter(const char* year);

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char* buffer, int) override;
    bool BrowseFrom(const char* value, int key) override;
    bool FormatBrowseLine(char* buffer, int key) override;
    // code: the year (4) followed by the period (2).
    bool FindByCode(const char* code) override;
    bool BrowseRange(const char* from, const char* to, int key) override;
    void ClearRecord() override;

    char ANNOIVA[5];
    char MESE_TRIM[3];
    double IVA_CALC;
    double IVA_VERS;
    char DATA_VERS[9];
    double CRED_UTIL;
    double ACCONTO;
    char ANNOTAZ[51];
    char TIPOIMM[2];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char DTULTSTA[9];

private:
    char yearFilter_[5] = "";
};
