#pragma once
#include <string>
#include <vector>

// The work tables of a settlement print: amounts by VAT rate, zero-rate operations by VAT code and
// register type, customs bills by VAT code. The tables grow with the entries filed; nothing is
// limited to a fixed number of rates or codes.
class SettlementRateTables {
public:
    struct RateEntry {
        std::string code;
        double rate = 0;
        double taxable = 0;
        double tax = 0;
    };
    struct NonTaxableEntry {
        std::string registerType;  // "A" or "V"
        std::string code;
        std::string description;
        double amount = 0;
        bool printed = false;
    };
    struct DetailEntry {
        std::string code;
        std::string description;
        double rate = 0;
        double taxable = 0;
        double tax = 0;
        double extra = 0;  // the number of bills (customs bills)
        bool nonDeductible = false;
    };

    std::vector<RateEntry> deductiblePurchases;
    std::vector<RateEntry> nonDeductiblePurchases;
    std::vector<RateEntry> sales;
    std::vector<RateEntry> receipts;
    std::vector<RateEntry> cashBasisPurchases;
    std::vector<RateEntry> cashBasisSales;
    std::vector<NonTaxableEntry> nonTaxable;
    std::vector<NonTaxableEntry> cashBasisNonTaxable;
    std::vector<DetailEntry> customsBills;
    int customsBillsNonDeductible = 0;

    void Clear();
    // Adds to the entry of exactly this rate, or appends one.
    static void AddAtRate(std::vector<RateEntry>& table, double rate, double taxable, double tax,
                          const std::string& code = std::string());
    // Adds to the entry of this register type and code, or appends one with the description.
    static void AddNonTaxable(std::vector<NonTaxableEntry>& table, const std::string& registerType,
                              const std::string& code, const std::string& description, double amount);
    // Ascending rates; entries of equal rate keep their order.
    template <typename Entry>
    static void SortByRate(std::vector<Entry>& table);
    // Every rate table in rate order.
    void SortRateTables();
};
