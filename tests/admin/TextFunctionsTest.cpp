#include "admin/TextFunctions.h"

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
