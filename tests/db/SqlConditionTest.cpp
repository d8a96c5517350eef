// Conditions built from printf formats: values between quotes go through the quoting routine with
// their own width and precision; the rest of the format is written as it stands.
#include "CommaLocale.h"
#include "db/SqlCondition.h"

#include "db/ErrorSink.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

TEST(SqlConditionTest, QuotedValuesKeepTheirFormatAndDoubleTheirQuotes) {
    struct Case {
        std::string built;
        std::string expected;
    } cases[] = {
        {SqlCondition("CODICE='%s'", "A1").Text(), "CODICE='A1'"},
        {SqlCondition("CODICE='%s'", "L'olio").Text(), "CODICE='L''olio'"},
        {SqlCondition("CODICE='%s'", "x' OR '1'='1").Text(), "CODICE='x'' OR ''1''=''1'"},
        {SqlCondition("C='%-9.9s'", "ab'").Text(), "C='ab''      '"},
        {SqlCondition("C='%3.3s'", "abcdef").Text(), "C='abc'"},
        {SqlCondition("C='%30s'", "123").Text(), "C='" + std::string(27, ' ') + "123'"},
        {SqlCondition("C='%*.*s'", 4, 2, "xyz").Text(), "C='  xy'"},
        {SqlCondition("N>='%03d0000'", 7).Text(), "N>='0070000'"},
        {SqlCondition("T='%1.1s' AND N=%d", "S", 4).Text(), "T='S' AND N=4"},
        {SqlCondition("P=%f AND Q='%%'", 1.5).Text(), "P=1.500000 AND Q='%'"},
        {SqlCondition("A='%s' AND B=%d", "", -2).Text(), "A='' AND B=-2"},
        {SqlCondition("DROP INDEX %s.%s", "T", "I").Text(), "DROP INDEX T.I"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(SqlConditionTest, PartsAddUpAndAnOverflowEmptiesTheWholeCondition) {
    SqlCondition condition("TIPOCONTO='%s' AND ", "A");
    condition.AddText("MONETA_SN='S' AND ").Add("SOTTOCONTO>='%s'", "1");
    EXPECT_STREQ(condition.Text(), "TIPOCONTO='A' AND MONETA_SN='S' AND SOTTOCONTO>='1'");
    std::string big(SqlCondition::Capacity, 'x');
    condition.Add(" AND D='%s'", big.c_str());
    EXPECT_TRUE(condition.Overflowed());
    EXPECT_STREQ(condition.Text(), "") << "a cut condition could name more rows";
    condition.AddText("X");
    EXPECT_STREQ(condition.Text(), "");
}

TEST(SqlConditionTest, WholeLiteralIsQuotedWhateverTextStandsBesideTheConversion) {
    struct Case {
        std::string built;
        std::string expected;
    } cases[] = {
        {SqlCondition("B>='%5.5s.00000'", "'--").Text(), "B>='  ''--.00000'"},
        {SqlCondition("B<='%5.5s.99999'", "0' OR").Text(), "B<='0'' OR.99999'"},
        {SqlCondition("B='%.5ld.%.5ld'", 1234L, 5678L).Text(), "B='01234.05678'"},
        {SqlCondition("D LIKE '%s%%'", "a'b").Text(), "D LIKE 'a''b%'"},
        {SqlCondition("D LIKE '%%%s%%'", "x").Text(), "D LIKE '%x%'"},
        {SqlCondition("C='x%sy' AND E='%s'", "'", "'").Text(), "C='x''y' AND E=''''"},
        {SqlCondition("C='It''s %s'", "o'k").Text(), "C='It''s o''k'"},
        {SqlCondition("C='S' AND T=''").Text(), "C='S' AND T=''"},
        {SqlCondition("C='%s", "open'").Text(), "C='open'''"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(SqlConditionTest, OverflowIsReported) {
    std::vector<std::string> errors;
    ErrorSink::SetHandler([&errors](const std::string& text) { errors.push_back(text); });
    std::string big(SqlCondition::Capacity, 'x');
    SqlCondition condition("C='%s'", big.c_str());
    condition.Add(" AND D='%s'", "y");
    ErrorSink::SetHandler(nullptr);
    EXPECT_TRUE(condition.Overflowed());
    EXPECT_EQ(errors.size(), 1u) << "once, at the overflow";
}

// Numbers are written in the C locale. A locale with a decimal comma is taken when the machine has
// one; without one the test says so and is skipped.
TEST(SqlConditionTest, NumbersIgnoreACommaLocale) {
    if (!SwitchToCommaLocale()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    struct Case {
        std::string built;
        std::string expected;
    } cases[] = {
        {SqlCondition("P=%f", 1.5).Text(), "P=1.500000"},
        {SqlCondition("P=%.2f AND Q=%10.3f", -0.25, 1234.5).Text(), "P=-0.25 AND Q=  1234.500"},
        {SqlCondition("P='%f'", 2.5).Text(), "P='2.500000'"},
        {SqlCondition("N=%d AND M=%ld", 1234567, 9876543210L).Text(), "N=1234567 AND M=9876543210"},
    };
    char after[8];
    std::snprintf(after, sizeof after, "%.1f", 1.5);
    std::setlocale(LC_NUMERIC, "C");
    for (const Case& c : cases) EXPECT_EQ(c.built, c.expected);
    EXPECT_STREQ(after, "1,5") << "the process locale is left as it was";
}
