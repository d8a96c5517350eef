#pragma once
#include "SettlementAmounts.h"
#include "SettlementApportionment.h"
#include "SettlementPeriodTotals.h"

#include <string>
#include <vector>

// The lines of the settlement print around its balance: the heading, the table of taxable amounts
// and tax by rate (sales, receipts and deductible purchases side by side), the purchases that the
// receipts are apportioned over, the non-deductible purchases, the zero-rate operations and the
// section that shows the apportionment of receipts. Each line is 132 characters and carries the
// group of the report dataset it belongs to.
class SettlementPrintLayout {
public:
    struct Line {
        std::string text;
        const char* group = "00";
        bool datasetRow = true;
    };

    // With linkedRegistration the cash-basis tables name the registrations they come from.
    explicit SettlementPrintLayout(const SettlementAmounts& amounts, bool linkedRegistration = false)
        : amounts_(amounts), linkedRegistration_(linkedRegistration) {}

    void Heading(std::vector<Line>& lines, const std::string& headingText, bool byRegistrationDate) const;
    void RateTable(std::vector<Line>& lines, const SettlementPeriodTotals& totals) const;
    void PeriodPurchases(std::vector<Line>& lines, const SettlementApportionment& apportionment) const;
    // The cash-basis rows of the period by rate, sales beside purchases.
    void CashBasisRates(std::vector<Line>& lines, const SettlementRateTables& tables) const;
    // The customs bills by rate: variant 0 the deductible ones, 1 the non-deductible ones.
    void CustomsBills(std::vector<Line>& lines, const SettlementRateTables& tables, int variant) const;
    void NonDeductiblePurchases(std::vector<Line>& lines, const SettlementPeriodTotals& totals) const;
    // The zero-rate operations of the period, then those of the cash-basis rows when given.
    void ZeroRateOperations(std::vector<Line>& lines, std::vector<SettlementRateTables::NonTaxableEntry> entries,
                            bool zeroRateReceipts,
                            std::vector<SettlementRateTables::NonTaxableEntry> cashBasisEntries = {}) const;
    void BalanceHeading(std::vector<Line>& lines) const;
    // The tables of a period without VAT rows, all zero, up to the heading of its balance; the
    // period's suspended VAT, when given, after the rate table.
    void EmptyPeriod(std::vector<Line>& lines, const std::string& headingText,
                     const std::vector<Line>& suspendedVat = {}) const;
    void Apportionment(std::vector<Line>& lines, const SettlementApportionment& apportionment) const;

    std::string Amount(double value, int width = 14) const;
    // A rate in its table column ("   22,00%   ") and as a plain figure of 6 characters.
    std::string Rate(double rate) const;
    std::string RateText(double rate) const;
    static std::string RightAligned(const std::string& text);
    static const char* Separator();

private:
    // The lines of the entries, a sale and a purchase of one code side by side; marks the entries
    // it prints; an empty line after the last.
    void ZeroRateLines(std::vector<Line>& lines, std::vector<SettlementRateTables::NonTaxableEntry>& entries) const;
    std::string RateCell(const std::vector<SettlementRateTables::RateEntry>& table, size_t index) const;

    SettlementAmounts amounts_;
    bool linkedRegistration_ = false;
};
