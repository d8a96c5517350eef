#include "JournalEntryAmounts.h"

#include "accounting/AccountRow.h"
#include "accounting/DueDate.h"
#include "accounting/VatRow.h"
#include "admin/QVCurrency.h"
#include "db/RecordSettings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

constexpr double Exact = 1e-9;


// The euro fixing of the old national currency, its changeover date and one listed currency; the
// entry in one currency with two decimals until a test switches to the dual-currency mode.
class EntryAmountsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        currency.SetBaseCurrency("EUR", 1936.27);
        currency.SetChangeoverDate("20020101");
        currency.AddCurrency("USD", 0.9);
        currency.SetPriceDecimals(2);
        savedNationalDecimals = NationalDecimals;
    }
    void TearDown() override { NationalDecimals = savedNationalDecimals; }

    // The dual-currency mode with amounts in lire (no decimals) and a national year.
    void DualLire()
    {
        fields.dualCurrency = true;
        fields.natDec = 0;
        NationalDecimals = 0;
    }
    // A year kept in euro: the currency object yields euro.
    void EuroYear()
    {
        fields.euroYear = true;
        currency.SetEuroMode(true);
    }
    void Currency(const char* text, int index, double rate, const char* date)
    {
        fields.currencyText = text;
        fields.currencyIndex = index;
        fields.rate = rate;
        fields.rateDate = date;
    }

    QVCurrency currency{false};
    EntryCurrencyFields fields;
    JournalEntryAmounts amounts{currency, fields};
    int savedNationalDecimals = 2;
};

} // namespace

TEST(EntryRounding, RoundAmountRoundsHalfAwayWithTheProgramsTolerance)
{
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {2.3456, 2, 2.35}, {-2.3456, 2, -2.35}, {2.5, 0, 3},     {-2.5, 0, -3},
        {1.005, 2, 1.01},  {2.675, 2, 2.68},    {-2.675, 2, -2.68}, {0.0, 2, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(JournalEntryAmounts::RoundAmount(c.value, c.decimals), c.expected, Exact) << c.value;
}

TEST(EntryRounding, RoundUpAmountRaisesTheMagnitudeAndKeepsTheSign)
{
    struct Case {
        double value;
        int decimals;
        double expected;
    } cases[] = {
        {1.2301, 2, 1.24},  {1.230005, 2, 1.23}, {-1.2301, 2, -1.24}, {-1.23, 2, -1.23},
        {1.23, 2, 1.23},    {0.0, 2, 0.0},       {2.002, 0, 3},       {2.0001, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(JournalEntryAmounts::RoundUpAmount(c.value, c.decimals), c.expected, Exact) << c.value;
}

TEST_F(EntryAmountsTest, SingleCurrencyVatTaxRaisesAnyExcessOverAThousandthOfTheLastUnit)
{
    struct Case {
        double amount;
        double rate;
        double expected;
    } cases[] = {
        {10.01, 22, 2.21}, {-10.01, 22, -2.21}, {100, 22, 22.00}, {33.33, 10, 3.34},
        {1000, 22, 220},   {333.33, 10, 33.34}, {0, 22, 0},       {50, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(amounts.ComputeVatTax(c.amount, c.rate), c.expected, Exact) << c.amount << " " << c.rate;

    // A foreign currency selected and its amounts typed: the currency decimals.
    fields.curDec = 3;
    Currency("USD", 1, 1.1, "20250101");
    EXPECT_NEAR(amounts.ComputeVatTax(10.001, 22), 2.201, Exact);
    fields.currencyCheckTicked = true;
    EXPECT_NEAR(amounts.ComputeVatTax(10.001, 22), 2.21, Exact);
}

TEST_F(EntryAmountsTest, SingleCurrencyGrossSplitCutsTheTaxable)
{
    double vat = -1;
    EXPECT_NEAR(amounts.SplitGrossAmount(100, 22, vat), 81.96, Exact);
    EXPECT_EQ(vat, 0);
    EXPECT_NEAR(amounts.SplitGrossAmount(122, 22, vat), 100.00, Exact);
    fields.natDec = 0;
    EXPECT_NEAR(amounts.SplitGrossAmount(122, 22, vat), 100, Exact);

    fields.natDec = 2;
    JournalEntryAmounts::GrossSplit split;
    amounts.SplitGrossIntoColumns(100, 22, split);
    EXPECT_NEAR(split.taxable, 81.96, Exact);
    EXPECT_NEAR(split.vat, 18.04, Exact);
    EXPECT_EQ(split.taxableNational, 0);
    EXPECT_EQ(split.vatEuro, 0);
    amounts.SplitGrossIntoColumns(122, 22, split);
    EXPECT_NEAR(split.taxable, 100, Exact);
    EXPECT_NEAR(split.vat, 22, Exact);
}

TEST_F(EntryAmountsTest, WithoutDualCurrencyTheEuroReadersGiveNothingAndTheRateIsAsTyped)
{
    Currency("USD", 1, 1.1, "20250101");
    fields.documentTotal = 1586.67;
    fields.amountInCurrency = 1745.34;
    EXPECT_EQ(amounts.GetTotalInEuro(), 0);
    EXPECT_EQ(amounts.GetTotalInNational(), 0);
    EXPECT_EQ(amounts.GetEuroRate(), 0);
    EXPECT_EQ(amounts.ToDocumentCurrency(100), 0);
    EXPECT_EQ(amounts.FromDocumentCurrency(100), 0);
    EXPECT_NEAR(amounts.GetNationalRate(), 1.1, Exact);
    EXPECT_NEAR(amounts.GetTotalInCurrency(), 1745.34, Exact);
    EXPECT_NEAR(amounts.GetConversionRate(), 1.1, Exact);
    fields.currencyIndex = 0;
    fields.currencyText = "";
    EXPECT_EQ(amounts.GetTotalInCurrency(), 0);
    EXPECT_EQ(amounts.GetConversionRate(), 0);
}

TEST_F(EntryAmountsTest, AmountKindAndDecimalsFollowTheYearTheCurrencyAndTheBox)
{
    struct Case {
        bool dual;
        bool euroYear;
        const char* cur;
        bool ticked;
        int kind;
        int documentDecimals;
    } cases[] = {
        {true, true, "", true, 1, 2},      {true, true, "", false, 0, 0},     {true, true, "USD", false, 2, 3},
        {true, false, "", true, 0, 0},     {true, false, "EUR", false, 1, 2}, {true, false, "USD", false, 2, 3},
        {true, false, "   ", false, 2, 0}, {false, false, "", false, 2, 0},   {false, false, "USD", false, 2, 3},
        {false, false, "USD", true, 0, 0},
    };
    fields.curDec = 3;
    fields.natDec = 0;
    for (const Case& c : cases) {
        fields.dualCurrency = c.dual;
        fields.euroYear = c.euroYear;
        fields.currencyText = c.cur;
        fields.currencyCheckTicked = c.ticked;
        EXPECT_EQ(amounts.GetAmountKind(), c.kind) << c.dual << c.euroYear << c.cur << c.ticked;
        EXPECT_EQ(amounts.GetDocumentDecimals(), c.documentDecimals) << c.dual << c.euroYear << c.cur << c.ticked;
    }
}

TEST_F(EntryAmountsTest, Page4DecimalsFollowTheDueDateBox)
{
    struct Case {
        bool dual;
        bool euroYear;
        const char* cur;
        bool ticked;
        int decimals;
    } cases[] = {
        {false, false, "USD", true, 3}, {false, false, "USD", false, 0}, {true, true, "USD", false, 2},
        {true, false, "USD", false, 0}, {true, true, "", true, 0},       {true, true, "USD", true, 3},
        {true, false, "EUR", true, 2},  {true, false, "USD", true, 3},
    };
    fields.curDec = 3;
    fields.natDec = 0;
    for (const Case& c : cases) {
        fields.dualCurrency = c.dual;
        fields.euroYear = c.euroYear;
        fields.currencyText = c.cur;
        fields.page4CheckTicked = c.ticked;
        EXPECT_EQ(amounts.GetPage4Decimals(), c.decimals) << c.dual << c.euroYear << c.cur << c.ticked;
    }
}

TEST_F(EntryAmountsTest, RatesAndConversionsOfANationalYearBeforeAndAfterTheChangeover)
{
    DualLire();
    // Before the changeover the typed rate is lire per dollar.
    Currency("USD", 1, 2100, "20011215");
    EXPECT_NEAR(amounts.GetEuroRate(), 1.08456, Exact);
    EXPECT_NEAR(amounts.GetNationalRate(), 2100, Exact);
    EXPECT_NEAR(amounts.GetConversionRate(), 2100, Exact);
    EXPECT_NEAR(amounts.ToDocumentCurrency(210000), 100.00, Exact);
    EXPECT_NEAR(amounts.FromDocumentCurrency(100), 210000, Exact);
    EXPECT_NEAR(amounts.ConvertAmount(100, 2, 0), 210000, Exact);

    // From the changeover date on (the date itself included) it is dollars per euro.
    Currency("USD", 1, 0.9, "20020101");
    EXPECT_NEAR(amounts.GetEuroRate(), 0.9, Exact);
    EXPECT_NEAR(amounts.GetNationalRate(), 2151.41111, Exact);
    EXPECT_NEAR(amounts.GetConversionRate(), 1742.643, Exact);
    EXPECT_NEAR(amounts.ToDocumentCurrency(1936270), 900.00, Exact);
    EXPECT_NEAR(amounts.FromDocumentCurrency(900), 1936270, Exact);
    EXPECT_NEAR(amounts.ConvertAmount(900, 2, 1), 1000.00, Exact);
    EXPECT_NEAR(amounts.ConvertAmount(1936270, 0, 1), 1000.00, Exact);
    EXPECT_NEAR(amounts.ConvertAmount(1000, 1, 0), 1936270, Exact);
    EXPECT_EQ(amounts.ConvertAmount(1000, 3, 0), 0);

    // A blank rate date is the changeover date.
    Currency("USD", 1, 0.9, "        ");
    EXPECT_NEAR(amounts.GetEuroRate(), 0.9, Exact);

    // A zero rate converts nothing.
    Currency("USD", 1, 0, "20011215");
    EXPECT_EQ(amounts.ToDocumentCurrency(210000), 0);
    EXPECT_EQ(amounts.FromDocumentCurrency(100), 0);
    EXPECT_EQ(amounts.GetNationalRate(), 0);
    EXPECT_FALSE(amounts.ConversionFailed());
}

TEST_F(EntryAmountsTest, RatesAndTotalsOfAEuroYear)
{
    DualLire();
    EuroYear();
    Currency("USD", 1, 0.9, "20250310");
    EXPECT_NEAR(amounts.ToDocumentCurrency(1000), 900.00, Exact);
    EXPECT_NEAR(amounts.FromDocumentCurrency(900), 1000.00, Exact);
    EXPECT_NEAR(amounts.GetEuroRate(), 0.9, Exact);
    EXPECT_NEAR(amounts.ConvertAmount(900, 2, 0), 1936270, Exact);
    // Without a typed rate a euro year takes the table's rate of the currency.
    fields.rate = 0;
    EXPECT_NEAR(amounts.GetConversionRate(), 0.9, Exact);

    fields.documentTotal = 1000;
    EXPECT_NEAR(amounts.GetTotalInEuro(), 1000, Exact);
    EXPECT_NEAR(amounts.GetTotalInNational(), 1936270, Exact);
    fields.amountInCurrency = 1936270;
    Currency("", 0, 0, "");
    EXPECT_NEAR(amounts.GetTotalInNational(), 1936270, Exact);
    // The year's own currency is no conversion.
    Currency("EUR", 3, 1, "");
    EXPECT_EQ(amounts.GetConversionRate(), 0);
}

TEST_F(EntryAmountsTest, TotalsOfANationalYear)
{
    DualLire();
    fields.documentTotal = 1936270;
    EXPECT_NEAR(amounts.GetTotalInEuro(), 1000.00, Exact);
    EXPECT_NEAR(amounts.GetTotalInNational(), 1936270, Exact);
    EXPECT_EQ(amounts.GetTotalInCurrency(), 0);
    fields.currencyText = "EUR";
    fields.amountInCurrency = 999.99;
    EXPECT_NEAR(amounts.GetTotalInEuro(), 999.99, Exact);
    EXPECT_EQ(amounts.GetTotalInCurrency(), 0);
    fields.currencyText = "USD";
    fields.amountInCurrency = 900;
    EXPECT_NEAR(amounts.GetTotalInCurrency(), 900, Exact);
}

TEST_F(EntryAmountsTest, CurrencyCodeAndFlags)
{
    struct Case {
        bool dual;
        bool euroYear;
        bool shown;
        bool ticked;
        const char* text;
        const char* code;
        const char* accounting;
        const char* foreign;
    } cases[] = {
        {true, false, false, false, "EUR", "", "N", "N"},   {true, false, false, false, "USD", "USD", "S", "S"},
        {true, false, false, false, "   ", "", "S", "N"},   {true, true, false, false, "   ", "", "N", "N"},
        {true, true, false, false, "USD", "USD", "S", "S"}, {false, false, false, false, "EUR", "EUR", "N", "N"},
        {true, false, true, true, "USD", "USD", "S", "S"},  {true, false, true, false, "EUR", "", "N", "N"},
    };
    for (const Case& c : cases) {
        fields.dualCurrency = c.dual;
        fields.euroYear = c.euroYear;
        fields.currencyCheckShown = c.shown;
        fields.currencyCheckTicked = c.ticked;
        fields.currencyText = c.text;
        EXPECT_EQ(amounts.GetCurrencyCode(), c.code) << c.text;
        EXPECT_EQ(amounts.GetAccountingCurrencyFlag(), c.accounting) << c.text << c.euroYear << c.shown;
        EXPECT_EQ(amounts.GetForeignCurrencyFlag(), c.foreign) << c.text;
    }
}

TEST_F(EntryAmountsTest, WithoutABaseRateAConversionIsNoAmount)
{
    DualLire();
    currency.SetBaseCurrency("EUR", 0);
    fields.currencyCheckTicked = true;
    AccountRow row;
    amounts.SetRowAmount(row, 1000);
    EXPECT_EQ(row.nationalNet, 1000);
    EXPECT_EQ(row.euroNet, 0);
    EXPECT_TRUE(amounts.ConversionFailed());
    amounts.ClearConversionFailed();

    fields.documentTotal = 1936270;
    EXPECT_EQ(amounts.GetTotalInEuro(), 0);
    EXPECT_TRUE(amounts.ConversionFailed());
    amounts.ClearConversionFailed();

    // Into lire from the changeover date on passes through the euro: no amount either.
    Currency("USD", 1, 0.9, "20250101");
    EXPECT_EQ(amounts.FromDocumentCurrency(900), 0);
    EXPECT_TRUE(amounts.ConversionFailed());
}

TEST_F(EntryAmountsTest, ColumnsOfATypedAmountByKind)
{
    DualLire();
    AccountRow row;
    // Kind 0: lire typed, the euro derived, no document currency.
    fields.currencyCheckTicked = true;
    amounts.SetRowAmount(row, 1936270);
    EXPECT_NEAR(row.nationalNet, 1936270, Exact);
    EXPECT_NEAR(row.euroNet, 1000, Exact);
    EXPECT_EQ(row.currencyNet, 0);
    // Kind 1: euro typed.
    fields.currencyCheckTicked = false;
    Currency("EUR", 2, 1, "");
    amounts.SetRowSecondAmount(row, 1000);
    EXPECT_NEAR(row.nationalGross, 1936270, Exact);
    EXPECT_NEAR(row.euroGross, 1000, Exact);
    // Kind 2: dollars typed after the changeover.
    Currency("USD", 1, 0.9, "20020301");
    amounts.SetRowAmount(row, 900);
    EXPECT_NEAR(row.currencyNet, 900, Exact);
    EXPECT_NEAR(row.nationalNet, 1936270, Exact);
    EXPECT_NEAR(row.euroNet, 1000, Exact);

    // A VAT row adds and subtracts by its mode letter.
    VatRow vat;
    amounts.SetVatRowTaxable(900, ' ', vat);
    amounts.SetVatRowTaxable(900, '+', vat);
    EXPECT_NEAR(vat.taxableCurrency, 1800, Exact);
    EXPECT_NEAR(vat.taxableEuro, 2000, Exact);
    amounts.SetVatRowTaxable(450, '-', vat);
    EXPECT_NEAR(vat.taxableCurrency, 1350, Exact);
    EXPECT_NEAR(vat.taxableNational, 2904405, Exact);
}

TEST_F(EntryAmountsTest, VatInThreeColumnsForPurchaseAndOtherRegisters)
{
    DualLire();
    fields.currencyCheckTicked = true;  // kind 0, lire
    double n = 0, e = 0, c = 0;
    fields.registerType = 'A';
    amounts.ComputeVat(0, 1000000, 20, 0, ' ', 1000000, 516.46, 0, n, e, c);
    EXPECT_NEAR(n, 200000, Exact);
    EXPECT_NEAR(e, 103.29, Exact);
    EXPECT_EQ(c, 0);
    // A given VAT is taken as it stands.
    amounts.ComputeVat(199999, 1000000, 20, 0, ' ', 1000000, 516.46, 0, n, e, c);
    EXPECT_NEAR(n, 199999, Exact);
    EXPECT_NEAR(e, 103.29, Exact);

    // Other registers: the lira VAT is raised to the whole lira.
    fields.registerType = 'V';
    amounts.ComputeVat(0, 1000001, 20, 0, ' ', 0, 0, 0, n, e, c);
    EXPECT_NEAR(n, 200001, Exact);
    EXPECT_NEAR(e, 103.29, Exact);
    // On the VAT page a given VAT that differs from the rate's is kept and converted.
    fields.currentPage = 2;
    amounts.ComputeVat(199000, 1000000, 20, 0, ' ', 0, 0, 0, n, e, c);
    EXPECT_NEAR(n, 199000, Exact);
    EXPECT_NEAR(e, 102.77, Exact);
    // On another page it is worked out again.
    fields.currentPage = 1;
    amounts.ComputeVat(199000, 1000000, 20, 0, ' ', 0, 0, 0, n, e, c);
    EXPECT_NEAR(n, 200000, Exact);
    // '+' adds to the columns.
    amounts.ComputeVat(0, 1000000, 20, 0, '+', 0, 0, 0, n, e, c);
    EXPECT_NEAR(n, 400000, Exact);
    EXPECT_NEAR(e, 206.58, Exact);

    // A euro year typed in lire: the VAT is taken in euro and brought back.
    EuroYear();
    fields.currencyCheckTicked = false;
    amounts.ComputeVat(0, 1936270, 22, 0, ' ', 0, 0, 0, n, e, c);
    EXPECT_NEAR(e, 220.00, Exact);
    EXPECT_NEAR(n, 425979, Exact);
}

TEST_F(EntryAmountsTest, DualCurrencyVatTaxByRegisterAndKind)
{
    DualLire();
    fields.registerType = 'V';
    fields.currencyCheckTicked = true;  // kind 0 of a national year
    EXPECT_NEAR(amounts.ComputeVatTax(1000001, 20), 200001, Exact);
    EuroYear();  // kind 1 of a euro year
    EXPECT_NEAR(amounts.ComputeVatTax(10.01, 22), 2.20, Exact);
    fields.registerType = 'A';
    EXPECT_NEAR(amounts.ComputeVatTax(-10.01, 22), -2.20, Exact);
}

TEST_F(EntryAmountsTest, GrossSplitIntoColumnsTable)
{
    DualLire();
    struct Case {
        const char* name;
        char registerType;
        bool euroYear;
        bool ticked;
        const char* cur;
        double rate;
        const char* date;
        double gross;
        double vatRate;
        double tN, vN, tE, vE, tC, vC;
    } cases[] = {
        {"purchase lire", 'A', false, true, "", 0, "", 1220000, 22, 1000000, 220000, 516.46, 113.62, 0, 0},
        {"other euro in a euro year", 'V', true, true, "", 0, "", 122, 22, 193627, 42598, 100, 22, 0, 0},
        {"other lire in a national year", 'V', false, true, "", 0, "", 1220000, 22, 1000000, 220000, 516.46, 113.62,
         0, 0},
        {"other dollars before the changeover", 'V', false, false, "USD", 2000, "20011201", 122, 22, 200000, 44000,
         103.29, 22.73, 100, 22},
        {"purchase rate 0", 'A', false, true, "", 0, "", 1936270, 0, 1936270, 0, 1000, 0, 0, 0},
        {"other dollars rate 0", 'V', false, false, "USD", 2000, "20011201", 100, 0, 200000, 0, 103.29, 0, 100, 0},
    };
    for (const Case& c : cases) {
        fields.registerType = c.registerType;
        fields.euroYear = c.euroYear;
        currency.SetEuroMode(c.euroYear);
        fields.currencyCheckTicked = c.ticked;
        Currency(c.cur, c.cur[0] != '\0' ? 1 : 0, c.rate, c.date);
        JournalEntryAmounts::GrossSplit split;
        amounts.SplitGrossIntoColumns(c.gross, c.vatRate, split);
        EXPECT_NEAR(split.taxableNational, c.tN, Exact) << c.name;
        EXPECT_NEAR(split.vatNational, c.vN, Exact) << c.name;
        EXPECT_NEAR(split.taxableEuro, c.tE, Exact) << c.name;
        EXPECT_NEAR(split.vatEuro, c.vE, Exact) << c.name;
        EXPECT_NEAR(split.taxableCurrency, c.tC, Exact) << c.name;
        EXPECT_NEAR(split.vatCurrency, c.vC, Exact) << c.name;
        EXPECT_NEAR(split.gross, split.taxable + split.vat, Exact) << c.name;
        EXPECT_NEAR(split.grossNational, c.tN + c.vN, Exact) << c.name;
    }
}

TEST_F(EntryAmountsTest, DebitAndCreditTotals)
{
    fields.documentTotal = 1586.67;
    std::vector<AccountRow> rows(2);
    std::strcpy(rows[0].sign, "D");
    rows[0].amount = 1000;
    std::strcpy(rows[1].sign, "D");
    rows[1].amount = 333.33;
    std::vector<VatRow> vats(3);
    vats[0].tax = 220, vats[0].deductible = true;
    vats[1].tax = 33.34, vats[1].deductible = true;
    vats[2].tax = 8.80, vats[2].deductible = false;
    AccountRow* rowPointers[] = {&rows[0], &rows[1]};
    VatRow* vatPointers[] = {&vats[0], &vats[1], &vats[2]};

    JournalEntryAmounts::TotalsInput purchase;
    double debit = 0, credit = 0;
    amounts.ComputeDebitCredit(purchase, rowPointers, 2, vatPointers, 3, debit, credit);
    EXPECT_NEAR(debit, 1586.67, Exact);
    EXPECT_NEAR(credit, 1586.67, Exact);

    // A credit note's VAT goes against its side.
    JournalEntryAmounts::TotalsInput creditNote;
    creditNote.creditNoteNumbering = true;
    amounts.ComputeDebitCredit(creditNote, rowPointers, 2, vatPointers, 3, debit, credit);
    EXPECT_NEAR(debit, 1333.33 - 253.34, Exact);

    // An entry in two registers carries no VAT in its totals; a reverse-charge entry does, but in
    // the dual-currency mode not that of its reverse-charge rows.
    JournalEntryAmounts::TotalsInput twoRegisters;
    twoRegisters.mode = 1;
    amounts.ComputeDebitCredit(twoRegisters, rowPointers, 2, vatPointers, 3, debit, credit);
    EXPECT_NEAR(debit, 1333.33, Exact);
    JournalEntryAmounts::TotalsInput reversal = twoRegisters;
    reversal.reversalEntry = true;
    vats[1].reverseCharge = true;
    amounts.ComputeDebitCredit(reversal, rowPointers, 2, vatPointers, 3, debit, credit);
    EXPECT_NEAR(debit, 1586.67, Exact);
    fields.dualCurrency = true;
    fields.currencyCheckTicked = true;
    amounts.ComputeDebitCredit(reversal, rowPointers, 2, vatPointers, 3, debit, credit);
    EXPECT_NEAR(debit, 1553.33, Exact);

    // The partner on the debit side: the rows' amounts stay on their sides.
    JournalEntryAmounts::TotalsInput sale;
    sale.partnerDebit = true;
    fields.dualCurrency = false;
    std::strcpy(rows[0].sign, "A");
    std::strcpy(rows[1].sign, "A");
    amounts.ComputeDebitCredit(sale, rowPointers, 2, vatPointers, 3, debit, credit);
    EXPECT_NEAR(debit, 1586.67, Exact);
    EXPECT_NEAR(credit, 1586.67, Exact);
}

TEST_F(EntryAmountsTest, VatSumsByChoice)
{
    std::vector<VatRow> vats(3);
    vats[0].tax = 220, vats[0].deductible = true;
    vats[1].tax = 33.34, vats[1].deductible = true, vats[1].reverseCharge = true;
    vats[2].tax = 8.80;
    VatRow* pointers[] = {&vats[0], &vats[1], &vats[2]};
    struct Case {
        int choice;
        double vat;
        double reverseCharge;
    } cases[] = {{1, 8.80, 0}, {2, 262.14, 33.34}, {3, 253.34, 33.34}, {0, 253.34, 33.34}, {4, 253.34, 262.14}};
    for (const Case& c : cases) {
        EXPECT_NEAR(amounts.SumVat(pointers, 3, false, c.choice), c.vat, Exact) << c.choice;
        EXPECT_NEAR(amounts.SumReverseChargeVat(pointers, 3, false, c.choice), c.reverseCharge, Exact) << c.choice;
    }
    // In the dual-currency mode the euro column or that of the amount kind.
    fields.dualCurrency = true;
    fields.currencyCheckTicked = true;
    vats[0].taxNational = 425979, vats[0].taxEuro = 220;
    EXPECT_NEAR(amounts.SumVat(pointers, 3, true, 2), 220, Exact);
    EXPECT_NEAR(amounts.SumVat(pointers, 3, false, 2), 425979, Exact);
    EXPECT_EQ(amounts.SumReverseChargeVat(pointers, 3, true, 4), 0);
}

TEST_F(EntryAmountsTest, ACurrencySwitchedBackAndForthConvertsEachTimeWithRounding)
{
    std::vector<AccountRow> rows(1);
    std::strcpy(rows[0].sign, "D");
    rows[0].amount = 100.00;
    rows[0].tax = 22.00;
    std::vector<VatRow> vats(1), saved(1);
    vats[0].taxable = saved[0].taxable = 100.00;
    vats[0].tax = saved[0].tax = 22.00;
    AccountRow* rowPointers[] = {&rows[0]};
    VatRow* vatPointers[] = {&vats[0]};
    VatRow* savedPointers[] = {&saved[0]};

    // Amounts typed in dollars at 1.1: switching to the national currency multiplies.
    Currency("USD", 1, 1.1, "20250101");
    bool foreign = true;
    fields.currencyCheckTicked = true;
    ASSERT_TRUE(amounts.ConvertRowsOnCurrencyChange(foreign, rowPointers, 1, vatPointers, savedPointers, 1));
    EXPECT_FALSE(foreign);
    EXPECT_NEAR(rows[0].amount, 110.00, Exact);
    EXPECT_NEAR(rows[0].tax, 24.20, Exact);
    EXPECT_NEAR(vats[0].taxable, 110.00, Exact);
    EXPECT_NEAR(saved[0].tax, 24.20, Exact);
    // Nothing changes when the flag stays.
    EXPECT_FALSE(amounts.ConvertRowsOnCurrencyChange(foreign, rowPointers, 1, vatPointers, savedPointers, 1));
    // And back: divided, the VAT raised to the cent.
    fields.currencyCheckTicked = false;
    rows[0].amount = 100.01;
    vats[0].tax = 24.21;
    ASSERT_TRUE(amounts.ConvertRowsOnCurrencyChange(foreign, rowPointers, 1, vatPointers, savedPointers, 1));
    EXPECT_TRUE(foreign);
    EXPECT_NEAR(rows[0].amount, 90.92, Exact);
    EXPECT_NEAR(vats[0].tax, 22.01, Exact);
    EXPECT_NEAR(vats[0].taxable, 100.00, Exact);

    // A credit note's negative VAT keeps its cents through the switch.
    fields.currencyCheckTicked = true;
    vats[0].tax = -22.00;
    ASSERT_TRUE(amounts.ConvertRowsOnCurrencyChange(foreign, rowPointers, 1, vatPointers, savedPointers, 1));
    EXPECT_NEAR(vats[0].tax, -24.20, Exact);

    // Without a rate nothing is converted, so nothing is wiped.
    fields.rate = 0;
    fields.currencyCheckTicked = false;
    EXPECT_FALSE(amounts.ConvertRowsOnCurrencyChange(foreign, rowPointers, 1, vatPointers, savedPointers, 1));
    EXPECT_NEAR(vats[0].tax, -24.20, Exact);
}

TEST_F(EntryAmountsTest, DueDateColumnsFromTheTypedAmount)
{
    DualLire();
    DueDate due;
    due.amount = 1936270;
    amounts.SetDueDateColumns(due);  // box clear, national year, no currency
    EXPECT_NEAR(due.nationalAmount, 1936270, Exact);
    EXPECT_NEAR(due.euroAmount, 1000, Exact);
    EXPECT_EQ(due.currencyAmount, 0);
    fields.page4CheckTicked = true;
    Currency("USD", 1, 0.9, "20020201");
    due.amount = 900;
    amounts.SetDueDateColumns(due);
    EXPECT_NEAR(due.currencyAmount, 900, Exact);
    EXPECT_NEAR(due.nationalAmount, 1936270, Exact);
    EXPECT_NEAR(due.euroAmount, 1000, Exact);
}

TEST_F(EntryAmountsTest, AllRowsWorkedAgainAfterTheRateChanged)
{
    DualLire();
    Currency("USD", 1, 0.9, "20020301");
    AccountRow row;
    amounts.SetRowAmount(row, 900);
    row.vatRate = 22;
    VatRow vat;
    vat.taxable = 900;
    vat.rate = 22;
    amounts.SetVatRowTaxable(900, ' ', vat);
    DueDate due;
    due.amount = 900;
    AccountRow* rows[] = {&row};
    VatRow* vats[] = {&vat};
    DueDate* dues[] = {&due};
    JournalEntryAmounts::EntryRows entry{rows, 1, vats, nullptr, 1, dues, 1};

    // Without the rate field nothing moves.
    fields.rate = 0.8;
    amounts.RecomputeAllRows(entry, false);
    EXPECT_NEAR(row.nationalNet, 1936270, Exact);
    // At 0.8 dollars per euro the 900 dollars are 1,125 euro.
    amounts.RecomputeAllRows(entry, true);
    EXPECT_NEAR(row.currencyNet, 900, Exact);
    EXPECT_NEAR(row.euroNet, 1125, Exact);
    EXPECT_NEAR(amounts.GetRowAmount(row), 900, Exact);
    EXPECT_NEAR(vat.taxableEuro, 1125, Exact);
    // A due date typed in lire: its euro and its dollars at the new rate.
    EXPECT_NEAR(due.nationalAmount, 900, Exact);
    EXPECT_NEAR(due.euroAmount, 0.46, Exact);
    EXPECT_NEAR(due.currencyAmount, 0.37, Exact);

    // The entry of the year's currency carries no document-currency amount.
    fields.currencyIndex = fields.yearCurrencyIndex;
    amounts.ConvertDueDateRows(dues, 1);
    EXPECT_NEAR(due.nationalAmount, 900, Exact);
    EXPECT_NEAR(due.euroAmount, 0.46, Exact);
    EXPECT_EQ(due.currencyAmount, 0);
}
