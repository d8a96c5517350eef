// The journal entry window offscreen on the shared test company: opening a purchase invoice (title,
// pages, buttons, the totals offered to the customisation hooks), the causal set-up that closes the
// window at once, the entry cases, the financial-year checks of the accrual date, and the question
// before a changed entry is dropped.
#include "JournalEntryWindowFixture.h"

#include "accounting/AccountRow.h"
#include "app/LauncherRegistry.h"
#include "appstate/ApplicationState.h"
#include "db/MessageCatalogue.h"
#include "db/QVDbase.h"
#include "framework/FormFixture.h"
#include "framework/QVAmountField.h"
#include "framework/QVButton.h"
#include "framework/QVCheckBox.h"
#include "framework/QVListBox.h"
#include "framework/QVListButton.h"
#include "framework/QVTextField.h"
#include "kit/Key.h"
#include "RegisterJournalEntryWindows.h"
#include "support/DbTest.h"
#include "support/JournalTestCompany.h"
#include "support/PluginStandIn.h"

#include <string>
#include <vector>

namespace {

TEST_P(JournalEntryWindowTest, APurchaseInvoiceOpensOnItsCausalRegisterAndYear)
{
    auto* window = new QVWJournalEntry(PurchaseInvoice());
    ASSERT_FALSE(window->ClosedAtOnce());
    EXPECT_EQ(window->TitleText(), std::string(GetMessageText(24950)) + " - Causale FAA - Registro IVA A1[2025]");
    EXPECT_EQ(window->GetTitle(), window->TitleText());
    ASSERT_EQ(window->GetTabCount(), 5);
    const int captions[] = {24822, 24863, 24883, 24895, 24903};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->GetTabCaption(i), GetMessageText(static_cast<unsigned short>(captions[i]))) << i;
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    EXPECT_TRUE(window->NewButton()->IsEnabled());
    EXPECT_FALSE(window->DeleteButton()->IsEnabled());
    // Without the rights the explosion and the navigator stay off.
    EXPECT_FALSE(window->ExplodeButton()->IsEnabled());
    EXPECT_FALSE(window->NavigatorButton()->IsEnabled());
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_FALSE(window->CausalSettings().headerOnDebit);
    EXPECT_EQ(window->CausalSettings().registerSettings.numberingCode, "01");
    EXPECT_STREQ(window->EntryYear().code, "2025");
    // The reset offered the totals to the customisation hooks.
    EXPECT_EQ(hookCodes, (std::vector<int>{596}));
    EXPECT_DOUBLE_EQ(window->RowsImbalanceField()->GetNumber(), 0);
    EXPECT_TRUE(ModalScript::Shown().empty());
    EXPECT_TRUE(Errors().empty());
    // Without VAT on a cash basis there is no list of VAT amounts.
    EXPECT_EQ(window->VatAdjustmentList(), nullptr);
}

TEST_P(JournalEntryWindowTest, TheDueDatePageStartsAsTheCausalAndThePartyAllow)
{
    auto* window = new QVWJournalEntry(PurchaseInvoice());
    DueDatePage& page = window->DueDates();
    EXPECT_EQ(page.PaymentKindList()->Count(), 13);
    EXPECT_TRUE(page.BlockedDueDateCheck()->IsEnabled());
    EXPECT_FALSE(page.SelectedVatRowsCheck()->IsEnabled());
    // The causal does not pay third parties: no advance.
    EXPECT_FALSE(page.AdvancePaymentField()->IsEnabled());
    window->Close();

    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE CAUSCONT SET COMPATERZI='S' WHERE CODICE='FAV'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE CONTROPA SET GIROC_PAG='S'"));
    JournalEntryOpening sale = PurchaseInvoice();
    sale.causalCode = "FAV";
    sale.vatRegisterCode = "V1";
    sale.partyType = "C";
    window = new QVWJournalEntry(sale);
    EXPECT_TRUE(window->DueDates().AdvancePaymentField()->IsEnabled());
    EXPECT_TRUE(window->DueDates().ImmediatePaymentAllowed());
    EXPECT_FALSE(window->DueDates().BlockedDueDateCheck()->IsEnabled());
}

TEST_P(JournalEntryWindowTest, TheDocumentsPageFollowsTheOptionsAndTheCausal)
{
    // No office switch: only the contact buttons that need none and the link buttons.
    auto* window = new QVWJournalEntry(PurchaseInvoice());
    DocumentsPage& page = window->Documents();
    EXPECT_FALSE(page.EntryWordPadButton()->IsEnabled());
    EXPECT_FALSE(page.PartnerPhoneButton()->IsEnabled());
    EXPECT_FALSE(page.IntegrationTypeList()->IsEnabled());
    // A purchase invoice refers to no other invoice.
    EXPECT_FALSE(page.LinkInvoiceButton()->IsEnabled());
    EXPECT_FALSE(page.ReferencedRegisterField()->IsEnabled());
    window->Close();

    JournalEntryOpening payment = PurchaseInvoice();
    payment.causalCode = "PAG";
    payment.vatRegisterCode = "";
    payment.entryCase = 2;
    payment.options.wordPadEnabled = 1;
    payment.options.phoneEnabled = 2;
    window = new QVWJournalEntry(payment);
    EXPECT_TRUE(window->Documents().EntryWordPadButton()->IsEnabled());
    EXPECT_TRUE(window->Documents().PartnerPhoneButton()->IsEnabled());
    EXPECT_TRUE(window->Documents().LinkInvoiceButton()->IsEnabled());
    EXPECT_FALSE(window->Documents().UnlinkInvoiceButton()->IsEnabled());
}

TEST_P(JournalEntryWindowTest, EntryCasesSixAndSevenAreWorkedAsOne)
{
    struct Case {
        int given;
        bool variant6;
        bool reversal;
    } cases[] = {{6, true, false}, {7, false, true}};
    for (const Case& c : cases) {
        JournalEntryOpening opening = PurchaseInvoice();
        opening.causalCode = "RCA";
        opening.linkedVatRegisterCode = "V2";
        opening.entryCase = c.given;
        auto* window = new QVWJournalEntry(opening);
        ASSERT_FALSE(window->ClosedAtOnce()) << c.given;
        EXPECT_EQ(window->Mode(), 1);
        EXPECT_EQ(window->GivenCase(), c.given);
        EXPECT_EQ(window->ModeVariant6(), c.variant6);
        EXPECT_EQ(window->ReversalEntry(), c.reversal);
        window->Close();
    }
}

TEST_P(JournalEntryWindowTest, ATransferHasNoVatAndAPaymentNoRowVatCode)
{
    JournalEntryOpening transfer = PurchaseInvoice();
    transfer.causalCode = "GIR";
    transfer.vatRegisterCode = "";
    transfer.entryCase = 5;
    transfer.partyType = "A";
    auto* window = new QVWJournalEntry(transfer);
    ASSERT_FALSE(window->ClosedAtOnce());
    EXPECT_FALSE(window->VatPage().TaxableField()->IsEnabled());
    EXPECT_FALSE(window->VatPage().VatCodeField()->IsEnabled());
    EXPECT_FALSE(window->RowPage().VatCodeField()->IsEnabled());
    window->Close();

    JournalEntryOpening payment = transfer;
    payment.causalCode = "PAG";
    payment.entryCase = 2;
    window = new QVWJournalEntry(payment);
    ASSERT_FALSE(window->ClosedAtOnce());
    EXPECT_TRUE(window->VatPage().TaxableField()->IsEnabled());
    EXPECT_FALSE(window->RowPage().VatCodeField()->IsEnabled());
    EXPECT_EQ(window->CausalSettings().defaultRefVatYear, "2025");
}

TEST_P(JournalEntryWindowTest, ACausalSetUpThatRefusesClosesTheWindowAtOnce)
{
    struct Case {
        const char* causal;
        const char* vatRegister;
        const char* linkedRegister;
        int entryCase;
        const char* party;
        int message;
    } cases[] = {
        {"XXX", "A1", "", 0, "F", 24976}, {"OLD", "A1", "", 0, "F", 24977}, {"NOS", "", "", 5, "A", 24978},
        {"FAA", "Q9", "", 0, "F", 24979}, {"FAA", "X1", "", 0, "F", 24980}, {"RCA", "A1", "Q9", 1, "F", 24981},
        {"RCA", "A1", "X1", 1, "F", 24982}, {"FAA", "Z1", "", 0, "F", 24985}, {"FAV", "V1", "V2", 1, "C", 24990},
    };
    for (const Case& c : cases) {
        ModalScript::Begin();
        JournalEntryOpening opening = PurchaseInvoice();
        opening.causalCode = c.causal;
        opening.vatRegisterCode = c.vatRegister;
        opening.linkedVatRegisterCode = c.linkedRegister;
        opening.entryCase = c.entryCase;
        opening.partyType = c.party;
        closedOut[0] = 'N';
        int before = OpenWindowCount;
        auto* window = new QVWJournalEntry(opening);
        (void)window;
        CApplication::ProcessEvents();
        EXPECT_EQ(closedOut[0], 'S') << c.causal << c.vatRegister;
        EXPECT_EQ(OpenWindowCount, before) << c.causal << c.vatRegister;
        ASSERT_EQ(ModalScript::Shown().size(), 1u) << c.causal << c.vatRegister;
        EXPECT_TRUE(Shown(c.message)) << c.causal << c.vatRegister << ShownTexts();
    }
}

TEST_P(JournalEntryWindowTest, AnInactiveCashBasisCausalOpensForViewingOnly)
{
    // VAT on a cash basis in the company.
    ApplicationState::Current().CompanyOptions().SetFlag(10253, true);
    JournalEntryOpening opening = PurchaseInvoice();
    opening.causalCode = "CAS";
    auto* window = new QVWJournalEntry(opening);
    ASSERT_FALSE(window->ClosedAtOnce());
    ASSERT_NE(window->VatAdjustmentList(), nullptr);
    EXPECT_TRUE(window->CausalSettings().cashVatEntry);
    EXPECT_TRUE(Shown(59822));
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    EXPECT_FALSE(window->DeleteButton()->IsEnabled());
    // Placing the accrual date in its year again does not enable Save.
    window->ResetAndCheckDates();
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
}

TEST_P(JournalEntryWindowTest, TheAccrualDateMustLieInAnOpenFinancialYear)
{
    JournalEntryOpening outside = PurchaseInvoice();
    outside.accrualDate = "20231231";
    auto* first = new QVWJournalEntry(outside);
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    EXPECT_TRUE(Shown(25056));
    EXPECT_TRUE(Shown("01/01/2024 e 31/12/2025")) << ShownTexts();
    EXPECT_STREQ(first->EntryYear().code, "");
    first->Close();

    ModalScript::Begin();
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ESC SET QVF4='S' WHERE CODICE='2024'"));
    JournalEntryOpening blocked = PurchaseInvoice();
    blocked.accrualDate = "20240601";
    auto* second = new QVWJournalEntry(blocked);
    EXPECT_TRUE(Shown(33755)) << ShownTexts();
    EXPECT_FALSE(second->SaveButton()->IsEnabled());
    EXPECT_NE(second->TitleText().find("[2024]"), std::string::npos);
}

TEST_P(JournalEntryWindowTest, FineAsksBeforeAChangedEntryIsDropped)
{
    auto* window = new QVWJournalEntry(PurchaseInvoice());
    // Unchanged: Fine closes without a word.
    int before = OpenWindowCount;
    window->DoCommand(20006, 0);
    CApplication::ProcessEvents();
    EXPECT_EQ(OpenWindowCount, before - 1);
    EXPECT_TRUE(ModalScript::Shown().empty());

    window = new QVWJournalEntry(PurchaseInvoice());
    AccountRowStore::Values row;
    row.account = company::Purchases;
    row.accountName = "Acquisti merci";
    row.sign = "D";
    row.amount = 1000;
    row.vatCode = "22";
    ASSERT_TRUE(window->AccountRows().AddAccountRow(row, true, "", true));
    window->MarkChanged();
    window->RecomputeTotals();
    EXPECT_DOUBLE_EQ(window->DebitTotal(), 1220);
    // "No" keeps the window and the entry.
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoCommand(20006, 0);
    CApplication::ProcessEvents();
    ASSERT_EQ(ModalScript::Shown().size(), 1u);
    EXPECT_TRUE(Shown(6)) << ShownTexts();
    EXPECT_EQ(window->AccountRows().Count(), 1);
    // The window manager's close box asks the same.
    ModalScript::Answer({ModalAction::Button(No)});
    window->CloseRequested();
    EXPECT_EQ(ModalScript::Shown().size(), 2u);
    EXPECT_EQ(window->AccountRows().Count(), 1);
    // So does Esc.
    ModalScript::Answer({ModalAction::Button(No)});
    window->DoKey(Key::Escape, false, false);
    EXPECT_EQ(ModalScript::Shown().size(), 3u);
    EXPECT_EQ(window->AccountRows().Count(), 1);
    // Nuovo asks too; yes clears the entry, and then Fine asks nothing.
    ModalScript::Answer({ModalAction::Button(Yes)});
    window->DoCommand(20007, 0);
    EXPECT_EQ(window->AccountRows().Count(), 0);
    EXPECT_EQ(window->RowsList()->GetCount(), 0);
    before = OpenWindowCount;
    window->DoCommand(20006, 0);
    CApplication::ProcessEvents();
    EXPECT_EQ(ModalScript::Shown().size(), 4u);
    EXPECT_EQ(OpenWindowCount, before - 1);
}

TEST_P(JournalEntryWindowTest, TheRegistryBuildsTheWindowByItsClassName)
{
    LauncherRegistry registry;
    RegisterJournalEntryWindows(registry);
    LauncherRow row;
    row.command = 99999;
    row.windowClass = "QVWJournalEntry";
    row.arguments = {"\"FAV\"", "\"V1\"", "\"20250310\"", "\"20250310\""};
    registry.AddRow(row);
    EXPECT_TRUE(registry.IsBuilt(99999));
}

} // namespace

TELVO_DB_TEST_SUITE(JournalEntryWindowTest);
