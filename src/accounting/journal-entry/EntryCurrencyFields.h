#pragma once
#include <string>

// What the amount arithmetic of the journal entry reads of the window: the currency block of the
// first page, the page-4 currency box, the year and the company's decimals. The window keeps it
// up to date as its fields change; tests fill it directly.
struct EntryCurrencyFields {
    // Application switch 50000: national currency, euro and document currency side by side.
    bool dualCurrency = false;
    // The registration's financial year is kept in euro (dual-currency mode only).
    bool euroYear = false;
    // Currency box 10001: shown, ticked; page-4 box 10002 ticked.
    bool currencyCheckShown = false;
    bool currencyCheckTicked = false;
    bool page4CheckTicked = false;
    // The selected entry of the currency list 15001 (0 the first) and its text; the entry of the
    // year's currency in that list.
    int currencyIndex = 0;
    std::string currencyText;
    int yearCurrencyIndex = 0;
    // Exchange-rate date (YYYYMMDD, blank for none), exchange rate, amount in currency, total.
    std::string rateDate;
    double rate = 0;
    double amountInCurrency = 0;
    double documentTotal = 0;
    // Decimals of national amounts (10607), of document-currency amounts (10602), of the
    // foreign-currency amount fields (10601).
    int natDec = 2;
    int curDec = 2;
    int fieldDec = 2;
    // TIPO of the entry's VAT register ('A' and 'Q' are purchase registers).
    char registerType = ' ';
    // The index of the page shown (2 is the VAT-row page).
    int currentPage = 0;
};
