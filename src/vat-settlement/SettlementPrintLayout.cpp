#include "SettlementPrintLayout.h"

#include "db/MessageCatalogue.h"
#include "platform/PrintfFormat.h"

#include <algorithm>
#include <cstdio>

namespace {
std::string Text(int number) {
    return GetMessageText(static_cast<unsigned short>(number));
}

std::string Printf(const char* format, const std::string& value) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, value.c_str());
    return buffer;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

void Add(std::vector<SettlementPrintLayout::Line>& lines, const std::string& text, const char* group = "00") {
    lines.push_back({text, group, true});
}
}  // namespace

const char* SettlementPrintLayout::Separator() {
    return " -----------------------------------------------------------------------------------------------------"
           "------------------------------";
}

std::string SettlementPrintLayout::Amount(double value, int width) const {
    return amounts_.Text(value, width);
}

std::string SettlementPrintLayout::RateText(double rate) const {
    char buffer[64];
    amounts_.Format(rate, 6, 2, buffer);
    return buffer;
}

std::string SettlementPrintLayout::Rate(double rate) const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "   %6.2f%%   ", rate);
    return buffer;
}

std::string SettlementPrintLayout::RightAligned(const std::string& text) {
    char buffer[133];
    std::snprintf(buffer, sizeof buffer, "%132.132s", text.c_str());
    return buffer;
}

void SettlementPrintLayout::Heading(std::vector<Line>& lines, const std::string& headingText,
                                   bool byRegistrationDate) const {
    Add(lines, headingText);
    if (byRegistrationDate) Add(lines, Text(24081));
    Add(lines, "");
    Add(lines, Text(24000));
    Add(lines, Text(24001));
}

std::string SettlementPrintLayout::RateCell(const std::vector<SettlementRateTables::RateEntry>& table,
                                            size_t index) const {
    const SettlementRateTables::RateEntry& entry = table[index];
    return Amount(entry.taxable) + Rate(entry.rate) + Amount(entry.tax);
}

void SettlementPrintLayout::RateTable(std::vector<Line>& lines, const SettlementPeriodTotals& totals) const {
    const SettlementRateTables& t = totals.tables;
    const size_t rows = std::max({t.sales.size(), t.receipts.size(), t.deductiblePurchases.size()});
    for (size_t i = 0; i < rows; ++i) {
        std::string line = i < t.sales.size() ? " " + RateCell(t.sales, i) : std::string(42, ' ');
        line += i < t.receipts.size() ? "    " + RateCell(t.receipts, i) : std::string(45, ' ');
        line += i < t.deductiblePurchases.size() ? "    " + RateCell(t.deductiblePurchases, i) : std::string(45, ' ');
        Add(lines, line);
    }
    Add(lines, " --------------             --------------    --------------             --------------    "
               "--------------             --------------");
    const std::string gap(13, ' ');
    Add(lines, " " + Amount(totals.periodSales.taxable) + gap + Amount(totals.periodSales.tax) + "    " +
                   Amount(totals.periodReceipts.taxable) + gap + Amount(totals.periodReceipts.tax) + "    " +
                   Amount(totals.periodDeductiblePurchases.taxable) + gap +
                   Amount(totals.periodDeductiblePurchases.tax));
}

void SettlementPrintLayout::PeriodPurchases(std::vector<Line>& lines, const SettlementApportionment& apportionment) const {
    const auto& entries = apportionment.PeriodPurchases();
    if (entries.empty()) return;
    Add(lines, RightAligned(Text(24049)));
    Add(lines, RightAligned(Text(24003)));
    double taxable = 0;
    double tax = 0;
    for (const SettlementApportionment::PeriodPurchase& entry : entries) {
        Add(lines, RightAligned(Amount(entry.taxable) + Rate(entry.rate) + Amount(entry.tax)));
        taxable += entry.taxable;
        tax += entry.tax;
    }
    Add(lines, RightAligned("--------------             --------------"));
    Add(lines, RightAligned(Amount(amounts_.Exact(taxable)) + std::string(13, ' ') + Amount(amounts_.Exact(tax))));
    Add(lines, "");
}

void SettlementPrintLayout::CashBasisRates(std::vector<Line>& lines, const SettlementRateTables& tables) const {
    const auto& sales = tables.cashBasisSales;
    const auto& purchases = tables.cashBasisPurchases;
    if (sales.empty() && purchases.empty()) return;
    Add(lines, "");
    Add(lines, "");
    const std::pair<int, int> first = linkedRegistration_ ? std::pair<int, int>{24275, 24276} : std::pair<int, int>{24050, 24051};
    for (const auto& pair : {first, std::pair<int, int>{24052, 24053}}) {
        std::string heading = sales.empty() ? std::string(42, ' ') : PrintfFormat::Format(GetMessageText(pair.first), "");
        if (!purchases.empty()) heading += PrintfFormat::Format(GetMessageText(pair.second), "");
        Add(lines, heading);
    }
    double salesTaxable = 0, salesTax = 0, purchasesTaxable = 0, purchasesTax = 0;
    for (size_t i = 0; i < std::max(sales.size(), purchases.size()); ++i) {
        std::string line = i < sales.size() ? " " + RateCell(sales, i) : std::string(42, ' ');
        line += std::string(49, ' ');
        line += i < purchases.size() ? RateCell(purchases, i) : std::string(41, ' ');
        if (i < sales.size()) {
            salesTaxable += sales[i].taxable;
            salesTax += sales[i].tax;
        }
        if (i < purchases.size()) {
            purchasesTaxable += purchases[i].taxable;
            purchasesTax += purchases[i].tax;
        }
        Add(lines, line);
    }
    const std::string dashes = "--------------             --------------";
    Add(lines, (sales.empty() ? std::string(42, ' ') : " " + dashes) +
                   (purchases.empty() ? std::string() : std::string(49, ' ') + dashes));
    const std::string gap(13, ' ');
    Add(lines, " " + Amount(amounts_.Exact(salesTaxable)) + gap + Amount(amounts_.Exact(salesTax)) +
                   std::string(49, ' ') + Amount(amounts_.Exact(purchasesTaxable)) + gap +
                   Amount(amounts_.Exact(purchasesTax)));
}

void SettlementPrintLayout::CustomsBills(std::vector<Line>& lines, const SettlementRateTables& tables,
                                         int variant) const {
    const bool nonDeductible = variant == 1;
    bool any = false;
    for (const auto& entry : tables.customsBills) any = any || entry.nonDeductible == nonDeductible;
    if (!any) return;
    Add(lines, RightAligned(Text(nonDeductible ? 24045 : 24043)));
    Add(lines, RightAligned(Text(nonDeductible ? 24046 : 24044)));
    double taxable = 0;
    double tax = 0;
    for (const SettlementRateTables::DetailEntry& entry : tables.customsBills) {
        if (entry.nonDeductible != nonDeductible) continue;
        char count[32];
        std::snprintf(count, sizeof count, "%8.0f   ", entry.extra);
        Add(lines, RightAligned(count + Amount(entry.taxable) + Rate(entry.rate) + Amount(entry.tax)));
        taxable += entry.taxable;
        tax += entry.tax;
    }
    Add(lines, RightAligned("--------------             --------------"));
    Add(lines, RightAligned(Amount(amounts_.Exact(taxable)) + std::string(13, ' ') + Amount(amounts_.Exact(tax))));
}

void SettlementPrintLayout::NonDeductiblePurchases(std::vector<Line>& lines, const SettlementPeriodTotals& totals) const {
    const auto& entries = totals.tables.nonDeductiblePurchases;
    if (entries.empty()) return;
    Add(lines, RightAligned(Text(24002)));
    Add(lines, RightAligned(Text(24003)));
    const std::string indent(91, ' ');
    for (const SettlementRateTables::RateEntry& entry : entries)
        Add(lines, indent + Amount(entry.taxable) + Rate(entry.rate) + Amount(entry.tax));
    Add(lines, indent + "--------------             --------------");
    Add(lines, indent + Amount(totals.periodNonDeductiblePurchases.taxable) + std::string(13, ' ') +
                   Amount(totals.periodNonDeductiblePurchases.tax));
}

void SettlementPrintLayout::ZeroRateOperations(std::vector<Line>& lines,
                                               std::vector<SettlementRateTables::NonTaxableEntry> entries,
                                               bool zeroRateReceipts,
                                               std::vector<SettlementRateTables::NonTaxableEntry> cashBasisEntries) const {
    Add(lines, "");
    Add(lines, Separator());
    Add(lines, "");
    Add(lines, Text(24004));
    Add(lines, Text(zeroRateReceipts ? 24054 : 24005));
    ZeroRateLines(lines, entries);
    if (cashBasisEntries.empty()) return;
    Add(lines, Text(linkedRegistration_ ? 24277 : 24055));
    Add(lines, Text(24005));
    ZeroRateLines(lines, cashBasisEntries);
}

void SettlementPrintLayout::ZeroRateLines(std::vector<Line>& lines,
                                          std::vector<SettlementRateTables::NonTaxableEntry>& entries) const {
    for (size_t i = 0; i < entries.size(); ++i) {
        SettlementRateTables::NonTaxableEntry& entry = entries[i];
        if (entry.printed) continue;
        entry.printed = true;
        SettlementRateTables::NonTaxableEntry* partner = nullptr;
        for (size_t j = i + 1; j < entries.size() && !partner; ++j)
            if (!entries[j].printed && entries[j].code == entry.code) partner = &entries[j];
        const std::string code = Printf("%4s  ", entry.code);
        const std::string description = Printf("%50s", entry.description);
        if (partner) {
            partner->printed = true;
            const SettlementRateTables::NonTaxableEntry& sales = entry.registerType == "V" ? entry : *partner;
            const SettlementRateTables::NonTaxableEntry& purchases = entry.registerType == "V" ? *partner : entry;
            Add(lines, " " + Amount(sales.amount) + std::string(13, ' ') + code + description + "       " +
                           Amount(purchases.amount));
        } else if (entry.registerType == "A") {
            Add(lines, " " + std::string(27, ' ') + code + description + "       " + Amount(entry.amount));
        } else {
            Add(lines, " " + Amount(entry.amount) + std::string(13, ' ') + code + description + "  ");
        }
    }
    Add(lines, "");
}

void SettlementPrintLayout::BalanceHeading(std::vector<Line>& lines) const {
    Add(lines, Separator());
    Add(lines, "");
    Add(lines, "");
    Add(lines, Text(24006));
    Add(lines, "");
}

void SettlementPrintLayout::EmptyPeriod(std::vector<Line>& lines, const std::string& headingText,
                                        const std::vector<Line>& suspendedVat) const {
    Add(lines, headingText);
    Add(lines, "");
    Add(lines, Text(24000));
    Add(lines, Text(24001));
    const std::string zero = Amount(0);
    const std::string cell = zero + Rate(0) + zero;
    Add(lines, " " + cell + "    " + cell + "    " + cell);
    Add(lines, " --------------             --------------    --------------             --------------    "
               "--------------             --------------");
    const std::string gap(13, ' ');
    Add(lines, " " + zero + gap + zero + "    " + zero + gap + zero + "    " + zero + gap + zero);
    Add(lines, "");
    Add(lines, Separator());
    Add(lines, "");
    if (!suspendedVat.empty()) {
        lines.insert(lines.end(), suspendedVat.begin(), suspendedVat.end());
        Add(lines, "");
        Add(lines, Separator());
        Add(lines, "");
    }
    Add(lines, Text(24004));
    Add(lines, Text(24005));
    Add(lines, " " + zero + std::string(76, ' ') + zero);
    Add(lines, "");
    Add(lines, Separator());
    Add(lines, "");
    Add(lines, Text(24006));
    Add(lines, "");
}

void SettlementPrintLayout::Apportionment(std::vector<Line>& lines, const SettlementApportionment& apportionment) const {
    const char* group = "02";
    const std::string star = "*----------------------------------------------------------------------*";
    lines.push_back({std::string(1, '\f'), group, false});
    Add(lines, star, group);
    if (amounts_.EuroAccounts())
        Add(lines, PrintfFormat::Format(GetMessageText(24072), amounts_.HasCents() ? "Euro" : "Lit."), group);
    else
        Add(lines, Text(24025), group);
    Add(lines, star, group);
    Add(lines, "", group);
    Add(lines, Text(24026), group);
    Add(lines, Text(24027), group);
    for (const SettlementApportionment::Purchase& purchase : apportionment.Purchases()) {
        char rate[32];
        std::snprintf(rate, sizeof rate, "    %s %%", RateText(purchase.rate).c_str());
        Add(lines, std::string(rate) + "   " + Amount(amounts_.Exact(purchase.gross - purchase.tax), 18) + " " +
                       Amount(purchase.tax, 18) + " " + Amount(purchase.gross, 18), group);
    }
    Add(lines, "-----------------------------------------------------------------------", group);
    Add(lines, Text(24028) + Amount(apportionment.Gross(), 18), group);
    for (int i = 0; i < 3; ++i) Add(lines, "", group);
    Add(lines, Text(24029) + Amount(apportionment.ReceiptsToApportion(), 18), group);
    char ratio[64];
    amounts_.Format(apportionment.Ratio(), 18, 10, ratio);
    Add(lines, PrintfFormat::Format(GetMessageText(24030), std::string(ratio)), group);
    Add(lines, Text(24031) + Amount(apportionment.Gross(), 18), group);
    Add(lines, "", group);
    for (int number : {24032, 24033, 24034}) Add(lines, Text(number), group);
    Add(lines, "", group);
    const auto& results = apportionment.Results();
    for (size_t i = 0; i < results.size(); ++i) {
        const std::string share = Amount(apportionment.Share(i), 18);
        Add(lines, "    " + std::string(ratio) + " X " + Amount(apportionment.Purchases()[i].gross, 18) + " =" +
                       PrintfFormat::Format(GetMessageText(24035), share) + " " + RateText(results[i].rate) + " %",
            group);
    }
    Add(lines, star, group);
    Add(lines, Text(24036), group);
    Add(lines, "", group);
    Add(lines, Text(24037), group);
    for (size_t i = 0; i < results.size(); ++i) {
        char divisor[64];
        std::snprintf(divisor, sizeof divisor, "     ((%s X 100)/%d) =", Trimmed(Amount(apportionment.Share(i), 18)).c_str(),
                      static_cast<int>(results[i].rate + 100));
        Add(lines, "    " + RateText(results[i].rate) + " %" + divisor + " " + Amount(results[i].taxable, 18) +
                       " " + Amount(results[i].tax, 18), group);
    }
    Add(lines, "", group);
    Add(lines, PrintfFormat::Format(GetMessageText(24038), Trimmed(Amount(apportionment.ApportionedTax(), 18))), group);
}
