// The totals by VAT code of the register print: competence columns around the print year and a
// table that keeps every code however many there are.
#include "vat/VatRateTotals.h"

#include <gtest/gtest.h>

#include <string>

TEST(VatRateTotalsTest, CompetenceMonthsGoToTheirColumns) {
    struct Case {
        const char* month;
        const char* year;
        int column;  // 0: the total only
    } cases[] = {
        {"03", "2024", 0}, {"03", "2023", 0},  // the month alone is compared
        {"12", "2023", 12}, {"02", "2024", 14}, {"01", "2025", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.month) + "/" + c.year);
        VatRateTotals totals;
        EXPECT_EQ(totals.Add("22", c.month, c.year, "2024", "03", 100, 22), c.column != 0);
        EXPECT_EQ(totals.At(0).taxable[0], 100);
        EXPECT_EQ(totals.NextCompetenceColumn(1), c.column);
        if (c.column) EXPECT_EQ(totals.At(0).tax[c.column], 22);
    }
}

TEST(VatRateTotalsTest, OneCodeAddsUpAndZeroColumnsAreSkipped) {
    VatRateTotals totals;
    totals.Add("22", "12", "2023", "2024", "03", 100, 22);
    totals.Add("10", "12", "2023", "2024", "03", 50, 5);
    totals.Add("10", "12", "2023", "2024", "03", -50, -5);
    totals.Add("22", "01", "2025", "2024", "03", 10, 2);
    ASSERT_EQ(totals.Count(), 2);
    EXPECT_EQ(totals.At(0).taxable[0], 110);
    EXPECT_EQ(totals.NextRateIn(12, 0), 0);
    EXPECT_EQ(totals.NextRateIn(12, 1), 2) << "code 10 sums to zero in December";
    EXPECT_EQ(totals.NextCompetenceColumn(13), 25);
    EXPECT_EQ(totals.NextCompetenceColumn(26), 0);
}

TEST(VatRateTotalsTest, KeepsEveryCodeBeyondTwoHundred) {
    VatRateTotals totals;
    for (int i = 0; i < 250; ++i) totals.Add(std::to_string(i).c_str(), "03", "2024", "2024", "03", i, 1);
    for (int i = 0; i < 250; ++i) totals.Add(std::to_string(i).c_str(), "03", "2024", "2024", "03", i, 1);
    ASSERT_EQ(totals.Count(), 250);
    EXPECT_EQ(totals.At(249).code, "249");
    EXPECT_EQ(totals.At(249).taxable[0], 498);
    totals.Clear();
    EXPECT_EQ(totals.Count(), 0);
    EXPECT_FALSE(totals.HasCompetence());
}
