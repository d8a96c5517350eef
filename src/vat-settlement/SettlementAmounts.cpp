#include "SettlementAmounts.h"

#include "admin/QVCurrency.h"
#include "db/RecordSettings.h"
#include "db/TextAndAmount.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
double PowerOfTen(int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return scale;
}

double WithSign(double value, double magnitude) {
    if (magnitude == 0) return 0;
    return value < 0 ? -magnitude : magnitude;
}

// The magnitude rounded up at the given decimals; a residue below a millionth of the last unit is
// the noise of the binary product, not an amount.
double CeilingAt(double value, int decimals) {
    const double scale = PowerOfTen(decimals);
    const double magnitude = std::ceil(std::fabs(value) * scale - 1e-6) / scale;
    return WithSign(value, magnitude);
}
}  // namespace

SettlementAmounts::SettlementAmounts(bool dualCurrency, bool euroAmounts, int companyDecimals)
    : dualCurrency_(dualCurrency), euroAmounts_(dualCurrency && euroAmounts),
      companyDecimals_(companyDecimals < 0 ? 0 : companyDecimals) {}

int SettlementAmounts::Decimals() const {
    if (dualCurrency_) return euroAmounts_ ? EuroDecimals : NationalDecimals;
    return companyDecimals_;
}

double SettlementAmounts::Exact(double value) const {
    return QVCurrency::Round(value, Decimals()) + 0.0;
}

double SettlementAmounts::RoundToPaymentUnit(double value) const {
    if (HasCents()) return QVCurrency::Round(value, 0) + 0.0;
    const double magnitude = std::floor(std::fabs(value) / 1000 + 0.499) * 1000;
    return WithSign(value, magnitude);
}

double SettlementAmounts::ProRataOf(double amount, double percent) const {
    const double product = amount * percent / 100;
    if (dualCurrency_ && euroAmounts_) return WithSign(product, QVCurrency::Round(std::fabs(product), 2));
    return CeilingAt(product, Decimals());
}

double SettlementAmounts::InterestOf(double amount, double rate) const {
    const double product = amount * rate / 100;
    if (dualCurrency_ && !euroAmounts_) return CeilingAt(product, 0);
    return WithSign(product, QVCurrency::Round(std::fabs(product), Decimals()));
}

double SettlementAmounts::Minimum(double minimumPayment, bool wholeUnits) const {
    if (!HasCents()) return NationalMinimum;
    return wholeUnits ? QVCurrency::Round(minimumPayment, 0) : minimumPayment;
}

void SettlementAmounts::Format(double value, int width, int decimals, char* out) const {
    const double plainFrom = HasCents() ? 1e9 : (width == 14 ? 1e11 : 1e12);
    if ((width == 14 || width == 15) && value >= plainFrom) {
        char plain[400];
        const int length = std::snprintf(plain, sizeof plain, "%*.*f", width, decimals, value);
        if (length > 0 && length <= width) {
            std::memcpy(out, plain, static_cast<size_t>(length) + 1);
            return;
        }
    }
    FormatAmount(value, width, decimals, out);
}

std::string SettlementAmounts::Text(double value, int width) const {
    std::string out(static_cast<size_t>(width) + 64, '\0');
    Format(value, width, Decimals(), out.data());
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
}
