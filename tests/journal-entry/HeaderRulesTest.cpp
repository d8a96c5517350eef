// The header's rules that stand on their values: the window title, the settlement reference and
// the two-digit years, and the completion of the document total, the amount in currency and the
// rate.
#include "JournalEntryAmounts.h"
#include "JournalEntryFieldRules.h"
#include "JournalEntryTitle.h"

#include "admin/QVCurrency.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"

#include <gtest/gtest.h>

#include <string>

TEST(JournalEntryTitle, ANewEntryAndAnOpenedOne)
{
    OpenMessageCatalogue();
    JournalEntryTitle::Keys keys;
    EXPECT_EQ(JournalEntryTitle::Build(keys), GetMessageText(24950));

    keys.causalCode = "FAA";
    keys.vatRegisterCode = "A1";
    keys.yearCode = "2025";
    EXPECT_EQ(JournalEntryTitle::Build(keys),
              "Registrazione contabile - inserimento - Causale FAA - Registro IVA A1[2025]");

    keys.openedEntryNumber = "0000123";
    keys.protocolNumber = "42";
    keys.linkedVatRegisterCode = "V2";
    keys.linkedProtocolNumber = "7";
    keys.settlementReference = "0000012";
    EXPECT_EQ(JournalEntryTitle::Build(keys),
              "Registrazione contabile - variazione - Causale FAA - Registro IVA A1     42  - Registro collegato V2"
              "      7 [2025] - Rif. liquidazione 0000012 della registrazione 0000123");
}

TEST(JournalEntryFieldRules, SettlementReferenceAndYears)
{
    struct Reference {
        const char* typed;
        const char* normal;
    } references[] = {{"12", "0000012"}, {"Z1A", "Z00001A"}, {"A12", "A000012"}, {"  12  ", "0000012"},
                      {"Z123456", "Z123456"}, {"1234567", "1234567"}, {"       ", "       "}};
    for (const Reference& r : references)
        EXPECT_EQ(JournalEntryFieldRules::NormalizeSettlementReference(r.typed), r.normal) << r.typed;

    struct Year {
        const char* typed;
        int year;
        bool accepted;
    } years[] = {{"95", 1995, true}, {"51", 1951, true}, {"50", 2050, false}, {"0", 2000, true},
                 {"2025", 2025, true}, {"1900", 1900, false}, {"2049", 2049, true}};
    for (const Year& y : years) {
        EXPECT_EQ(JournalEntryFieldRules::ExpandYear(y.typed), y.year) << y.typed;
        EXPECT_EQ(JournalEntryFieldRules::IsAcceptedYear(y.year), y.accepted) << y.typed;
    }
    EXPECT_FALSE(JournalEntryFieldRules::IsAcceptedMonth(0));
    EXPECT_FALSE(JournalEntryFieldRules::IsAcceptedMonth(13));
    EXPECT_TRUE(JournalEntryFieldRules::IsAcceptedMonth(12));
}

TEST(CompleteCurrencyAmounts, TheThirdOfTwoGivenValues)
{
    QVCurrency currency(false);
    currency.SetBaseCurrency("EUR", 1936.27);
    currency.SetChangeoverDate("20020101");
    EntryCurrencyFields fields;
    fields.curDec = 2;
    JournalEntryAmounts amounts(currency, fields);
    struct Case {
        double total, currencyAmount, rate;
        double expectedTotal, expectedCurrencyAmount, expectedRate;
    } cases[] = {
        {1000, 0, 2, 1000, 500, 2},        {1000, 400, 0, 1000, 400, 2.5},    {0, 400, 2.5, 1000, 400, 2.5},
        {1000, 300, 3, 1000, 300, 3},      {1000, 0, 0, 1000, 0, 0},          {1000, 0, 3, 1000, 333.33, 3},
        {100, 3, 0, 100, 3, 33.33333},
    };
    for (const Case& c : cases) {
        JournalEntryAmounts::HeaderAmounts header{c.total, c.currencyAmount, c.rate};
        amounts.CompleteCurrencyAmounts(header);
        EXPECT_NEAR(header.total, c.expectedTotal, 1e-9) << c.total << " " << c.currencyAmount << " " << c.rate;
        EXPECT_NEAR(header.currencyAmount, c.expectedCurrencyAmount, 1e-9) << c.total << " " << c.currencyAmount;
        EXPECT_NEAR(header.rate, c.expectedRate, 1e-9) << c.total << " " << c.currencyAmount;
    }

    // Dual currency, a national year: dollars typed after the changeover give the lire total, and
    // the euro's amount follows from its fixed rate; the rate is never worked out.
    int savedDecimals = NationalDecimals;
    NationalDecimals = 0;
    fields.dualCurrency = true;
    fields.natDec = 0;
    fields.currencyText = "USD";
    fields.rate = 0.9;
    fields.rateDate = "20020301";
    JournalEntryAmounts::HeaderAmounts dollars{0, 900, 0.9};
    amounts.CompleteCurrencyAmounts(dollars);
    EXPECT_NEAR(dollars.total, 1936270, 1e-9);
    fields.currencyText = "EUR";
    fields.rate = 0;
    JournalEntryAmounts::HeaderAmounts euro{1936270, 0, 0};
    amounts.CompleteCurrencyAmounts(euro);
    EXPECT_NEAR(euro.currencyAmount, 1000, 1e-9);
    EXPECT_EQ(euro.rate, 0);
    // A disabled total is worked out again from the currency amount.
    JournalEntryAmounts::HeaderAmounts disabled{5, 1000, 0, false, true};
    amounts.CompleteCurrencyAmounts(disabled);
    EXPECT_NEAR(disabled.total, 1936270, 1e-9);
    NationalDecimals = savedDecimals;
}
