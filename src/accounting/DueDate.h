#pragma once

// One due date of a journal entry: payment kind, date, amount (as shown and in the three
// currencies of the dual-currency mode), descriptions and bank coordinates. A plain record that
// the entry window preallocates and reuses; a due date is free while its date is blank.
class DueDate {
public:
    DueDate() { Clear(); }

    // Every text empty, every number and flag 0, the blocked flag "N".
    void Clear();
    bool IsFree() const;

    char kind[2];
    char dueDate[9];
    char description[61];
    double amount;
    double nationalAmount, euroAmount, currencyAmount;
    char pageCFlag[2];
    bool inBankList;
    char storedNumber[8];
    char storedRow[6];
    char abiCab[12];
    char bankAccount[16];
    char companyBankAccount[11];
    char destination[4];
    char cin[2];
    char iban[35];
    char paymentProbability[2];
    char blocked[2];
    int sddSequence;
};
