#pragma once
#include "SettlementAmounts.h"
#include "SettlementPrintLayout.h"
#include "SettlementSpecialRegimes.h"

#include <string>
#include <vector>

// The special-regime sections of the settlement print: intra-EU purchases (all of them by rate
// beside the deductible ones, then the non-deductible ones alone), suspended VAT (sales beside
// purchases, then split-payment sales) and purchases registered late. Every amount block is 41
// characters: taxable, rate (or code and description at rate 0) and tax.
class SettlementSectionLayout {
public:
    using Line = SettlementPrintLayout::Line;
    using DetailEntry = SettlementRateTables::DetailEntry;

    // With linkedRegistration the suspended-VAT headings name the registrations of the collections.
    explicit SettlementSectionLayout(const SettlementAmounts& amounts, bool linkedRegistration = false)
        : amounts_(amounts), linkedRegistration_(linkedRegistration) {}

    // Variant 0 the two-column block of every entry and of the deductible ones; variant 1 the
    // non-deductible entries alone. Nothing for a variant without entries.
    void IntraEuPurchases(std::vector<Line>& lines, const SettlementSpecialRegimes& regimes, int variant) const;
    // Variant 0 the reverse-charge purchases, the other reverse-charge purchases and the
    // self-invoices in two columns (the self-invoices list their deductible entries on both sides);
    // variant 1 the non-deductible reverse-charge purchases of both kinds, in the right-hand column.
    void ReverseCharge(std::vector<Line>& lines, const SettlementSpecialRegimes& regimes, int variant) const;
    void SuspendedVat(std::vector<Line>& lines, const SettlementSpecialRegimes& regimes) const;
    void DelayedPurchases(std::vector<Line>& lines, const SettlementSpecialRegimes& regimes) const;

    // Taxable, "   22.00%   " (or "   22.00%ND " when marked and not deductible), tax.
    std::string AmountBlock(const DetailEntry& entry, bool markNonDeductible) const;
    // Taxable, "   CODE description" for an entry at rate 0.
    std::string CodeBlock(const DetailEntry& entry) const;
    std::string TotalBlock(double taxable, double tax) const;

private:
    void TwoColumns(std::vector<Line>& lines, const std::vector<DetailEntry>& table, int headingLeft,
                    int headingRight, bool deductibleOnBothSides = false) const;
    void IndentedNonDeductible(std::vector<Line>& lines, const std::vector<DetailEntry>& table, int heading) const;
    void NonDeductibleColumn(std::vector<Line>& lines, const std::vector<DetailEntry>& table, int heading,
                             int columns) const;
    std::string Block(const DetailEntry& entry, bool markNonDeductible) const;

    SettlementAmounts amounts_;
    bool linkedRegistration_ = false;
};
