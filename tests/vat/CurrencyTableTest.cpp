// The currencies on both databases: table and indexes, lookups, the two browse keys and their
// ranges, update and delete of the row found, the record text and the list and browse lines.
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "vat/QVObjTABVALUT.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using List = std::vector<std::string>;

class CurrencyTableTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjTABVALUT currencies(Db());
        ASSERT_TRUE(currencies.CreateTable(0));
        Db()->EnableOrderBy(true);
    }
    void TearDown() override {
        UniqueCodeIndexes = false;
        RecordTest::TearDown();
    }

    bool Add(const char* code, const char* description, const char* iso = "", double number = 0) {
        QVObjTABVALUT row(Db());
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", code);
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.CODICEISO, sizeof row.CODICEISO, "%s", iso);
        row.CODNUM = number;
        return row.Append(false);
    }

    void AddCurrencies() {
        ASSERT_TRUE(Add("EUR", "Euro", "EUR", 978));
        ASSERT_TRUE(Add("USD", "Dollaro USA", "USD", 840));
        ASSERT_TRUE(Add("CHF", "Franco svizzero", "CHF", 756));
        ASSERT_TRUE(Add("GBP", "Sterlina inglese", "GBP", 826));
    }
};

TEST_P(CurrencyTableTest, ClearedRecordAndKeys) {
    QVObjTABVALUT currencies(Db());
    EXPECT_STREQ(currencies.STATO, "S");
    EXPECT_STREQ(currencies.CODICE, "");
    EXPECT_EQ(currencies.CODNUM, 0);
    EXPECT_EQ(currencies.GetKeyCount(), 2);
    EXPECT_STREQ(currencies.GetKeyMask(0), "XXXXXXXXXXXXXXXXXXXX");
    EXPECT_STREQ(currencies.GetKeyMask(1), "XXX");
    EXPECT_EQ(currencies.GetKeyMask(2), nullptr);
    EXPECT_STREQ(currencies.GetKeyCaption(0), DescriptionKeyCaption);
    EXPECT_STREQ(currencies.GetKeyCaption(1), CodeKeyCaption);
    EXPECT_EQ(currencies.GetKeyCaption(2), nullptr);
    EXPECT_STREQ(currencies.GetBrowseTitle(), "Valute");
}

TEST_P(CurrencyTableTest, FindAndBrowseByBothKeys) {
    AddCurrencies();
    QVObjTABVALUT currencies(Db());
    ASSERT_TRUE(currencies.FindByCode("USD"));
    EXPECT_STREQ(currencies.DESCRIZION, "Dollaro USA         ");
    EXPECT_STREQ(currencies.CODICEISO, "USD");
    EXPECT_EQ(currencies.CODNUM, 840);
    EXPECT_FALSE(currencies.FindByCode("XXX"));
    EXPECT_FALSE(currencies.FindByCode("E'R")) << "a quote stays a value";
    EXPECT_EQ(Keys(currencies, 1, currencies.BrowseFrom("EUR", 1)), (List{"EUR", "GBP", "USD"}));
    EXPECT_EQ(Keys(currencies, 0, currencies.BrowseFrom("F", 0)), (List{"CHF", "GBP"}));
    EXPECT_EQ(Keys(currencies, 1, currencies.BrowseRange("CHF", "GBP", 1)), (List{"CHF", "EUR", "GBP"}));
    EXPECT_EQ(Keys(currencies, 0, currencies.BrowseRange("D", "F", 0)), (List{"USD", "EUR"}));
    EXPECT_EQ(Keys(currencies, 1, currencies.BrowseRange(Db()->LowValue(3), Db()->HighValue(3), 1)),
              (List{"CHF", "EUR", "GBP", "USD"}))
        << "every currency from the lowest to the highest key";
    EXPECT_FALSE(currencies.BrowseFrom("", 2));
    EXPECT_FALSE(currencies.BrowseRange("A", "Z", 2)) << "no query for another key";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CurrencyTableTest, UpdateAndDeleteTheRowFound) {
    AddCurrencies();
    QVObjTABVALUT currencies(Db());
    ASSERT_TRUE(currencies.FindByCode("CHF"));
    std::snprintf(currencies.DESCRIZION, sizeof currencies.DESCRIZION, "Franco CH");
    ASSERT_TRUE(currencies.Update(false));
    EXPECT_EQ(QueryText("SELECT RTRIM(DESCRIZION) FROM TABVALUT WHERE CODICE='CHF'"), "Franco CH");
    EXPECT_EQ(QueryText("SELECT RTRIM(DESCRIZION) FROM TABVALUT WHERE CODICE='EUR'"), "Euro") << "only that row";
    ASSERT_TRUE(currencies.FindByCode("GBP"));
    ASSERT_TRUE(currencies.Delete(false));
    EXPECT_FALSE(Exists("TABVALUT", "CODICE='GBP'"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TABVALUT"), "3");
}

TEST_P(CurrencyTableTest, RecordTextRestoresAllSevenColumns) {
    QVObjTABVALUT currencies(Db());
    std::snprintf(currencies.CODICE, sizeof currencies.CODICE, "JPY");
    std::snprintf(currencies.DESCRIZION, sizeof currencies.DESCRIZION, "Yen giapponese");
    std::snprintf(currencies.STATO, sizeof currencies.STATO, "N");
    std::snprintf(currencies.UTENTE, sizeof currencies.UTENTE, "ROSSI");
    std::snprintf(currencies.ULT_AGG, sizeof currencies.ULT_AGG, "20240131");
    std::snprintf(currencies.CODICEISO, sizeof currencies.CODICEISO, "JPY");
    currencies.CODNUM = 392;
    std::string text = RecordText(currencies);
    EXPECT_EQ(text, "10018\nJPY\nYen giapponese\nN\nROSSI\n20240131\nJPY\n392.000000\n");
    QVObjTABVALUT copy(Db());
    ASSERT_TRUE(ReadText(copy, text));
    EXPECT_STREQ(copy.CODICE, "JPY");
    EXPECT_STREQ(copy.DESCRIZION, "Yen giapponese");
    EXPECT_STREQ(copy.STATO, "N");
    EXPECT_STREQ(copy.UTENTE, "ROSSI");
    EXPECT_STREQ(copy.ULT_AGG, "20240131");
    EXPECT_STREQ(copy.CODICEISO, "JPY");
    EXPECT_EQ(copy.CODNUM, 392);
    EXPECT_FALSE(ReadText(copy, "10018\nJPY\n")) << "a cut text fails";
}

TEST_P(CurrencyTableTest, ListAndBrowseLines) {
    AddCurrencies();
    QVObjTABVALUT currencies(Db());
    ASSERT_TRUE(currencies.FindByCode("EUR"));
    char line[200];
    struct Case {
        int kind;
        const char* expected;
    } cases[] = {{0, "    S      EUR    Euro                "},
                 {1, "    S      EUR    Euro                "},
                 {2, "untouched"}};
    for (const Case& c : cases) {
        std::strcpy(line, "untouched");
        EXPECT_TRUE(currencies.FormatPrintLine(line, c.kind)) << c.kind;
        EXPECT_STREQ(line, c.expected) << c.kind;
    }
    currencies.ClearRecord();
    std::snprintf(currencies.CODICE, sizeof currencies.CODICE, "EUR");
    std::snprintf(currencies.DESCRIZION, sizeof currencies.DESCRIZION, "Euro");
    EXPECT_TRUE(currencies.FormatPrintLine(line, 0));
    EXPECT_STREQ(line, "    S      EUR                    Euro") << "an unfetched description is right-aligned";
    ASSERT_TRUE(currencies.FindByCode("USD"));
    for (int key : {0, 1})
        EXPECT_EQ(BrowseLine(currencies, key), std::make_pair(std::string("USD Dollaro USA         "), std::string("USD")));
    EXPECT_FALSE(currencies.FormatBrowseLine(line, 2));
}

TEST_P(CurrencyTableTest, IndexesAndTheUniqueSwitch) {
    AddCurrencies();
    QVObjTABVALUT currencies(Db());
    EXPECT_TRUE(currencies.RebuildIndexes()) << "indexes dropped and made again";
    ASSERT_TRUE(Add("EUR", "Euro doppio")) << "the code index is not unique without the switch";
    Db()->ExecuteDirect("DELETE FROM TABVALUT WHERE DESCRIZION='Euro doppio'");
    UniqueCodeIndexes = true;
    EXPECT_TRUE(currencies.RebuildIndexes());
    EXPECT_FALSE(Add("EUR", "Euro doppio"));
    EXPECT_EQ(Errors().size(), 1u);
}

TELVO_DB_TEST_SUITE(CurrencyTableTest);
