#pragma once
#include "db/QVTableRecord.h"

// The plafond of each VAT year (table PLAFOND): the ceiling of purchases without VAT that a habitual
// exporter may use, for the whole company and for each of the ten settlement codes of the VAT
// registers, in national currency and in euro.
class QVObjPLAFOND : public QVTableRecord {
public:
    static constexpr int ObjectId = 10225;
    static constexpr int BrowseTitleMessage = 34200;

    explicit QVObjPLAFOND(QVDbase* connection);

    bool WriteRecord(FILE*) override { return true; }
    bool ReadRecord(FILE*) override { return true; }
    bool FormatPrintLine(char*, int) override { return true; }
    bool BrowseFrom(const char*, int) override { return false; }
    bool FormatBrowseLine(char*, int) override { return false; }
    bool BrowseRange(const char*, const char*, int) override { return true; }
    // The row of the year.
    bool FindByCode(const char* year) override;
    void ClearRecord() override;

    // The ceiling of the registers of a settlement code (a digit), else the company's; in euro or in
    // national currency.
    double Ceiling(char settlementCode, bool euro) const;

    char ANNOIVA[5];
    double PLAFOND8;
    double PLAFOND8_[10];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    double EPLAFOND8;
    double EPLAFON8_[10];
};
