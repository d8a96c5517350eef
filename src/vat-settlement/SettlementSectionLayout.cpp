#include "SettlementSectionLayout.h"

#include "db/MessageCatalogue.h"

#include <cstdio>

namespace {
constexpr const char* Dashes = "--------------             --------------";
const std::string Gap(49, ' ');
const std::string EmptyBlock(41, ' ');

std::string Text(int number) {
    return GetMessageText(static_cast<unsigned short>(number));
}

std::string Padded(const std::string& text, int width) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%-*.*s", width, width, text.c_str());
    return buffer;
}

std::string LeftAligned(const std::string& text) {
    return Padded(text, 132);
}

void Add(std::vector<SettlementSectionLayout::Line>& lines, const std::string& text) {
    lines.push_back({text, "00", true});
}
}

std::string SettlementSectionLayout::AmountBlock(const DetailEntry& entry, bool markNonDeductible) const {
    char rate[32];
    std::snprintf(rate, sizeof rate, markNonDeductible && entry.nonDeductible ? "   %6.2f%%ND " : "   %6.2f%%   ",
                  entry.rate);
    return amounts_.Text(entry.taxable, 14) + rate + amounts_.Text(entry.tax, 14);
}

std::string SettlementSectionLayout::CodeBlock(const DetailEntry& entry) const {
    char code[48];
    std::snprintf(code, sizeof code, "   %4.4s %19.19s", entry.code.c_str(), entry.description.c_str());
    return amounts_.Text(entry.taxable, 14) + code;
}

std::string SettlementSectionLayout::Block(const DetailEntry& entry, bool markNonDeductible) const {
    return entry.rate == 0 ? CodeBlock(entry) : AmountBlock(entry, markNonDeductible);
}

std::string SettlementSectionLayout::TotalBlock(double taxable, double tax) const {
    return amounts_.Text(amounts_.Exact(taxable), 14) + std::string(13, ' ') + amounts_.Text(amounts_.Exact(tax), 14);
}

void SettlementSectionLayout::TwoColumns(std::vector<Line>& lines, const std::vector<DetailEntry>& table,
                                         int headingLeft, int headingRight, bool deductibleOnBothSides) const {
    // Left every entry, neighbours of one rate merged; right the deductible entries.
    std::vector<DetailEntry> left;
    std::vector<DetailEntry> right;
    for (const DetailEntry& entry : table) {
        if (deductibleOnBothSides && entry.nonDeductible) continue;
        if (!left.empty() && left.back().rate == entry.rate) {
            left.back().taxable += entry.taxable;
            left.back().tax += entry.tax;
        } else {
            left.push_back(entry);
            left.back().nonDeductible = false;
        }
        if (!entry.nonDeductible) right.push_back(entry);
    }
    using SP = SettlementPrintLayout;
    Add(lines, SP::RightAligned(Padded(Text(headingLeft), 41) + Gap + Text(headingRight)));
    Add(lines, SP::RightAligned(Padded(Text(24040), 41) + Gap + Text(24040)));
    double leftTaxable = 0, leftTax = 0, rightTaxable = 0, rightTax = 0;
    for (size_t i = 0; i < left.size() || i < right.size(); ++i) {
        std::string line = i < left.size() ? AmountBlock(left[i], false) : EmptyBlock;
        if (i < left.size()) {
            leftTaxable += left[i].taxable;
            leftTax += left[i].tax;
        }
        line += Gap + (i < right.size() ? AmountBlock(right[i], false) : EmptyBlock);
        if (i < right.size()) {
            rightTaxable += right[i].taxable;
            rightTax += right[i].tax;
        }
        Add(lines, SP::RightAligned(line));
    }
    Add(lines, SP::RightAligned(Dashes + Gap + Dashes));
    Add(lines, SP::RightAligned(TotalBlock(leftTaxable, leftTax) + Gap + TotalBlock(rightTaxable, rightTax)));
}

void SettlementSectionLayout::NonDeductibleColumn(std::vector<Line>& lines, const std::vector<DetailEntry>& table,
                                                  int heading, int columns) const {
    using SP = SettlementPrintLayout;
    Add(lines, SP::RightAligned(Text(heading)));
    Add(lines, SP::RightAligned(Text(columns)));
    double taxable = 0, tax = 0;
    for (const DetailEntry& entry : table) {
        if (!entry.nonDeductible) continue;
        Add(lines, SP::RightAligned(Block(entry, false)));
        taxable += entry.taxable;
        tax += entry.tax;
    }
    Add(lines, SP::RightAligned(Dashes));
    Add(lines, SP::RightAligned(TotalBlock(taxable, tax)));
}

void SettlementSectionLayout::IntraEuPurchases(std::vector<Line>& lines, const SettlementSpecialRegimes& regimes,
                                               int variant) const {
    if (variant == 0) {
        if (regimes.intraEu.empty()) return;
        TwoColumns(lines, regimes.intraEu, 24094, 24039);
        if (regimes.intraTypeSDeductibleRows > 0 && !regimes.intraEuExcludingS.empty())
            TwoColumns(lines, regimes.intraEuExcludingS, 24095, 24078);
        return;
    }
    if (regimes.intraEuNonDeductible > 0) NonDeductibleColumn(lines, regimes.intraEu, 24041, 24042);
    if (regimes.intraTypeSNonDeductibleRows > 0 && regimes.intraEuExcludingSNonDeductible > 0)
        NonDeductibleColumn(lines, regimes.intraEuExcludingS, 24079, 24040);
}

void SettlementSectionLayout::SuspendedVat(std::vector<Line>& lines, const SettlementSpecialRegimes& regimes) const {
    const auto& sales = regimes.suspendedSales;
    const auto& purchases = regimes.suspendedPurchases;
    if (!sales.empty() || !purchases.empty()) {
        const std::string leftHeading = sales.empty() ? std::string() : Text(linkedRegistration_ ? 24280 : 24060);
        const std::string rightHeading = purchases.empty() ? std::string() : Text(linkedRegistration_ ? 24281 : 24061);
        Add(lines, LeftAligned(Padded(leftHeading, 91) + rightHeading));
        Add(lines, LeftAligned(Padded(sales.empty() ? std::string() : Text(24062), 91) +
                               (purchases.empty() ? std::string() : Text(24063))));
        double salesTaxable = 0, salesTax = 0, purchasesTaxable = 0, purchasesTax = 0;
        for (size_t i = 0; i < sales.size() || i < purchases.size(); ++i) {
            std::string line = " " + (i < sales.size() ? Block(sales[i], true) : EmptyBlock);
            if (i < sales.size()) {
                salesTaxable += sales[i].taxable;
                salesTax += sales[i].tax;
            }
            if (i < purchases.size()) {
                line += Gap + Block(purchases[i], true);
                purchasesTaxable += purchases[i].taxable;
                purchasesTax += purchases[i].tax;
            }
            Add(lines, LeftAligned(line));
        }
        const std::string leftDashes = sales.empty() ? std::string(42, ' ') : std::string(" ") + Dashes;
        Add(lines, LeftAligned(leftDashes + (purchases.empty() ? std::string() : Gap + Dashes)));
        const std::string leftTotal = sales.empty() ? std::string(42, ' ') : " " + TotalBlock(salesTaxable, salesTax);
        Add(lines, LeftAligned(leftTotal + (purchases.empty() ? std::string() : Gap + TotalBlock(purchasesTaxable, purchasesTax))));
    }
    if (regimes.splitPaymentSales.empty()) return;
    Add(lines, LeftAligned(Text(regimes.splitPaymentApart ? 24283 : 24073)));
    Add(lines, LeftAligned(Text(24062)));
    double taxable = 0, tax = 0;
    for (const DetailEntry& entry : regimes.splitPaymentSales) {
        Add(lines, LeftAligned(" " + Block(entry, true)));
        taxable += entry.taxable;
        tax += entry.tax;
    }
    Add(lines, LeftAligned(std::string(" ") + Dashes));
    Add(lines, LeftAligned(" " + TotalBlock(taxable, tax)));
}

void SettlementSectionLayout::DelayedPurchases(std::vector<Line>& lines, const SettlementSpecialRegimes& regimes) const {
    if (regimes.delayed.empty()) return;
    using SP = SettlementPrintLayout;
    Add(lines, SP::RightAligned(Text(24047)));
    Add(lines, SP::RightAligned(Text(24048)));
    double taxable = 0, tax = 0;
    for (const DetailEntry& entry : regimes.delayed) {
        Add(lines, SP::RightAligned(Block(entry, true)));
        taxable += entry.taxable;
        tax += entry.tax;
    }
    Add(lines, SP::RightAligned(Dashes));
    Add(lines, SP::RightAligned(TotalBlock(taxable, tax)));
}

void SettlementSectionLayout::IndentedNonDeductible(std::vector<Line>& lines, const std::vector<DetailEntry>& table,
                                                    int heading) const {
    bool any = false;
    for (const DetailEntry& entry : table) any = any || entry.nonDeductible;
    if (!any) return;
    const std::string indent(90, ' ');
    Add(lines, Padded(indent + Text(heading), 132));
    Add(lines, Padded(indent + Text(24040), 132));
    double taxable = 0, tax = 0;
    for (const DetailEntry& entry : table) {
        if (!entry.nonDeductible) continue;
        Add(lines, Padded(indent + AmountBlock(entry, false), 132));
        taxable += entry.taxable;
        tax += entry.tax;
    }
    Add(lines, Padded(indent + Dashes, 132));
    Add(lines, Padded(indent + TotalBlock(taxable, tax), 132));
}

void SettlementSectionLayout::ReverseCharge(std::vector<Line>& lines, const SettlementSpecialRegimes& regimes,
                                            int variant) const {
    if (variant == 1) {
        IndentedNonDeductible(lines, regimes.reverseCharge, 24286);
        IndentedNonDeductible(lines, regimes.otherReverseCharge, 24289);
        return;
    }
    if (!regimes.reverseCharge.empty()) TwoColumns(lines, regimes.reverseCharge, 24272, 24273);
    if (!regimes.otherReverseCharge.empty()) TwoColumns(lines, regimes.otherReverseCharge, 24287, 24288);
    bool deductible = false;
    for (const DetailEntry& entry : regimes.selfInvoices) deductible = deductible || !entry.nonDeductible;
    if (deductible) TwoColumns(lines, regimes.selfInvoices, 24096, 24097, true);
}
