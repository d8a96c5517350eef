#include "admin/DateFunctions.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct AddCase {
    const char* date;
    int n;
    const char* expected;
};

void PrintTo(const AddCase& c, std::ostream* out)
{
    *out << c.date << " + " << c.n;
}

class AddDaysOrMonthsTest : public testing::TestWithParam<AddCase> {};

TEST_P(AddDaysOrMonthsTest, Adds)
{
    std::string date = GetParam().date;
    AddDaysOrMonthsToDate(date.data(), GetParam().n);
    EXPECT_EQ(date, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddDaysOrMonthsTest,
    testing::Values(
        // whole months: the day is cut to the month, the 30th and the end of February go to the
        // month end
        AddCase{"20240131", 30, "20240229"}, AddCase{"20230131", 30, "20230228"},
        AddCase{"20240430", 30, "20240531"}, AddCase{"20240330", 0, "20240331"},
        AddCase{"20230228", 60, "20230430"}, AddCase{"20240229", 30, "20240331"},
        AddCase{"20241130", 90, "20250228"}, AddCase{"20241015", 90, "20250115"},
        AddCase{"20231231", 360, "20241231"}, AddCase{"20240115", 30, "20240215"},
        // days, across month and year ends
        AddCase{"20240215", 15, "20240301"}, AddCase{"20241215", 20, "20250104"},
        AddCase{"20241231", 1, "20250101"}, AddCase{"20230228", 1, "20230301"},
        AddCase{"20240228", 1, "20240229"}, AddCase{"20240101", 365, "20241231"},
        AddCase{"20231215", 400, "20250118"}, AddCase{"20240130", 15, "20240214"},
        // fifteen days that land on a 30th, or start at the end of February, go to the month end
        AddCase{"20240115", 15, "20240131"}, AddCase{"20230228", 15, "20230331"},
        AddCase{"20240115", 45, "20240229"},
        AddCase{"20240130", 7, "20240206"},
        // negative counts leave the date alone
        AddCase{"20240315", -5, "20240315"}));

class AddMonthsTest : public testing::TestWithParam<AddCase> {};

TEST_P(AddMonthsTest, Adds)
{
    std::string date = GetParam().date;
    AddMonthsToDate(date.data(), GetParam().n);
    EXPECT_EQ(date, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AddMonthsTest,
                         testing::Values(AddCase{"20240131", 1, "20240229"},
                                         AddCase{"20241130", 3, "20250228"},
                                         AddCase{"20240430", 1, "20240530"},
                                         AddCase{"20231231", 12, "20241231"},
                                         AddCase{"20231231", 14, "20250228"},
                                         AddCase{"20240229", 12, "20250228"},
                                         AddCase{"20240229", 48, "20280229"},
                                         AddCase{"20240315", 0, "20240315"},
                                         AddCase{"20240315", -1, "20240315"}));

struct PeriodicCase {
    const char* date;
    const char* kind;
    const char* end;
    const char* expected;
};

void PrintTo(const PeriodicCase& c, std::ostream* out)
{
    *out << c.date << " kind " << c.kind << " end '" << c.end << "'";
}

class NextPeriodicDateTest : public testing::TestWithParam<PeriodicCase> {};

TEST_P(NextPeriodicDateTest, Steps)
{
    const PeriodicCase& c = GetParam();
    EXPECT_STREQ(NextPeriodicDate(c.date, c.kind, c.end, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NextPeriodicDateTest,
    testing::Values(PeriodicCase{"20240229", "0", "", "20250228"},
                    PeriodicCase{"20230228", "0", "", "20240229"},
                    PeriodicCase{"20240315", "0", "        ", "20250315"},
                    PeriodicCase{"20240831", "1", "", "20250228"},
                    PeriodicCase{"20240815", "1", "", "20250215"},
                    PeriodicCase{"20241130", "2", "", "20250228"},
                    PeriodicCase{"20241015", "2", "", "20250115"},
                    PeriodicCase{"20240130", "3", "", "20240229"},
                    PeriodicCase{"20231231", "3", "", "20240131"},
                    PeriodicCase{"20240229", "3", "", "20240331"},
                    PeriodicCase{"20230228", "3", "", "20230331"},
                    PeriodicCase{"20240228", "3", "", "20240328"},
                    PeriodicCase{"20241228", "4", "", "20250104"},
                    PeriodicCase{"20241231", "5", "", "20250101"},
                    PeriodicCase{"20241130", "6", "", "20250131"},
                    PeriodicCase{"20240131", "6", "", "20240331"},
                    // the end date stops the schedule, also after the first of two steps
                    PeriodicCase{"20240131", "3", "20240228", "99999999"},
                    PeriodicCase{"20240131", "3", "20240229", "20240229"},
                    PeriodicCase{"20240131", "6", "20240301", "99999999"},
                    PeriodicCase{"20240131", "6", "20240201", "99999999"},
                    PeriodicCase{"20240131", "7", "", "99999999"},
                    PeriodicCase{"20240131", "X", "", "20250131"}));

TEST(DateFunctionsTest, DayCounts)
{
    EXPECT_EQ(DaysBetweenDates("20230101", "20250101"), 731);
    EXPECT_EQ(DaysBetweenDates("20241231", "20240101"), -365);
    EXPECT_EQ(DaysBetweenDates("20250101", "20230101"), -731);
    EXPECT_EQ(DaysBetweenDates("20240228", "20240301"), 2);
    EXPECT_EQ(DaysBetweenDates("20230228", "20230301"), 1);
    EXPECT_EQ(DaysBetweenDates("19991231", "20000301"), 61);
    EXPECT_EQ(DaysBetweenDates("20240315", "20240315"), 0);
    EXPECT_EQ(CountDaysInclusive("20240101", "20241231"), 366);
    EXPECT_EQ(CountDaysInclusive("20230101", "20231231"), 365);
    EXPECT_EQ(CountDaysInclusive("20231215", "20240115"), 32);
}

TEST(DateFunctionsTest, NumbersOfADate)
{
    EXPECT_EQ(DayOfYear("20240301"), 61);
    EXPECT_EQ(DayOfYear("20230301"), 60);
    EXPECT_EQ(DayOfYear("20241231"), 366);
    EXPECT_EQ(MonthOfDate("20241015"), 10);
    EXPECT_EQ(YearOfDate("20241015"), 2024);
    EXPECT_EQ(QuarterOfDate("20241001"), 4);
    EXPECT_EQ(QuarterOfDate("20240331"), 1);
    EXPECT_EQ(QuarterOfDate("20240401"), 2);
    EXPECT_EQ(WeekOfYear("20240101"), 0);
    EXPECT_EQ(WeekOfYear("20240107"), 0);
    EXPECT_EQ(WeekOfYear("20240108"), 1);
    EXPECT_EQ(WeekOfYear("20241231"), 52);
}

TEST(DateFunctionsTest, MonthNames)
{
    char name[10] = "unchanged";
    GetMonthName(13, name);
    EXPECT_STREQ(name, "unchanged");
    GetMonthName(9, name);
    EXPECT_STREQ(name, "Settembre");
    GetMonthName(5, name);
    EXPECT_STREQ(name, "Maggio   ");
    EXPECT_STREQ(MonthNameOfDate("02"), "Febbraio ");
    EXPECT_STREQ(MonthNameOfDate("00"), "Febbraio ");
    EXPECT_STREQ(MonthNameOfDate("12"), "Dicembre ");
}

TEST(DateFunctionsTest, QuarterEndsAndMidMonths)
{
    EXPECT_STREQ(QuarterEndOrMidMonth("20240215", 0), "20240331");
    EXPECT_STREQ(QuarterEndOrMidMonth("20240401", 0), "20240630");
    EXPECT_STREQ(QuarterEndOrMidMonth("20240930", 0), "20240930");
    EXPECT_STREQ(QuarterEndOrMidMonth("20241101", 0), "20241231");
    EXPECT_STREQ(QuarterEndOrMidMonth("20240131", 1), "20240215");
    EXPECT_STREQ(QuarterEndOrMidMonth("20241210", 1), "20250115");
}

TEST(DateFunctionsTest, Interest)
{
    EXPECT_DOUBLE_EQ(ComputeInterest(30, 1000, 10, true), 8.22);
    EXPECT_DOUBLE_EQ(ComputeInterest(30, 1000, 10, false), 8.33);
    EXPECT_DOUBLE_EQ(ComputeInterest(30, -1000, 10, false), -8.33);
    EXPECT_DOUBLE_EQ(ComputeInterest(0, 1000, 10, true), 0);
}

TEST(DateFunctionsTest, InvalidMonthsAreLeftAlone)
{
    std::string date = "20241315";
    AddDaysOrMonthsToDate(date.data(), 10);
    AddMonthsToDate(date.data(), 1);
    EXPECT_EQ(date, "20241315");
    EXPECT_STREQ(NextPeriodicDate("20240015", "3", "", 0), "99999999");
    EXPECT_EQ(DayOfYear("20241315"), 0);
    std::string shortDate = "2024";
    AddMonthsToDate(shortDate.data(), 1);
    EXPECT_EQ(shortDate, "2024");
}

} // namespace
