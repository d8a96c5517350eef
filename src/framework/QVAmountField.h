#pragma once
#include "QVNumberField.h"

// A number field for money amounts and prices whose decimals follow the currency in use; while the
// currency switch is on it carries a small blue mark at its right end.
class QVAmountField : public QVNumberField {
public:
    QVAmountField(CView* parent, const CPoint& origin, long attributes, int digits, int decimals);
    // Switches to the decimals of the base currency (kind 0), of a foreign currency (other kinds) or
    // leaves them (kind 1, prices in the document's currency). Returns 0.
    int SetCurrencyDecimals(short priceSwitch, int kind);
    short GetCurrencySwitch() const { return currencySwitch_; }
    void Draw(CPainter& painter) override;

private:
    int digits_;
    short currencySwitch_;
};
