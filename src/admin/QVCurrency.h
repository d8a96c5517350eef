#pragma once
#include <string>

// The currency table of the company and the one rounding routine of every amount.
//
// The base currency (the euro) carries the fixing rate of the national currency; up to 50 further
// currencies carry their rates against the base. A blank code stands for the national currency.
// Codes are compared exactly, after trailing blanks are cut (a code is at most 3 characters).
class QVCurrency {
public:
    static constexpr int MaxCurrencies = 50;
    static constexpr int CodeWidth = 3;
    // Special decimal counts of Round.
    static constexpr int Unchanged = -99999;
    static constexpr int CeilingUnit = -10;
    static constexpr int CeilingTolerant = -11;

    // The euro mode from the application's switch (the opened company keeps its accounts in euro).
    QVCurrency();
    explicit QVCurrency(bool euroMode);

    // The application's currency object, filled at start-up.
    static QVCurrency& Application();

    void SetBaseCurrency(const char* code, double rate);
    // Appends a listed currency; false, and nothing stored, when the table already holds 50.
    bool AddCurrency(const char* code, double rate);
    void SetChangeoverDate(const char* date);
    void SetEuroCausal(const char* text);
    void SetEuroAccount(const char* text);
    // Fills an empty object with this table and the three texts; its euro mode is left alone.
    void CopyTo(QVCurrency& other) const;

    void SetEuroMode(bool on) { euroMode_ = on; }
    bool EuroMode() const { return euroMode_; }
    // Decimals of prices in a foreign currency (company row 10602, default 2). National amounts
    // take the program-wide NationalDecimals.
    void SetPriceDecimals(int decimals) { priceDecimals_ = decimals; }
    int PriceDecimals() const { return priceDecimals_; }

    const char* BaseCode() const { return baseCode_; }
    double BaseRate() const { return baseRate_; }
    int Count() const { return count_; }
    const char* ChangeoverDate() const { return changeoverDate_; }
    const char* EuroCausal() const { return euroCausal_; }
    const char* EuroAccount() const { return euroAccount_; }

    bool IsKnownCurrency(const char* code) const;
    double GetRate(const char* code, int decimals) const;
    double GetRelativeRate(const char* code, int decimals) const;
    double GetCrossRate(const char* from, const char* to) const;
    double ApplyRelativeRate(const char* code, double amount) const;
    double ToCurrency(const char* code, double amount) const;
    double ToBase(double amount, int decimals) const;
    double FromBase(double amount, int decimals) const;
    double InverseRate(double rate, bool fiveDecimals) const;
    double ConvertByDate(double amount, double rate, const char* date, int decimals) const;
    double ConvertAmount(double amount, double rateAfter, const char* date, double rateBefore,
                         bool towardsCurrency) const;

    // Rounds half away from zero at n decimals, with a tolerance of 1e-7 for values just below a
    // half; a negative n rounds the magnitude up unless the excess is below a tenth of the last
    // unit; -10 and -11 are ceilings to the whole unit, -99999 leaves the value unchanged.
    static double Round(double value, int decimals);
    // The half-away-from-zero rounding that the amount routines name: the same rule as Round.
    static double RoundHalfAway(double value, int decimals) { return Round(value, decimals); }
    double RoundByType(double value, int type, int decimals) const;
    double PercentOf(double amount, double percent, int type, int decimals) const;
    static double Truncate(double value, int decimals);

private:
    // Index of a listed code, -1 when not listed.
    int Find(const char* code) const;
    bool IsBaseCode(const char* code) const;
    bool IsBeforeChangeover(const char* date) const;
    // The national currency, the base currency or the index of a listed one; false when unknown.
    static constexpr int National = -2;
    static constexpr int Base = -3;
    bool Classify(const char* code, int& kind) const;

    char baseCode_[CodeWidth + 1] = {};
    double baseRate_ = 0;
    char codes_[MaxCurrencies][CodeWidth + 1] = {};
    double rates_[MaxCurrencies] = {};
    int count_ = 0;
    char changeoverDate_[32] = {};
    char euroCausal_[16] = {};
    char euroAccount_[16] = {};
    bool euroMode_ = false;
    int priceDecimals_ = 2;
};
