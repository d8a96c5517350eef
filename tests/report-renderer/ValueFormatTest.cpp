// Dataset values as the reports show them, by the column's type.
#include "ReportDatasetSummary.h"
#include "ReportValueFormat.h"

#include <gtest/gtest.h>

TEST(ValueFormatTest, ValuesAreShownByTheirType) {
    struct Case {
        char type;
        int decimals;
        const char* value;
        const char* shown;
    } cases[] = {
        {'D', 2, "1234.500000", "1.234,50"},     {'D', 2, "-1234567.125000", "-1.234.567,13"},
        {'D', 0, "999.600000", "1.000"},         {'D', 3, "0.000000", "0,000"},         {'D', 2, "1.005000", "1,01"},
        {'D', 2, "-0.001000", "0,00"},           {'D', -1, "12.5", "12,50"},
        {'D', 2, "abc", "abc"},                  {'D', 2, "1e400", "1e400"},
        {'I', 0, "42", "42"},                    {'I', 0, "123456", "123456"},
        {'I', 0, "-7", "-7"},
        {'A', 0, "20241231", "31/12/2024"},      {'A', 0, "2024-01-05 00:00:00", "05/01/2024"},
        {'A', 0, "2024", "2024"},
        {'H', 0, "0930", "09:30"},               {'H', 0, "093015", "09:30"},
        {'H', 0, "09:30:15", "09:30"},
        {'\0', 0, "1234.500000", "1234,5"},      {'\0', 0, "2024.000000", "2024"},
        {'\0', 0, "-0.000000", "0"},             {'\0', 0, "A1.5", "A1.5"},
        {'\0', 0, "12.50", "12.50"},             {'C', 0, "1234.500000", "1234.500000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportValueFormat::Format(c.type, c.decimals, c.value), c.shown) << c.type << " " << c.value;
}

TEST(ValueFormatTest, NumbersReadOnlyWhole) {
    double value = 0;
    EXPECT_TRUE(ReportValueFormat::ReadNumber(" 12.5 ", value));
    EXPECT_EQ(value, 12.5);
    EXPECT_FALSE(ReportValueFormat::ReadNumber("12,5", value));
    EXPECT_FALSE(ReportValueFormat::ReadNumber("", value));
    EXPECT_FALSE(ReportValueFormat::ReadNumber("nan", value));
    EXPECT_TRUE(ReportValueFormat::IsZero("0.000000"));
    EXPECT_FALSE(ReportValueFormat::IsZero("x"));
}
