#pragma once
#include "SettlementAmounts.h"
#include "SettlementPrintLayout.h"

#include <string>
#include <vector>

// The plafond section of the settlement print: the year's allowance for purchases without VAT, what
// the months before the period used (month by month, or by quarter for quarterly payers), what the
// period used by VAT code, and what remains. Every line is left-aligned in 132 characters, group
// "01"; the first is a form feed that the report dataset does not receive.
class SettlementPlafondSection {
public:
    struct Row {
        int month = 0;  // plafond month, 1 to 12
        std::string code;
        std::string description;
        double taxable = 0;
    };

    explicit SettlementPlafondSection(const SettlementAmounts& amounts) : amounts_(amounts) {}

    void Lines(std::vector<SettlementPrintLayout::Line>& lines, const std::vector<Row>& rows, double initialPlafond,
               int monthFrom, int monthTo, bool monthlyPayer) const;

private:
    std::string Amount(double value) const { return amounts_.Text(amounts_.Exact(value), 18); }
    // The month detail of the use before the period: one entry a month (or quarter) with a total.
    std::vector<std::string> MonthDetail(const double (&totals)[13], int monthFrom, bool monthlyPayer) const;

    SettlementAmounts amounts_;
};
