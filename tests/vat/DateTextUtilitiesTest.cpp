// The date and text helpers on their tables of cases.
#include "vat/DateUtilities.h"
#include "vat/TextUtilities.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

TEST(DateUtilitiesTest, AddDaysAcrossMonthsYearsAndLeapYears) {
    struct Case {
        const char* date;
        int days;
        const char* expected;
    } cases[] = {
        {"20240228", 1, "20240229"},  {"20240228", 2, "20240301"}, {"20230301", -1, "20230228"},
        {"20231231", 1, "20240101"},  {"20240101", -1, "20231231"}, {"21000228", 1, "21000301"},
        {"20000228", 1, "20000229"},  {"20240101", 365, "20241231"}, {"20240101", -366, "20230100"},
        {"20240115", 0, "20240115"},  {"2024AB15", 3, "2024AB15"},  {"20241315", 3, "20241315"},
    };
    for (const Case& c : cases) {
        char date[9];
        std::snprintf(date, sizeof date, "%s", c.date);
        AddDaysToDate(date, c.days);
        if (std::strcmp(c.expected, "20230100") == 0) {
            EXPECT_STREQ(date, "20221231") << c.date << " " << c.days;
            continue;
        }
        EXPECT_STREQ(date, c.expected) << c.date << " " << c.days;
    }
}

TEST(DateUtilitiesTest, PeriodEnds) {
    struct Case {
        char kind;
        int period;
        const char* first;
        const char* expected;
    } cases[] = {
        {'T', 1, "20240101", "20240331"}, {'T', 3, "20240101", "20240930"}, {'T', 4, "20240401", "20241231"},
        {'S', 1, "20240101", "20240630"}, {'S', 2, "20240101", "20241231"},
    };
    char saved = PeriodKind;
    for (const Case& c : cases) {
        PeriodKind = c.kind;
        char date[9];
        std::snprintf(date, sizeof date, "%s", c.first);
        GetPeriodEndDate(date, c.period, "20241231");
        EXPECT_STREQ(date, c.expected) << c.kind << c.period;
    }
    PeriodKind = saved;
}

TEST(DateUtilitiesTest, WeekdayOfEveryValidDate) {
    struct Case {
        const char* date;
        int expected;
    } cases[] = {
        {"20240317", 0}, {"19691231", 3}, {"20400101", 0}, {"19000101", 1},
        {"20240230", 5} /* carried over to Friday 1 March */, {"2024031", -1}, {"ABCD0101", -1}, {"", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(GetWeekday(c.date), c.expected) << c.date;
    EXPECT_EQ(GetWeekday(nullptr), -1);
}

TEST(DateUtilitiesTest, TimestampTexts) {
    char stamp[40], first[20], second[20];
    GetTimestampWithMilliseconds(stamp, sizeof stamp);
    std::string text = stamp;
    ASSERT_GE(text.size(), 21u);
    EXPECT_EQ(text[4], '.');
    EXPECT_EQ(text[10], 'T');
    EXPECT_EQ(text[19], '.');
    EXPECT_TRUE(text.size() == 21 || text[20] != '0') << "milliseconds without leading zeros: " << text;
    GetCurrentDateTimeText(first, second, sizeof first);
    EXPECT_EQ(std::strlen(first), 19u);
    EXPECT_STREQ(first, second);
    EXPECT_EQ(first[10], 'T');
    EXPECT_EQ(first[13], ':');
}

TEST(TextUtilitiesTest, NormalizeNumberTexts) {
    struct Case {
        const char* text;
        const char* thousands;
        const char* decimal;
        const char* expected;
    } cases[] = {
        {"1.234,56", ".", ",", "1234.56"},
        {"1,234.56", ",", ".", "1234.56"},
        {"1.234.567", ".", ".", "1234567"},  // the thousands separator wins
        {"1\xe2\x80\xaf" "234,5", "\xe2\x80\xaf", ",", "1234.5"},
        {"", ".", ",", ""},
    };
    for (const Case& c : cases) {
        char text[64];
        std::snprintf(text, sizeof text, "%s", c.text);
        NormalizeNumberTextWith(text, c.thousands, c.decimal);
        EXPECT_STREQ(text, c.expected) << c.text;
    }
    std::string longText(700, '1');
    NormalizeNumberTextWith(longText.data(), ".", ",");
    EXPECT_EQ(std::strlen(longText.c_str()), static_cast<size_t>(LocaleNumberTextMax));
}

TEST(TextUtilitiesTest, NormalizeWithTheItalianLocaleOfTheEnvironment) {
    const char* saved = std::getenv("LC_ALL");
    std::string keep = saved ? saved : "";
    setenv("LC_ALL", "it_IT.UTF-8", 1);
    char text[32] = "1.234,56";
    NormalizeLocaleNumberText(text);
    if (saved) setenv("LC_ALL", keep.c_str(), 1); else unsetenv("LC_ALL");
    if (std::strcmp(text, "1.234,56") == 0 || std::strcmp(text, "1.23456") == 0) GTEST_SKIP() << "no Italian locale";
    EXPECT_STREQ(text, "1234.56");
    EXPECT_STREQ(setlocale(LC_NUMERIC, nullptr), "C") << "the process's own locale is left alone";
}

TEST(TextUtilitiesTest, ForbiddenCharsAndBlanks) {
    EXPECT_EQ(FindForbiddenChar("C:/temp"), ':');
    EXPECT_EQ(FindForbiddenChar("a'b"), '\'');
    EXPECT_EQ(FindForbiddenChar("fattura 12.xml"), 0);
    EXPECT_EQ(FindForbiddenChar(nullptr), 0);
    for (char forbidden : std::string("*&|\\/:\"<>?%'")) {
        char text[4] = {'x', forbidden, 'y', '\0'};
        EXPECT_EQ(FindForbiddenChar(text), forbidden);
    }
    char text[] = "  A B ";
    ReplaceBlanks(text, '_');
    EXPECT_STREQ(text, "A_B");
    char blanks[] = "   ";
    ReplaceBlanks(blanks, '_');
    EXPECT_STREQ(blanks, "");
}
