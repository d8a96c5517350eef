#pragma once

// The amount rules of one periodic VAT settlement: the decimals its amounts carry, how a deduction
// percentage and the interest of quarterly payers are rounded, the unit amounts are paid in when
// the settlement rounds to whole units, the minimum payment and the formatting of every amount.
//
// Three kinds of company meet here:
// - dual currency, amounts in euro: 2 decimals, euro rules (half up at the cent);
// - dual currency, amounts in the old national currency: whole units, the lire rules (magnitude
//   rounded up to the unit, payment in thousands, minimum 50000);
// - one currency: the company's amount decimals; with cents the euro rules apply at those decimals,
//   with 0 decimals the lire rules.
#include <string>

class SettlementAmounts {
public:
    static constexpr double NationalMinimum = 50000;
    static constexpr double DefaultMinimumPayment = 25.82;

    SettlementAmounts() = default;
    SettlementAmounts(bool dualCurrency, bool euroAmounts, int companyDecimals);

    bool DualCurrency() const { return dualCurrency_; }
    bool EuroAmounts() const { return euroAmounts_; }
    // The decimals the settlement's amounts carry.
    int Decimals() const;
    bool HasCents() const { return Decimals() > 0; }
    // The company keeps euro accounts: two currencies, or one currency with cents.
    bool EuroAccounts() const { return dualCurrency_ || HasCents(); }

    // The value at the settlement's decimals, half away from zero: sums of amounts lose the noise of
    // binary fractions before they are compared or stored.
    double Exact(double value) const;
    // The unit amounts are paid in: the whole euro when amounts carry cents, else the thousand (an
    // exact half thousand goes down). The magnitude is rounded and the sign kept.
    double RoundToPaymentUnit(double value) const;
    // percent % of the amount, its magnitude rounded up at the last decimal (half up at the cent in
    // dual currency with euro amounts), the sign kept.
    double ProRataOf(double amount, double percent) const;
    // rate % of the amount, half up at the amount decimals (the magnitude rounded up to the unit for
    // the national currency of a dual-currency company).
    double InterestOf(double amount, double rate) const;
    // The balance at or below which a settlement is not paid but carried: minimumPayment when amounts
    // carry cents (to the whole unit when the settlement rounds to whole units), else 50000.
    double Minimum(double minimumPayment, bool wholeUnits) const;

    // The amount right-aligned in width characters with the given decimals, with thousands
    // separators; amounts too large for widths 14 and 15 with separators are written plainly.
    void Format(double value, int width, int decimals, char* out) const;
    // The same at the settlement's decimals, as a text.
    std::string Text(double value, int width) const;

private:
    bool dualCurrency_ = false;
    bool euroAmounts_ = false;
    int companyDecimals_ = 2;
};
