// The apportionment of receipts over the purchase rates: the ratio, the shares (the highest rate
// takes the remainder), the split into taxable and tax, and the rows that do not count.
#include "vat-settlement/SettlementApportionment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {
const std::map<std::string, SettlementApportionment::CodeInfo> Codes = {
    {"CORR", {'1', 0, ""}},  {"A4", {'5', 4, "A4"}},   {"A10", {'5', 10, "V10"}}, {"V10", {'0', 10, ""}},
    {"A22", {'5', 22, "A22"}}, {"X22", {'5', 22, "A22"}}, {"AMIS", {'5', 5, "GONE"}}, {"N", {'0', 22, ""}},
};

bool Lookup(const std::string& code, SettlementApportionment::CodeInfo& info) {
    auto found = Codes.find(code);
    if (found == Codes.end()) return false;
    info = found->second;
    return true;
}

const SettlementAmounts Euro(false, false, 2);
}  // namespace

TEST(SettlementApportionmentTest, ReceiptsSharedOverThreeRates) {
    SettlementApportionment apportionment(Lookup);
    apportionment.Begin();
    apportionment.AddRow("A10", 'A', 3000.00, 300.00, true);
    apportionment.AddRow("A22", 'A', 2000.00, 440.00, true);
    apportionment.AddRow("A22", 'A', 3000.00, 660.00, false);
    apportionment.AddRow("A22", 'V', 9999.00, 99.00, true);  // a sale under a purchase code: nothing
    apportionment.AddRow("A4", 'A', 1000.00, 40.00, true);
    apportionment.AddRow("CORR", 'C', 6000.00, 0, true);
    apportionment.AddRow("CORR", 'C', 4000.00, 0, true);
    apportionment.AddRow("CORR", 'C', 500.00, 0, false);  // outside the period, or settled
    apportionment.AddRow("N", 'V', 100.00, 22.00, true);
    apportionment.AddRow("UNKNOWN", 'A', 100.00, 22.00, true);
    apportionment.Finish(Euro);

    EXPECT_DOUBLE_EQ(apportionment.ReceiptsToApportion(), 10000.00);
    EXPECT_DOUBLE_EQ(apportionment.Gross(), 10440.00);
    EXPECT_NEAR(apportionment.Ratio(), 0.9578544061, 5e-11);
    struct Expected {
        double rate, share, taxable, tax;
    } expected[] = {{4, 996.17, 957.86, 38.31}, {10, 3160.92, 2873.56, 287.36}, {22, 5842.91, 4789.27, 1053.64}};
    ASSERT_EQ(apportionment.Results().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(apportionment.Purchases()[i].rate, expected[i].rate);
        EXPECT_DOUBLE_EQ(apportionment.Results()[i].rate, expected[i].rate);
        EXPECT_DOUBLE_EQ(apportionment.Share(i), expected[i].share);
        EXPECT_DOUBLE_EQ(apportionment.Results()[i].taxable, expected[i].taxable);
        EXPECT_DOUBLE_EQ(apportionment.Results()[i].tax, expected[i].tax);
    }
    EXPECT_EQ(apportionment.Results()[1].code, "V10");
    EXPECT_DOUBLE_EQ(apportionment.ApportionedTax(), 1379.31);
    // The purchases of the period by rate: the rows outside it are in the base only.
    ASSERT_EQ(apportionment.PeriodPurchases().size(), 3u);
    EXPECT_DOUBLE_EQ(apportionment.PeriodPurchases()[1].taxable, 2000.00);
}

TEST(SettlementApportionmentTest, OneRateTakesTheWhole) {
    struct Case {
        const char* code;
        double taxable, tax;
    } cases[] = {{"A22", 819.67, 180.33}, {"AMIS", 1000.00, 0}};  // an apply code missing applies rate 0
    for (const Case& c : cases) {
        SettlementApportionment apportionment(Lookup);
        apportionment.Begin();
        apportionment.AddRow(c.code, 'A', 500.00, 10.00, true);
        apportionment.AddRow("CORR", 'C', 1000.00, 0, true);
        apportionment.Finish(Euro);
        ASSERT_EQ(apportionment.Results().size(), 1u) << c.code;
        EXPECT_DOUBLE_EQ(apportionment.Results()[0].taxable, c.taxable) << c.code;
        EXPECT_DOUBLE_EQ(apportionment.Results()[0].tax, c.tax) << c.code;
    }
}

TEST(SettlementApportionmentTest, NoReceiptsNoShares) {
    SettlementApportionment apportionment(Lookup);
    apportionment.Begin();
    apportionment.AddRow("A22", 'A', 500.00, 110.00, true);
    apportionment.Finish(Euro);
    EXPECT_TRUE(apportionment.Results().empty());
    EXPECT_TRUE(apportionment.Purchases().empty());
    EXPECT_DOUBLE_EQ(apportionment.Ratio(), 0);
}

// Many rates never overrun a table: every rate has its entry.
TEST(SettlementApportionmentTest, TablesGrowWithTheRates) {
    std::map<std::string, SettlementApportionment::CodeInfo> many;
    for (int rate = 1; rate <= 80; ++rate) many["P" + std::to_string(rate)] = {'5', double(rate), "P" + std::to_string(rate)};
    many["CORR"] = {'1', 0, ""};
    SettlementApportionment apportionment([&](const std::string& code, SettlementApportionment::CodeInfo& info) {
        auto found = many.find(code);
        if (found == many.end()) return false;
        info = found->second;
        return true;
    });
    apportionment.Begin();
    for (int rate = 80; rate >= 1; --rate) apportionment.AddRow("P" + std::to_string(rate), 'A', 100, rate, true);
    apportionment.AddRow("CORR", 'C', 12345.67, 0, true);
    apportionment.Finish(Euro);
    ASSERT_EQ(apportionment.Results().size(), 80u);
    double shares = 0;
    for (size_t i = 0; i < 80; ++i) shares += apportionment.Share(i);
    EXPECT_NEAR(shares, 12345.67, 1e-6);
    EXPECT_DOUBLE_EQ(apportionment.Purchases().front().rate, 1);
}
