// The VAT ceiling window, opened through its launcher on both databases: the year with its century
// rule, the total and the ten amounts edited through the list, the three currency modes with the
// conversion of changed amounts only, and the mends: amounts kept as numbers beside their lines (an
// amount too long for its line is refused, never cut), a save whose conversion cannot be made is
// refused with nothing written, and Cancella deletes nothing.
#include "CodeTableFixture.h"

#include "admin/QVCurrency.h"
#include "codetables/QVWTablePLAFOND.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "db/TableParameters.h"
#include "framework/QVAmountField.h"
#include "framework/QVButton.h"
#include "framework/QVListBox.h"
#include "framework/QVTextField.h"
#include "vat/QVObjPLAFOND.h"

#include <cstdio>
#include <string>

namespace {

constexpr int CeilingCommand = 5162;
constexpr int Save = 20009;
constexpr int Delete = 20008;
constexpr int Add = 20021;
using W = QVWTablePLAFOND;

class VatCeilingWindow : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        savedCurrency_ = QVCurrency::Application();
        savedEuroPrint_ = EuroPrint;
        savedEuroCompany_ = EuroCompany;
        savedAmountDecimals_ = AmountDecimals;
        EuroPrint = false;
        EuroCompany = false;
        QVCurrency::Application().SetBaseCurrency("EUR", 1936.27);
        ASSERT_TRUE(QVObjPLAFOND(Company()).CreateTable(0));
    }
    void TearDown() override {
        QVCurrency::Application() = savedCurrency_;
        EuroPrint = savedEuroPrint_;
        EuroCompany = savedEuroCompany_;
        AmountDecimals = savedAmountDecimals_;
        CodeTableTest::TearDown();
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Company()->ExecuteDirect(sql.c_str())) << sql;
        Company()->CommitTransaction();
    }
    W* OpenWindow() { return Open<W>(CeilingCommand); }
    double Stored(const char* column, const char* year) {
        return QueryNumber(Company(), std::string("SELECT ") + column + " FROM PLAFOND WHERE ANNOIVA='" + year + "'");
    }
    long Rows() { return static_cast<long>(QueryNumber(Company(), "SELECT COUNT(*) FROM PLAFOND")); }
    static void EnterYear(W& window, const std::string& year) {
        window.YearField()->SetText(year);
        window.DoCommand(W::YearFieldId, 0);
    }
    // Chooses line n, types the amount and writes it back with Aggiungi.
    static void SetAmount(W& window, int n, double amount) {
        window.AmountList()->SetSelection(n);
        window.DoCommand(W::AmountListId, 0);
        window.AmountField()->SetNumber(amount);
        window.DoCommand(Add, 0);
    }
    static std::string Text(int number) { return GetMessageText(static_cast<unsigned short>(number)); }

    QVCurrency savedCurrency_;
    bool savedEuroPrint_ = false;
    bool savedEuroCompany_ = false;
    int savedAmountDecimals_ = 0;
};

TEST_P(VatCeilingWindow, KeyboardCycleInOneCurrency) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ApplicationState::Current().HelpContext(), 2012);
    EXPECT_EQ(window->GetTitle(), window->TitleText());
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    ASSERT_EQ(window->AmountList()->GetCount(), 10);
    EXPECT_EQ(window->AmountList()->GetItemText(3), " 3                 0");

    EnterYear(*window, "24");
    EXPECT_EQ(window->YearField()->GetText(), "2024");
    EXPECT_FALSE(window->IsStoredYear());
    EXPECT_EQ(window->GetTitle(), window->TitleText() + Text(30884));
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    window->TotalField()->SetNumber(100000);
    window->AmountList()->SetSelection(3);
    window->DoCommand(W::AmountListId, 0);
    EXPECT_EQ(window->NumberField()->GetText(), "3");
    window->AmountField()->SetNumber(250.4);
    window->DoCommand(Add, 0);
    EXPECT_EQ(window->AmountList()->GetItemText(3), " 3               250");
    EXPECT_EQ(Trimmed(window->NumberField()->GetText()), "");
    EXPECT_EQ(window->AmountList()->GetSelection(), 3);
    window->DoCommand(Save, 0);
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8", "2024"), 100000);
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8_3", "2024"), 250) << "whole units in this mode";
    EXPECT_DOUBLE_EQ(Stored("EPLAFOND8", "2024"), 0) << "the euro columns are left alone";
    EXPECT_EQ(QueryText(Company(), "SELECT STATO FROM PLAFOND WHERE ANNOIVA='2024'"), "S");
    EXPECT_EQ(Trimmed(window->YearField()->GetText()), "");

    // The same year again: stored, shown, changed.
    EnterYear(*window, "2024");
    ASSERT_TRUE(window->IsStoredYear());
    EXPECT_EQ(window->GetTitle(), window->TitleText() + "2024");
    EXPECT_DOUBLE_EQ(window->TotalField()->GetNumber(), 100000);
    EXPECT_DOUBLE_EQ(window->LineAmount(3), 250);
    EXPECT_TRUE(window->DeleteButton()->IsEnabled());
    SetAmount(*window, 9, 7000);
    window->DoCommand(Save, 0);
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8_9", "2024"), 7000);
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8_3", "2024"), 250);
    EXPECT_EQ(Rows(), 1);

    // Cancella deletes nothing.
    EnterYear(*window, "2024");
    window->DoCommand(Delete, 0);
    EXPECT_EQ(Rows(), 1);
}

TEST_P(VatCeilingWindow, YearRules) {
    struct Case {
        const char* typed;
        const char* shown;
        int message;  // 0: looked up
    };
    const Case cases[] = {
        {"24", "2024", 0}, {"51", "1951", 0}, {"00", "2000", 0}, {"AB", "2000", 0},   {"2049", "2049", 0},
        {"50", "2050", 34109}, {"1900", "1900", 34109}, {"2050", "2050", 34109}, {"", "", 34107},
    };
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        window->DoCommand(20007, 0);
        const size_t shown = ModalScript::Shown().size();
        EnterYear(*window, c.typed);
        EXPECT_EQ(Trimmed(window->YearField()->GetText()), c.shown);
        if (c.message == 0) {
            EXPECT_EQ(ModalScript::Shown().size(), shown);
            EXPECT_TRUE(window->SaveButton()->IsEnabled());
        } else {
            EXPECT_TRUE(LastBoxShows(Text(c.message)));
            EXPECT_FALSE(window->SaveButton()->IsEnabled());
            EXPECT_EQ(window->GetCurrentField(), window->YearField());
        }
    }
    // Salva with a blank year writes nothing.
    window->DoCommand(20007, 0);
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(34110)));
    EXPECT_EQ(Rows(), 0);
    // A line chosen without a year.
    window->AmountList()->SetSelection(2);
    window->DoCommand(W::AmountListId, 0);
    EXPECT_TRUE(LastBoxShows(Text(34107)));
    EXPECT_EQ(Trimmed(window->NumberField()->GetText()), "");
}

TEST_P(VatCeilingWindow, EuroAmountsConvertOnlyWhatChanged) {
    EuroPrint = true;
    EuroCompany = true;
    AmountDecimals = 2;
    Exec("INSERT INTO PLAFOND (ANNOIVA, PLAFOND8, PLAFOND8_1, EPLAFOND8, EPLAFON8_1, STATO, UTENTE, ULT_AGG) "
         "VALUES ('2001', 3872540, 1000, 2000, 7, 'S', 'OLD', '20010101')");
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterYear(*window, "2001");
    ASSERT_TRUE(window->IsStoredYear());
    EXPECT_DOUBLE_EQ(window->TotalField()->GetNumber(), 2000);
    EXPECT_EQ(window->AmountList()->GetItemText(1), " 1              7.00");
    SetAmount(*window, 2, 5.13);
    EXPECT_EQ(window->AmountList()->GetItemText(2), " 2              5.13");
    SetAmount(*window, 9, 10.25);
    window->DoCommand(Save, 0);
    EXPECT_DOUBLE_EQ(Stored("EPLAFOND8", "2001"), 2000);
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8", "2001"), 3872540) << "an unchanged total keeps its national value";
    EXPECT_DOUBLE_EQ(Stored("EPLAFON8_1", "2001"), 7);
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8_1", "2001"), 1000) << "an unchanged amount is not converted";
    EXPECT_DOUBLE_EQ(Stored("EPLAFON8_2", "2001"), 5.13);
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8_2", "2001"), 9933) << "5.13 x 1936.27 to whole lire";
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8_9", "2001"), 19846.77) << "amount 9 at the company's decimals";
    EXPECT_EQ(Trimmed(QueryText(Company(), "SELECT UTENTE FROM PLAFOND WHERE ANNOIVA='2001'")), "OLD");

    // A total set to 0 keeps the national total; a changed total is converted.
    EnterYear(*window, "2001");
    window->TotalField()->SetNumber(0);
    window->DoCommand(Save, 0);
    EXPECT_DOUBLE_EQ(Stored("EPLAFOND8", "2001"), 0);
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8", "2001"), 3872540);
    EnterYear(*window, "2001");
    window->TotalField()->SetNumber(1000.5);
    window->DoCommand(Save, 0);
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8", "2001"), 1937238);
}

TEST_P(VatCeilingWindow, NationalAmountsDeriveTheEuroColumns) {
    EuroPrint = true;
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterYear(*window, "2002");
    window->TotalField()->SetNumber(19362700);
    SetAmount(*window, 4, 1936270);
    window->DoCommand(Save, 0);
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8", "2002"), 19362700);
    EXPECT_DOUBLE_EQ(Stored("EPLAFOND8", "2002"), 10000);
    EXPECT_DOUBLE_EQ(Stored("PLAFOND8_4", "2002"), 1936270);
    EXPECT_DOUBLE_EQ(Stored("EPLAFON8_4", "2002"), 1000);
    EXPECT_DOUBLE_EQ(Stored("EPLAFON8_5", "2002"), 0);
}

TEST_P(VatCeilingWindow, AmountTooLongForItsLineIsRefused) {
    struct Case {
        bool euro;
        double amount;
    };
    const Case cases[] = {{true, 123456789012.5}, {false, -99999999999999.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EuroPrint = c.euro;
        EuroCompany = c.euro;
        W* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        EnterYear(*window, "2010");
        const std::string before = window->AmountList()->GetItemText(6);
        window->AmountList()->SetSelection(6);
        window->DoCommand(W::AmountListId, 0);
        window->AmountField()->SetNumber(c.amount);
        window->DoCommand(Add, 0);
        EXPECT_TRUE(LastBoxShows(Text(64700)));
        EXPECT_EQ(window->AmountList()->GetItemText(6), before);
        EXPECT_DOUBLE_EQ(window->LineAmount(6), 0);
        EXPECT_EQ(window->GetCurrentField(), window->AmountField());
        window->Close();
    }
}

TEST_P(VatCeilingWindow, SaveWithoutBaseRateIsRefused) {
    EuroPrint = true;
    EuroCompany = true;
    QVCurrency::Application().SetBaseCurrency("EUR", 0);
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EnterYear(*window, "2003");
    SetAmount(*window, 1, 50);
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(Text(15330)));
    EXPECT_EQ(Rows(), 0);
    EXPECT_DOUBLE_EQ(window->LineAmount(1), 50) << "the form is kept";
    EXPECT_EQ(window->YearField()->GetText(), "2003");
}

}  // namespace

TELVO_DB_TEST_SUITE(VatCeilingWindow);
