#include "SettlementRateTables.h"

#include <algorithm>

void SettlementRateTables::Clear() {
    *this = SettlementRateTables();
}

void SettlementRateTables::AddAtRate(std::vector<RateEntry>& table, double rate, double taxable, double tax,
                                     const std::string& code) {
    for (RateEntry& entry : table) {
        if (entry.rate == rate) {
            entry.taxable += taxable;
            entry.tax += tax;
            return;
        }
    }
    table.push_back({code, rate, taxable, tax});
}

void SettlementRateTables::AddNonTaxable(std::vector<NonTaxableEntry>& table, const std::string& registerType,
                                         const std::string& code, const std::string& description, double amount) {
    for (NonTaxableEntry& entry : table) {
        if (entry.registerType == registerType && entry.code == code) {
            entry.amount += amount;
            return;
        }
    }
    table.push_back({registerType, code, description, amount, false});
}

template <typename Entry>
void SettlementRateTables::SortByRate(std::vector<Entry>& table) {
    std::stable_sort(table.begin(), table.end(), [](const Entry& a, const Entry& b) { return a.rate < b.rate; });
}

template void SettlementRateTables::SortByRate(std::vector<RateEntry>&);
template void SettlementRateTables::SortByRate(std::vector<DetailEntry>&);

void SettlementRateTables::SortRateTables() {
    for (std::vector<RateEntry>* table :
         {&deductiblePurchases, &sales, &receipts, &nonDeductiblePurchases, &cashBasisPurchases, &cashBasisSales})
        SortByRate(*table);
}
