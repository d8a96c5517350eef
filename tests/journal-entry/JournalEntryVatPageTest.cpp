// The VAT rows page of the journal entry window: a row typed by hand with its tax, offered to the
// customisation hooks (a refusing hook stores nothing), the gross amount of a gross-entry causal split
// once, and a chosen row removed.
#include "JournalEntryWindowFixture.h"

#include "accounting/VatRow.h"
#include "framework/QVAmountField.h"
#include "framework/QVListBox.h"
#include "framework/QVTextField.h"
#include "kit/Key.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int CtrlA = 1;
constexpr int CtrlO = 15;

class JournalVatPageTest : public JournalEntryWindowTest {
protected:
    QVWJournalEntry* OpenOnVatPage(const char* causal = "FAA")
    {
        JournalEntryOpening opening = PurchaseInvoice();
        opening.causalCode = causal;
        auto* window = new QVWJournalEntry(opening);
        window->DoKey(Key::NextPage, false, false);
        window->DoKey(Key::NextPage, false, false);
        return window;
    }
    static void Type(QVWJournalEntry& window, double taxable, const char* code)
    {
        VatRowPage& page = window.VatPage();
        page.TaxableField()->SetNumber(taxable);
        window.DoCommand(VatRowPage::TaxableId, 0);
        page.VatCodeField()->SetText(code);
        window.DoCommand(VatRowPage::VatCodeId, 0);
        window.SetCurrentField(page.VatCodeField());
        window.FocusCurrentField();
    }
};

TEST_P(JournalVatPageTest, ARowTypedByHandIsOfferedToTheHooks)
{
    QVWJournalEntry* window = OpenOnVatPage();
    ASSERT_EQ(window->GetCurrentPage(), 3);
    hookCodes.clear();
    Type(*window, 10.01, "22");
    EXPECT_DOUBLE_EQ(window->VatPage().TaxField()->GetNumber(), 2.21);
    window->DoKey(CtrlA, false, true);
    ASSERT_EQ(window->VatRows().Count(), 1);
    EXPECT_EQ(hookCodes, (std::vector<int>{526, 596}));
    EXPECT_DOUBLE_EQ(window->VatRows().Row(0).tax, 2.21);
    EXPECT_EQ(window->VatRowsList()->GetCount(), 1);
    EXPECT_TRUE(window->IsChanged());

    // A refusing hook: nothing stored, nothing said, the fields kept.
    hookAnswer = false;
    Type(*window, 50, "10");
    window->DoKey(CtrlA, false, true);
    hookAnswer = true;
    EXPECT_EQ(window->VatRows().Count(), 1);
    EXPECT_TRUE(ModalScript::Shown().empty());
    EXPECT_DOUBLE_EQ(window->VatPage().TaxableField()->GetNumber(), 50);

    // A chosen row is removed.
    window->VatRowsList()->SetSelection(0);
    window->DoCommand(VatRowPage::RowsListId, 0);
    window->DoKey(CtrlO, false, true);
    EXPECT_EQ(window->VatRows().Count(), 0);
    EXPECT_EQ(window->VatRowsList()->GetCount(), 0);
    window->ResetForm();
}

TEST_P(JournalVatPageTest, AGrossAmountIsSplitOnce)
{
    QVWJournalEntry* window = OpenOnVatPage("SCO");
    Type(*window, 122, "22");
    EXPECT_DOUBLE_EQ(window->VatPage().TaxableField()->GetNumber(), 100);
    EXPECT_DOUBLE_EQ(window->VatPage().TaxField()->GetNumber(), 22);
    // Leaving the taxable field again splits nothing.
    window->DoCommand(VatRowPage::TaxableId, 0);
    EXPECT_DOUBLE_EQ(window->VatPage().TaxableField()->GetNumber(), 100);
    window->DoKey(CtrlA, false, true);
    ASSERT_EQ(window->VatRows().Count(), 1);
    EXPECT_DOUBLE_EQ(window->VatRows().Row(0).taxable, 100);
    EXPECT_DOUBLE_EQ(window->VatRows().Row(0).tax, 22);
    window->ResetForm();
}

} // namespace

TELVO_DB_TEST_SUITE(JournalVatPageTest);
