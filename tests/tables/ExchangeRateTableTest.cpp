// The exchange rates on both databases: a rate found by currency and date only (no nearest earlier
// day), the row computed for a currency with a fixed euro conversion from the changeover on unless
// direct look-ups are asked for, the range of 11-character bounds, the currency description of
// every fetched row, and the two print forms.
#include "admin/QVCurrency.h"
#include "db/QVDbase.h"
#include "db/RecordSettings.h"
#include "support/DbTest.h"
#include "tables/QVObjTABCAMBI.h"
#include "vat/QVObjTABVALUT.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class ExchangeRateTable : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (HasFatalFailure()) return;
        savedCurrency_ = QVCurrency::Application();
        QVCurrency::Application().SetBaseCurrency("EUR", 1936.27);
        QVCurrency::Application().AddCurrency("DEM", 1.95583);
        QVCurrency::Application().SetChangeoverDate("20020101");
        ASSERT_TRUE(QVObjTABVALUT(Db()).CreateTable(0));
        ASSERT_TRUE(QVObjTABCAMBI(Db()).CreateTable(0));
        for (const char* sql : {"INSERT INTO TABVALUT (CODICE, DESCRIZION) VALUES ('USD', 'DOLLARO')",
                                "INSERT INTO TABVALUT (CODICE, DESCRIZION) VALUES ('DEM', 'MARCO')",
                                "INSERT INTO TABCAMBI (VALUTA, DATACAMBIO, CAMBIO, ECAMBIO, STATO) VALUES ('USD', '20260114', 1.1, 0, 'S')",
                                "INSERT INTO TABCAMBI (VALUTA, DATACAMBIO, CAMBIO, ECAMBIO, STATO) VALUES ('USD', '20260116', 1.3, 0, 'S')",
                                "INSERT INTO TABCAMBI (VALUTA, DATACAMBIO, CAMBIO, ECAMBIO, STATO) VALUES ('DEM', '20260115', 9, 9, 'S')",
                                "INSERT INTO TABCAMBI (VALUTA, DATACAMBIO, CAMBIO, ECAMBIO, STATO) VALUES ('JPY', '20260115', 150, 0, 'S')",
                                "INSERT INTO TABCAMBI (VALUTA, DATACAMBIO, CAMBIO, ECAMBIO, STATO) VALUES ('GBP', '20011231', 0.6, 0, 'S')"}) {
            ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
        }
        Db()->CommitTransaction();
    }
    void TearDown() override {
        QVCurrency::Application() = savedCurrency_;
        EuroPrint = false;
        DbTest::TearDown();
    }
    QVCurrency savedCurrency_;
};

TEST_P(ExchangeRateTable, RateOfADayIsFoundByCurrencyAndDateOnly) {
    QVObjTABCAMBI rates(Db());
    rates.SetRateDate("20260114");
    ASSERT_TRUE(rates.FindByCode("USD"));
    EXPECT_DOUBLE_EQ(rates.CAMBIO, 1.1);
    EXPECT_EQ(Trimmed(rates.CurrencyDescription()), "DOLLARO");
    rates.SetRateDate("20260115");
    EXPECT_FALSE(rates.FindByCode("USD")) << "a day without a row is not found";
    rates.SetRateDate("20260114");
    EXPECT_FALSE(rates.FindByCode("US")) << "a short code is padded with blanks";
}

TEST_P(ExchangeRateTable, FixedConversionIsComputedFromTheChangeoverUnlessLookedUpDirectly) {
    struct Case {
        bool euroPrint;
        long direct;
        const char* date;
        bool computed;
    };
    const Case cases[] = {
        {true, 0, "20260115", true},  {true, 0, "20020101", true},  {true, 1, "20260115", false},
        {false, 0, "20260115", false}, {true, 0, "20011231", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + (c.euroPrint ? " euro" : "") + (c.direct ? " direct" : ""));
        EuroPrint = c.euroPrint;
        QVObjTABCAMBI rates(Db());
        rates.SetRateDate(c.date);
        rates.SetDirectLookup(c.direct);
        bool found = rates.FindByCode("DEM");
        if (c.computed) {
            ASSERT_TRUE(found);
            EXPECT_STREQ(rates.VALUTA, "DEM");
            EXPECT_STREQ(rates.DATACAMBIO, c.date);
            EXPECT_DOUBLE_EQ(rates.ECAMBIO, 1.95583);
            EXPECT_NE(rates.CAMBIO, 9) << "not the stored row";
            EXPECT_FALSE(QVCurrency::Application().EuroMode()) << "the euro mode is given back";
        } else {
            EXPECT_EQ(found, std::strcmp(c.date, "20260115") == 0) << "the table is read";
            if (found) EXPECT_DOUBLE_EQ(rates.CAMBIO, 9);
        }
    }
}

TEST_P(ExchangeRateTable, RangeOfElevenCharacterBoundsSelectsCurrenciesAndDates) {
    Db()->EnableOrderBy(true);
    struct Case {
        const char* low;
        const char* high;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"20260114DEM", "20260115JPY", {"DEM20260115", "JPY20260115"}},
        {"20260114USD", "20260116USD", {"USD20260114", "USD20260116"}},
        {"20260115A  ", "2026011", {"DEM20260115", "JPY20260115", "USD20260116"}},
        {"", "", {"DEM20260115", "GBP20011231", "JPY20260115", "USD20260114", "USD20260116"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + ".." + c.high);
        QVObjTABCAMBI rates(Db());
        ASSERT_TRUE(rates.BrowseRange(c.low, c.high, 1));
        std::vector<std::string> rows;
        for (; !rates.IsEOF(); rates.Fetch()) rows.push_back(std::string(rates.VALUTA) + rates.DATACAMBIO);
        EXPECT_EQ(rows, c.rows);
    }
    QVObjTABCAMBI rates(Db());
    EXPECT_FALSE(rates.BrowseRange("", "", 2));
}

TEST_P(ExchangeRateTable, FetchedRowWithoutCurrencyHasAnEmptyDescription) {
    Db()->EnableOrderBy(true);
    QVObjTABCAMBI rates(Db());
    ASSERT_TRUE(rates.BrowseRange("20260115DEM", "20260115JPY", 1));
    EXPECT_EQ(Trimmed(rates.CurrencyDescription()), "MARCO");
    ASSERT_TRUE(rates.Fetch());
    EXPECT_STREQ(rates.VALUTA, "JPY");
    EXPECT_STREQ(rates.CurrencyDescription(), "");
}

TEST_P(ExchangeRateTable, PrintShowsTheEuroRateFromTheChangeover) {
    EuroPrint = true;
    QVObjTABCAMBI rates(Db());
    std::strcpy(rates.VALUTA, "USD");
    std::strcpy(rates.STATO, "S");
    rates.CAMBIO = 1.5;
    rates.ECAMBIO = 1.123456;
    char line[256];
    std::strcpy(rates.DATACAMBIO, "20020101");
    ASSERT_TRUE(rates.FormatPrintLine(line, 0));
    EXPECT_STREQ(line, "  S       USD     DOLLARO                01/01/2002   E    1.123456");
    std::strcpy(rates.DATACAMBIO, "20011231");
    ASSERT_TRUE(rates.FormatPrintLine(line, 1));
    EXPECT_STREQ(line, "  S       USD     DOLLARO                31/12/2001         1.50000");
    std::strcpy(line, "unchanged");
    ASSERT_TRUE(rates.FormatPrintLine(line, 2));
    EXPECT_STREQ(line, "unchanged");
}

TEST_P(ExchangeRateTable, ClearingForgetsTheDateAndTheDirectLookUp) {
    QVObjTABCAMBI rates(Db());
    rates.SetRateDate("20260114");
    rates.SetDirectLookup(1);
    rates.ClearRecord();
    EXPECT_STREQ(rates.RateDate(), "");
    EXPECT_EQ(rates.DirectLookup(), 0);
    EXPECT_STREQ(rates.DATACAMBIO, "        ");
    EXPECT_STREQ(rates.STATO, "S");
}

}  // namespace

TELVO_DB_TEST_SUITE(ExchangeRateTable);
