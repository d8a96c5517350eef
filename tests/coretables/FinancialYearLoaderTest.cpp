#include "admin/FinancialYearTable.h"
#include "coretables/FinancialYearLoader.h"
#include "coretables/QVObjESC.h"
#include "support/RecordTest.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace {

class FinancialYearLoaderTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        if (HasFatalFailure())
            return;
        QVObjESC years(Db());
        ASSERT_TRUE(years.CreateTable(0));
    }

    void AddYear(const char* code, const char* start, const char* end, const char* euro)
    {
        QVObjESC year(Db());
        std::snprintf(year.CODICE, sizeof year.CODICE, "%s", code);
        std::snprintf(year.INIZIOESER, sizeof year.INIZIOESER, "%s", start);
        std::snprintf(year.FINEESER, sizeof year.FINEESER, "%s", end);
        std::snprintf(year.EURO_SN, sizeof year.EURO_SN, "%s", euro);
        ASSERT_TRUE(year.Append(false));
    }

    void TearDown() override
    {
        FinancialYearTable::Application().SetLoader(nullptr);
        RecordTest::TearDown();
    }
};

TEST_P(FinancialYearLoaderTest, ReadsTheYearsInCodeOrder)
{
    AddYear("2024", "20240101", "20241231", "S");
    AddYear("2023", "20230701", "20240630", "N");
    FinancialYearLoader::Install(Db());
    char code[5];
    EXPECT_EQ(FindFinancialYear("20240301", code), 1);
    EXPECT_STREQ(code, "2023");
    EXPECT_EQ(FindFinancialYear("20240901", code), 0);
    EXPECT_STREQ(code, "2024");
    EXPECT_EQ(FindFinancialYear("20250101", code), -1);
    const FinancialYearTable& table = FinancialYearTable::Application();
    ASSERT_EQ(table.Count(), 2);
    EXPECT_STREQ(table.At(0).code, "2023");
    // the euro flag is kept only in dual-currency mode
    EXPECT_STREQ(table.At(1).euro, "");
    EuroPrint = true;
    FinancialYearLoader::Install(Db());
    ASSERT_TRUE(LoadFinancialYears());
    EXPECT_STREQ(table.At(1).euro, "S");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(FinancialYearLoaderTest, MoreYearsThanTheTableHoldsAreRefused)
{
    char code[8];
    char start[16];
    char end[16];
    for (int i = 0; i < FinancialYearTable::Capacity + 1; ++i) {
        std::snprintf(code, sizeof code, "%04d", 1900 + i);
        std::snprintf(start, sizeof start, "%04d0101", 1900 + i);
        std::snprintf(end, sizeof end, "%04d1231", 1900 + i);
        AddYear(code, start, end, "N");
    }
    FinancialYearLoader::Install(Db());
    EXPECT_FALSE(LoadFinancialYears());
    EXPECT_EQ(FinancialYearTable::Application().Count(), 100);
    char found[5];
    EXPECT_EQ(FindFinancialYear("19990615", found), 0);
    EXPECT_EQ(FindFinancialYear("20000615", found), -1);
}

TELVO_DB_TEST_SUITE(FinancialYearLoaderTest);

} // namespace
