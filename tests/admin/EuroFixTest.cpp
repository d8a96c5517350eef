#include "admin/QVCurrency.h"
#include "admin/QVObjEUROFIX.h"
#include "support/DbTest.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {

class EuroFixTest : public DbTest {};

TEST_P(EuroFixTest, NewTableHoldsOneRowThatFillsTheCurrencyTable)
{
    QVObjEUROFIX fix(Db());
    ASSERT_TRUE(fix.CreateTable(0));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM EUROFIX"), "1");
    ASSERT_TRUE(fix.FindByCode("anything"));
    EXPECT_STREQ(fix.DATAFIX, "19990101");
    std::strcpy(fix.EUROCOD, "EUR");
    fix.EURORATE = 1936.27;
    std::strcpy(fix.CODVAL[0], "USD");
    fix.RATEVAL[0] = 1.0856;
    std::strcpy(fix.CODVAL[2], "GBP");
    fix.RATEVAL[2] = 0.8523;
    ASSERT_TRUE(fix.Update(false));

    QVObjEUROFIX reader(Db());
    QVCurrency currency;
    ASSERT_TRUE(reader.FillCurrency(currency));
    EXPECT_STREQ(currency.BaseCode(), "EUR");
    EXPECT_DOUBLE_EQ(currency.BaseRate(), 1936.27);
    EXPECT_STREQ(currency.ChangeoverDate(), "19990101");
    EXPECT_EQ(currency.Count(), 20);
    EXPECT_DOUBLE_EQ(currency.GetRate("USD", 4), 1.0856);
    EXPECT_DOUBLE_EQ(currency.GetRate("GBP", 4), 0.8523);
    // the empty columns are listed as blank entries: a blank code yields the base rate
    EXPECT_DOUBLE_EQ(currency.GetRate("", 2), 1936.27);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(EuroFixTest, NoRowFillsNothing)
{
    QVObjEUROFIX fix(Db());
    ASSERT_TRUE(fix.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM EUROFIX"));
    QVCurrency currency;
    EXPECT_FALSE(fix.FillCurrency(currency));
    EXPECT_EQ(currency.Count(), 0);
}

TEST_P(EuroFixTest, RecordTextRoundTrip)
{
    QVObjEUROFIX fix(Db());
    std::strcpy(fix.DATAFIX, "20020101");
    std::strcpy(fix.EUROCOD, "EUR");
    fix.EURORATE = 1936.27;
    std::strcpy(fix.CODVAL[19], "CHF");
    fix.RATEVAL[19] = -0.5;
    std::unique_ptr<FILE, int (*)(FILE*)> stream(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(fix.WriteRecord(stream.get()));
    std::rewind(stream.get());
    char line[64];
    ASSERT_NE(std::fgets(line, sizeof line, stream.get()), nullptr);
    EXPECT_STREQ(line, "10227\n");
    for (int i = 0; i < 2; ++i)
        std::fgets(line, sizeof line, stream.get());
    ASSERT_NE(std::fgets(line, sizeof line, stream.get()), nullptr);
    EXPECT_STREQ(line, "1936.270000\n");
    std::rewind(stream.get());
    QVObjEUROFIX copy(Db());
    ASSERT_TRUE(copy.ReadRecord(stream.get()));
    EXPECT_STREQ(copy.DATAFIX, "20020101");
    EXPECT_STREQ(copy.EUROCOD, "EUR");
    EXPECT_DOUBLE_EQ(copy.EURORATE, 1936.27);
    EXPECT_STREQ(copy.CODVAL[19], "CHF");
    EXPECT_DOUBLE_EQ(copy.RATEVAL[19], -0.5);
    EXPECT_STREQ(copy.CODVAL[0], "");
    // a stream that ends early is refused
    std::unique_ptr<FILE, int (*)(FILE*)> shortStream(std::tmpfile(), &std::fclose);
    std::fputs("10227\n20020101\nEUR\n", shortStream.get());
    std::rewind(shortStream.get());
    EXPECT_FALSE(copy.ReadRecord(shortStream.get()));
}

TELVO_DB_TEST_SUITE(EuroFixTest);

} // namespace
