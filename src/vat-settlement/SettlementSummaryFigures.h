#pragma once
#include "SettlementAmounts.h"

#include <array>

// The arithmetic of the settlement summary: output VAT less deductible VAT gives the VAT due (or
// the credit) of the period; the credits carried, the previous year's credit and the advance reduce
// it; quarterly payers by option add the interest; the final balance is paid, or carried to the next
// period when it is a credit or a debt at or below the minimum payment.
class SettlementSummaryFigures {
public:
    // Settings, written by the window from its request before Compute.
    bool ProRata = false;
    double ProRataPercent = 100;
    std::array<double, 10> ProRataPercentByActivity{100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    bool RoundToWholeUnits = false;
    bool MonthlyPayer = true;
    bool QuarterlyByOption = false;
    double InterestRate = 0;
    double PreviousCredit = 0;
    double PreviousYearCredit = 0;
    double Advance = 0;
    double MinimumPayment = SettlementAmounts::DefaultMinimumPayment;

    // P purchase VAT, S sales VAT, R receipts VAT (the apportioned receipts included).
    void Compute(const SettlementAmounts& amounts, double purchaseVat, double salesVat, double receiptsVat);

    bool AnyActivityPercentBelowWhole() const;
    bool QuarterlyInterest() const { return !MonthlyPayer && QuarterlyByOption; }

    // Results.
    double PurchaseVat = 0;
    double SalesVat = 0;
    double ReceiptsVat = 0;
    double OutputVat = 0;
    double DeductibleVat = 0;
    // Output VAT less deductible VAT: negative is a credit of the period.
    double VatDue = 0;
    double Interest = 0;
    // Advance, previous credit and previous year's credit together.
    double Credits = 0;
    // VatDue less the credits, before the interest.
    double BalanceAfterCredits = 0;
    // The final balance: positive to pay, negative a credit.
    double Final = 0;
    // What goes to the next period: a credit positive, a small debt negative.
    double CarryAmount = 0;
    bool CarryFlag = false;
    // The minimum that applied.
    double Minimum = 0;
};
