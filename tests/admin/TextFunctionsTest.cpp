#include "admin/TextFunctions.h"
#include "db/MessageCatalogue.h"
#include "db/TextAndAmount.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct TrimCase {
    const char* input;
    const char* right;
    const char* left;
    const char* noSpaces;
};

void PrintTo(const TrimCase& c, std::ostream* out)
{
    *out << '"' << c.input << '"';
}

class TrimTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, TrimsInPlace)
{
    const TrimCase& c = GetParam();
    std::string right = c.input;
    std::string left = c.input;
    std::string spaces = c.input;
    TrimRight(right.data());
    TrimLeft(left.data());
    char* returned = RemoveSpaces(spaces.data());
    EXPECT_STREQ(right.c_str(), c.right);
    EXPECT_STREQ(left.c_str(), c.left);
    EXPECT_STREQ(spaces.c_str(), c.noSpaces);
    EXPECT_EQ(returned, spaces.data());
}

INSTANTIATE_TEST_SUITE_P(Cases, TrimTest,
                         testing::Values(TrimCase{"", "", "", ""}, TrimCase{"   ", "", "", ""},
                                         TrimCase{"  a b  ", "  a b", "a b  ", "ab"},
                                         TrimCase{"abc", "abc", "abc", "abc"},
                                         // only blanks count: a tab stays
                                         TrimCase{"\ta \t", "\ta \t", "\ta \t", "\ta\t"},
                                         TrimCase{" 0 333 12 34 ", " 0 333 12 34", "0 333 12 34 ",
                                                  "03331234"}));

TEST(TrimTest, NullTextIsLeftAlone)
{
    TrimRight(nullptr);
    TrimLeft(nullptr);
    EXPECT_EQ(RemoveSpaces(nullptr), nullptr);
}

// The work of these functions was once done through a 1024-byte buffer; texts of any length must
// come out whole.
TEST(TrimTest, LongTextsAreNotCut)
{
    std::string text = std::string(1500, ' ') + std::string(3000, 'x') + std::string(700, ' ');
    std::string left = text;
    TrimLeft(left.data());
    EXPECT_EQ(std::string(left.c_str()), std::string(3000, 'x') + std::string(700, ' '));
    std::string spaces = text;
    RemoveSpaces(spaces.data());
    EXPECT_EQ(std::string(spaces.c_str()), std::string(3000, 'x'));
}

} // namespace

namespace {

TEST(TextFunctionsTest, MakeUpper)
{
    std::string text = "perch\xE9 caff\xE8 \xE0 l'\xF9ltimo \x9A 123";
    EXPECT_TRUE(MakeUpper(text.data()));
    EXPECT_EQ(text, "PERCH\xC9 CAFF\xC8 \xC0 L'\xD9LTIMO \x8A 123");
    EXPECT_FALSE(MakeUpper(nullptr));
    std::string tooLong(1025, 'a');
    EXPECT_FALSE(MakeUpper(tooLong.data()));
    EXPECT_EQ(tooLong, std::string(1025, 'a'));
    std::string longest(1024, 'a');
    EXPECT_TRUE(MakeUpper(longest.data()));
    EXPECT_EQ(longest, std::string(1024, 'A'));
}

TEST(TextFunctionsTest, LetterOfIndex)
{
    EXPECT_STREQ(LetterOfIndex(1), "A");
    EXPECT_STREQ(LetterOfIndex(26), "Z");
    EXPECT_STREQ(LetterOfIndex(27), " ");
    EXPECT_STREQ(LetterOfIndex(0), " ");
    EXPECT_STREQ(LetterOfIndex(-3), " ");
}

struct NumberTextCase {
    bool italian;
    const char* typed;
    int mode;
    const char* expected;
};

TEST(TextFunctionsTest, NormalizeNumberText)
{
    const NumberTextCase cases[] = {
        {true, "1.234,56", 0, "1234.56"},   {true, "1.234,56", 1, "1234.56"},
        {true, "1.234", 1, "1.234"},        {true, "1.234", 0, "1234"},
        {true, "-12,5 EUR", -1, "-12.5"},   {false, "1,234.56", 0, "1234.56"},
        {false, "1.234,56", 0, "1.23456"}, {false, " 1 000 ", 0, "1000"},
        {true, "", 0, ""},
    };
    bool saved = ItalianNumberFormat;
    for (const NumberTextCase& c : cases) {
        ItalianNumberFormat = c.italian;
        std::string text = c.typed;
        NormalizeNumberText(text.data(), c.mode);
        EXPECT_STREQ(text.c_str(), c.expected) << c.typed << " mode " << c.mode << " italian " << c.italian;
    }
    ItalianNumberFormat = saved;
}

TEST(TextFunctionsTest, EffectTypes)
{
    for (const char* code : {"1", "2", "6", "7", "9", "7X"})
        EXPECT_TRUE(IsEffectTypeInGroup(code, false)) << code;
    for (const char* code : {"0", "3", "4", "5", "8", "A", "B", "", "f"})
        EXPECT_FALSE(IsEffectTypeInGroup(code, true)) << code;
    EXPECT_TRUE(IsEffectTypeInGroup("F", true));
    EXPECT_FALSE(IsEffectTypeInGroup("F", false));
    EXPECT_FALSE(IsEffectTypeInGroup(nullptr, true));

    OpenMessageCatalogue();
    ASSERT_TRUE(IsMessageCatalogueOpen());
    char label[28] = "xxxxxxx";
    EffectTypeLabel('Q', label, sizeof label);
    EXPECT_STREQ(label, "");
    EffectTypeLabel('0', label, sizeof label);
    EXPECT_STREQ(label, "Rimessa diretta");
    EffectTypeLabel('9', label, sizeof label);
    EXPECT_STREQ(label, "Cambiale");
    EffectTypeLabel('A', label, sizeof label);
    EXPECT_STREQ(label, "Altro pagamento");
    EffectTypeLabel('B', label, sizeof label);
    EXPECT_STREQ(label, "Bonifico bancario");
    EffectTypeLabel('F', label, sizeof label);
    EXPECT_STREQ(label, "R.I.D.");
    char small[5];
    EffectTypeLabel('0', small, sizeof small);
    EXPECT_STREQ(small, "Rime");
}

} // namespace
