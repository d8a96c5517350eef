// Conditions built from printf formats: values between quotes go through the quoting routine with
// their own width and precision; the rest of the format is written as it stands.
#include "db/SqlCondition.h"

#include <gtest/gtest.h>

#include <string>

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
