// The arithmetic of a periodic VAT settlement: the summary's figures on the worked cases of monthly
// and quarterly payers, the amount rules of the three kinds of company, and the balance the print
// states line by line, which must agree with the summary.
#include "vat-settlement/SettlementAmounts.h"
#include "vat-settlement/SettlementBalanceSteps.h"
#include "vat-settlement/SettlementSummaryFigures.h"
#include "vat-settlement/VatSummaryLines.h"

#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Every message shows as its own number, so that lines read "24008 <amount>".
bool NumberAsText(char*) { return false; }

class SettlementFiguresTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = ItalianNumberFormat;
        ItalianNumberFormat = true;
        SetMessageTextHook(NumberAsText);
    }
    void TearDown() override {
        SetMessageTextHook(nullptr);
        ItalianNumberFormat = saved_;
    }
    bool saved_ = false;
};

const SettlementAmounts Dual(true, true, 2);
const SettlementAmounts Single(false, false, 2);
const SettlementAmounts Lire(false, false, 0);
const SettlementAmounts DualLire(true, false, 2);

enum Payer { Monthly, Quarterly };

struct SummaryCase {
    const char* name;
    Payer payer;
    double p, s, r;
    double previous, previousYear, advance;
    bool proRata;
    double percent;
    double rate;
    bool wholeUnits;
    double deductibleDual, deductibleSingle;
    double vatDue, interest, final;
    bool carried;
    double carryAmount;
};

const SummaryCase Cases[] = {
    {"W1", Monthly, 8000.00, 12345.67, 0, 0, 0, 0, false, 100, 0, false, 8000.00, 8000.00, 4345.67, 0, 4345.67, false, 0},
    {"W2", Monthly, 10000.00, 7500.00, 1200.00, 500.00, 0, 0, false, 100, 0, false, 10000.00, 10000.00, -1300.00, 0, -1800.00, true, 1800.00},
    {"W3", Monthly, 1000.00, 1025.82, 0, 0, 0, 0, false, 100, 0, false, 1000.00, 1000.00, 25.82, 0, 25.82, true, -25.82},
    {"W4", Monthly, 1000.00, 1025.83, 0, 0, 0, 0, false, 100, 0, false, 1000.00, 1000.00, 25.83, 0, 25.83, false, 0},
    {"W5", Quarterly, 4000.00, 10000.00, 0, 1000.00, 0, 0, false, 100, 1, false, 4000.00, 4000.00, 6000.00, 50.00, 5050.00, false, 0},
    {"W6", Quarterly, 2000.00, 3234.57, 0, 0, 0, 0, false, 100, 1, false, 2000.00, 2000.00, 1234.57, 12.35, 1246.92, false, 0},
    {"W7", Quarterly, 2000.00, 3234.50, 0, 0, 0, 0, false, 100, 1, false, 2000.00, 2000.00, 1234.50, 12.35, 1246.85, false, 0},
    {"W8", Quarterly, 1000.00, 1500.00, 0, 800.00, 0, 0, false, 100, 1, false, 1000.00, 1000.00, 500.00, 0, -300.00, true, 300.00},
    {"W9", Monthly, 1000.00, 2000.00, 0, 0, 0, 0, false, 100, 1, false, 1000.00, 1000.00, 1000.00, 0, 1000.00, false, 0},
    {"W10", Monthly, 1234.53, 2000.00, 0, 0, 0, 0, true, 80, 0, false, 987.62, 987.63, 0, 0, 0, false, 0},
    {"W11", Monthly, -1234.53, 0, 0, 0, 0, 0, true, 80, 0, false, -987.62, -987.63, 0, 0, 0, false, 0},
    {"W12", Monthly, 12000.00, 20000.00, 0, 0, 0, 6000.00, false, 100, 0, false, 12000.00, 12000.00, 8000.00, 0, 2000.00, false, 0},
    {"W13", Monthly, 10000.00, 15000.00, 0, 0, 0, 6000.00, false, 100, 0, false, 10000.00, 10000.00, 5000.00, 0, -1000.00, true, 1000.00},
    {"W14", Monthly, 2000.00, 5000.00, 0, 0, 1200.00, 0, false, 100, 0, false, 2000.00, 2000.00, 3000.00, 0, 1800.00, false, 0},
    {"W15", Monthly, 4000.40, 10000.49, 0, 0, 0, 0, false, 100, 0, true, 4000.00, 4000.00, 6000.00, 0, 6000.00, false, 0},
};

SettlementSummaryFigures Summary(const SummaryCase& c) {
    SettlementSummaryFigures figures;
    figures.MonthlyPayer = c.payer == Monthly;
    figures.QuarterlyByOption = c.payer == Quarterly;
    figures.InterestRate = c.rate;
    figures.PreviousCredit = c.previous;
    figures.PreviousYearCredit = c.previousYear;
    figures.Advance = c.advance;
    figures.ProRata = c.proRata;
    figures.ProRataPercent = c.percent;
    figures.RoundToWholeUnits = c.wholeUnits;
    return figures;
}

SettlementBalanceSteps Balance(const SummaryCase& c) {
    SettlementBalanceSteps steps;
    steps.DeductiblePurchaseTax = c.p;
    steps.SalesTax = c.s;
    steps.ReceiptsTax = c.r;
    steps.MonthlyPayer = c.payer == Monthly;
    steps.QuarterlyInterest = c.payer == Quarterly;
    steps.InterestRate = c.rate;
    steps.CarriedBalance = c.previous;
    steps.SignedCreditOffset = c.previousYear;
    steps.CreditOffset = c.advance;
    steps.ProRata = c.proRata;
    steps.ProRataPercent = c.percent;
    steps.RoundToWholeUnits = c.wholeUnits;
    return steps;
}

std::string Trim(const std::string& line) {
    const size_t end = line.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

// The lines with their runs of spaces squeezed to one: "24008 4.000,00".
std::vector<std::string> Squeezed(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        std::string text;
        for (char ch : Trim(line))
            if (ch != ' ' || (!text.empty() && text.back() != ' ')) text += ch;
        out.push_back(text);
    }
    return out;
}

bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line == text) return true;
    return false;
}
}  // namespace

TEST_F(SettlementFiguresTest, SummaryWorkedCases) {
    for (const SummaryCase& c : Cases) {
        for (const SettlementAmounts* amounts : {&Dual, &Single}) {
            SCOPED_TRACE(std::string(c.name) + (amounts == &Dual ? " dual" : " single"));
            SettlementSummaryFigures figures = Summary(c);
            figures.Compute(*amounts, c.p, c.s, c.r);
            const double deductible = amounts == &Dual ? c.deductibleDual : c.deductibleSingle;
            EXPECT_DOUBLE_EQ(figures.DeductibleVat, deductible);
            const double vatDue = c.proRata ? amounts->Exact(c.s + c.r - deductible) : c.vatDue;
            EXPECT_DOUBLE_EQ(figures.VatDue, vatDue);
            EXPECT_DOUBLE_EQ(figures.Interest, c.interest);
            EXPECT_DOUBLE_EQ(figures.Final, c.proRata ? vatDue : c.final);
            EXPECT_EQ(figures.CarryFlag, c.carried);
            EXPECT_DOUBLE_EQ(figures.CarryAmount, c.carryAmount);
        }
    }
}

TEST_F(SettlementFiguresTest, WholeUnitsRoundTheMinimumToo) {
    SettlementSummaryFigures figures = Summary(Cases[14]);
    figures.Compute(Single, 4000.40, 10000.49, 0);
    EXPECT_DOUBLE_EQ(figures.Minimum, 26.00);
    figures.Compute(Single, 1000, 1025.99, 0);
    EXPECT_DOUBLE_EQ(figures.Final, 26.00);
    EXPECT_TRUE(figures.CarryFlag);
}

TEST_F(SettlementFiguresTest, ProRataAndNationalCurrency) {
    struct Case {
        const SettlementAmounts* amounts;
        double purchases, percent, deductible;
    } cases[] = {
        {&Dual, 1000, 100, 1000}, {&Dual, 1000, 0, 0},     {&Lire, 1000, 25, 250},
        {&Lire, 1000, 33.35, 334}, {&Lire, -1000, 33.35, -334}, {&Single, 800, 80, 640},
    };
    for (const Case& c : cases) {
        SettlementSummaryFigures figures;
        figures.ProRata = true;
        figures.ProRataPercent = c.percent;
        figures.Compute(*c.amounts, c.purchases, 0, 0);
        EXPECT_DOUBLE_EQ(figures.DeductibleVat, c.deductible) << c.purchases << " at " << c.percent;
    }
}

TEST_F(SettlementFiguresTest, NationalCurrencyCarriesUpToFiftyThousand) {
    SettlementSummaryFigures figures;
    figures.Compute(Lire, 0, 50000, 0);
    EXPECT_TRUE(figures.CarryFlag);
    EXPECT_DOUBLE_EQ(figures.CarryAmount, -50000);
    figures.Compute(Lire, 0, 50001, 0);
    EXPECT_FALSE(figures.CarryFlag);
    figures.Compute(Dual, 0, 0, 0);
    EXPECT_TRUE(figures.CarryFlag);
    EXPECT_DOUBLE_EQ(figures.CarryAmount, 0);
}

TEST_F(SettlementFiguresTest, PaymentUnit) {
    struct Case {
        const SettlementAmounts* amounts;
        double value, rounded;
    } cases[] = {
        {&Lire, 12500, 12000},       {&Lire, 12501, 13000},     {&Lire, -1499500, -1499000},
        {&Lire, 1499500, 1499000},   {&Lire, -12501, -13000},   {&Dual, 4000.40, 4000},
        {&Single, 10000.49, 10000},  {&Single, 10000.50, 10001}, {&Single, -10000.50, -10001},
        {&DualLire, 12500, 12000},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.amounts->RoundToPaymentUnit(c.value), c.rounded) << c.value;
}

TEST_F(SettlementFiguresTest, AmountsTooWideForSeparatorsArePrintedPlainly) {
    struct Case {
        const SettlementAmounts* amounts;
        double value;
        int width;
        const char* text;
    } cases[] = {
        {&Dual, 999999999.99, 14, "999.999.999,99"},
        {&Dual, 1000000000.00, 14, " 1000000000.00"},
        {&Dual, 1234.5, 18, "          1.234,50"},
        {&Lire, 100000000000.0, 14, "  100000000000"},
        {&Lire, 99999999999.0, 14, "99.999.999.999"},
    };
    for (const Case& c : cases) {
        char out[64];
        c.amounts->Format(c.value, c.width, c.amounts->Decimals(), out);
        EXPECT_STREQ(out, c.text) << c.value;
    }
}

TEST_F(SettlementFiguresTest, PrintBalanceOfTheQuarterWithInterest) {
    SettlementBalanceSteps steps = Balance(Cases[4]);
    std::vector<std::string> lines;
    steps.Compute(Dual, lines);
    const std::vector<std::string> expected = {
        "24008 4.000,00", "24009 10.000,00", "24010 6.000,00", "24007 1.000,00", "24084 0,00",
        "24014 5.000,00", "24013 5.000,00 50,00", "24285 5.050,00", "", "24082 0,00", "24092 0,00",
        "24085 0,00", "", "24089 5.050,00", "", "", "24015 5.050,00", "", "24016", "", "24017"};
    EXPECT_EQ(Squeezed(lines), expected);
    EXPECT_TRUE(steps.AmountDue);
    EXPECT_DOUBLE_EQ(steps.SettlementBalance, 5050.00);
    EXPECT_DOUBLE_EQ(steps.InterestAmount, 50.00);
}

TEST_F(SettlementFiguresTest, PrintBalanceWithAdjustmentsAndSplitPayment) {
    SettlementBalanceSteps steps = Balance(Cases[0]);
    steps.FinalAdjustment1 = -100.00;
    steps.FinalAdjustment2 = 50.00;
    steps.FinalDeduction = 200.00;
    steps.SplitPaymentVat = 220.00;
    std::vector<std::string> lines;
    steps.Compute(Dual, lines);
    const std::vector<std::string> squeezed = Squeezed(lines);
    EXPECT_TRUE(Contains(squeezed, "24082 100,00"));
    EXPECT_TRUE(Contains(squeezed, "24083 50,00"));
    EXPECT_TRUE(Contains(squeezed, "24085 200,00"));
    EXPECT_TRUE(Contains(squeezed, "24089 4.095,67"));
    EXPECT_TRUE(Contains(squeezed, "24290 220,00"));
    EXPECT_TRUE(Contains(squeezed, "24015 4.095,67 + 220,00 = 4.315,67"));
}

TEST_F(SettlementFiguresTest, PrintBalanceOfACreditAndOfASmallDebt) {
    std::vector<std::string> credit;
    SettlementBalanceSteps creditSteps = Balance(Cases[1]);
    creditSteps.Compute(Dual, credit);
    const std::vector<std::string> creditLines = Squeezed(credit);
    EXPECT_TRUE(Contains(creditLines, "24012 1.800,00"));
    EXPECT_TRUE(Contains(creditLines, "24090 1.800,00"));
    for (const std::string& line : creditLines) EXPECT_NE(line.rfind("24015", 0), 0u) << line;
    EXPECT_FALSE(creditSteps.AmountDue);

    std::vector<std::string> small;
    SettlementBalanceSteps smallSteps = Balance(Cases[2]);
    smallSteps.Compute(Dual, small);
    const std::vector<std::string> smallLines = Squeezed(small);
    EXPECT_TRUE(Contains(smallLines, "24015 25,82"));
    EXPECT_FALSE(Contains(smallLines, "24017"));
}

// Without adjustments the print closes on the summary's figures in every worked case.
TEST_F(SettlementFiguresTest, PrintAgreesWithTheSummary) {
    for (const SummaryCase& c : Cases) {
        for (const SettlementAmounts* amounts : {&Dual, &Single}) {
            SCOPED_TRACE(std::string(c.name) + (amounts == &Dual ? " dual" : " single"));
            SettlementSummaryFigures figures = Summary(c);
            figures.Compute(*amounts, c.p, c.s, c.r);
            SettlementBalanceSteps steps = Balance(c);
            std::vector<std::string> lines;
            steps.Compute(*amounts, lines);
            EXPECT_DOUBLE_EQ(steps.DeductibleVat, figures.DeductibleVat);
            EXPECT_DOUBLE_EQ(steps.InterestAmount, figures.Interest);
            EXPECT_DOUBLE_EQ(steps.AmountDue ? steps.SettlementBalance : -steps.SettlementBalance, figures.Final);
        }
    }
}

TEST_F(SettlementFiguresTest, DeductionByActivity) {
    std::array<double, 10> taxes{100.00, 60.01, 40, 0, 0, 0, 0, 0, 0, 0};
    std::array<double, 10> percents{100, 50, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(SettlementBalanceSteps::DeductibleTax(Dual, 200.01, taxes, percents), 130.01);
    EXPECT_DOUBLE_EQ(SettlementBalanceSteps::DeductibleTax(Single, 200.01, taxes, percents), 130.01);
    std::array<double, 10> none{};
    EXPECT_DOUBLE_EQ(SettlementBalanceSteps::DeductibleTax(Dual, 200.01, taxes, none), 0);
    std::array<double, 10> whole;
    whole.fill(100);
    EXPECT_DOUBLE_EQ(SettlementBalanceSteps::DeductibleTax(Dual, 200.01, taxes, whole), 200.01);
}

// The check prints keep the rows whose document type the communication takes: a code without such
// rows is dropped, a register without any prints its heading, an empty line and zero totals.
TEST_F(SettlementFiguresTest, CommunicationCheckLines) {
    VatSummaryLines check(Dual, [](const std::string& code) {
        VatSummaryLines::VatCode info;
        info.found = true;
        info.description = "Codice " + code;
        info.rate = code == "22" ? 22 : 0;
        info.nature = code == "22" ? "" : "N3.1";
        return info;
    });
    check.AddCheckRow({'V', "V1", "Vendite", "22", 1000.00, 220.00}, true);
    check.AddCheckRow({'V', "V1", "Vendite", "22", 500.00, 110.00}, false);
    check.AddCheckRow({'V', "V1", "Vendite", "N3", 300.00, 0}, false);
    check.AddCheckRow({'V', "V1", "Vendite", "N4", 200.00, 0}, true);
    check.AddCheckRow({'A', "A1", "Acquisti", "22", 100.00, 22.00}, false);
    std::vector<std::string> lines = check.FinishCheck();
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 220u);
    std::vector<std::string> squeezed = Squeezed(lines);
    const std::vector<std::string> expected = {
        "V1 Vendite", "22 Codice 22 22.00 1.000,00 220,00", "N4 Codice N4 0.00 N3.1 200,00 0,00",
        "-------------------------------------", "1.200,00 220,00",
        "A1 Acquisti", "", "-------------------------------------", "0,00 0,00"};
    EXPECT_EQ(squeezed, expected);
}

// A period without VAT rows: its balance is the credits carried and the adjustments.
TEST_F(SettlementFiguresTest, BalanceOfAPeriodWithoutRows) {
    struct Case {
        const char* name;
        double carried, advance, adjustment;
        std::vector<std::string> expected;
        bool due;
        double balance;
    } cases[] = {
        {"credit carried", 500.00, 0, 0,
         {"24008 0,00", "24009 0,00", "24010 0,00", "24007 500,00", "24084 0,00", "", "24071 500,00", "",
          "24082 0,00", "24092 0,00", "24085 0,00", "", "24090 500,00"},
         false, 500.00},
        {"small debt carried, then an adjustment to pay", -20.00, 0, 100.00,
         {"24008 0,00", "24009 0,00", "24010 0,00", "24080 20,00", "24084 0,00", "", "24015 20,00", "",
          "24082 100,00", "24092 0,00", "24085 0,00", "", "24089 120,00", "", "24015 120,00", "", "24016", "",
          "24017"},
         true, 120.00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettlementBalanceSteps steps;
        steps.CarriedBalance = c.carried;
        steps.CreditOffset = c.advance;
        steps.FinalAdjustment1 = c.adjustment;
        std::vector<std::string> lines;
        steps.ComputeWithoutRows(Dual, lines);
        EXPECT_EQ(Squeezed(lines), c.expected);
        EXPECT_EQ(steps.AmountDue, c.due);
        EXPECT_DOUBLE_EQ(steps.SettlementBalance, c.balance);
    }
}
