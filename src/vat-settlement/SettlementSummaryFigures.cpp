#include "SettlementSummaryFigures.h"

void SettlementSummaryFigures::Compute(const SettlementAmounts& amounts, double purchaseVat, double salesVat,
                                       double receiptsVat) {
    PurchaseVat = purchaseVat;
    SalesVat = salesVat;
    ReceiptsVat = receiptsVat;
    DeductibleVat = purchaseVat;
    if (ProRata) {
        if (ProRataPercent == 0)
            DeductibleVat = 0;
        else if (ProRataPercent != 100)
            DeductibleVat = amounts.ProRataOf(purchaseVat, ProRataPercent);
    }
    OutputVat = amounts.Exact(salesVat + receiptsVat);
    if (RoundToWholeUnits) {
        DeductibleVat = amounts.RoundToPaymentUnit(DeductibleVat);
        OutputVat = amounts.RoundToPaymentUnit(OutputVat);
    }
    VatDue = amounts.Exact(OutputVat - DeductibleVat);

    Credits = amounts.Exact(Advance + PreviousCredit + PreviousYearCredit);
    BalanceAfterCredits = amounts.Exact(VatDue - Credits);
    Interest = 0;
    if (QuarterlyInterest() && BalanceAfterCredits > 0) {
        Interest = amounts.InterestOf(BalanceAfterCredits, InterestRate);
        if (RoundToWholeUnits) Interest = amounts.RoundToPaymentUnit(Interest);
    }

    Final = amounts.Exact(BalanceAfterCredits + Interest);
    Minimum = amounts.Minimum(MinimumPayment, RoundToWholeUnits);
    if (Final < 0) {
        CarryAmount = -Final;
        CarryFlag = true;
    } else if (Final <= Minimum) {
        CarryAmount = Final == 0 ? 0 : -Final;
        CarryFlag = true;
    } else {
        CarryAmount = 0;
        CarryFlag = false;
    }
}

bool SettlementSummaryFigures::AnyActivityPercentBelowWhole() const {
    for (double percent : ProRataPercentByActivity)
        if (percent != 100) return true;
    return false;
}
