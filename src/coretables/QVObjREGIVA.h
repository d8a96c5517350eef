#pragma once
#include "tables/CodeTableRecord.h"

#include <memory>

class QVObjPIACON;

// The VAT registers (table REGIVA, company database): sales, purchase and other registers with their
// VAT account, the numberings of invoices, credit and debit notes, the date of the last print and the
// settlement type. It owns a chart-of-accounts object that names the VAT account in the list print.
class QVObjREGIVA : public CodeTableRecord {
public:
    static constexpr int ObjectId = 10114;

    QVObjREGIVA(QVDbase* connection, bool numericAccounts, int accountWidth);
    ~QVObjREGIVA() override;

    // Keys 0 and 1: codes from and to; key 2: the registers of type from (to unused); both in code
    // order. Other keys select nothing and answer false.
    bool BrowseRange(const char* from, const char* to, int key) override;
    bool FormatPrintLine(char* buffer, int printKind) override;
    void ClearRecord() override;

    char CODICE[3];
    char DESCRIZ[41];
    char TIPO[2];
    char CODSOTIVA[11];
    char NUMFAT[3];
    char NUMNDC[3];
    char NUMNDD[3];
    char DATAULTST[9];
    char STATO[2];
    char UTENTE[9];
    char ULT_AGG[9];
    char TIPO_LIQ[2];
    char SPEXML_SN[2];

private:
    std::unique_ptr<QVObjPIACON> accounts_;
};
