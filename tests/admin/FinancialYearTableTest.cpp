#include "admin/FinancialYearTable.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(FinancialYearTableTest, FindsTheYearOfADate)
{
    FinancialYearTable table;
    int loads = 0;
    table.SetLoader([&loads](FinancialYearTable& years) {
        ++loads;
        years.Add("2023", "20230101", "20231231", "20240131", "S");
        years.Add("2324", "20230701", "20240630", "", "");
        years.Add("2024", "20240101", "20241231", "", "S");
        return true;
    });
    char code[5] = "xxxx";
    struct Case {
        const char* date;
        int result;
        const char* code;
    };
    const Case cases[] = {{"20230101", 0, "2023"}, {"20231231", 0, "2023"}, {"20240101", 1, "2324"},
                          {"20240630", 1, "2324"}, {"20240701", 0, "2024"}, {"20220630", -1, ""},
                          {"20250101", -1, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(table.Find(c.date, code), c.result) << c.date;
        EXPECT_STREQ(code, c.code) << c.date;
    }
    EXPECT_EQ(loads, 1);
    EXPECT_STREQ(table.At(0).lastConsolidation, "20240131");
    EXPECT_STREQ(table.At(2).euro, "S");
}

// No year read: the table stays unloaded and the next lookup reads again.
TEST(FinancialYearTableTest, EmptyResultIsReadAgain)
{
    FinancialYearTable table;
    int loads = 0;
    table.SetLoader([&loads](FinancialYearTable&) {
        ++loads;
        return true;
    });
    char code[5];
    EXPECT_EQ(table.Find("20240101", code), -1);
    EXPECT_EQ(table.Find("20240101", code), -1);
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(table.IsLoaded());
    FinancialYearTable none;
    EXPECT_FALSE(none.Load());
    EXPECT_EQ(none.Find("20240101", code), -1);
}

TEST(FinancialYearTableTest, HoldsAHundredYears)
{
    FinancialYearTable table;
    char year[8];
    char start[16];
    char end[16];
    for (int i = 0; i < FinancialYearTable::Capacity; ++i) {
        std::snprintf(year, sizeof year, "%04d", 1900 + i);
        std::snprintf(start, sizeof start, "%04d0101", 1900 + i);
        std::snprintf(end, sizeof end, "%04d1231", 1900 + i);
        ASSERT_TRUE(table.Add(year, start, end, "", ""));
    }
    EXPECT_FALSE(table.Add("2000", "20000101", "20001231", "", ""));
    EXPECT_EQ(table.Count(), 100);
    // a code longer than four characters is cut
    FinancialYearTable other;
    other.Add("202425", "20240101", "20241231", "", "");
    EXPECT_STREQ(other.At(0).code, "2024");
}

} // namespace
