// The causal and registers a journal entry is opened with, on the shared test company: each
// refusal with its messages, the inactive cash-basis causal opened for viewing, and the settings
// taken from a usable causal.
#include "JournalEntryCausalSetup.h"

#include "coretables/QVObjCAUSCONT.h"
#include "coretables/QVObjPIACON.h"
#include "coretables/QVObjREGIVA.h"
#include "db/QVDbase.h"
#include "documents/QVObjCONTROPA.h"
#include "support/DbTest.h"
#include "support/JournalTestCompany.h"

#include <memory>
#include <string>

namespace {

namespace company = JournalTestCompany;

class CausalSetupTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(company::Create(Db())) << company::LastFailure();
        causals = std::make_unique<QVObjCAUSCONT>(Db(), Db());
        registers = std::make_unique<QVObjREGIVA>(Db(), company::NumericAccounts, company::AccountWidth);
        linkedRegisters = std::make_unique<QVObjREGIVA>(Db(), company::NumericAccounts, company::AccountWidth);
        accounts = std::make_unique<QVObjPIACON>(Db(), company::NumericAccounts, company::AccountWidth, "", false);
        parameters = std::make_unique<QVObjCONTROPA>(Db());
        ASSERT_TRUE(parameters->FindByCode(""));
    }
    void TearDown() override
    {
        parameters.reset();
        accounts.reset();
        linkedRegisters.reset();
        registers.reset();
        causals.reset();
        DbTest::TearDown();
    }

    bool Apply(const JournalEntryCausalSetup::Input& input, JournalEntryCausalSetup::Result& result)
    {
        JournalEntryCausalSetup setup({*causals, *registers, *linkedRegisters, *accounts, *parameters});
        return setup.Apply(input, result);
    }
    static JournalEntryCausalSetup::Input Entry(const char* causal, const char* vatRegister, int mode = 0)
    {
        JournalEntryCausalSetup::Input input;
        input.causalCode = causal;
        input.vatRegisterCode = vatRegister;
        input.mode = mode;
        input.initialPartyType = "F";
        input.initialRegistrationDate = "20250315";
        return input;
    }

    std::unique_ptr<QVObjCAUSCONT> causals;
    std::unique_ptr<QVObjREGIVA> registers;
    std::unique_ptr<QVObjREGIVA> linkedRegisters;
    std::unique_ptr<QVObjPIACON> accounts;
    std::unique_ptr<QVObjCONTROPA> parameters;
};

TEST_P(CausalSetupTest, RefusalsNameTheirMessages)
{
    struct Case {
        const char* name;
        const char* causal;
        const char* vatRegister;
        const char* linkedRegister;
        int mode;
        const char* partyType;
        int message;
        int second;
    } cases[] = {
        {"missing causal", "XXX", "A1", "", 0, "F", 24976, 0},
        {"blank causal", "   ", "A1", "", 0, "F", 24976, 0},
        {"inactive causal", "OLD", "A1", "", 0, "F", 24977, 0},
        {"causal without partner sign", "NOS", "", "", 5, "A", 24978, 0},
        {"missing register", "FAA", "Q9", "", 0, "F", 24979, 0},
        {"inactive register", "FAA", "X1", "", 0, "F", 24980, 0},
        {"missing linked register", "RCA", "A1", "Q9", 1, "F", 24981, 0},
        {"inactive linked register", "RCA", "A1", "X1", 1, "F", 24982, 0},
        {"register's VAT account missing", "FAA", "Z1", "", 0, "F", 24985, 24986},
        {"two registers for a customer", "FAV", "V1", "V2", 1, "C", 24990, 24991},
    };
    for (const Case& c : cases) {
        JournalEntryCausalSetup::Input input = Entry(c.causal, c.vatRegister, c.mode);
        input.linkedVatRegisterCode = c.linkedRegister;
        input.initialPartyType = c.partyType;
        JournalEntryCausalSetup::Result result;
        EXPECT_FALSE(Apply(input, result)) << c.name;
        EXPECT_EQ(result.message, c.message) << c.name;
        EXPECT_EQ(result.secondMessage, c.second) << c.name;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CausalSetupTest, AMissingEffectsAccountRefuses)
{
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE CONTROPA SET EFFETTI='    999999'"));
    ASSERT_TRUE(parameters->FindByCode(""));
    JournalEntryCausalSetup::Result result;
    EXPECT_FALSE(Apply(Entry("FAA", "A1"), result));
    EXPECT_EQ(result.message, 24987);
}

TEST_P(CausalSetupTest, APurchaseInvoiceTakesTheCausalAndRegisterSettings)
{
    JournalEntryCausalSetup::Result result;
    ASSERT_TRUE(Apply(Entry("FAA", "A1"), result));
    EXPECT_EQ(result.message, 0);
    EXPECT_FALSE(result.headerOnDebit);
    EXPECT_FALSE(result.grossAmounts);
    EXPECT_EQ(result.causalVatDocType, "FA");
    EXPECT_EQ(result.registerSettings.causalKind, "1");
    EXPECT_EQ(result.registerSettings.vatAccount, company::AccountKey(company::PurchaseVat));
    EXPECT_EQ(result.registerSettings.vatPartyType, "A");
    EXPECT_EQ(result.registerSettings.numberingCode, "01");
    EXPECT_EQ(result.registerSettings.linkedNumberingCode, "");
    EXPECT_EQ(result.effectsAccountType, "A");
    EXPECT_TRUE(result.purchaseRegister);
    EXPECT_TRUE(result.vatEditingEnabled);
    EXPECT_TRUE(result.dueDateEditingEnabled);
    EXPECT_FALSE(result.inactiveCausalViewOnly);
    EXPECT_STREQ(registers->CODICE, "A1");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(CausalSetupTest, EditorsFollowTheEntryCaseAndTheRegister)
{
    JournalEntryCausalSetup::Result sale;
    ASSERT_TRUE(Apply(Entry("NCV", "V1"), sale));
    EXPECT_TRUE(sale.headerOnDebit);
    EXPECT_EQ(sale.registerSettings.numberingCode, "04");

    // A register of receipts has no due dates in an ordinary entry.
    JournalEntryCausalSetup::Result receipts;
    ASSERT_TRUE(Apply(Entry("FAV", "C1"), receipts));
    EXPECT_FALSE(receipts.dueDateEditingEnabled);

    JournalEntryCausalSetup::Result payment;
    ASSERT_TRUE(Apply(Entry("PAG", "", 2), payment));
    EXPECT_EQ(payment.defaultRefVatYear, "2025");
    EXPECT_FALSE(payment.rowVatCodeEnabled);
    EXPECT_FALSE(payment.dueDateEditingEnabled);
    EXPECT_TRUE(payment.paidCheckEnabled);

    JournalEntryCausalSetup::Result transfer;
    ASSERT_TRUE(Apply(Entry("GIR", "", 5), transfer));
    EXPECT_FALSE(transfer.vatEditingEnabled);
    EXPECT_FALSE(transfer.vatDocTypeEnabled);

    // A reverse-charge purchase in two registers, and a gross-entry causal.
    JournalEntryCausalSetup::Input reversal = Entry("RCA", "A1", 1);
    reversal.linkedVatRegisterCode = "V2";
    reversal.reversalEntry = true;
    JournalEntryCausalSetup::Result reverseCharge;
    ASSERT_TRUE(Apply(reversal, reverseCharge));
    EXPECT_EQ(reverseCharge.registerSettings.linkedNumberingCode, "05");
    EXPECT_EQ(reverseCharge.registerSettings.linkedVatAccount, company::AccountKey(company::SalesVat));
    JournalEntryCausalSetup::Result gross;
    ASSERT_TRUE(Apply(Entry("SCO", "A1"), gross));
    EXPECT_TRUE(gross.grossAmounts);
}

TEST_P(CausalSetupTest, AnInactiveCashBasisCausalOpensForViewingOnly)
{
    JournalEntryCausalSetup::Input input = Entry("CAS", "A1");
    input.cashVatEnabled = true;
    JournalEntryCausalSetup::Result result;
    ASSERT_TRUE(Apply(input, result));
    EXPECT_TRUE(result.inactiveCausalViewOnly);
    EXPECT_TRUE(result.cashVatEntry);
    EXPECT_EQ(result.vatSettlementDate, "20260315");
}

} // namespace

TELVO_DB_TEST_SUITE(CausalSetupTest);
