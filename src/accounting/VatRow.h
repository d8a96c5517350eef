#pragma once

// One VAT row of a journal entry: the taxable amount and the tax of one VAT code, as typed and in
// the three currencies of the dual-currency mode, with the flags its code carries. A plain record
// that the entry window preallocates and reuses; a row is free while its VAT code is blank.
class VatRow {
public:
    VatRow() { Clear(); }

    // Every text empty, every number and flag 0.
    void Clear();
    bool IsFree() const;

    double taxable;
    double taxableNational;
    double taxableEuro;
    double taxableCurrency;
    char vatCode[5];
    char description[51];
    double tax;
    double taxNational, taxEuro, taxCurrency;
    double rate;
    bool plafond;
    char storedRowNumber[6];
    // A VAT-account row: its tax is posted to the VAT account (deductible code, or a sales-side
    // register).
    bool deductible;
    bool reverseCharge;
    bool intraKind;
};
