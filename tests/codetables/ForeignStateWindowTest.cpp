// The foreign states: the currency list read once from TABVALUT, a stored currency without entry
// written back unchanged, the ISO numeric code in three digits and code 0 refused.
#include "CodeTableFixture.h"

#include "codetables/QVWTableSTATIEST.h"
#include "db/MessageCatalogue.h"
#include "framework/QVListButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjSTATIEST.h"
#include "vat/QVObjTABVALUT.h"

namespace {

TEST(ForeignStateIsoNumber, IsThreeDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"7", "007"}, {" 40", "040"}, {"380", "380"}, {"", "000"}, {"abc", "000"}, {"12.9", "012"}, {"-5", "000"}};
    for (const auto& c : cases) EXPECT_EQ(QVWTableSTATIEST::IsoNumber(c.first), c.second) << c.first;
}

class ForeignStateWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        CreateTable<QVObjTABVALUT>(Common());
        CreateTable<QVObjSTATIEST>(Common());
        Exec("INSERT INTO TABVALUT (CODICE, DESCRIZION, STATO) VALUES ('USD', 'DOLLARO', 'S')");
        Exec("INSERT INTO TABVALUT (CODICE, DESCRIZION, STATO) VALUES ('CHF', 'FRANCO', 'N')");
        Exec("INSERT INTO STATIEST (CODICE, DENOMINAZI, VALUTA, STATO) VALUES ('  4', 'USA', 'USD', 'S')");
        Exec("INSERT INTO STATIEST (CODICE, DENOMINAZI, VALUTA, STATO) VALUES ('  9', 'VECCHIO', 'XXL', 'S')");
        window = Open<QVWTableSTATIEST>(1027);
        ASSERT_NE(window, nullptr);
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Common()->ExecuteDirect(sql.c_str())) << sql;
        Common()->CommitTransaction();
    }
    void EnterNumber(double code) {
        window->CodeNumberField()->SetNumber(code);
        window->DoCommand(CodeTableWindow::CodeFieldId, 0);
    }
    std::string Stored(const char* column, const char* code) {
        return QueryText(Common(), std::string("SELECT ") + column + " FROM STATIEST WHERE CODICE='" + code + "'");
    }
    QVWTableSTATIEST* window = nullptr;
};

TEST_P(ForeignStateWindow, CurrenciesAreListedAndStoredCodesWithoutEntryKept) {
    EXPECT_EQ(window->CurrencyCodes(), (std::vector<std::string>{"   ", "CHF", "USD"})) << "every currency, by code";
    EXPECT_EQ(window->CurrencyList()->GetItem(2).substr(0, 12), "USD  DOLLARO");
    EnterNumber(4);
    EXPECT_EQ(window->CurrencyList()->GetSelected(), 2);
    EnterNumber(9);
    EXPECT_EQ(window->CurrencyList()->GetSelected(), 2) << "no entry: the list keeps its place";
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("VALUTA", "  9"), "XXL") << "written back, not the currency of state 4";
    EnterNumber(9);
    window->CurrencyList()->SetSelected(1);
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("VALUTA", "  9"), "CHF");
    EnterNumber(9);
    window->CurrencyList()->SetSelected(0);
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("VALUTA", "  9"), "<null>");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ForeignStateWindow, IsoNumbersAndCodeZero) {
    EnterNumber(12);
    window->IsoNumberField()->SetText("7");
    window->DoCommand(QVWTableSTATIEST::IsoNumberFieldId, 0);
    EXPECT_EQ(window->IsoNumberField()->GetText(), "007");
    window->DoCommand(20009, 0);
    EXPECT_EQ(Stored("CODISON", " 12"), "007");
    EXPECT_EQ(Stored("STATOCEE", " 12"), "N");
    EnterNumber(0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(10161)));
    window->DoCommand(20009, 0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(10163)));
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM STATIEST"), 3);
}

}  // namespace

TELVO_DB_TEST_SUITE(ForeignStateWindow);
