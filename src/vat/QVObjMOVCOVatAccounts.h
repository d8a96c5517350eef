#pragma once
#include "db/QVTableRecord.h"

// The accounting movement rows posted on VAT-relevant sales or purchase accounts within the
// registrations of a sales or purchase VAT register, over a range of registration dates: what the
// annual VAT data totals account by account. Read only; it serves no search window.
class QVObjMOVCOVatAccounts : public QVTableRecord {
public:
    static constexpr int ObjectId = 10364;

    explicit QVObjMOVCOVatAccounts(QVDbase* connection);

    // The rows registered from..to (a blank date: no bound), without due-date, simulated,
    // cost-accounting-only, temporary and excluded rows, of the sales and/or purchase accounts and
    // registers (neither: every account and register), ordered by account. True when a row was found.
    bool SelectRows(const char* fromDate, const char* toDate, bool purchases, bool sales);

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    const char* GetBrowseTitle() override { return nullptr; }
    const char* GetKeyCaption(int) override { return nullptr; }
    const char* GetKeyMask(int) override { return nullptr; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool FindByCode(const char*) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return true; }
    void ClearRecord() override { ClearColumns(); }

    // MOVCO
    char SOTTOCONTO[11];
    char SEGNO[2];
    char CODICEIVA[5];
    char REGIVA[3];
    char SCADENZ_SN[2];
    char SIMULAZ_SN[2];
    char SOLOANA_SN[2];
    char TEMPORA_SN[2];
    double EIMPORTO;
    // PIACON
    char DESCRIZION[51];
    char CIVAACQ_SN[2];
    char CIVAVEN_SN[2];
    // REGIVA
    char CODICE[3];
    char TIPO[2];
};
