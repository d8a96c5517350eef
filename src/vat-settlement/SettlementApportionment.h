#pragma once
#include "SettlementAmounts.h"

#include <functional>
#include <string>
#include <vector>

// The apportionment of receipts over the purchase rates. Retailers record receipts without their
// rates; the receipts of the period (VAT codes of type '1') are shared out over the rates in
// proportion to the purchases for resale (codes of type '5', each naming the code whose rate applies
// to its share), and each share is split into taxable and tax at the applied rate.
//
// The rows are fed in the order of the selection (grouped by VAT code); Finish computes the shares.
// The tables grow with the rates met.
class SettlementApportionment {
public:
    struct CodeInfo {
        char type = ' ';  // TIPOCODICE
        double rate = 0;
        std::string applyCode;  // CODIVAVENT
    };
    // Looks a VAT code up; false when the code is unknown.
    using CodeLookup = std::function<bool(const std::string& code, CodeInfo& info)>;

    struct Purchase {
        std::string code;
        double rate = 0;
        double gross = 0;  // taxable plus tax of every selected purchase row at this rate
        double tax = 0;
        std::string applyCode;
    };
    struct Result {
        std::string code;  // the apply code (kept for the annual data)
        double rate = 0;   // the rate applied
        double taxable = 0;
        double tax = 0;
    };
    struct PeriodPurchase {
        std::string code;
        double rate = 0;
        double taxable = 0;
        double tax = 0;
    };

    explicit SettlementApportionment(CodeLookup lookup);

    void Begin();
    // One selected row. inPeriod: the row falls in the settled period and counts (not settled yet,
    // or settled rows asked for).
    void AddRow(const std::string& code, char registerType, double taxable, double tax, bool inPeriod);
    void Finish(const SettlementAmounts& amounts);

    double ReceiptsToApportion() const { return receipts_; }
    double Gross() const { return gross_; }
    double Tax() const { return tax_; }
    double Ratio() const { return ratio_; }
    double ApportionedTax() const { return apportionedTax_; }
    const std::vector<Purchase>& Purchases() const { return purchases_; }
    const std::vector<Result>& Results() const { return results_; }
    const std::vector<PeriodPurchase>& PeriodPurchases() const { return periodPurchases_; }

    // The share of each rate, as the computation found it (taxable plus tax).
    double Share(size_t index) const { return results_[index].taxable + results_[index].tax; }

private:
    void StartCode(const std::string& code);
    void CloseCode();
    double RoundShare(const SettlementAmounts& amounts, double value) const;
    double RoundTaxable(const SettlementAmounts& amounts, double value) const;

    CodeLookup lookup_;
    enum class CodeState { None, Skip, Receipt, Purchase };
    CodeState state_ = CodeState::None;
    std::string currentCode_;
    size_t purchaseIndex_ = 0;
    size_t periodIndex_ = 0;
    double receipts_ = 0;
    double gross_ = 0;
    double tax_ = 0;
    double ratio_ = 0;
    double apportionedTax_ = 0;
    std::vector<Purchase> purchases_;
    std::vector<Result> results_;
    std::vector<PeriodPurchase> periodPurchases_;
};
