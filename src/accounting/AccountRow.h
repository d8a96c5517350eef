#pragma once

// One accounting row of a journal entry as the entry window keeps it while it is typed: the
// account, its side, the amounts as typed and in the three currencies of the dual-currency mode,
// the VAT code and the accrual data. A plain record with fixed-width texts (each array holds its
// terminator); the window preallocates its rows and reuses them. A row is free while its account
// is empty.
class AccountRow {
public:
    AccountRow() { Clear(); }

    // Every text empty, every number 0, the exclusion flag "N".
    void Clear();
    bool IsFree() const { return account[0] == '\0'; }

    char account[11];
    char accountType[2];
    char description[31];
    char languageDescription[31];
    char sign[2];
    char costCentre[7];
    double amount;
    double grossAmount;
    double tax;
    double nationalNet, nationalGross, nationalTax;
    double euroNet, euroGross, euroTax;
    double currencyNet, currencyGross, currencyTax;
    char vatCode[5];
    char storedRowNumber[6];
    char savedRowNumber[5];
    double vatRate;
    int spreadCount;
    char spreadDate[9];
    char accrualEntryNumber[8];
    char periodFrom[9];
    char periodTo[9];
    char accrualKind[2];
    char exclusionFlag[2];
};
