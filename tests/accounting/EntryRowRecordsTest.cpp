#include "accounting/AccountRow.h"
#include "accounting/AccrualPeriod.h"
#include "accounting/DueDate.h"
#include "accounting/FinancialYear.h"
#include "accounting/VatRow.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(EntryRowRecords, NewRecordsAreFreeWithTheirDefaults)
{
    AccountRow row;
    EXPECT_TRUE(row.IsFree());
    EXPECT_STREQ(row.exclusionFlag, "N");
    EXPECT_EQ(row.amount, 0);
    EXPECT_EQ(row.nationalTax, 0);
    EXPECT_EQ(row.currencyGross, 0);
    EXPECT_STREQ(row.vatCode, "");

    DueDate due;
    EXPECT_TRUE(due.IsFree());
    EXPECT_STREQ(due.blocked, "N");
    EXPECT_EQ(due.sddSequence, 0);
    EXPECT_EQ(due.amount, 0);
    EXPECT_EQ(due.euroAmount, 0);

    VatRow vat;
    EXPECT_TRUE(vat.IsFree());
    EXPECT_FALSE(vat.deductible);

    FinancialYear year;
    EXPECT_TRUE(year.IsFree());
    EXPECT_FALSE(year.open);
    EXPECT_EQ(year.index, 0);

    AccrualPeriod period;
    EXPECT_STREQ(period.periodDate, "");
    EXPECT_EQ(period.currencyAmount, 0);
}

TEST(EntryRowRecords, ClearForgetsAFilledRecord)
{
    AccountRow row;
    std::strcpy(row.account, "0601001");
    std::strcpy(row.exclusionFlag, "S");
    row.amount = 12.5;
    row.spreadCount = 3;
    EXPECT_FALSE(row.IsFree());
    row.Clear();
    EXPECT_TRUE(row.IsFree());
    EXPECT_STREQ(row.exclusionFlag, "N");
    EXPECT_EQ(row.amount, 0);
    EXPECT_EQ(row.spreadCount, 0);

    DueDate due;
    std::strcpy(due.dueDate, "20250131");
    std::strcpy(due.blocked, "S");
    due.sddSequence = 2;
    EXPECT_FALSE(due.IsFree());
    due.Clear();
    EXPECT_TRUE(due.IsFree());
    EXPECT_STREQ(due.blocked, "N");
    EXPECT_EQ(due.sddSequence, 0);

    FinancialYear year;
    std::strcpy(year.code, "2025");
    year.open = true;
    year.index = 2;
    year.Clear();
    EXPECT_TRUE(year.IsFree());
    EXPECT_FALSE(year.open);
    EXPECT_EQ(year.index, 0);
}

TEST(EntryRowRecords, AVatRowWithABlankPaddedCodeIsFreeAndOneWithACodeIsNot)
{
    VatRow vat;
    std::strcpy(vat.vatCode, "    ");
    EXPECT_TRUE(vat.IsFree());
    std::strcpy(vat.vatCode, "22  ");
    EXPECT_FALSE(vat.IsFree());

    DueDate due;
    std::strcpy(due.dueDate, "        ");
    EXPECT_TRUE(due.IsFree());
}
