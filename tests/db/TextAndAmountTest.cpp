#include "TextAndAmount.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(TextAndAmountTest, IsBlank) {
    EXPECT_TRUE(IsBlank(""));
    EXPECT_TRUE(IsBlank("   "));
    EXPECT_TRUE(IsBlank(nullptr));
    EXPECT_FALSE(IsBlank(" a "));
    EXPECT_FALSE(IsBlank("\t"));
}

TEST(TextAndAmountTest, PadWithSpaces) {
    struct Case { const char* text; int n; const char* padded; };
    const Case cases[] = {
        {"AB", 5, "AB   "}, {"ABCDEFG", 5, "ABCDE"}, {"ABCDE", 5, "ABCDE"}, {"", 3, "   "}, {"AB", 0, ""},
    };
    for (const Case& c : cases) {
        char buffer[16];
        std::memset(buffer, 'z', sizeof buffer);
        std::strcpy(buffer, c.text);
        PadWithSpaces(buffer, c.n);
        EXPECT_STREQ(buffer, c.padded) << c.text;
    }
}

TEST(TextAndAmountTest, FormatAmount) {
    struct Case { double value; int width, decimals; bool italian; const char* shown; };
    const Case cases[] = {
        {1234567.891, 14, 2, true, "  1.234.567,89"},
        {1234567.891, 14, 2, false, "  1,234,567.89"},
        {-1234.5, 10, 2, true, " -1.234,50"},
        {-1234.5, 10, 2, false, " -1,234.50"},
        {0.0004, 6, 2, true, "  0,00"},
        {-0.0004, 6, 2, true, "  0,00"},
        {-0.004, 6, 2, true, "  0,00"},     // rounds to zero: no minus sign either
        {1234, 6, 0, true, " 1.234"},
        {1234, 6, 0, false, " 1,234"},
        {123, 6, 0, true, "   123"},
        {-123456, 8, 0, true, "-123.456"},
        {999.995, 8, 2, true, "1.000,00"},
        {12.5, 6, 3, true, "12,500"},
        {0, 4, 0, false, "   0"},
        {1234567.89, 10, 2, true, "1234567,89"},  // separators do not fit: shown without them
        {1234567.89, 10, 2, false, "1234567.89"},
        {12345678.9, 8, 2, true, "********"},     // does not fit at all: never cut digits
        {-5, 1, 0, true, "*"},
        {1000.5, 6, 0, true, " 1.001"},           // halves away from zero, as amounts are rounded
        {-1000.5, 6, 0, true, "-1.001"},
        {2.345, 6, 2, true, "  2,35"},             // 2.345 is stored a hair below the half
        {-2.345, 6, 2, true, " -2,35"},
        {0.125, 6, 2, true, "  0,13"},
        {2.3449, 6, 2, true, "  2,34"},
    };
    for (const Case& c : cases) {
        ItalianNumberFormat = c.italian;
        char out[32];
        FormatAmount(c.value, c.width, c.decimals, out);
        EXPECT_STREQ(out, c.shown) << c.value << " w" << c.width << " d" << c.decimals;
        EXPECT_EQ(std::strlen(out), static_cast<size_t>(c.width));
    }
    ItalianNumberFormat = false;
}

TEST(TextAndAmountTest, ToDoubleReturnsTheValue) {
    EXPECT_EQ(ToDouble(0.1 + 0.2), 0.1 + 0.2);
    EXPECT_EQ(ToDoubleValue(-12.75), -12.75);
}
