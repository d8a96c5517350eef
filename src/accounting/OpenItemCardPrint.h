#pragma once
#include <string>

class QVObjMOVCO;

// The open-item cards printed directly (print kind 11 over every item): account by account, the
// movements grouped by open-item reference, each item closed by its rule and balance (settled
// within 0.005), each account by its rule and totals, every account after the first on a new page.
// The record fetches its own rows of the open-item selection; the state lives here and in the
// record's print fields.
class OpenItemCardPrint {
public:
    explicit OpenItemCardPrint(QVObjMOVCO& record) : record_(record) {}

    // A new print (the selections call it).
    void Reset();
    // One line into buffer; true with the last one.
    bool FormatLine(char* buffer);

private:
    std::string MovementLine();
    std::string CurrencyLine() const;
    std::string ItemBalanceLine() const;
    std::string AccountTotalsLine() const;
    std::string Amount(double value, int decimals) const;
    int TotalDecimals() const;
    bool HasCurrency() const;
    bool ItemGoesOn() const;

    QVObjMOVCO& record_;
    std::string previousAccount_;
    std::string previousItem_;
    double itemDebit_ = 0;
    double itemCredit_ = 0;
    double itemBalance_ = 0;
};
