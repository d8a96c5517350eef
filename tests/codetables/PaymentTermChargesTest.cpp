// The charges of the payment terms' instalment rows with two currencies, on both databases: the
// currency the window shows (euro with two decimals when the company keeps its accounts in euro),
// the other one converted for new or changed charges and kept as stored for untouched ones, and a
// save refused with nothing written when there is no rate to convert with. And the picture of the
// rows page.
#include "CodeTableFixture.h"

#include "admin/QVCurrency.h"
#include "codetables/QVWTableCPG.h"
#include "db/MessageCatalogue.h"
#include "db/RecordSettings.h"
#include "framework/QVButtonAggiungi.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListBox.h"
#include "framework/QVListButton.h"
#include "framework/QVNumberField.h"
#include "framework/QVTextField.h"
#include "kit/Key.h"
#include "kit/TestInput.h"
#include "kit/WindowSnapshot.h"
#include "platform/Environment.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjRPG.h"

#include <string>

namespace {

constexpr int TermsCommand = 5000;
constexpr int Save = 20009;
constexpr double LireRate = 1936.27;
using W = QVWTableCPG;

class PaymentTermCharges : public CodeTableTest {
protected:
    void SetUp() override {
        CodeTableTest::SetUp();
        if (HasFatalFailure()) return;
        savedEuroPrint_ = EuroPrint;
        savedEuroCompany_ = EuroCompany;
        QVCurrency::Application().SetBaseCurrency("EUR", LireRate);
        ASSERT_TRUE(QVObjCPG(Common()).CreateTable(0));
        ASSERT_TRUE(QVObjRPG(Common()).CreateTable(0));
    }
    void TearDown() override {
        EuroPrint = savedEuroPrint_;
        EuroCompany = savedEuroCompany_;
        QVCurrency::Application().SetBaseCurrency("EUR", LireRate);
        CodeTableTest::TearDown();
    }
    W* OpenWindow(bool dual, bool euro) {
        EuroPrint = dual;
        EuroCompany = euro;
        auto* window = Open<W>(TermsCommand);
        EXPECT_NE(window, nullptr);
        return window;
    }
    double RowNumber(const char* column, int row) {
        return QueryNumber(Common(), std::string("SELECT ") + column + " FROM RPG WHERE CODICE='RB' AND MRIGA3='  " +
                                         std::to_string(row) + "'");
    }
    static void Generate(W& window, int count, double charges) {
        window.ConstantBox()->SetValue(0);
        window.ChargesField()->SetNumber(charges);
        window.FirstDaysField()->SetNumber(30);
        window.IntervalField()->SetNumber(30);
        window.CountField()->SetNumber(count);
        window.DoCommand(W::InstalmentCountId, 0);
    }
    // Takes row index into the editor, sets its charges and stores it back in place.
    static void ChangeCharges(W& window, int index, double charges) {
        window.RowList()->SetSelection(index);
        window.DoCommand(W::RowListId, index);
        window.RowChargesField()->SetNumber(charges);
        window.DoCommand(QVButtonAggiungi::Command, 0);
    }
    bool savedEuroPrint_ = false;
    bool savedEuroCompany_ = false;
};

TEST_P(PaymentTermCharges, TheOtherCurrencyIsConvertedOnlyForNewOrChangedCharges) {
    struct Case {
        const char* name;
        bool dual;
        bool euro;
        double typed;         // the charges typed, in the currency shown
        double other;         // their conversion
        double changed;       // the charges typed for the second row later
        double otherChanged;  // its conversion
        const char* shownColumn;
        const char* otherColumn;
        const char* lineEnd;  // the end of a line with the typed charges
    };
    const Case cases[] = {
        {"euro company", true, true, 2.5, 4841, 3, 5809, "ESPESE", "SPESE", "          2.50  N"},
        {"national company", true, false, 5000, 2.58, 6000, 3.10, "SPESE", "ESPESE", "          5000  N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Common()->ExecuteDirect("DELETE FROM RPG"));
        ASSERT_TRUE(Common()->ExecuteDirect("DELETE FROM CPG"));
        Common()->CommitTransaction();
        W* window = OpenWindow(c.dual, c.euro);
        ASSERT_NE(window, nullptr);
        EnterCode(*window, "RB  ");
        window->DescriptionField()->SetText("Ri.Ba.");
        Generate(*window, 2, c.typed);
        ASSERT_EQ(window->Instalments().size(), 2u);
        const std::string line = window->RowList()->GetItemText(0);
        EXPECT_EQ(line.substr(line.size() - std::string(c.lineEnd).size()), c.lineEnd);
        window->DoCommand(Save, 0);
        EXPECT_DOUBLE_EQ(RowNumber(c.shownColumn, 0), c.typed);
        EXPECT_DOUBLE_EQ(RowNumber(c.otherColumn, 0), c.other);

        // A stored other amount that no longer matches the rate stays while its charges are untouched.
        ASSERT_TRUE(Common()->ExecuteDirect((std::string("UPDATE RPG SET ") + c.otherColumn + "=7").c_str()));
        Common()->CommitTransaction();
        EnterCode(*window, "RB  ");
        ASSERT_TRUE(window->IsModifyMode());
        EXPECT_DOUBLE_EQ(window->ChargesField()->GetNumber(), c.typed) << "the currency shown";
        ChangeCharges(*window, 0, c.typed);
        ChangeCharges(*window, 1, c.changed);
        window->DoCommand(Save, 0);
        EXPECT_DOUBLE_EQ(RowNumber(c.otherColumn, 0), 7) << "untouched charges keep the stored amount";
        EXPECT_DOUBLE_EQ(RowNumber(c.shownColumn, 1), c.changed);
        EXPECT_DOUBLE_EQ(RowNumber(c.otherColumn, 1), c.otherChanged) << "changed charges are converted again";
        window->Close();
    }
}

TEST_P(PaymentTermCharges, TheEInvoiceOptionLoadsTheChargesOfTheCurrencyShown) {
    ApplicationState::Current().CompanyOptions().SetFlag(90520, true);
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO CPG (CODICE, DESCRIZION, STATO) VALUES ('RB', 'Ri.Ba.', 'S')"));
    ASSERT_TRUE(Common()->ExecuteDirect("INSERT INTO RPG (CODICE, MRIGA3, NGIORNI, PERC, TIPOPAG, SPESE, ESPESE, "
                                        "ESTRACONTO, MODPAGPA) VALUES ('RB', '  0', 30, 100, '7', 5000, 2.58, 'N', '05')"));
    Common()->CommitTransaction();
    W* window = OpenWindow(true, false);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "RB  ");
    ASSERT_EQ(window->Instalments().size(), 1u);
    EXPECT_DOUBLE_EQ(window->Instalments()[0].charges, 5000) << "the national charges, as the line shows";
    window->DoCommand(Save, 0);
    EXPECT_DOUBLE_EQ(RowNumber("SPESE", 0), 5000);
    EXPECT_DOUBLE_EQ(RowNumber("ESPESE", 0), 2.58);
}

TEST_P(PaymentTermCharges, WithoutARateNothingIsWritten) {
    QVCurrency::Application().SetBaseCurrency("EUR", 0);
    W* window = OpenWindow(true, true);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "RB  ");
    window->DescriptionField()->SetText("Ri.Ba.");
    Generate(*window, 3, 2);
    window->DoCommand(Save, 0);
    EXPECT_TRUE(LastBoxShows(GetMessageText(15330)));
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM CPG"), 0) << "the term goes back with its rows";
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM RPG"), 0);
    EXPECT_FALSE(Common()->InTransaction());
    EXPECT_EQ(window->Instalments().size(), 3u) << "the form is kept";
    EXPECT_EQ(Trimmed(window->DescriptionField()->GetText()), "Ri.Ba.");
    // Outside dual currency no conversion is asked for.
    window->Close();
    window = OpenWindow(false, false);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "RB  ");
    window->DescriptionField()->SetText("Ri.Ba.");
    Generate(*window, 3, 2);
    window->DoCommand(Save, 0);
    EXPECT_EQ(QueryNumber(Common(), "SELECT COUNT(*) FROM RPG"), 3);
    EXPECT_DOUBLE_EQ(RowNumber("SPESE", 2), 2);
}

TEST_P(PaymentTermCharges, SnapshotOfTheRowsPage) {
    if (IsPostgres()) GTEST_SKIP() << "the picture does not depend on the database";
    W* window = OpenWindow(false, false);
    ASSERT_NE(window, nullptr);
    EnterCode(*window, "RB  ");
    window->DescriptionField()->SetText("Ri.Ba. 30-60-90");
    window->PaymentTypeList()->SetSelected(7);
    Generate(*window, 3, 2000);
    TestInput::PressKey(*window, Key::NextPage);
    EXPECT_EQ(window->GetCurrentPage(), 2);
    if (!Environment::IsSet("TELVO_SNAPSHOTS")) GTEST_SKIP() << "no snapshot folder named";
    EXPECT_TRUE(WindowSnapshot::Save(*window, "code-table-payment-rows"));
}

}  // namespace

TELVO_DB_TEST_SUITE(PaymentTermCharges);
