// The posting of a company that keeps two currencies: the difference W between the other-currency
// total and its parts goes into the first VAT entry that can take it, else into the first
// counterpart; both columns of every row, and the conversion left to the row writer where the
// rules ask for it.
#include "DocumentEngineFixture.h"

#include "admin/QVCurrency.h"

#include <gtest/gtest.h>

class DualCurrencyPostingTest : public DocumentEngineTest {
protected:
    void SetUp() override {
        DocumentEngineTest::SetUp();
        if (HasFatalFailure()) return;
        EuroPrint = true;
        EuroCompany = false;
        QVCurrency::Application().SetBaseCurrency("EUR", 1936.27);
    }
    void TearDown() override {
        QVCurrency::Application().SetBaseCurrency("", 0);
        DocumentEngineTest::TearDown();
    }
    // A national invoice of 100,000 + 22% VAT whose euro total is one cent above its parts.
    QVObjDocumentEngine& Invoice(double otherTaxable, double otherTax) {
        SalesInvoice();
        QVObjDocumentEngine& e = Engine();
        Vat(e, 0, "22", 100000, 22000);
        e.Vat[0].otherTaxable = otherTaxable;
        e.Vat[0].otherTax = otherTax;
        Account(e, 0, "      4000", 100000);
        e.DocumentTotals.vat = 22000;
        e.DocumentTotals.document = 122000;
        e.DocumentTotals.otherDocument = 63.02;
        return e;
    }
    double Euro(const char* row) {
        return QueryNumber(std::string("SELECT EIMPORTO FROM MOVCO WHERE NUMERO='0000001' AND RIGA='") + row + "'");
    }
};

// W of +0.01 with a positive other-currency tax: into the tax of the first entry.
TEST_P(DualCurrencyPostingTest, DifferenceIntoTheTax) {
    QVObjDocumentEngine& e = Invoice(51.65, 11.36);
    ASSERT_TRUE(e.PostInvoice()) << (Errors().empty() ? "" : Errors().back());
    EXPECT_DOUBLE_EQ(Euro("00000"), 63.02);  // the customer, both columns given
    EXPECT_DOUBLE_EQ(Euro("00001"), 51.65);  // the counterpart, converted by the row writer
    EXPECT_DOUBLE_EQ(Euro("00002"), 11.37);  // the VAT account: the corrected sum of the taxes
    EXPECT_EQ(Count("MOVCO WHERE NUMERO='0000001'"), 3);  // balanced in euro: no rounding row
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT EIMPOSTA FROM MOVIVA"), 11.37);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT ETOTFATTUR FROM MOVIVA"), 63.02);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT IMPONIBILE FROM MOVIVA"), 100000);
    EXPECT_EQ(QueryText("SELECT VALCONT_SN FROM MOVCO WHERE RIGA='00000'"), "S");
}

// No VAT entry with an other-currency value: the counterparts get theirs converted and W added to
// the first.
TEST_P(DualCurrencyPostingTest, DifferenceIntoTheFirstCounterpart) {
    QVObjDocumentEngine& e = Invoice(0, 0);
    ASSERT_TRUE(e.PostInvoice()) << (Errors().empty() ? "" : Errors().back());
    EXPECT_DOUBLE_EQ(Euro("00001"), 51.65 + 63.02);
}

// Without the euro adjustment nothing is moved and VALCONT_SN is "N".
TEST_P(DualCurrencyPostingTest, NoAdjustment) {
    QVObjDocumentEngine& e = Invoice(51.65, 11.36);
    e.NoEuroAdjustment = true;
    ASSERT_TRUE(e.PostInvoice()) << (Errors().empty() ? "" : Errors().back());
    EXPECT_DOUBLE_EQ(Euro("00002"), 11.36);
    EXPECT_EQ(QueryText("SELECT VALCONT_SN FROM MOVCO WHERE RIGA='00000'"), "N");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT EIMPOSTA FROM MOVIVA"), 11.36);
}

TELVO_DB_TEST_SUITE(DualCurrencyPostingTest);
