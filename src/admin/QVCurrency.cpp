#include "QVCurrency.h"

#include "db/RecordSettings.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// A code as the table keeps it: at most three characters, trailing blanks cut.
void NormalizeCode(const char* code, char (&out)[QVCurrency::CodeWidth + 1])
{
    std::snprintf(out, sizeof out, "%.3s", code != nullptr ? code : "");
    size_t length = std::strlen(out);
    while (length > 0 && out[length - 1] == ' ')
        out[--length] = '\0';
}

bool IsBlankCode(const char* code)
{
    char normal[QVCurrency::CodeWidth + 1];
    NormalizeCode(code, normal);
    return normal[0] == '\0';
}

void CopyText(char* out, size_t size, const char* text)
{
    std::snprintf(out, size, "%s", text != nullptr ? text : "");
}

// 10^k for the decimal counts that occur; exact in a double up to 10^22.
double PowerOfTen(int k)
{
    static constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (k >= 0 && k < static_cast<int>(std::size(powers)))
        return powers[k];
    return std::pow(10.0, k);
}

// 10^-k, the nearest double as a literal would give it.
double NegativePowerOfTen(int k)
{
    static constexpr double powers[] = {1e-0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,
                                        1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15,
                                        1e-16, 1e-17, 1e-18, 1e-19, 1e-20, 1e-21, 1e-22};
    if (k >= 0 && k < static_cast<int>(std::size(powers)))
        return powers[k];
    return std::pow(10.0, -k);
}

// Adding 0.0 turns a negative zero into zero, so that a rounded nothing never prints as "-0".
double PositiveZero(double value)
{
    return value + 0.0;
}

constexpr double NoBaseRate = -2;
constexpr double UnknownCode = -1;

} // namespace

QVCurrency::QVCurrency() : euroMode_(EuroCompany) {}

QVCurrency::QVCurrency(bool euroMode) : euroMode_(euroMode) {}

QVCurrency& QVCurrency::Application()
{
    static QVCurrency application;
    return application;
}

void QVCurrency::SetBaseCurrency(const char* code, double rate)
{
    NormalizeCode(code, baseCode_);
    baseRate_ = rate;
}

bool QVCurrency::AddCurrency(const char* code, double rate)
{
    if (count_ >= MaxCurrencies)
        return false;
    NormalizeCode(code, codes_[count_]);
    rates_[count_] = rate;
    ++count_;
    return true;
}

void QVCurrency::SetChangeoverDate(const char* date)
{
    CopyText(changeoverDate_, sizeof changeoverDate_, date);
}

void QVCurrency::SetEuroCausal(const char* text)
{
    CopyText(euroCausal_, sizeof euroCausal_, text);
}

void QVCurrency::SetEuroAccount(const char* text)
{
    CopyText(euroAccount_, sizeof euroAccount_, text);
}

void QVCurrency::CopyTo(QVCurrency& other) const
{
    other.SetBaseCurrency(baseCode_, baseRate_);
    for (int i = 0; i < count_; ++i)
        other.AddCurrency(codes_[i], rates_[i]);
    other.SetChangeoverDate(changeoverDate_);
    other.SetEuroCausal(euroCausal_);
    other.SetEuroAccount(euroAccount_);
}

int QVCurrency::Find(const char* code) const
{
    char normal[CodeWidth + 1];
    NormalizeCode(code, normal);
    for (int i = 0; i < count_; ++i)
        if (std::strcmp(codes_[i], normal) == 0)
            return i;
    return -1;
}

bool QVCurrency::IsBaseCode(const char* code) const
{
    char normal[CodeWidth + 1];
    NormalizeCode(code, normal);
    return std::strcmp(normal, baseCode_) == 0;
}

bool QVCurrency::IsBeforeChangeover(const char* date) const
{
    return std::strncmp(date != nullptr ? date : "", changeoverDate_, 8) < 0;
}

bool QVCurrency::IsKnownCurrency(const char* code) const
{
    return IsBlankCode(code) || IsBaseCode(code) || Find(code) >= 0;
}

double QVCurrency::GetRate(const char* code, int decimals) const
{
    if (baseRate_ == 0)
        return NoBaseRate;
    int index = Find(code);
    if (index < 0)
        return UnknownCode;
    return Round(IsBlankCode(code) ? baseRate_ : rates_[index], decimals);
}

double QVCurrency::GetRelativeRate(const char* code, int decimals) const
{
    if (baseRate_ == 0)
        return NoBaseRate;
    bool blank = IsBlankCode(code);
    bool base = !blank && IsBaseCode(code);
    int index = (blank || base) ? -1 : Find(code);
    if (!blank && !base && index < 0)
        return UnknownCode;
    if (euroMode_) {
        if (base)
            return 1;
        return Round(blank ? baseRate_ : rates_[index], decimals);
    }
    if (base)
        return baseRate_;
    if (blank)
        return 1;
    // A listed currency without a rate cannot be quoted: the same answer as a missing base rate.
    if (rates_[index] == 0)
        return NoBaseRate;
    return Round(baseRate_ / rates_[index], decimals);
}

double QVCurrency::GetCrossRate(const char* from, const char* to) const
{
    if (baseRate_ == 0)
        return NoBaseRate;
    int i = 0;
    int j = 0;
    if (!Classify(from, i) || !Classify(to, j))
        return UnknownCode;
    // A listed currency without a rate cannot be crossed: the same answer as a missing base rate.
    if ((i >= 0 && rates_[i] == 0) || (j >= 0 && rates_[j] == 0))
        return NoBaseRate;
    double b = baseRate_;
    if (i == National)
        return j == National ? 1 : j == Base ? 1 / b : rates_[j] / b;
    if (i == Base)
        return j == National ? b : j == Base ? 1 : rates_[j];
    return j == National ? b / rates_[i] : j == Base ? 1 / rates_[i] : rates_[j] / rates_[i];
}

bool QVCurrency::Classify(const char* code, int& kind) const
{
    if (IsBlankCode(code))
        kind = National;
    else if (IsBaseCode(code))
        kind = Base;
    else
        kind = Find(code);
    return kind != -1;
}

double QVCurrency::ApplyRelativeRate(const char* code, double amount) const
{
    double rate = GetRelativeRate(code, 6);
    if (rate < 0)
        return rate;
    return Round(rate * amount, euroMode_ ? 2 : 0);
}

double QVCurrency::ToCurrency(const char* code, double amount) const
{
    double rate = GetRelativeRate(code, 6);
    if (rate < 0)
        return rate;
    if (!euroMode_ && rate == 0)
        return NoBaseRate;
    double value = euroMode_ ? amount * rate : amount / rate;
    return Round(value, IsBlankCode(code) ? 0 : 2);
}

double QVCurrency::ToBase(double amount, int decimals) const
{
    if (baseRate_ <= 0)
        return -1;
    return Round(amount / baseRate_, decimals);
}

double QVCurrency::FromBase(double amount, int decimals) const
{
    if (baseRate_ <= 0)
        return -1;
    return Round(amount * baseRate_, decimals);
}

double QVCurrency::InverseRate(double rate, bool fiveDecimals) const
{
    if (rate == 0)
        return 0;
    return Round(baseRate_ / rate, fiveDecimals ? 5 : 6);
}

double QVCurrency::ConvertByDate(double amount, double rate, const char* date, int decimals) const
{
    bool before = IsBeforeChangeover(date);
    if (euroMode_) {
        // An amount without a rate cannot be converted: nothing, rather than an infinite amount.
        if (before || rate == 0)
            return 0;
        return Round(amount / rate, decimals == -1 ? 2 : decimals);
    }
    int places = decimals == -1 ? NationalDecimals : decimals;
    if (before)
        return Round(amount * rate, places);
    if (rate == 0)
        return 0;
    return Round(FromBase(amount / rate, NationalDecimals), places);
}

double QVCurrency::ConvertAmount(double amount, double rateAfter, const char* date, double rateBefore,
                                 bool towardsCurrency) const
{
    bool before = IsBeforeChangeover(date);
    if (!towardsCurrency)
        return ConvertByDate(amount, before ? rateBefore : rateAfter, date, -1);
    if (euroMode_)
        return before ? 0 : Round(amount * rateAfter, priceDecimals_);
    if (before)
        return rateBefore == 0 ? 0 : Round(amount / rateBefore, priceDecimals_);
    return Round(ToBase(amount, 6) * rateAfter, priceDecimals_);
}

double QVCurrency::Round(double value, int decimals)
{
    if (decimals == Unchanged)
        return value;
    if (decimals == CeilingUnit)
        return PositiveZero(value < 0 ? -std::ceil(-value) : std::ceil(value));
    if (decimals == CeilingTolerant)
        return PositiveZero(std::floor(value + 0.9999));
    int places = decimals < 0 ? -decimals : decimals;
    double half = (decimals >= 0 ? 5 : 9) * NegativePowerOfTen(places + 1) + 0.0000001;
    double scale = PowerOfTen(places);
    double shifted = value > 0 ? (value + half) * scale : (value - half) * scale;
    return PositiveZero(std::trunc(shifted) / scale);
}

double QVCurrency::RoundByType(double value, int type, int decimals) const
{
    double magnitude = std::fabs(value);
    double rounded = 0;
    if (decimals != -1) {
        rounded = Round(magnitude, decimals);
    } else {
        if (type < 0 || type > 2)
            type = euroMode_ ? 1 : 0;
        if (type == 0)
            rounded = std::ceil(magnitude);
        else if (type == 1)
            rounded = Round(magnitude, 2);
        else
            rounded = Round(magnitude, priceDecimals_);
    }
    return PositiveZero(value < 0 ? -rounded : rounded);
}

double QVCurrency::PercentOf(double amount, double percent, int type, int decimals) const
{
    return RoundByType(amount * percent / 100, type, decimals);
}

double QVCurrency::Truncate(double value, int decimals)
{
    double scale = PowerOfTen(decimals < 0 ? -decimals : decimals);
    double magnitude = std::floor((std::fabs(value) + 0.0000001) * scale) / scale;
    return PositiveZero(value > 0 ? magnitude : -magnitude);
}
