// The credit calculator on a company with one customer: the exposure by switches, the limit and the
// residual credit, the running totals fed directly and through pending amounts, and the VAT helper.
#include "CreditFixture.h"
#include "admin-apps/QVObjMOVCOCreditLimit.h"

#include <string>

class CreditLimitTest : public CreditFixture {};

TEST_P(CreditLimitTest, ExposureAddsTheComponentsWhoseSwitchIsOn) {
    AddCustomer(1000, 100, 50);
    AddInstalment("0000001", "20270110", nullptr, 200);        // not yet due
    AddInstalment("0000002", "20261201", "20261231", 30);      // due, not yet matured
    AddInstalment("0000003", "20261201", "20261210", 7000);    // due and matured: not counted
    AddBalance("2026", 1000, 400);
    AddBalance("2025", 300, 0);
    struct Case {
        bool ordered, shipped, balance, openItems;
        const char* qvf3;
        double exposure;
    } cases[] = {
        {false, false, false, false, "N", 0},
        {true, false, false, false, "N", 100},
        {false, true, false, false, "N", 50},
        {false, false, false, true, "N", 230},
        {false, false, true, false, "N", 900},
        {false, false, true, false, "S", 600},
        {true, true, true, true, "N", 1280},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.exposure));
        Exec("DELETE FROM ESC");
        AddYear("2026", c.qvf3);
        ConfigOptions& options = ApplicationState::Current().CompanyOptions();
        options.SetFlag(10075, c.ordered);
        options.SetFlag(10076, c.shipped);
        options.SetFlag(10077, c.balance);
        options.SetFlag(10078, c.openItems);
        QVObjMOVCOCreditLimit credit(Db(), 0, false);
        credit.SetAccountKind("C");
        double national = -1, euro = -1;
        ASSERT_TRUE(credit.GetExposure(Customer, national, euro));
        EXPECT_DOUBLE_EQ(national, c.exposure);
        double residual = 0;
        ASSERT_TRUE(credit.GetResidualCredit(Customer, residual, euro));
        EXPECT_DOUBLE_EQ(residual, 1000 - c.exposure);
    }
}

TEST_P(CreditLimitTest, SupplierBalanceIsCreditMinusDebit) {
    AddBalance("2026", 100, 400);
    AddYear("2026", "S");
    QVObjMOVCOCreditLimit credit(Db(), 0, false);
    credit.SetAccountKind("F");
    EXPECT_TRUE(credit.GetAccountBalance(Customer));
    EXPECT_DOUBLE_EQ(credit.BalanceNational(), 300);
    EXPECT_DOUBLE_EQ(credit.BalanceEuro(), 300);
}

TEST_P(CreditLimitTest, BalanceLookupNeverCreatesRows) {
    AddBalance("2024", 500, 0);  // another year only: neither this year nor the previous one
    AddYear("2026", "N");
    QVObjMOVCOCreditLimit credit(Db(), 0, false);
    credit.SetAccountKind("C");
    EXPECT_TRUE(credit.GetAccountBalance(Customer));
    EXPECT_DOUBLE_EQ(credit.BalanceNational(), 0);
    EXPECT_TRUE(credit.GetAccountBalance("NOBODY"));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT COUNT(*) FROM TASALSOT"), 1);
}

TEST_P(CreditLimitTest, ZeroLimitIsUnlimitedAndUnknownCustomerFindsNothing) {
    AddCustomer(0, 350, 0);
    ApplicationState::Current().CompanyOptions().SetFlag(10075, true);
    QVObjMOVCOCreditLimit credit(Db(), 2, false);
    double national = 0, euro = 0;
    ASSERT_TRUE(credit.GetCreditLimit(Customer, national, euro));
    EXPECT_DOUBLE_EQ(national, QVObjMOVCOCreditLimit::Unlimited);
    EXPECT_DOUBLE_EQ(euro, QVObjMOVCOCreditLimit::Unlimited);
    ASSERT_TRUE(credit.GetResidualCredit(Customer, national, euro));
    EXPECT_DOUBLE_EQ(national, -350);

    EXPECT_FALSE(credit.GetCreditLimit("NOBODY", national, euro));
    EXPECT_STREQ(credit.CustomerData().GetType(), "C");  // the limit keeps the kind
    EXPECT_FALSE(credit.GetExposure("NOBODY", national, euro));
    EXPECT_FALSE(credit.AddOpenAmounts("NOBODY", 5, 0, 0, 0));
    EXPECT_DOUBLE_EQ(Stored("IMPMORD"), 350);
}

TEST_P(CreditLimitTest, PendingAmountsAreAddedInOneUpdateWithoutLimit) {
    AddCustomer(0, 10, 20);
    QVObjMOVCOCreditLimit credit(Db(), 2, false);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(credit.AddPendingAmounts(5, 0, 0, 0));
    for (int i = 0; i < 1500; ++i) EXPECT_TRUE(credit.AddPendingAmounts(0, 1, 0, 0));
    ASSERT_TRUE(credit.AddOrderedAmounts(Customer));
    EXPECT_DOUBLE_EQ(Stored("IMPMORD"), 25);
    EXPECT_DOUBLE_EQ(Stored("IMPMSPED"), 20);
    ASSERT_TRUE(credit.AddShippedAmounts(Customer));
    EXPECT_DOUBLE_EQ(Stored("IMPMSPED"), 1520);
    // Both halves were emptied: adding again changes nothing.
    ASSERT_TRUE(credit.AddOrderedAmounts(Customer));
    ASSERT_TRUE(credit.AddShippedAmounts(Customer));
    EXPECT_DOUBLE_EQ(Stored("IMPMORD"), 25);
    EXPECT_DOUBLE_EQ(Stored("IMPMSPED"), 1520);
}

TEST_P(CreditLimitTest, DualCurrencyTotalsFallToZeroTogether) {
    DualCurrencyMode = true;
    AddCustomer(0, 100000, 50000, 51.65, 25.82);
    QVObjMOVCOCreditLimit credit(Db(), 2, false);
    ASSERT_TRUE(credit.AddOpenAmounts(Customer, -100000, 0, -51.64, 0));
    EXPECT_DOUBLE_EQ(Stored("IMPMORD"), 0);
    EXPECT_DOUBLE_EQ(Stored("EIMPMORD"), 0);
    // A euro amount comes only with a national one.
    ASSERT_TRUE(credit.AddOpenAmounts(Customer, 0, 0, 0, 10));
    EXPECT_DOUBLE_EQ(Stored("EIMPMSPED"), 25.82);
    ASSERT_TRUE(credit.AddOpenAmounts(Customer, 0, 1000, 0, 0.52));
    EXPECT_DOUBLE_EQ(Stored("IMPMSPED"), 51000);
    EXPECT_NEAR(Stored("EIMPMSPED"), 26.34, 1e-9);
}

TEST_P(CreditLimitTest, VatIsRoundedUpToTheUnitOutsideEuroMode) {
    QVObjMOVCOCreditLimit credit(Db(), 2, false);
    struct Case {
        double amount;
        int rate;
        double vat;
    } cases[] = {{100.01, 22, 23}, {100, 22, 22}, {0, 22, 0}, {1000, 4, 40}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(credit.ComputeVat(c.amount, c.rate, 0), c.vat) << c.amount;
    EuroCompany = true;
    QVObjMOVCOCreditLimit euro(Db(), 2, false);
    EXPECT_DOUBLE_EQ(euro.ComputeVat(100.01, 22, 1), 22.0);
}

TELVO_DB_TEST_SUITE(CreditLimitTest);
