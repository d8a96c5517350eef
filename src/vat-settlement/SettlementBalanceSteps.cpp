#include "SettlementBalanceSteps.h"

#include "db/MessageCatalogue.h"
#include "platform/PrintfFormat.h"

#include <cstdio>

namespace {
const char* const Gap = "                       ";
const char* const InterestGap = "                        ";

std::string Catalogue(unsigned short number) {
    return GetMessageText(number);
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}
}  // namespace

void SettlementBalanceSteps::Line(std::vector<std::string>& lines, const std::string& text) const {
    char line[133];
    std::snprintf(line, sizeof line, "%-132.132s", text.c_str());
    lines.emplace_back(line);
}

std::string SettlementBalanceSteps::Amount(const SettlementAmounts& amounts, double value) const {
    return amounts.Text(value, 18);
}

double SettlementBalanceSteps::Whole(const SettlementAmounts& amounts, double value) const {
    return RoundToWholeUnits ? amounts.RoundToPaymentUnit(value) : value;
}

double SettlementBalanceSteps::DeductibleTax(const SettlementAmounts& amounts, double total,
                                             const std::array<double, 10>& byActivity,
                                             const std::array<double, 10>& percentByActivity) {
    bool anyAboveZero = false;
    bool allWhole = true;
    for (double percent : percentByActivity) {
        anyAboveZero = anyAboveZero || percent > 0;
        allWhole = allWhole && percent == 100;
    }
    if (!anyAboveZero) return 0;
    if (allWhole) return total;
    double sum = 0;
    for (size_t digit = 0; digit < byActivity.size(); ++digit) {
        const double percent = percentByActivity[digit];
        if (percent == 100)
            sum += byActivity[digit];
        else if (percent != 0)
            sum += amounts.ProRataOf(byActivity[digit], percent);
    }
    return amounts.Exact(sum);
}

void SettlementBalanceSteps::ProRataStep(const SettlementAmounts& amounts, std::vector<std::string>& lines) {
    std::string text = PrintfFormat::Format(GetMessageText(ProRataMessage), ProRataPercent);
    if (AllActivities) {
        bool allWhole = true;
        for (double percent : ProRataPercentByActivity) allWhole = allWhole && percent == 100;
        if (!allWhole) text = Catalogue(ProRataByActivityMessage);
        DeductibleVat = DeductibleTax(amounts, DeductibleVat, DeductibleVatByActivity, ProRataPercentByActivity);
    }
    if (ProRataPercent == 0)
        DeductibleVat = 0;
    else if (ProRataPercent != 100)
        DeductibleVat = amounts.ProRataOf(DeductibleVat, ProRataPercent);
    DeductibleVat = Whole(amounts, DeductibleVat);
    Line(lines, text + Amount(amounts, DeductibleVat));
}

void SettlementBalanceSteps::CarriedLines(const SettlementAmounts& amounts, std::vector<std::string>& lines) const {
    if (CarriedBalance >= 0)
        Line(lines, Catalogue(CarriedCreditMessage) + Amount(amounts, CarriedBalance) + Gap);
    else
        Line(lines, Catalogue(CarriedDebtMessage) + Amount(amounts, -CarriedBalance));
    if (AnnualSettlement) return;
    if (SignedCreditOffset >= 0)
        Line(lines, Catalogue(PreviousYearCreditMessage) + Amount(amounts, SignedCreditOffset));
    else
        Line(lines, Catalogue(PreviousYearDebitMessage) + Amount(amounts, -SignedCreditOffset));
    if (CreditOffset != 0) Line(lines, Catalogue(AdvanceMessage) + Amount(amounts, CreditOffset));
}

void SettlementBalanceSteps::CreditSteps(const SettlementAmounts& amounts, std::vector<std::string>& lines) {
    CarriedLines(amounts, lines);

    const double credits = amounts.Exact(CarriedBalance + CreditOffset + SignedCreditOffset);
    const double afterCredits = amounts.Exact(credits - periodDifference_);
    if (afterCredits > 0) {
        AmountDue = false;
        SettlementBalance = afterCredits;
        Line(lines, Catalogue(CreditAfterCreditsMessage) + Amount(amounts, SettlementBalance) + Gap);
        return;
    }
    AmountDue = true;
    SettlementBalance = -afterCredits + 0.0;
    Line(lines, Catalogue(DueAfterCreditsMessage) + Amount(amounts, SettlementBalance));
    if (MonthlyPayer || !QuarterlyInterest) return;

    PeriodBalance = SettlementBalance;
    InterestAmount = Whole(amounts, amounts.InterestOf(PeriodBalance, InterestRate));
    Line(lines, PrintfFormat::Format(GetMessageText(InterestMessage), InterestRate) + Amount(amounts, PeriodBalance) +
                    InterestGap + Amount(amounts, InterestAmount));
    const double withInterest = amounts.Exact(PeriodBalance + InterestAmount);
    if (withInterest >= 0) {
        SettlementBalance = withInterest;
        Line(lines, Catalogue(DueWithInterestMessage) + Amount(amounts, SettlementBalance));
    } else {
        AmountDue = false;
        SettlementBalance = -withInterest;
        Line(lines, Catalogue(CreditAfterCreditsMessage) + Amount(amounts, SettlementBalance) + Gap);
    }
}

void SettlementBalanceSteps::AdjustmentLines(const SettlementAmounts& amounts, std::vector<std::string>& lines) const {
    if (FinalAdjustment1 >= 0)
        Line(lines, Catalogue(FirstAdjustmentMessage) + Gap + Amount(amounts, FinalAdjustment1));
    else
        Line(lines, Catalogue(FirstAdjustmentMessage) + Amount(amounts, -FinalAdjustment1));
    if (FinalAdjustment2 > 0)
        Line(lines, Catalogue(SecondAdjustmentDueMessage) + Gap + Amount(amounts, FinalAdjustment2));
    else if (FinalAdjustment2 == 0)
        Line(lines, Catalogue(SecondAdjustmentNoneMessage) + Gap + Amount(amounts, FinalAdjustment2));
    else
        Line(lines, Catalogue(SecondAdjustmentCreditMessage) + Amount(amounts, -FinalAdjustment2));
    Line(lines, Catalogue(DeductionMessage) + Amount(amounts, FinalDeduction));
}

// base: the balance before the adjustments, positive to pay.
void SettlementBalanceSteps::FinalBalance(const SettlementAmounts& amounts, std::vector<std::string>& lines,
                                          double base) {
    const double total = amounts.Exact(base + FinalAdjustment1 + FinalAdjustment2 - FinalDeduction);
    if (total >= 0) {
        AmountDue = true;
        SettlementBalance = total + 0.0;
        Line(lines, Catalogue(FinalDueMessage) + Gap + Amount(amounts, SettlementBalance));
    } else {
        AmountDue = false;
        SettlementBalance = -total;
        Line(lines, Catalogue(FinalCreditMessage) + Amount(amounts, SettlementBalance));
    }
}

void SettlementBalanceSteps::NoteLinesOfCredit(const SettlementAmounts& amounts, std::vector<std::string>& lines) const {
    Line(lines, Catalogue(NotesHeadingMessage));
    Line(lines, Catalogue(RefundNoteMessage) + (FinalNote1 > 0 ? Amount(amounts, FinalNote1) : std::string()));
    Line(lines, Catalogue(OffsetNoteMessage) + (FinalNote2 > 0 ? Amount(amounts, FinalNote2) : std::string()));
}

// The notice of a payment above the minimum; at or below it, one empty line when asked.
void SettlementBalanceSteps::PaymentNotice(const SettlementAmounts& amounts, std::vector<std::string>& lines,
                                           bool blankAtMinimum) const {
    if (SettlementBalance > amounts.Minimum(MinimumPayment, RoundToWholeUnits)) {
        Line(lines, "");
        Line(lines, Catalogue(PaymentNoticeMessage));
        Line(lines, "");
        Line(lines, Catalogue(PaymentNoticeSecondMessage));
    } else if (blankAtMinimum) {
        Line(lines, "");
    }
}

void SettlementBalanceSteps::AdjustmentSteps(const SettlementAmounts& amounts, std::vector<std::string>& lines) {
    AdjustmentLines(amounts, lines);
    Line(lines, "");
    FinalBalance(amounts, lines, AmountDue ? SettlementBalance : -SettlementBalance);
    if (SplitPaymentVat > 0.005) {
        Line(lines, "");
        Line(lines, Catalogue(SplitPaymentMessage) + Gap + Amount(amounts, SplitPaymentVat));
    }
    Line(lines, "");
    if (FinalNote1 != 0 || FinalNote2 != 0) {
        NoteLinesOfCredit(amounts, lines);
        Line(lines, "");
    }
}

void SettlementBalanceSteps::ClosingSteps(const SettlementAmounts& amounts, std::vector<std::string>& lines) {
    size_t lastNote = NoteLines.size();
    for (size_t i = 0; i < NoteLines.size(); ++i)
        if (NoteLines[i].find_first_not_of(' ') != std::string::npos) lastNote = i;
    if (lastNote < NoteLines.size()) {
        Line(lines, "");
        for (size_t i = 0; i <= lastNote; ++i) Line(lines, std::string(15, ' ') + NoteLines[i]);
        Line(lines, "");
    }
    Line(lines, "");

    if (!AmountDue) {
        Line(lines, "");
        return;
    }
    std::string text = Catalogue(AmountToPayMessage) + Amount(amounts, SettlementBalance);
    const bool splitPayment = !AnnualSettlement && SplitPaymentVat > 0.005;
    if (splitPayment)
        text += " + " + Trimmed(Amount(amounts, SplitPaymentVat)) + " = " +
                Trimmed(Amount(amounts, amounts.Exact(SettlementBalance + SplitPaymentVat)));
    Line(lines, text);
    if (AnnualSettlement) return;
    PaymentNotice(amounts, lines, true);
}

void SettlementBalanceSteps::ComputeWithoutRows(const SettlementAmounts& amounts, std::vector<std::string>& lines) {
    SettlementBalance = PeriodBalance = InterestAmount = 0;
    AmountDue = false;
    DeductibleVat = OutputVatTotal = 0;
    Line(lines, Catalogue(PurchaseVatMessage) + Amount(amounts, 0) + Gap);
    Line(lines, Catalogue(OutputVatMessage) + Amount(amounts, 0));
    Line(lines, Catalogue(PeriodDueMessage) + Amount(amounts, 0));
    CarriedLines(amounts, lines);
    Line(lines, "");
    const double credits = amounts.Exact(CarriedBalance + CreditOffset + SignedCreditOffset);
    if (credits > 0) {
        Line(lines, Catalogue(CreditsOnlyMessage) + Amount(amounts, credits));
    } else {
        char gap[64];
        std::snprintf(gap, sizeof gap, "%56.56s", "");
        Line(lines, Catalogue(AmountToPayMessage) + gap + Amount(amounts, -credits));
    }
    Line(lines, "");
    AdjustmentLines(amounts, lines);
    Line(lines, "");
    FinalBalance(amounts, lines, -credits);
    const bool notes = FinalNote1 != 0 || FinalNote2 != 0;
    if (!AmountDue && !notes) return;
    Line(lines, "");
    if (notes) {
        NoteLinesOfCredit(amounts, lines);
        if (AmountDue) Line(lines, "");
    }
    if (!AmountDue) return;
    Line(lines, Catalogue(AmountToPayMessage) + Amount(amounts, SettlementBalance));
    PaymentNotice(amounts, lines, false);
}

void SettlementBalanceSteps::Compute(const SettlementAmounts& amounts, std::vector<std::string>& lines) {
    SettlementBalance = 0;
    AmountDue = false;
    InterestAmount = 0;

    const double purchases = Whole(amounts, DeductiblePurchaseTax);
    DeductibleVat = purchases;
    Line(lines, Catalogue(PurchaseVatMessage) + Amount(amounts, purchases) + Gap);
    if (ProRata) ProRataStep(amounts, lines);

    OutputVatTotal = Whole(amounts, amounts.Exact(SalesTax + ReceiptsTax));
    Line(lines, Catalogue(OutputVatMessage) + Amount(amounts, OutputVatTotal));

    periodDifference_ = amounts.Exact(OutputVatTotal - (ProRata ? DeductibleVat : purchases));
    if (periodDifference_ > 0) {
        PeriodBalance = periodDifference_;
        Line(lines, Catalogue(PeriodDueMessage) + Amount(amounts, PeriodBalance));
    } else {
        PeriodBalance = -periodDifference_ + 0.0;
        Line(lines, Catalogue(PeriodCreditMessage) + Amount(amounts, PeriodBalance) + Gap);
    }

    CreditSteps(amounts, lines);
    Line(lines, "");
    if (!AnnualSettlement) AdjustmentSteps(amounts, lines);
    ClosingSteps(amounts, lines);
}
