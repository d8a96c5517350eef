#include "SettlementApportionment.h"

#include "admin/QVCurrency.h"

#include <algorithm>
#include <cmath>
#include <utility>

SettlementApportionment::SettlementApportionment(CodeLookup lookup) : lookup_(std::move(lookup)) {}

void SettlementApportionment::Begin() {
    state_ = CodeState::None;
    currentCode_.clear();
    receipts_ = gross_ = tax_ = ratio_ = apportionedTax_ = 0;
    purchases_.clear();
    results_.clear();
    periodPurchases_.clear();
}

void SettlementApportionment::CloseCode() {
    // A period purchase entry opened by a code whose rows all fell outside the period goes again.
    if (state_ == CodeState::Purchase && periodIndex_ + 1 == periodPurchases_.size()) {
        const PeriodPurchase& last = periodPurchases_.back();
        if (last.taxable == 0 && last.tax == 0) periodPurchases_.pop_back();
    }
    state_ = CodeState::None;
}

void SettlementApportionment::StartCode(const std::string& code) {
    CloseCode();
    currentCode_ = code;
    CodeInfo info;
    if (!lookup_ || !lookup_(code, info)) {
        state_ = CodeState::Skip;
        return;
    }
    if (info.type == '1') {
        state_ = CodeState::Receipt;
        return;
    }
    if (info.type != '5') {
        state_ = CodeState::Skip;
        return;
    }
    auto purchase = std::find_if(purchases_.begin(), purchases_.end(),
                                 [&](const Purchase& entry) { return entry.rate == info.rate; });
    if (purchase == purchases_.end()) {
        purchases_.push_back({code, info.rate, 0, 0, info.applyCode});
        purchase = purchases_.end() - 1;
    }
    purchaseIndex_ = static_cast<size_t>(purchase - purchases_.begin());
    auto period = std::find_if(periodPurchases_.begin(), periodPurchases_.end(),
                               [&](const PeriodPurchase& entry) { return entry.rate == info.rate; });
    if (period == periodPurchases_.end()) {
        periodPurchases_.push_back({code, info.rate, 0, 0});
        period = periodPurchases_.end() - 1;
    }
    periodIndex_ = static_cast<size_t>(period - periodPurchases_.begin());
    state_ = CodeState::Purchase;
}

void SettlementApportionment::AddRow(const std::string& code, char registerType, double taxable, double tax,
                                     bool inPeriod) {
    if (state_ == CodeState::None || code != currentCode_) StartCode(code);
    if (state_ == CodeState::Receipt) {
        if (inPeriod) receipts_ += taxable;
    } else if (state_ == CodeState::Purchase) {
        if (registerType != 'A') taxable = tax = 0;
        purchases_[purchaseIndex_].gross += taxable + tax;
        purchases_[purchaseIndex_].tax += tax;
        gross_ += taxable + tax;
        tax_ += tax;
        if (inPeriod) {
            periodPurchases_[periodIndex_].taxable += taxable;
            periodPurchases_[periodIndex_].tax += tax;
        }
    }
}

double SettlementApportionment::RoundShare(const SettlementAmounts& amounts, double value) const {
    const double magnitude = std::fabs(value);
    double rounded;
    if (amounts.EuroAccounts() && amounts.HasCents())
        rounded = QVCurrency::Round(magnitude, amounts.Decimals());
    else
        rounded = std::floor(magnitude + 0.99999);
    return value < 0 ? -rounded : rounded;
}

double SettlementApportionment::RoundTaxable(const SettlementAmounts& amounts, double value) const {
    const double magnitude = std::fabs(value);
    const double rounded = amounts.EuroAccounts() ? QVCurrency::Round(magnitude, amounts.Decimals())
                                                  : std::floor(magnitude + 1e-7);
    return value < 0 ? -rounded : rounded;
}

void SettlementApportionment::Finish(const SettlementAmounts& amounts) {
    CloseCode();
    std::stable_sort(purchases_.begin(), purchases_.end(),
                     [](const Purchase& a, const Purchase& b) { return a.rate < b.rate; });
    receipts_ = amounts.Exact(receipts_);
    gross_ = amounts.Exact(gross_);
    tax_ = amounts.Exact(tax_);
    ratio_ = gross_ != 0 ? receipts_ / gross_ : 0;
    results_.clear();
    if (purchases_.empty() || receipts_ == 0) {
        purchases_.clear();
        return;
    }
    double shared = 0;
    for (size_t i = 0; i < purchases_.size(); ++i) {
        const Purchase& purchase = purchases_[i];
        double appliedRate = purchase.rate;
        if (purchase.applyCode != purchase.code) {
            CodeInfo info;
            appliedRate = lookup_ && lookup_(purchase.applyCode, info) ? info.rate : 0;
        }
        double share;
        if (i + 1 < purchases_.size()) {
            share = RoundShare(amounts, purchase.gross * ratio_);
            shared += share;
        } else {
            share = amounts.Exact(receipts_ - shared);
        }
        const double taxable = RoundTaxable(amounts, share * 100 / (appliedRate + 100));
        const double tax = amounts.Exact(share - taxable);
        apportionedTax_ += tax;
        results_.push_back({purchase.applyCode, appliedRate, taxable, tax});
    }
    apportionedTax_ = amounts.Exact(apportionedTax_);
}
