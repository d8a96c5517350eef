// The open-item detail box: its title, dates, amounts and the rows that depend on the item and
// the company.
#include "CDesktop.h"
#include "ModalScript.h"
#include "db/CompanyModeSettings.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "framework/FormFixture.h"
#include "shell/QVWDocCupCig.h"
#include "support/GuiTestApplication.h"

#include <gtest/gtest.h>

#include <string>

class DocCupCigTest : public FormTest {
protected:
    void TearDown() override {
        DualCurrencyMode = false;
        NationalDecimals = 0;
        FormTest::TearDown();
    }
    static QVWDocCupCig::Item Bill() {
        QVWDocCupCig::Item item;
        item.billNumber = "42";
        item.documentNumber = "FT 2026/118";
        item.documentDate = "20261105";
        item.invoiceAmount = 3660;
        item.amount = 1220;
        item.dueDate = "";
        item.instalmentNumber = 1;
        item.instalmentCount = 3;
        item.causalCode = "RB";
        item.cig = "ZAB1234567";
        item.cup = "J11B19000123456";
        item.settlementReference = "123";
        return item;
    }
    static ShownModal Run(const QVWDocCupCig::Item& item, const QVWDocCupCig::Display& display) {
        ModalScript::Begin();
        ModalScript::Answer({ModalAction::Button(QVWDocCupCig::OkCommand)});
        CDesktop::RunModal(new QVWDocCupCig(nullptr, item, display));
        EXPECT_EQ(ModalScript::Shown().size(), 1u);
        EXPECT_FALSE(ModalScript::Shown().back().leftOpen);
        return ModalScript::Shown().back();
    }
};

TEST_F(DocCupCigTest, ShowsTheItemWithBlankDatesAndItsInstalment) {
    ShownModal shown = Run(Bill(), {});
    EXPECT_EQ(shown.title, QVWDocCupCig::TitleFor("123"));
    EXPECT_TRUE(shown.Shows("     42"));
    EXPECT_TRUE(shown.Shows("  /  /    "));  // no due date
    EXPECT_TRUE(shown.Shows("05/11/2026"));
    EXPECT_TRUE(shown.Shows("          1220"));
    EXPECT_TRUE(shown.Shows("          3660"));
    EXPECT_TRUE(shown.Shows("1 di: 3"));
    EXPECT_FALSE(shown.Shows(GetMessageText(14110)));  // no value date: neither caption nor value
    EXPECT_FALSE(shown.Shows("Cig:"));
    EXPECT_FALSE(shown.Shows("ZAB1234567"));
}

TEST_F(DocCupCigTest, CupCigRowValueDateAndEuroAmounts) {
    DualCurrencyMode = true;
    QVWDocCupCig::Item item = Bill();
    item.valueDate = "20261231";
    ShownModal shown = Run(item, {true, true});
    for (const char* text : {"Cig:", "ZAB1234567", "Cup:", "J11B19000123456", "31/12/2026", "       1220.00"})
        EXPECT_TRUE(shown.Shows(text)) << text;
    EXPECT_TRUE(shown.Shows(GetMessageText(14110)));
}

TEST_F(DocCupCigTest, TitleByTheKindOfReference) {
    struct Case {
        const char* reference;
        std::string title;
    } cases[] = {
        {"123", "Dettaglio partita - riferimento saldo 123"},
        {"A12", "Dettaglio partita - riferimento saldo A12"},
        {"", "Dettaglio partita - riferimento saldo "},
    };
    for (const Case& c : cases) EXPECT_EQ(QVWDocCupCig::TitleFor(c.reference), c.title) << c.reference;
    EXPECT_EQ(QVWDocCupCig::ShownDate("20260102"), "02/01/2026");
    EXPECT_EQ(QVWDocCupCig::ShownDate("        "), "  /  /    ");
}
