#pragma once
#include "SettlementAmounts.h"

#include <array>
#include <string>
#include <vector>

// The balance of a settlement as the print states it, step by step: purchase VAT, the deduction
// percentage, output VAT, the VAT due or credit of the period, the balances carried, the balance
// after the credits, the interest of quarterly payers, the adjustments, the split-payment VAT and
// the amount to pay with its minimum. Each step computes its figure and writes its line (a
// catalogue message followed by its amounts, 132 characters). The print is the reference of these
// figures; the summary window shows the same figures without the final adjustments.
class SettlementBalanceSteps {
public:
    // Catalogue numbers of the lines.
    enum Message : unsigned short {
        CarriedCreditMessage = 24007,
        PurchaseVatMessage = 24008,
        OutputVatMessage = 24009,
        PeriodDueMessage = 24010,
        PeriodCreditMessage = 24011,
        CreditAfterCreditsMessage = 24012,
        InterestMessage = 24013,
        DueAfterCreditsMessage = 24014,
        AmountToPayMessage = 24015,
        PaymentNoticeMessage = 24016,
        PaymentNoticeSecondMessage = 24017,
        ProRataMessage = 24056,
        ProRataByActivityMessage = 24076,
        AdvanceMessage = 24077,
        CarriedDebtMessage = 24080,
        FirstAdjustmentMessage = 24082,
        SecondAdjustmentDueMessage = 24083,
        PreviousYearCreditMessage = 24084,
        DeductionMessage = 24085,
        NotesHeadingMessage = 24086,
        RefundNoteMessage = 24087,
        OffsetNoteMessage = 24088,
        FinalDueMessage = 24089,
        FinalCreditMessage = 24090,
        SecondAdjustmentCreditMessage = 24091,
        SecondAdjustmentNoneMessage = 24092,
        PreviousYearDebitMessage = 24284,
        DueWithInterestMessage = 24285,
        SplitPaymentMessage = 24290,
        CreditsOnlyMessage = 24071,
    };

    // Inputs.
    double DeductiblePurchaseTax = 0;  // D: tax of the deductible purchases of the period
    double SalesTax = 0;
    double ReceiptsTax = 0;  // the apportioned receipts included
    std::array<double, 10> DeductibleVatByActivity{};
    std::array<double, 10> ProRataPercentByActivity{100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    double SplitPaymentVat = 0;
    double CarriedBalance = 0;      // the credit carried (negative: a debt carried); annual: the annual balance
    double CreditOffset = 0;        // the advance paid
    double SignedCreditOffset = 0;  // the previous year's credit used
    double FinalAdjustment1 = 0;    // variations of earlier periods
    double FinalAdjustment2 = 0;    // VAT of earlier periods
    double FinalDeduction = 0;      // tax credits used
    double FinalNote1 = 0;          // credit asked back
    double FinalNote2 = 0;          // credit to be offset
    double InterestRate = 0;
    bool ProRata = false;
    double ProRataPercent = 100;
    bool AllActivities = true;  // no settlement-type filter
    bool MonthlyPayer = true;
    bool QuarterlyInterest = false;
    bool AnnualSettlement = false;
    bool RoundToWholeUnits = false;
    double MinimumPayment = SettlementAmounts::DefaultMinimumPayment;
    std::array<std::string, 5> NoteLines;

    // Results.
    double DeductibleVat = 0;
    double OutputVatTotal = 0;
    double PeriodBalance = 0;
    double SettlementBalance = 0;  // magnitude; AmountDue tells its side
    bool AmountDue = false;
    double InterestAmount = 0;

    // Runs steps 1 to 20, appending their lines.
    void Compute(const SettlementAmounts& amounts, std::vector<std::string>& lines);
    // The balance of a period without VAT rows: zero VAT, the credits carried and the adjustments.
    void ComputeWithoutRows(const SettlementAmounts& amounts, std::vector<std::string>& lines);

    // The deductible VAT of the activities at their own percentages; the total unchanged when every
    // percentage is whole.
    static double DeductibleTax(const SettlementAmounts& amounts, double total, const std::array<double, 10>& byActivity,
                                const std::array<double, 10>& percentByActivity);

private:
    void Line(std::vector<std::string>& lines, const std::string& text) const;
    std::string Amount(const SettlementAmounts& amounts, double value) const;
    double Whole(const SettlementAmounts& amounts, double value) const;
    void ProRataStep(const SettlementAmounts& amounts, std::vector<std::string>& lines);
    void CreditSteps(const SettlementAmounts& amounts, std::vector<std::string>& lines);
    void AdjustmentSteps(const SettlementAmounts& amounts, std::vector<std::string>& lines);
    void ClosingSteps(const SettlementAmounts& amounts, std::vector<std::string>& lines);
    void CarriedLines(const SettlementAmounts& amounts, std::vector<std::string>& lines) const;
    void AdjustmentLines(const SettlementAmounts& amounts, std::vector<std::string>& lines) const;
    void FinalBalance(const SettlementAmounts& amounts, std::vector<std::string>& lines, double base);
    void NoteLinesOfCredit(const SettlementAmounts& amounts, std::vector<std::string>& lines) const;
    void PaymentNotice(const SettlementAmounts& amounts, std::vector<std::string>& lines, bool blankAtMinimum) const;
    double periodDifference_ = 0;  // X of the print: output VAT less deductible VAT
};
