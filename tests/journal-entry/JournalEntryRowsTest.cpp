// The accounting rows page of the journal entry window, typed as an accountant does: the rows of a
// purchase invoice with their VAT rows, the hooks offered at each row, the totals and imbalance, the
// refusals of the row editor, the accrual periods and the removal of a chosen row.
#include "JournalEntryWindowFixture.h"

#include "accounting/AccountRow.h"
#include "accounting/VatRow.h"
#include "framework/QVAmountField.h"
#include "framework/QVDateField.h"
#include "framework/QVListBox.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "kit/Bell.h"
#include "kit/Key.h"
#include "platform/Environment.h"
#include "WindowSnapshot.h"

#include <string>
#include <vector>

namespace {

// Ctrl+A adds the row, Ctrl+O removes the chosen one.
constexpr int CtrlA = 1;
constexpr int CtrlO = 15;

class JournalRowsTest : public JournalEntryWindowTest {
protected:
    // A purchase invoice with its header typed: the supplier, the document number and date and the
    // total; then Ctrl+PageDown to the rows.
    QVWJournalEntry* OpenOnRowsPage(double total = 1586.67)
    {
        auto* window = new QVWJournalEntry(PurchaseInvoice());
        HeaderPage& header = window->Header();
        header.AccountField()->SetText(company::Supplier);
        window->DoCommand(HeaderPage::AccountId, 0);
        header.DocNumberField()->SetText("FT/123");
        window->DoCommand(HeaderPage::DocNumberId, 0);
        header.DocumentDateField()->SetDate("20250305");
        window->DoCommand(HeaderPage::DocumentDateId, 0);
        // The total is the field the accountant leaves with Ctrl+PageDown.
        window->SetCurrentField(header.TotalField());
        window->FocusCurrentField();
        header.TotalField()->SetNumber(total);
        window->DoKey(Key::NextPage, false, false);
        return window;
    }
    // Types a row field by field; a field refused stops the typing there, where the accountant would
    // correct it. False when a box was shown.
    static bool TypeRow(QVWJournalEntry& window, const char* account, double amount, const char* vatCode)
    {
        AccountRowPage& page = window.RowPage();
        size_t boxes = ModalScript::Shown().size();
        page.AccountField()->SetText(account);
        window.DoCommand(AccountRowPage::AccountId, 0);
        if (ModalScript::Shown().size() != boxes)
            return false;
        page.AmountField()->SetNumber(amount);
        window.DoCommand(AccountRowPage::AmountId, 0);
        if (ModalScript::Shown().size() != boxes)
            return false;
        page.VatCodeField()->SetText(vatCode);
        window.DoCommand(AccountRowPage::VatCodeId, 0);
        if (ModalScript::Shown().size() != boxes)
            return false;
        // Ctrl+A leaves the VAT code field, where the typing ended.
        window.SetCurrentField(page.VatCodeField());
        window.FocusCurrentField();
        window.DoKey(CtrlA, false, true);
        return ModalScript::Shown().size() == boxes;
    }
};

TEST_P(JournalRowsTest, APurchaseInvoiceTypedRowByRow)
{
    hookCodes.clear();
    QVWJournalEntry* window = OpenOnRowsPage();
    ASSERT_EQ(window->GetCurrentPage(), 2);
    EXPECT_EQ(window->Header().AccountDescriptionField()->GetText().substr(0, 21), "Bianchi Forniture Spa");
    EXPECT_EQ(window->RowPage().HeadingField()->GetText(), "    220001          Bianchi Forniture Spa      FT/123");
    EXPECT_EQ(window->VatPage().HeadingField()->GetText(), window->RowPage().HeadingField()->GetText());
    TypeRow(*window, company::Purchases, 1000, "22");
    TypeRow(*window, company::Services, 333.33, "10");
    std::vector<std::string> rows;
    window->RowsList()->GetItems(rows);
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "601001     Acquisti merci               D  22          1000.00",
                        "602001     Servizi                      D  10           333.33",
                    }));
    std::vector<std::string> vatRows;
    window->VatRowsList()->GetItems(vatRows);
    EXPECT_EQ(vatRows, (std::vector<std::string>{
                           "      1000.00 22   Aliquota 22%                         220.00",
                           "       333.33 10   Aliquota 10%                          33.34",
                       }));
    EXPECT_DOUBLE_EQ(window->RowsImbalanceField()->GetNumber(), 0);
    EXPECT_DOUBLE_EQ(window->VatImbalanceField()->GetNumber(), 0);
    // The totals at the reset, the supplier offered to the hooks, the totals at the total's exit
    // and at the page switch, then each row account and the totals after each row.
    EXPECT_EQ(hookCodes, (std::vector<int>{596, 396, 560, 596, 596, 397, 561, 596, 397, 561, 596}));
    EXPECT_TRUE(ModalScript::Shown().empty());
    EXPECT_TRUE(window->IsChanged());
    EXPECT_EQ(window->RowPage().AccountField()->GetText().find_first_not_of(' '), std::string::npos);
    EXPECT_TRUE(Errors().empty());
    window->ResetForm();
}

TEST_P(JournalRowsTest, TheRowEditorRefusesWhatCannotBeStored)
{
    QVWJournalEntry* window = OpenOnRowsPage();
    AccountRowPage& page = window->RowPage();
    struct Case {
        const char* name;
        const char* account;
        double amount;
        const char* vatCode;
        int message;
    } cases[] = {
        {"unknown account", "609998", 100, "22", 24923},
        {"inactive account", company::InactiveAccount, 100, "22", 24924},
        {"negative amount", company::Purchases, -5, "22", 24918},
        {"unknown VAT code", company::Purchases, 100, "99", 24940},
        {"reverse charge outside case 7", company::Purchases, 100, "RC22", 62274},
    };
    for (const Case& c : cases) {
        ModalScript::Begin();
        page.ClearFields();
        EXPECT_FALSE(TypeRow(*window, c.account, c.amount, c.vatCode)) << c.name;
        EXPECT_TRUE(Shown(c.message)) << c.name << ShownTexts();
        EXPECT_EQ(window->AccountRows().Count(), 0) << c.name;
        EXPECT_EQ(window->VatRows().Count(), 0) << c.name;
    }
    // A blank account is accepted while typed and refused when the row is confirmed.
    ModalScript::Begin();
    page.ClearFields();
    window->DoKey(CtrlA, false, true);
    EXPECT_TRUE(Shown(24957)) << ShownTexts();
    EXPECT_FALSE(window->IsChanged());
}

TEST_P(JournalRowsTest, AccruedRowsNeedTheirPeriodAroundTheYear)
{
    QVWJournalEntry* window = OpenOnRowsPage();
    AccountRowPage& page = window->RowPage();
    struct Case {
        const char* from;
        const char* to;
        int message;
    } cases[] = {
        {"20241101", "20250131", 0},
        {"20250101", "20250131", 44384},
        {"20241101", "20260131", 44387},
        {"        ", "20250131", 44381},
    };
    for (const Case& c : cases) {
        ModalScript::Begin();
        page.ClearFields();
        page.AccrualKindList()->SetSelected(1);
        window->DoCommand(AccountRowPage::AccrualKindListId, 0);
        page.PeriodFromField()->SetDate(c.from);
        page.PeriodToField()->SetDate(c.to);
        int before = window->AccountRows().Count();
        TypeRow(*window, company::Purchases, 100, "");
        if (c.message == 0) {
            EXPECT_TRUE(ModalScript::Shown().empty()) << c.from << ShownTexts();
            EXPECT_EQ(window->AccountRows().Count(), before + 1);
            EXPECT_STREQ(window->AccountRows().Row(before).accrualKind, "A");
        } else {
            EXPECT_TRUE(Shown(c.message)) << c.from << " " << c.to << ShownTexts();
            EXPECT_EQ(window->AccountRows().Count(), before);
        }
    }
    window->ResetForm();
}

TEST_P(JournalRowsTest, AChosenRowIsRemovedAndFineThenAsks)
{
    QVWJournalEntry* window = OpenOnRowsPage();
    TypeRow(*window, company::Purchases, 100, "22");
    TypeRow(*window, company::Services, 200, "10");
    TypeRow(*window, company::Bank, 300, "");
    window->ResetForm();
    window->DoKey(Key::NextPage, false, false);
    EXPECT_FALSE(window->IsChanged());
    TypeRow(*window, company::Purchases, 100, "22");
    TypeRow(*window, company::Services, 200, "10");

    // Remove with no row chosen only beeps.
    Bell::ResetCount();
    window->DoKey(CtrlO, false, true);
    EXPECT_EQ(Bell::Count(), 1);
    EXPECT_EQ(window->AccountRows().Count(), 2);

    window->RowsList()->SetSelection(0);
    window->DoCommand(AccountRowPage::RowsListId, 0);
    EXPECT_EQ(window->RowPage().SelectedRow(), 0);
    EXPECT_DOUBLE_EQ(window->RowPage().AmountField()->GetNumber(), 100);
    window->DoKey(CtrlO, false, true);
    EXPECT_EQ(window->AccountRows().Count(), 1);
    EXPECT_EQ(window->RowsList()->GetCount(), 1);
    EXPECT_EQ(window->VatRowsList()->GetCount(), 1);
    EXPECT_STREQ(window->AccountRows().Row(0).account, company::Services);

    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(20006, 0);
    EXPECT_TRUE(Shown(6));
    EXPECT_EQ(window->AccountRows().Count(), 1);
    window->ResetForm();
}

TEST_P(JournalRowsTest, AnEntryFilledByProgramAsksBeforeItIsDropped)
{
    auto* window = new QVWJournalEntry(PurchaseInvoice());
    // A program fills the editor and sends the exits and the confirmation with -999.
    AccountRowPage& page = window->RowPage();
    page.AccountField()->SetText(company::Purchases);
    window->DoCommand(AccountRowPage::AccountId, -999);
    page.AmountField()->SetNumber(50);
    window->DoCommand(AccountRowPage::AmountId, -999);
    window->DoCommand(AccountRowPage::ConfirmCommand, -999);
    ASSERT_EQ(window->AccountRows().Count(), 1);
    EXPECT_EQ(window->IsModified(), 0);
    EXPECT_TRUE(window->IsChanged());
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoKey(Key::Escape, false, false);
    EXPECT_TRUE(Shown(6));
    EXPECT_EQ(window->AccountRows().Count(), 1);
    window->ResetForm();
}

TEST_P(JournalRowsTest, ARefusingHookStopsTheRowAccount)
{
    QVWJournalEntry* window = OpenOnRowsPage();
    hookAnswer = false;
    AccountRowPage& page = window->RowPage();
    page.AccountField()->SetText(company::Purchases);
    window->DoCommand(AccountRowPage::AccountId, 0);
    EXPECT_EQ(page.AccountDescriptionField()->GetText().find_first_not_of(' '), std::string::npos);
    hookAnswer = true;
}

TEST_P(JournalRowsTest, AGrossEntrySplitsTheTypedAmountOnceAndANonDeductibleCodeAddsItsRows)
{
    JournalEntryOpening opening = PurchaseInvoice();
    opening.causalCode = "SCO";
    auto* window = new QVWJournalEntry(opening);
    window->DoKey(Key::NextPage, false, false);
    AccountRowPage& page = window->RowPage();
    page.AccountField()->SetText(company::Purchases);
    window->DoCommand(AccountRowPage::AccountId, 0);
    page.VatCodeField()->SetText("22");
    window->DoCommand(AccountRowPage::VatCodeId, 0);
    page.AmountField()->SetNumber(122);
    window->DoCommand(AccountRowPage::AmountId, 0);
    EXPECT_DOUBLE_EQ(page.AmountField()->GetNumber(), 100);
    // Leaving the field again splits nothing.
    window->DoCommand(AccountRowPage::AmountId, 0);
    window->DoCommand(AccountRowPage::VatCodeId, 0);
    EXPECT_DOUBLE_EQ(page.AmountField()->GetNumber(), 100);
    window->SetCurrentField(page.VatCodeField());
    window->DoKey(CtrlA, false, true);
    ASSERT_EQ(window->AccountRows().Count(), 1);
    EXPECT_DOUBLE_EQ(window->AccountRows().Row(0).amount, 100);
    EXPECT_DOUBLE_EQ(window->AccountRows().Row(0).tax, 22);
    EXPECT_DOUBLE_EQ(window->VatRows().Row(0).tax, 22);
    window->ResetForm();

    // An ordinary purchase: the 40% deductible code gives 60, 40 and the tax of 60.
    auto* plain = OpenOnRowsPage();
    ASSERT_TRUE(TypeRow(*plain, company::Purchases, 100, "22P"));
    std::vector<std::string> rows;
    plain->RowsList()->GetItems(rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(plain->AccountRows().Row(0).amount, 60);
    EXPECT_DOUBLE_EQ(plain->AccountRows().Row(1).amount, 40);
    EXPECT_STREQ(plain->AccountRows().Row(1).vatCode, "22");
    EXPECT_DOUBLE_EQ(plain->AccountRows().Row(2).amount, 13.20);
    EXPECT_STREQ(plain->AccountRows().Row(2).account, company::NonDeductibleVat);
    plain->ResetForm();
}

TEST_P(JournalRowsTest, TheHundredAndFirstRowIsRefused)
{
    QVWJournalEntry* window = OpenOnRowsPage();
    AccountRowStore::Values values;
    values.account = company::Bank;
    values.sign = "D";
    values.amount = 1;
    for (int i = 0; i < AccountRowStore::Capacity; ++i)
        ASSERT_TRUE(window->AccountRows().AddAccountRow(values, true, "", true));
    EXPECT_FALSE(TypeRow(*window, company::Purchases, 100, ""));
    EXPECT_TRUE(Shown(24955)) << ShownTexts();
    EXPECT_EQ(window->AccountRows().Count(), AccountRowStore::Capacity);
    window->ResetForm();
}

TEST_P(JournalRowsTest, AnAnalyticAccountNeedsAnAnalyticCausal)
{
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE PIACON SET ANALITICA='S' WHERE SOTTOCONTO='    901001'"));
    JournalEntryOpening opening = PurchaseInvoice();
    opening.options.costCentresEnabled = 1;
    auto* window = new QVWJournalEntry(opening);
    window->DoKey(Key::NextPage, false, false);
    window->RowPage().AccountField()->SetText(company::AnalyticAccount);
    window->DoCommand(AccountRowPage::AccountId, 0);
    EXPECT_TRUE(Shown(25073)) << ShownTexts();
    EXPECT_TRUE(Shown(25074));
    EXPECT_EQ(window->GetCurrentField(), window->RowPage().AccountField());
}

// Under Xvfb with TELVO_SNAPSHOTS naming a folder, the typed invoice is saved page by page.
TEST_P(JournalRowsTest, TheTypedInvoiceIsSavedPageByPage)
{
    if (!Environment::IsSet("TELVO_SNAPSHOTS") || IsPostgres())
        GTEST_SKIP() << "TELVO_SNAPSHOTS names no folder";
    QVWJournalEntry* window = OpenOnRowsPage();
    TypeRow(*window, company::Purchases, 1000, "22");
    TypeRow(*window, company::Services, 333.33, "10");
    window->DoKey(Key::PreviousPage, false, false);
    EXPECT_TRUE(WindowSnapshot::Save(*window, "journal-entry-header"));
    window->DoKey(Key::NextPage, false, false);
    EXPECT_TRUE(WindowSnapshot::Save(*window, "journal-entry-rows"));
    window->DoKey(Key::NextPage, false, false);
    EXPECT_TRUE(WindowSnapshot::Save(*window, "journal-entry-vat"));
    window->ResetForm();
}

} // namespace

TELVO_DB_TEST_SUITE(JournalRowsTest);
