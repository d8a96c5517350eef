// The exchange rates window, opened through its launcher: the key of currency and date checked on
// leaving either field, the rate column by the euro option and the changeover date, the refused
// fixed-rate currency, and a save whose own key check fails stops with nothing written.
#include "CodeTableFixture.h"

#include "Key.h"
#include "TestInput.h"
#include "admin/QVCurrency.h"
#include "codetables/QVWTableTABCAMBI.h"
#include "db/MessageCatalogue.h"
#include "framework/QVAmountField.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVDateField.h"
#include "framework/QVTextField.h"
#include "tables/QVObjTABCAMBI.h"
#include "vat/QVObjTABVALUT.h"

namespace {

constexpr int RatesCommand = 5002;

class ExchangeRateWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        savedCurrency_ = QVCurrency::Application();
        QVCurrency::Application().SetBaseCurrency("EUR", 1936.27);
        QVCurrency::Application().AddCurrency("DEM", 1.95583);
        QVCurrency::Application().SetChangeoverDate("20020101");
        CreateTable<QVObjTABVALUT>(Common());
        CreateTable<QVObjTABCAMBI>(Common());
        Exec("INSERT INTO TABVALUT (CODICE, DESCRIZION, STATO) VALUES ('USD', 'DOLLARO', 'S')");
        Exec("INSERT INTO TABVALUT (CODICE, DESCRIZION, STATO) VALUES ('DEM', 'MARCO', 'S')");
        Exec("INSERT INTO TABCAMBI (VALUTA, DATACAMBIO, CAMBIO, ECAMBIO, STATO) VALUES ('USD', '20260114', 1.1, 0, 'S')");
    }
    void TearDown() override {
        QVCurrency::Application() = savedCurrency_;
        CodeTableTest::TearDown();
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Common()->ExecuteDirect(sql.c_str())) << sql;
        Common()->CommitTransaction();
    }
    QVWTableTABCAMBI* OpenWindow() {
        auto* window = Open<QVWTableTABCAMBI>(RatesCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    static void EnterDate(QVWTableTABCAMBI& window, const std::string& date) {
        window.DateField()->SetDate(date);
        window.DoCommand(QVWTableTABCAMBI::DateFieldId, 0);
    }
    std::string Stored(const char* column, const char* currency, const char* date) {
        return QueryText(Common(), std::string("SELECT ") + column + " FROM TABCAMBI WHERE VALUTA='" + currency +
                                       "' AND DATACAMBIO='" + date + "'");
    }
    double Number(const char* column, const char* currency, const char* date) {
        return QueryNumber(Common(), std::string("SELECT ") + column + " FROM TABCAMBI WHERE VALUTA='" + currency +
                                         "' AND DATACAMBIO='" + date + "'");
    }
    double Rows() { return QueryNumber(Common(), "SELECT COUNT(*) FROM TABCAMBI"); }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }
    QVCurrency savedCurrency_;
};

TEST_P(ExchangeRateWindow, KeyboardCycleOfARate) {
    const LauncherRow* row = Registry().FindRow(RatesCommand);
    ASSERT_NE(row, nullptr);
    QVWTableTABCAMBI* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), row->helpContext);
    EXPECT_EQ(window->GetHelpTopic(), row->helpTopic);
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(10210));
    EXPECT_EQ(window->DateField()->GetDate(), "20260115") << "a new form shows today";
    EXPECT_FALSE(window->DescriptionField()->IsEnabled());

    // A new key: the currency typed and left, today's date.
    window->SetFocusedView(window->CodeField());
    TestInput::Type(*window, "USD");
    TestInput::PressKey(*window, Key::Tab);
    EXPECT_FALSE(window->IsModifyMode());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + Text(10210) + " USD");
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "DOLLARO");
    window->RateField()->SetNumber(1.23456);
    window->SetFocusedView(window->RateField());
    TestInput::PressKey(*window, Key::Ctrl('j'), false, true);
    EXPECT_DOUBLE_EQ(Number("CAMBIO", "USD", "20260115"), 1.23456);
    EXPECT_EQ(Number("ECAMBIO", "USD", "20260115"), 0);
    EXPECT_EQ(Stored("STATO", "USD", "20260115"), "S");
    EXPECT_EQ(Trimmed(Stored("UTENTE", "USD", "20260115")), "TESTER");
    EXPECT_EQ(Stored("ULT_AGG", "USD", "20260115"), "20260115");
    EXPECT_EQ(QueryText(Company(), "SELECT COUNT(*) FROM TABCAMBI"), IsPostgres() ? "2" : "<failed>");
    EXPECT_FALSE(window->SaveButton()->IsEnabled()) << "reset after the save";

    // The stored row of the other day, shown by leaving the date field; changed and saved.
    EnterCode(*window, "USD");
    EnterDate(*window, "20260114");
    EXPECT_TRUE(window->IsModifyMode());
    EXPECT_EQ(window->GetTitle(), window->BaseTitle() + "USD 14/01/2026");
    EXPECT_DOUBLE_EQ(window->RateField()->GetNumber(), 1.1);
    window->RateField()->SetNumber(-1.2);
    window->DoCommand(20009, 0);
    EXPECT_DOUBLE_EQ(Number("CAMBIO", "USD", "20260114"), -1.2) << "a negative rate can be saved";
    EXPECT_EQ(Rows(), 2);

    // Leaving a key field again replaces a typed rate with the stored one.
    EnterCode(*window, "USD");
    EnterDate(*window, "20260114");
    window->RateField()->SetNumber(7);
    window->DoCommand(CodeTableWindow::CodeFieldId, 0);
    EXPECT_DOUBLE_EQ(window->RateField()->GetNumber(), -1.2);

    // Deleted with a yes, after an impossible date was refused: the row shown goes, the other
    // day stays.
    window->DateField()->SetText("31/02/2026");
    window->DoCommand(QVWTableTABCAMBI::DateFieldId, 0);
    EXPECT_TRUE(LastBoxShows(Text(10212)));
    ModalScript::Answer({ModalAction::Button(20003)});
    window->DoCommand(20008, 0);
    EXPECT_EQ(Stored("STATO", "USD", "20260114"), "<no row>");
    EXPECT_EQ(Stored("STATO", "USD", "20260115"), "S");

    // A zero rate or a blank currency is refused with nothing written.
    EnterCode(*window, "USD");
    EnterDate(*window, "20260120");
    window->DoCommand(20009, 0);
    EXPECT_TRUE(LastBoxShows(Text(10213)));
    window->CodeField()->SetText("");
    window->RateField()->SetNumber(2);
    window->DoCommand(20009, 0);
    EXPECT_TRUE(LastBoxShows(Text(10213)));
    EXPECT_EQ(Rows(), 1);

    // Fine with unsaved changes asks question 6; a no keeps the form.
    window->SetModified(1);
    ModalScript::Answer({ModalAction::Button(20004)});
    window->DoCommand(20006, 0);
    EXPECT_TRUE(LastBoxShows(Text(6)));
    EXPECT_EQ(OpenWindowList[0], window);
}

TEST_P(ExchangeRateWindow, RateColumnFollowsTheEuroOptionAndTheChangeover) {
    struct Case {
        bool euro;
        const char* date;
        const char* column;
    };
    const Case cases[] = {
        {false, "20260110", "CAMBIO"}, {true, "20260110", "ECAMBIO"}, {true, "20020101", "ECAMBIO"}, {true, "20011231", "CAMBIO"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + (c.euro ? " euro" : ""));
        ApplicationState::Current().ApplicationOptions().SetFlag(50000, c.euro);
        QVWTableTABCAMBI* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        EnterCode(*window, "USD");
        EnterDate(*window, c.date);
        window->RateField()->SetNumber(1.5);
        window->DoCommand(20009, 0);
        const std::string other = std::string(c.column) == "CAMBIO" ? "ECAMBIO" : "CAMBIO";
        EXPECT_DOUBLE_EQ(Number(c.column, "USD", c.date), 1.5);
        EXPECT_EQ(Number(other.c_str(), "USD", c.date), 0);
        // Shown again from the same column.
        EnterCode(*window, "USD");
        EnterDate(*window, c.date);
        EXPECT_DOUBLE_EQ(window->RateField()->GetNumber(), 1.5);
        window->SetModified(0);
        window->DoCommand(20006, 0);
    }
}

TEST_P(ExchangeRateWindow, FixedRateCurrencyIsRefusedFromTheChangeover) {
    ApplicationState::Current().ApplicationOptions().SetFlag(50000, true);
    QVWTableTABCAMBI* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "DEM");
    EXPECT_FALSE(window->IsModifyMode()) << "stored rates only: no computed row";
    window->RateField()->SetNumber(2);
    window->DoCommand(20009, 0);
    EXPECT_TRUE(LastBoxShows(Text(10215)));
    EXPECT_EQ(window->GetCurrentField(), window->CodeField());
    EXPECT_EQ(Stored("CAMBIO", "DEM", "20260115"), "<no row>");
    EnterDate(*window, "20011231");
    window->RateField()->SetNumber(1000);
    window->DoCommand(20009, 0);
    EXPECT_EQ(Number("CAMBIO", "DEM", "20011231"), 1000) << "before the changeover it is an ordinary rate";
}

TEST_P(ExchangeRateWindow, SaveWhoseKeyCheckFailsWritesNothing) {
    QVWTableTABCAMBI* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* currency;
        const char* date;
        int message;
        bool dateFocused;
    };
    const Case cases[] = {{"XYZ", "15/01/2026", 10209, false}, {"USD", "31/02/2026", 10212, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        EnterCode(*window, "USD");
        EnterDate(*window, "20260114");
        // The key changed without leaving its field, then Salva.
        window->CodeField()->SetText(c.currency);
        window->DateField()->SetText(c.date);
        window->RateField()->SetNumber(3);
        window->DoCommand(20009, 0);
        EXPECT_TRUE(LastBoxShows(Text(c.message)));
        EXPECT_EQ(window->GetCurrentField(),
                  c.dateFocused ? static_cast<CView*>(window->DateField()) : static_cast<CView*>(window->CodeField()));
        EXPECT_EQ(Rows(), 1) << "nothing written";
        EXPECT_DOUBLE_EQ(Number("CAMBIO", "USD", "20260114"), 1.1) << "the row shown before is left as it was";
        window->ResetForm();
    }
}

TEST_P(ExchangeRateWindow, RefusedWriteKeepsTheForm) {
    QVWTableTABCAMBI* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "USD");
    window->RateField()->SetNumber(4);
    Exec("DROP TABLE TABCAMBI");
    window->DoCommand(20009, 0);
    EXPECT_EQ(Trimmed(window->CodeField()->GetText()), "USD");
    EXPECT_DOUBLE_EQ(window->RateField()->GetNumber(), 4);
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    Errors().clear();
}

}  // namespace

TELVO_DB_TEST_SUITE(ExchangeRateWindow);
