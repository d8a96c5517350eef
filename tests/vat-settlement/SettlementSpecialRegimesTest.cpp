// The special-regime tables of the settlement: intra-EU purchases by rate and deductibility (by
// code in the annual data), the rows of intra-EU kind 'S' counted apart, the zero-rate values, and
// suspended VAT split between purchases, sales, split-payment sales and zero-rate operations.
#include "vat-settlement/SettlementSpecialRegimes.h"

#include "SettlementTestText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using VatCode = SettlementSpecialRegimes::VatCode;

using settlement_test::Code;
using settlement_test::Entries;


struct Purchase {
    VatCode code;
    double taxable, tax;
};

const std::vector<Purchase>& IntraEuTotals() {
    static const std::vector<Purchase> totals = {
        {Code("22", 22, true), 1000.00, 220.00},   {Code("22ND", 22, false), 500.00, 110.00},
        {Code("22S", 22, true, 'S'), 200.00, 44.00}, {Code("N0", 0, true), 300.00, 0},
        {Code("N0A", 0, true, ' ', true), 50.00, 0}, {Code("22B", 22, true), 100.00, 22.00},
        {Code("10", 10, true, ' ', false, true), 400.00, 40.00}};
    return totals;
}
}

TEST(SettlementSpecialRegimesTest, IntraEuPurchasesByRateAndDeductibility) {
    SettlementSpecialRegimes regimes;
    regimes.StartIntraEu();
    double active = 0;
    for (const Purchase& p : IntraEuTotals()) regimes.AddIntraEu(p.code, p.taxable, p.tax, active);
    regimes.FinishIntraEu();
    EXPECT_EQ(Entries(regimes.intraEu),
              (std::vector<std::string>{"10 10 400.00 40.00", "22 22 1300.00 286.00", "22ND 22 500.00 110.00 ND"}));
    EXPECT_EQ(Entries(regimes.intraEuExcludingS),
              (std::vector<std::string>{"10 10 400.00 40.00", "22 22 1100.00 242.00", "22ND 22 500.00 110.00 ND"}));
    EXPECT_EQ(regimes.intraEuNonDeductible, 1);
    EXPECT_EQ(regimes.intraEuExcludingSNonDeductible, 1);
    EXPECT_EQ(regimes.intraTypeSDeductibleRows, 1);
    EXPECT_EQ(regimes.intraTypeSNonDeductibleRows, 0);
    EXPECT_DOUBLE_EQ(regimes.intraEuZeroRate, 300.00);
    EXPECT_DOUBLE_EQ(regimes.intraEuZeroRateExcludingS, 300.00);
    // The excluded code stays in the operations.
    EXPECT_DOUBLE_EQ(active, -2150.00);
    EXPECT_TRUE(regimes.HasDeductibleIntraEu());

    regimes.StartIntraEu();
    regimes.AddIntraEu(Code("22ND", 22, false), 10.00, 2.20, active);
    EXPECT_FALSE(regimes.HasDeductibleIntraEu());
}

TEST(SettlementSpecialRegimesTest, AnnualDataKeepOneEntryPerCode) {
    SettlementSpecialRegimes regimes;
    regimes.annualMode = true;
    regimes.StartIntraEu();
    double active = 0;
    for (const Purchase& p : IntraEuTotals()) regimes.AddIntraEu(p.code, p.taxable, p.tax, active);
    regimes.FinishIntraEu();
    EXPECT_EQ(Entries(regimes.intraEu),
              (std::vector<std::string>{"N0 0 300.00 0.00", "10 10 400.00 40.00", "22 22 1000.00 220.00",
                                        "22ND 22 500.00 110.00 ND", "22S 22 200.00 44.00", "22B 22 100.00 22.00"}));
    EXPECT_EQ(Entries(regimes.intraEuExcludingS),
              (std::vector<std::string>{"N0 0 300.00 0.00", "10 10 400.00 40.00", "22 22 1000.00 220.00",
                                        "22ND 22 500.00 110.00 ND", "22B 22 100.00 22.00"}));
}

TEST(SettlementSpecialRegimesTest, SuspendedVatBySideAndSplitPayment) {
    const struct {
        bool apart;
        std::vector<std::string> sales, split;
    } cases[] = {
        {false, {"22 22 1800.00 396.00"}, {"22 22 800.00 176.00"}},
        {true, {"22 22 1000.00 220.00"}, {"22 22 800.00 176.00"}},
    };
    for (const auto& c : cases) {
        SettlementSpecialRegimes regimes;
        regimes.splitPaymentApart = c.apart;
        regimes.StartSuspended();
        double active = 0, passive = 0;
        std::vector<SettlementSpecialRegimes::NonTaxableEntry> nonTaxable;
        regimes.AddSuspended('A', false, Code("22", 22, true), 500.00, 110.00, active, passive, nonTaxable);
        regimes.AddSuspended('Q', false, Code("10ND", 10, false), 100.00, 10.00, active, passive, nonTaxable);
        regimes.AddSuspended('V', false, Code("22", 22, true), 1000.00, 220.00, active, passive, nonTaxable);
        regimes.AddSuspended('V', true, Code("22", 22, true), 800.00, 176.00, active, passive, nonTaxable);
        regimes.AddSuspended('S', true, Code("N2", 0, true), 70.00, 0, active, passive, nonTaxable);
        regimes.FinishSuspended();
        EXPECT_EQ(Entries(regimes.suspendedPurchases),
                  (std::vector<std::string>{"10ND 10 100.00 10.00 ND", "22 22 500.00 110.00"}));
        EXPECT_EQ(Entries(regimes.suspendedSales), c.sales) << c.apart;
        EXPECT_EQ(Entries(regimes.splitPaymentSales), c.split) << c.apart;
        ASSERT_EQ(nonTaxable.size(), 1u);
        EXPECT_EQ(nonTaxable[0].registerType, "V");
        EXPECT_DOUBLE_EQ(nonTaxable[0].amount, 70.00);
        EXPECT_DOUBLE_EQ(passive, 600.00);
        EXPECT_DOUBLE_EQ(active, 1870.00);
    }
}
