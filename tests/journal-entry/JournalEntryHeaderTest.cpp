// The header page of the journal entry window typed through its fields: the supplier looked up and
// offered to the hooks, the refusals of the account, the dates and the total, and the party-type
// check of a window opened for suppliers.
#include "JournalEntryWindowFixture.h"

#include "EntryText.h"
#include "framework/QVAmountField.h"
#include "framework/QVDateField.h"
#include "framework/QVTextField.h"

#include <string>

namespace {

class JournalHeaderTest : public JournalEntryWindowTest {
protected:
    static bool Leave(QVWJournalEntry& window, int id)
    {
        size_t boxes = ModalScript::Shown().size();
        window.DoCommand(id, 0);
        return ModalScript::Shown().size() == boxes;
    }
};

TEST_P(JournalHeaderTest, TheAccountIsLookedUpAndCheckedAgainstThePartyType)
{
    auto* window = new QVWJournalEntry(PurchaseInvoice());
    HeaderPage& header = window->Header();
    struct Case {
        const char* account;
        int message;
    } refusals[] = {{"609998", 24961}, {company::InactiveAccount, 24963}};
    for (const Case& c : refusals) {
        ModalScript::Begin();
        header.AccountField()->SetText(c.account);
        EXPECT_FALSE(Leave(*window, HeaderPage::AccountId)) << c.account;
        EXPECT_TRUE(Shown(c.message)) << c.account << ShownTexts();
        EXPECT_EQ(window->GetCurrentField(), header.AccountField());
        EXPECT_EQ(header.PartyType(), "");
    }

    // A customer on a window opened for suppliers: asked in an ordinary entry.
    ModalScript::Begin();
    ModalScript::Answer({ModalAction::Button(No)});
    header.AccountField()->SetText(company::Customer);
    EXPECT_FALSE(Leave(*window, HeaderPage::AccountId));
    EXPECT_TRUE(Shown(25069));
    EXPECT_EQ(header.Heading(), "");

    ModalScript::Begin();
    hookCodes.clear();
    header.AccountField()->SetText(company::Supplier);
    EXPECT_TRUE(Leave(*window, HeaderPage::AccountId));
    EXPECT_EQ(header.PartyType(), "F");
    EXPECT_EQ(hookCodes, (std::vector<int>{396, 560}));
    // The supplier's name, payment terms and counterpart account come from the master.
    EXPECT_EQ(header.AccountDescriptionField()->GetText().substr(0, 21), "Bianchi Forniture Spa");
    EXPECT_EQ(EntryText::TrimRight(header.PaymentTermsField()->GetText()), "B30");
    EXPECT_EQ(header.PaymentTermsDescriptionField()->GetText().substr(0, 18), "Bonifico 30 giorni");
    EXPECT_EQ(EntryText::TrimRight(window->RowPage().AccountField()->GetText()), company::Purchases);
    window->ResetForm();
}

TEST_P(JournalHeaderTest, PartnersThatCannotBeUsedAreRefused)
{
    // An entry in two registers for a supplier that is not intra-community.
    JournalEntryOpening opening = PurchaseInvoice();
    opening.causalCode = "RCA";
    opening.linkedVatRegisterCode = "V2";
    opening.entryCase = 1;
    auto* window = new QVWJournalEntry(opening);
    window->Header().AccountField()->SetText(company::ForeignSupplier);
    EXPECT_FALSE(Leave(*window, HeaderPage::AccountId));
    EXPECT_TRUE(Shown(24967)) << ShownTexts();
    window->Close();

    // A ledger account where a supplier is expected.
    ModalScript::Begin();
    window = new QVWJournalEntry(PurchaseInvoice());
    window->Header().AccountField()->SetText(company::Bank);
    EXPECT_FALSE(Leave(*window, HeaderPage::AccountId));
    EXPECT_TRUE(Shown(24961)) << ShownTexts();
    window->Close();

    // A supplier in the one-stop-shop regime on an ordinary register.
    ModalScript::Begin();
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE CLIFO SET OSS_SN='S'"));
    window = new QVWJournalEntry(PurchaseInvoice());
    window->Header().AccountField()->SetText(company::Supplier);
    EXPECT_FALSE(Leave(*window, HeaderPage::AccountId));
    // The boxes show program text, in Windows-1252.
    EXPECT_TRUE(Shown("Il Cliente \xe8 in regime OSS."));
    EXPECT_TRUE(Shown("Non si pu\xf2 proseguire."));
}

TEST_P(JournalHeaderTest, TheDocumentTypeComesFromTheCausalAndIsLookedUp)
{
    auto* window = new QVWJournalEntry(PurchaseInvoice());
    HeaderPage& header = window->Header();
    EXPECT_EQ(header.DocTypeField()->GetText(), "FA");
    EXPECT_EQ(header.DocTypeDescriptionField()->GetText().substr(0, 15), "Fattura acquist");
    struct Case {
        const char* code;
        int message;
    } refusals[] = {{"ZZ", 24907}, {"XX", 24908}};
    for (const Case& c : refusals) {
        ModalScript::Begin();
        header.DocTypeField()->SetText(c.code);
        EXPECT_FALSE(Leave(*window, HeaderPage::DocTypeId)) << c.code;
        EXPECT_TRUE(Shown(c.message)) << c.code;
        EXPECT_EQ(window->GetCurrentField(), header.DocTypeField());
    }
    window->ResetForm();
}

TEST_P(JournalHeaderTest, PaymentTermsAreLookedUp)
{
    auto* window = new QVWJournalEntry(PurchaseInvoice());
    HeaderPage& header = window->Header();
    header.PaymentTermsField()->SetText("B30");
    EXPECT_TRUE(Leave(*window, HeaderPage::PaymentTermsId));
    EXPECT_EQ(header.PaymentTermsDescriptionField()->GetText().substr(0, 18), "Bonifico 30 giorni");
    struct Case {
        const char* code;
        int message;
    } refusals[] = {{"ZZZ", 24936}, {"OLD", 24937}};
    for (const Case& c : refusals) {
        ModalScript::Begin();
        header.PaymentTermsField()->SetText(c.code);
        EXPECT_FALSE(Leave(*window, HeaderPage::PaymentTermsId)) << c.code;
        EXPECT_TRUE(Shown(c.message)) << c.code;
        EXPECT_EQ(header.PaymentTermsDescriptionField()->GetText().find_first_not_of(' '), std::string::npos);
        EXPECT_EQ(window->GetCurrentField(), header.PaymentTermsField());
    }
    window->ResetForm();
}

TEST_P(JournalHeaderTest, InAnEntryOnTwoRegistersTheOtherPartyIsRefused)
{
    JournalEntryOpening opening = PurchaseInvoice();
    opening.causalCode = "RCA";
    opening.linkedVatRegisterCode = "V2";
    opening.entryCase = 7;
    auto* window = new QVWJournalEntry(opening);
    window->Header().AccountField()->SetText(company::Customer);
    EXPECT_FALSE(Leave(*window, HeaderPage::AccountId));
    EXPECT_TRUE(Shown(59821)) << ShownTexts();
}

TEST_P(JournalHeaderTest, DatesAndTotalRefusals)
{
    auto* window = new QVWJournalEntry(PurchaseInvoice());
    HeaderPage& header = window->Header();
    // A document dated after the registration is refused; on the same day it passes.
    header.DocumentDateField()->SetDate("20250311");
    EXPECT_FALSE(Leave(*window, HeaderPage::DocumentDateId));
    EXPECT_TRUE(Shown(24912));
    EXPECT_EQ(window->GetCurrentField(), header.DocumentDateField());
    ModalScript::Begin();
    header.DocumentDateField()->SetDate("20250310");
    EXPECT_TRUE(Leave(*window, HeaderPage::DocumentDateId));

    header.TotalField()->SetNumber(-1);
    EXPECT_FALSE(Leave(*window, HeaderPage::TotalId));
    EXPECT_TRUE(Shown(24918));

    // Moving the accrual date into 2024 places the entry there; a registration date before that
    // year's last consolidation is refused with the date shown.
    ModalScript::Begin();
    header.AccrualDateField()->SetDate("20240601");
    EXPECT_FALSE(Leave(*window, HeaderPage::AccrualDateId));
    EXPECT_TRUE(Shown(25059));
    EXPECT_TRUE(Shown("2024")) << ShownTexts();
    EXPECT_NE(window->TitleText().find("[2024]"), std::string::npos);
    ModalScript::Begin();
    header.RegistrationDateField()->SetDate("20241230");
    EXPECT_FALSE(Leave(*window, HeaderPage::RegistrationDateId));
    EXPECT_TRUE(Shown(24943));
    EXPECT_TRUE(Shown("31/12/2024")) << ShownTexts();
    ModalScript::Begin();
    header.RegistrationDateField()->SetDate("20241231");
    EXPECT_TRUE(Leave(*window, HeaderPage::RegistrationDateId));
    window->ResetForm();
}

} // namespace

TELVO_DB_TEST_SUITE(JournalHeaderTest);
