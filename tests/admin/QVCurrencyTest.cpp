#include "admin/QVCurrency.h"
#include "db/RecordSettings.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

void PrintTo(const RoundCase& c, std::ostream* out)
{
    *out << c.value << " at " << c.decimals;
}

class RoundTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundTest, Rounds)
{
    const RoundCase& c = GetParam();
    EXPECT_DOUBLE_EQ(QVCurrency::Round(c.value, c.decimals), c.expected)
        << c.value << " at " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTest,
    testing::Values(
        // half away from zero, with the tolerance for values stored just below a half
        RoundCase{0.125, 2, 0.13}, RoundCase{-0.125, 2, -0.13}, RoundCase{1.005, 2, 1.01},
        RoundCase{2.675, 2, 2.68}, RoundCase{-2.675, 2, -2.68}, RoundCase{12.34, 0, 12},
        RoundCase{12.5, 0, 13}, RoundCase{-12.5, 0, -13}, RoundCase{1.0049, 2, 1.0},
        RoundCase{1234567.895, 2, 1234567.90}, RoundCase{0.1 + 0.2, 1, 0.3},
        // euro amounts converted from lire at the fixing rate
        RoundCase{1000000 / 1936.27, 2, 516.46}, RoundCase{516.46 * 1936.27, 0, 1000006},
        RoundCase{-1.5, 0, -2}, RoundCase{0, 2, 0},
        // left unchanged
        RoundCase{3.14159, -99999, 3.14159},
        // ceilings to the whole unit
        RoundCase{2.01, -10, 3}, RoundCase{-2.01, -10, -3}, RoundCase{2.0001, -10, 3},
        RoundCase{-2.5, -10, -3}, RoundCase{2, -10, 2}, RoundCase{2.00005, -11, 2},
        RoundCase{2.0002, -11, 3}, RoundCase{-2.5, -11, -2},
        // rounding up at |n| decimals unless the excess is below a tenth of the last unit
        RoundCase{1.01, -1, 1.1}, RoundCase{1.005, -1, 1.0}, RoundCase{1.21, -2, 1.21},
        RoundCase{-1.01, -1, -1.1},
        // negative amounts mirror the positive ones at every kind of decimals
        RoundCase{-0.005, 2, -0.01}, RoundCase{-1.005, 2, -1.01}, RoundCase{-1.0049, 2, -1.0},
        RoundCase{-0.0049, 2, 0}, RoundCase{-1234567.895, 2, -1234567.90},
        RoundCase{-1000000 / 1936.27, 2, -516.46}, RoundCase{-516.46 * 1936.27, 0, -1000006},
        RoundCase{2.0005, 3, 2.001}, RoundCase{-2.0005, 3, -2.001}, RoundCase{-12.34, 0, -12},
        RoundCase{-1.005, -1, -1.0}, RoundCase{-1.21, -2, -1.21}, RoundCase{-1.211, -2, -1.22},
        RoundCase{-2.0001, -10, -3}, RoundCase{-2.00005, -11, -2}, RoundCase{-3.14159, -99999, -3.14159}));

TEST(RoundTest, NothingRoundsToNegativeZero)
{
    char text[32];
    for (double value : {0.0, -0.0, -0.001, -0.004}) {
        for (int decimals : {0, 2, -1, -11}) {
            std::snprintf(text, sizeof text, "%.2f", QVCurrency::Round(value, decimals));
            EXPECT_STREQ(text, "0.00") << value << " at " << decimals;
        }
    }
    std::snprintf(text, sizeof text, "%.2f", QVCurrency::Round(-0.0, -10));
    EXPECT_STREQ(text, "0.00");
    std::snprintf(text, sizeof text, "%.2f", QVCurrency::Truncate(-0.001, 2));
    EXPECT_STREQ(text, "0.00");
}

TEST(RoundTest, TruncateCutsTowardZero)
{
    EXPECT_DOUBLE_EQ(QVCurrency::Truncate(2.999, 2), 2.99);
    EXPECT_DOUBLE_EQ(QVCurrency::Truncate(-2.999, 2), -2.99);
    EXPECT_DOUBLE_EQ(QVCurrency::Truncate(1.239, 2), 1.23);
    EXPECT_DOUBLE_EQ(QVCurrency::Truncate(-1.239, 2), -1.23);
    EXPECT_DOUBLE_EQ(QVCurrency::Truncate(1.2299999999, 2), 1.23);
    EXPECT_DOUBLE_EQ(QVCurrency::Truncate(1.239, -2), 1.23);
}

TEST(RoundTest, RoundByTypeRoundsTheMagnitude)
{
    QVCurrency lire(false);
    QVCurrency euro(true);
    euro.SetPriceDecimals(3);
    EXPECT_DOUBLE_EQ(lire.RoundByType(-10.4, 0, -1), -11);
    EXPECT_DOUBLE_EQ(lire.RoundByType(-10.444, 1, -1), -10.44);
    EXPECT_DOUBLE_EQ(lire.RoundByType(10.4444, 2, -1), 10.44);
    EXPECT_DOUBLE_EQ(euro.RoundByType(10.4444, 2, -1), 10.444);
    EXPECT_DOUBLE_EQ(lire.RoundByType(-10.455, 5, 2), -10.46);
    // a type outside 0 to 2 follows the euro mode
    EXPECT_DOUBLE_EQ(lire.RoundByType(10.01, 9, -1), 11);
    EXPECT_DOUBLE_EQ(euro.RoundByType(10.015, 9, -1), 10.02);
    // VAT of an amount
    EXPECT_DOUBLE_EQ(euro.PercentOf(123.45, 22, 1, -1), 27.16);
    EXPECT_DOUBLE_EQ(euro.PercentOf(-123.45, 22, 1, -1), -27.16);
    EXPECT_DOUBLE_EQ(lire.PercentOf(10000, 4, 0, -1), 400);
}

// The euro against lire (1936.27), with dollars and pounds listed.
QVCurrency MakeTable(bool euroMode)
{
    QVCurrency currency(euroMode);
    currency.SetBaseCurrency("EUR", 1936.27);
    currency.SetChangeoverDate("20020101");
    currency.AddCurrency("USD", 1.0856);
    currency.AddCurrency("GBP", 0.8523);
    currency.AddCurrency("", 0);
    return currency;
}

TEST(CurrencyTest, KnownCodesAndRates)
{
    QVCurrency table = MakeTable(true);
    EXPECT_TRUE(table.IsKnownCurrency(""));
    EXPECT_TRUE(table.IsKnownCurrency("   "));
    EXPECT_TRUE(table.IsKnownCurrency("EUR"));
    EXPECT_TRUE(table.IsKnownCurrency("USD"));
    EXPECT_FALSE(table.IsKnownCurrency("usd"));
    EXPECT_FALSE(table.IsKnownCurrency("CHF"));
    EXPECT_DOUBLE_EQ(table.GetRate("USD", 2), 1.09);
    EXPECT_DOUBLE_EQ(table.GetRate("", 0), 1936);
    EXPECT_DOUBLE_EQ(table.GetRate("CHF", 2), -1);
    QVCurrency noBlank;
    noBlank.SetBaseCurrency("EUR", 1936.27);
    EXPECT_DOUBLE_EQ(noBlank.GetRate("", 2), -1);
    QVCurrency empty;
    EXPECT_DOUBLE_EQ(empty.GetRate("USD", 2), -2);
    EXPECT_DOUBLE_EQ(empty.GetRelativeRate("USD", 2), -2);
    EXPECT_DOUBLE_EQ(empty.GetCrossRate("", "EUR"), -2);
    EXPECT_DOUBLE_EQ(empty.ToBase(100, 2), -1);
    EXPECT_DOUBLE_EQ(empty.FromBase(100, 2), -1);
}

// The table is filled from fixed-width columns, which come back padded with blanks ("   " for an
// empty column, "DM " for a two-letter code), while documents and fields hand codes over without
// them: both forms name the same currency, so that a blank code finds the blank entry (the base
// rate) and a short code its rate. Letters are still compared as they are.
TEST(CurrencyTest, CodesReadFromFixedWidthColumnsMatchTheCodeWithoutBlanks)
{
    QVCurrency table(true);
    table.SetBaseCurrency("EUR", 1936.27);
    table.AddCurrency("DM ", 1.95583);
    table.AddCurrency("   ", 0);
    EXPECT_DOUBLE_EQ(table.GetRate("", 0), 1936);
    EXPECT_DOUBLE_EQ(table.GetRate("DM", 2), 1.96);
    EXPECT_DOUBLE_EQ(table.GetRate("DM ", 2), 1.96);
    EXPECT_DOUBLE_EQ(table.GetRate("dm", 2), -1);
    EXPECT_TRUE(table.IsKnownCurrency("EUR"));
    EXPECT_DOUBLE_EQ(table.GetCrossRate("DM", "DM "), 1);
}

TEST(CurrencyTest, RelativeRateFollowsTheEuroMode)
{
    QVCurrency euro = MakeTable(true);
    QVCurrency lire = MakeTable(false);
    EXPECT_DOUBLE_EQ(euro.GetRelativeRate("EUR", 2), 1);
    EXPECT_DOUBLE_EQ(euro.GetRelativeRate("", 2), 1936.27);
    EXPECT_DOUBLE_EQ(euro.GetRelativeRate("USD", 2), 1.09);
    EXPECT_DOUBLE_EQ(lire.GetRelativeRate("EUR", 0), 1936.27);
    EXPECT_DOUBLE_EQ(lire.GetRelativeRate("", 2), 1);
    EXPECT_DOUBLE_EQ(lire.GetRelativeRate("USD", 2), QVCurrency::Round(1936.27 / 1.0856, 2));
    EXPECT_DOUBLE_EQ(lire.GetRelativeRate("CHF", 2), -1);
}

TEST(CurrencyTest, CrossRates)
{
    QVCurrency table = MakeTable(true);
    const double b = 1936.27;
    EXPECT_DOUBLE_EQ(table.GetCrossRate("", ""), 1);
    EXPECT_DOUBLE_EQ(table.GetCrossRate("", "EUR"), 1 / b);
    EXPECT_DOUBLE_EQ(table.GetCrossRate("", "USD"), 1.0856 / b);
    EXPECT_DOUBLE_EQ(table.GetCrossRate("EUR", ""), b);
    EXPECT_DOUBLE_EQ(table.GetCrossRate("EUR", "EUR"), 1);
    EXPECT_DOUBLE_EQ(table.GetCrossRate("EUR", "GBP"), 0.8523);
    EXPECT_DOUBLE_EQ(table.GetCrossRate("USD", ""), b / 1.0856);
    EXPECT_DOUBLE_EQ(table.GetCrossRate("USD", "EUR"), 1 / 1.0856);
    EXPECT_DOUBLE_EQ(table.GetCrossRate("USD", "GBP"), 0.8523 / 1.0856);
    EXPECT_DOUBLE_EQ(table.GetCrossRate("USD", "CHF"), -1);
    EXPECT_DOUBLE_EQ(table.GetCrossRate("CHF", "USD"), -1);
}

TEST(CurrencyTest, Conversions)
{
    QVCurrency euro = MakeTable(true);
    QVCurrency lire = MakeTable(false);
    EXPECT_DOUBLE_EQ(euro.ToBase(1000000, 2), 516.46);
    EXPECT_DOUBLE_EQ(euro.FromBase(516.46, 0), 1000006);
    EXPECT_DOUBLE_EQ(euro.ToBase(-1000000, 2), -516.46);
    EXPECT_DOUBLE_EQ(euro.ToCurrency("USD", 100), 108.56);
    EXPECT_DOUBLE_EQ(euro.ToCurrency("", 100), 193627);
    EXPECT_DOUBLE_EQ(lire.ToCurrency("EUR", 1000000), 516.46);
    EXPECT_DOUBLE_EQ(euro.ToCurrency("CHF", 100), -1);
    EXPECT_DOUBLE_EQ(euro.ApplyRelativeRate("USD", 100), 108.56);
    EXPECT_DOUBLE_EQ(lire.ApplyRelativeRate("EUR", 100), 193627);
    EXPECT_DOUBLE_EQ(euro.InverseRate(1.0856, true), QVCurrency::Round(1936.27 / 1.0856, 5));
    EXPECT_DOUBLE_EQ(euro.InverseRate(0, false), 0);
}

TEST(CurrencyTest, ConvertByDateAroundTheChangeover)
{
    QVCurrency euro = MakeTable(true);
    QVCurrency lire = MakeTable(false);
    // euro mode: nothing before the changeover, amount / rate from it on
    EXPECT_DOUBLE_EQ(euro.ConvertByDate(108.56, 1.0856, "20011231", -1), 0);
    EXPECT_DOUBLE_EQ(euro.ConvertByDate(108.56, 1.0856, "20020101", -1), 100);
    EXPECT_DOUBLE_EQ(euro.ConvertByDate(-108.56, 1.0856, "20240301", 0), -100);
    // lire: amount × rate before, through the base after
    EXPECT_DOUBLE_EQ(lire.ConvertByDate(100, 1800, "20011231", -1), 180000);
    EXPECT_DOUBLE_EQ(lire.ConvertByDate(108.56, 1.0856, "20020101", -1), 193627);
    // no rate: nothing, never an infinite amount
    EXPECT_DOUBLE_EQ(euro.ConvertByDate(100, 0, "20240301", 2), 0);
    EXPECT_DOUBLE_EQ(euro.ConvertAmount(108.56, 1.0856, "20240301", 1800, false), 100);
    EXPECT_DOUBLE_EQ(lire.ConvertAmount(100, 1.0856, "20011231", 1800, false), 180000);
    EXPECT_DOUBLE_EQ(euro.ConvertAmount(100, 1.0856, "20240301", 1800, true), 108.56);
    EXPECT_DOUBLE_EQ(euro.ConvertAmount(100, 1.0856, "20011231", 1800, true), 0);
    EXPECT_DOUBLE_EQ(lire.ConvertAmount(180000, 1.0856, "20011231", 1800, true), 100);
    EXPECT_DOUBLE_EQ(lire.ConvertAmount(193627, 1.0856, "20020101", 1800, true), 108.56);
}

TEST(CurrencyTest, TableHoldsFiftyCurrencies)
{
    QVCurrency table;
    char code[4];
    for (int i = 0; i < QVCurrency::MaxCurrencies; ++i) {
        std::snprintf(code, sizeof code, "C%02d", i);
        EXPECT_TRUE(table.AddCurrency(code, i + 1));
    }
    EXPECT_FALSE(table.AddCurrency("XXX", 1));
    EXPECT_EQ(table.Count(), 50);
    EXPECT_FALSE(table.IsKnownCurrency("XXX"));
    EXPECT_TRUE(table.IsKnownCurrency("C49"));
}

TEST(CurrencyTest, CopyToFillsAnEmptyTableAndKeepsItsMode)
{
    QVCurrency source = MakeTable(true);
    source.SetEuroCausal("CAU");
    source.SetEuroAccount("0101001");
    QVCurrency copy(false);
    source.CopyTo(copy);
    EXPECT_FALSE(copy.EuroMode());
    EXPECT_STREQ(copy.BaseCode(), "EUR");
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_DOUBLE_EQ(copy.GetRate("GBP", 4), 0.8523);
    EXPECT_STREQ(copy.ChangeoverDate(), "20020101");
    EXPECT_STREQ(copy.EuroCausal(), "CAU");
    EXPECT_STREQ(copy.EuroAccount(), "0101001");
}

TEST(CurrencyTest, ListedCurrencyWithoutRateIsNotDividedBy)
{
    QVCurrency lire(false);
    lire.SetBaseCurrency("EUR", 1936.27);
    lire.AddCurrency("XYZ", 0);
    EXPECT_DOUBLE_EQ(lire.GetRelativeRate("XYZ", 2), -2);
    EXPECT_DOUBLE_EQ(lire.ToCurrency("XYZ", 100), -2);
    EXPECT_DOUBLE_EQ(lire.GetCrossRate("XYZ", "EUR"), -2);
}

} // namespace

namespace {

TEST(CurrencyTest, FollowsTheProgramWideSettings)
{
    bool savedEuro = EuroCompany;
    int savedDecimals = NationalDecimals;
    EuroCompany = true;
    EXPECT_TRUE(QVCurrency().EuroMode());
    EuroCompany = false;
    EXPECT_FALSE(QVCurrency().EuroMode());
    QVCurrency lire(false);
    lire.SetBaseCurrency("EUR", 1936.27);
    lire.SetChangeoverDate("20020101");
    NationalDecimals = 2;
    EXPECT_DOUBLE_EQ(lire.ConvertByDate(10, 1.5, "20011231", -1), 15);
    EXPECT_DOUBLE_EQ(lire.ConvertByDate(1, 3, "20011231", -1), 3);
    EXPECT_DOUBLE_EQ(lire.ConvertByDate(1, 1.23456, "20011231", -1), 1.23);
    NationalDecimals = 0;
    EXPECT_DOUBLE_EQ(lire.ConvertByDate(1, 1.23456, "20011231", -1), 1);
    EuroCompany = savedEuro;
    NationalDecimals = savedDecimals;
}

} // namespace
