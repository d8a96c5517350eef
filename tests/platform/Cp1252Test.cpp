#include "Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252Test, ConvertsToUtf8AndBack) {
    struct Case { std::string cp; std::string utf8; };
    const Case cases[] = {
        {"abc", "abc"},
        {"\x80", "\xE2\x82\xAC"},                  // euro sign
        {"citt\xE0 \xE8 cos\xEC", "citt\xC3\xA0 \xC3\xA8 cos\xC3\xAC"},
        {"\x8A\x9F\xFF", "\xC5\xA0\xC5\xB8\xC3\xBF"},
        {"\x93x\x94", "\xE2\x80\x9Cx\xE2\x80\x9D"},  // curly quotes
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252::ToUtf8(c.cp), c.utf8);
        bool exact = false;
        EXPECT_EQ(Cp1252::FromUtf8(c.utf8, '?', &exact), c.cp);
        EXPECT_TRUE(exact);
    }
}

TEST(Cp1252Test, EveryByteSurvivesBothRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Cp1252::FromUtf8(Cp1252::ToUtf8(all)), all);
    EXPECT_EQ(Cp1252::FromUtf16(Cp1252::ToUtf16(all)), all);
}

TEST(Cp1252Test, ReplacesWhatTheCodePageLacksAndMalformedInput) {
    struct Case { std::string utf8; std::string cp; };
    const Case cases[] = {
        {"\xE2\x82\xAC\xCE\xA9", "\x80?"},          // Greek omega has no byte
        {"\xF0\x9F\x98\x80!", "?!"},                 // emoji
        {"\xC3", "?"},                               // cut short
        {"\xC3(", "?("},                             // bad continuation
        {"\xC0\xAF", "??"},                          // over-long form
        {"\xED\xA0\x80", "???"},                     // encoded surrogate
        {"\xFF", "?"},
    };
    for (const Case& c : cases) {
        bool exact = true;
        EXPECT_EQ(Cp1252::FromUtf8(c.utf8, '?', &exact), c.cp) << c.utf8;
        EXPECT_FALSE(exact);
    }
    bool exact = true;
    EXPECT_EQ(Cp1252::FromUtf16(u"\u20AC\U0001F600\xD800x", '_', &exact), "\x80__x");
    EXPECT_FALSE(exact);
}

TEST(Cp1252Test, ClassesAndCaseComeFromTheCodePage) {
    struct Case { unsigned char byte; bool upper, lower, alpha, digit, space, punct; unsigned char up, low; };
    const Case cases[] = {
        {'a', false, true, true, false, false, false, 'A', 'a'},
        {'Z', true, false, true, false, false, false, 'Z', 'z'},
        {'7', false, false, false, true, false, false, '7', '7'},
        {' ', false, false, false, false, true, false, ' ', ' '},
        {'.', false, false, false, false, false, true, '.', '.'},
        {0xE0, false, true, true, false, false, false, 0xC0, 0xE0},  // a grave
        {0xC8, true, false, true, false, false, false, 0xC8, 0xE8},  // E grave
        {0xD7, false, false, false, false, false, true, 0xD7, 0xD7},  // multiplication sign
        {0xF7, false, false, false, false, false, true, 0xF7, 0xF7},  // division sign
        {0xFF, false, true, true, false, false, false, 0x9F, 0xFF},  // y diaeresis
        {0x9A, false, true, true, false, false, false, 0x8A, 0x9A},  // s caron
        {0xDF, false, true, true, false, false, false, 0xDF, 0xDF},  // sharp s
        {0x80, false, false, false, false, false, true, 0x80, 0x80},  // euro
        {0xA0, false, false, false, false, true, false, 0xA0, 0xA0},  // no-break space
        {0x81, false, false, false, false, false, false, 0x81, 0x81},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(Cp1252::IsUpper(c.byte), c.upper);
        EXPECT_EQ(Cp1252::IsLower(c.byte), c.lower);
        EXPECT_EQ(Cp1252::IsAlpha(c.byte), c.alpha);
        EXPECT_EQ(Cp1252::IsDigit(c.byte), c.digit);
        EXPECT_EQ(Cp1252::IsSpace(c.byte), c.space);
        EXPECT_EQ(Cp1252::IsPunct(c.byte), c.punct);
        EXPECT_EQ(static_cast<unsigned char>(Cp1252::ToUpper(static_cast<char>(c.byte))), c.up);
        EXPECT_EQ(static_cast<unsigned char>(Cp1252::ToLower(static_cast<char>(c.byte))), c.low);
    }
    EXPECT_EQ(Cp1252::ToUpper("perch\xE9 s\xEC"), "PERCH\xC9 S\xCC");
    EXPECT_EQ(Cp1252::CompareNoCase("Citt\xC0", "citt\xE0"), 0);
    EXPECT_LT(Cp1252::CompareNoCase("abc", "ABD"), 0);
    EXPECT_GT(Cp1252::CompareNoCase("abcd", "ABC"), 0);
}
