// The accounting and VAT rows of a journal entry on the shared test company: the rows of a
// purchase invoice with their VAT rows and list lines, the non-deductible splits, the gross
// entry, a changed VAT code, removals and the limits of 100 rows.
#include "AccountRowStore.h"
#include "EntryRowContext.h"
#include "JournalEntryAmounts.h"
#include "VatRowStore.h"

#include "accounting/AccountRow.h"
#include "accounting/VatRow.h"
#include "admin/QVCurrency.h"
#include "coretables/QVObjPIACON.h"
#include "db/QVDbase.h"
#include "support/DbTest.h"
#include "support/JournalTestCompany.h"
#include "warehouse/QVObjTABIVA.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace company = JournalTestCompany;
constexpr double Exact = 1e-9;

class RowStoresTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(company::Create(Db())) << company::LastFailure();
        currency.SetBaseCurrency("EUR", 1936.27);
        currency.SetChangeoverDate("20020101");
        context.registerType = 'A';
        context.nonDeductibleAccount = company::AccountKey(company::NonDeductibleVat);
        context.accountRowOldSign = "D";
        vatCodes = std::make_unique<QVObjTABIVA>(Db());
        accounts = std::make_unique<QVObjPIACON>(Db(), company::NumericAccounts, company::AccountWidth, "", false);
        vatRows = std::make_unique<VatRowStore>(context, amounts, *vatCodes);
        rows = std::make_unique<AccountRowStore>(context, amounts, *vatRows, *vatCodes, *accounts);
    }
    void TearDown() override
    {
        rows.reset();
        vatRows.reset();
        accounts.reset();
        vatCodes.reset();
        DbTest::TearDown();
    }

    static AccountRowStore::Values Row(const char* account, const char* name, double amount, const char* vatCode,
                                       const char* sign = "D")
    {
        AccountRowStore::Values values;
        values.account = account;
        values.accountType = "A";
        values.accountName = name;
        values.sign = sign;
        values.amount = amount;
        values.vatCode = vatCode;
        return values;
    }
    bool Add(const AccountRowStore::Values& values) { return rows->AddAccountRow(values, true, "", true); }

    // The rows as (account, amount, VAT code).
    std::vector<std::tuple<std::string, double, std::string>> RowList()
    {
        std::vector<std::tuple<std::string, double, std::string>> list;
        for (int i = 0; i < rows->Count(); ++i)
            list.emplace_back(rows->Row(i).account, rows->Row(i).amount, rows->Row(i).vatCode);
        return list;
    }
    void ExpectVatRow(int i, const char* code, double taxable, double tax)
    {
        ASSERT_LT(i, vatRows->Count());
        EXPECT_EQ(std::string(vatRows->Row(i).vatCode), code);
        EXPECT_NEAR(vatRows->Row(i).taxable, taxable, Exact) << code;
        EXPECT_NEAR(vatRows->Row(i).tax, tax, Exact) << code;
    }

    QVCurrency currency{false};
    EntryCurrencyFields fields;
    JournalEntryAmounts amounts{currency, fields};
    EntryRowContext context;
    std::unique_ptr<QVObjTABIVA> vatCodes;
    std::unique_ptr<QVObjPIACON> accounts;
    std::unique_ptr<VatRowStore> vatRows;
    std::unique_ptr<AccountRowStore> rows;
};

using Rows = std::vector<std::tuple<std::string, double, std::string>>;

TEST_P(RowStoresTest, APurchaseInvoiceListsItsRowsAndVatRows)
{
    ASSERT_TRUE(Add(Row(company::Purchases, "Acquisti merci", 1000, "22")));
    ASSERT_TRUE(Add(Row(company::Services, "Servizi", 333.33, "10")));
    EXPECT_EQ(rows->Lines(), (std::vector<std::string>{
                                 "601001     Acquisti merci               D  22          1000.00",
                                 "602001     Servizi                      D  10           333.33",
                             }));
    // The code table keeps its descriptions blank-padded to their width: they stand at the left.
    EXPECT_EQ(vatRows->Lines(), (std::vector<std::string>{
                                    "      1000.00 22   Aliquota 22%                         220.00",
                                    "       333.33 10   Aliquota 10%                          33.34",
                                }));
    EXPECT_NEAR(rows->Row(0).tax, 220, Exact);
    EXPECT_NEAR(rows->Row(0).vatRate, 22, Exact);
    EXPECT_NEAR(rows->Row(1).tax, 33.34, Exact);
    EXPECT_TRUE(vatRows->Row(0).deductible);
    EXPECT_NEAR(context.debitTotal, 253.34, Exact);

    // A second amount under a listed code adds to its row and replaces its line in place.
    ASSERT_TRUE(Add(Row(company::Purchases, "Acquisti merci", 100, "22")));
    ASSERT_EQ(vatRows->Count(), 2);
    ExpectVatRow(0, "22  ", 1100, 242);
    EXPECT_EQ(vatRows->Lines()[0], "      1100.00 22   Aliquota 22%                         242.00");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(RowStoresTest, NonDeductibleCodesSplitTheRow)
{
    // No deductible share: the row and its tax on the non-deductible VAT account.
    ASSERT_TRUE(Add(Row(company::Purchases, "Acquisti merci", 100, "22I")));
    EXPECT_EQ(RowList(), (Rows{{"601001", 100, "22I"}, {"601099", 22, ""}}));
    EXPECT_EQ(rows->Lines()[1], "601099     IVA indetraibile             D                22.00");
    ExpectVatRow(0, "22I ", 100, 22);
    EXPECT_FALSE(vatRows->Row(0).deductible);

    // 40% deductible: the deductible share under the code's deductible code.
    rows->Clear();
    vatRows->Clear();
    ASSERT_TRUE(Add(Row(company::Purchases, "Acquisti merci", 100, "22P")));
    EXPECT_EQ(RowList(), (Rows{{"601001", 60, "22P"}, {"601001", 40, "22"}, {"601099", 13.20, ""}}));
    ExpectVatRow(0, "22P ", 60, 13.20);
    ExpectVatRow(1, "22  ", 40, 8.80);

    // The tax on the row's own account when the code says so.
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE TABIVA SET STESSOSOTT='S' WHERE CODICE='22I'"));
    rows->Clear();
    vatRows->Clear();
    ASSERT_TRUE(Add(Row(company::Services, "Servizi", 50, "22I")));
    EXPECT_EQ(RowList(), (Rows{{"602001", 50, "22I"}, {"602001", 11, ""}}));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(RowStoresTest, NoSplitOnSalesRegistersOrWithoutTheSplitAsked)
{
    context.registerType = 'V';
    ASSERT_TRUE(Add(Row(company::Revenues, "Ricavi vendite", 100, "22I", "A")));
    EXPECT_EQ(RowList(), (Rows{{"701001", 100, "22I"}}));
    EXPECT_TRUE(vatRows->Row(0).deductible);

    context.registerType = 'A';
    rows->Clear();
    vatRows->Clear();
    ASSERT_TRUE(rows->AddAccountRow(Row(company::Purchases, "Acquisti merci", 100, "22I"), true, "", false));
    EXPECT_EQ(rows->Count(), 1);
}

TEST_P(RowStoresTest, AGrossEntrySplitsTheTypedAmountOnce)
{
    context.grossAmounts = true;
    context.rowGrossAmount = 122;
    ASSERT_TRUE(Add(Row(company::Purchases, "Acquisti merci", 100, "22")));
    EXPECT_NEAR(rows->Row(0).amount, 100, Exact);
    EXPECT_NEAR(rows->Row(0).tax, 22, Exact);
    EXPECT_NEAR(rows->Row(0).grossAmount, 122, Exact);
    ExpectVatRow(0, "22  ", 100, 22);

    // A non-deductible code on a gross entry only informs.
    std::vector<std::array<int, 3>> shown;
    context.showMessage = [&](int a, int b, int c) { shown.push_back({a, b, c}); };
    context.rowGrossAmount = 122;
    ASSERT_TRUE(Add(Row(company::Purchases, "Acquisti merci", 100, "22I")));
    EXPECT_EQ(rows->Count(), 2);
    EXPECT_EQ(shown, (std::vector<std::array<int, 3>>{{33774, 33775, 33776}}));
}

TEST_P(RowStoresTest, AChangedVatCodeMovesTheVatAndTakesTheNewRate)
{
    ASSERT_TRUE(Add(Row(company::Purchases, "Acquisti merci", 1000, "22")));
    ASSERT_TRUE(Add(Row(company::Services, "Servizi", 200, "10")));
    ASSERT_TRUE(rows->ChangeAccountRow(0, Row(company::Purchases, "Acquisti merci", 1000, "10")));
    ASSERT_EQ(vatRows->Count(), 1);
    ExpectVatRow(0, "10  ", 1200, 120);
    EXPECT_NEAR(rows->Row(0).vatRate, 10, Exact);
    EXPECT_NEAR(rows->Row(0).tax, 100, Exact);
    EXPECT_EQ(std::string(rows->Row(0).vatCode), "10");
    EXPECT_EQ(rows->Lines()[0], "601001     Acquisti merci               D  10          1000.00");
}

TEST_P(RowStoresTest, RemovingTheFirstOfThreeRowsMovesTheOthersUp)
{
    ASSERT_TRUE(Add(Row(company::Purchases, "Acquisti merci", 100, "22")));
    ASSERT_TRUE(Add(Row(company::Services, "Servizi", 200, "10")));
    ASSERT_TRUE(Add(Row(company::Bank, "Banca Popolare", 300, "")));
    rows->RemoveAccountRow(0, "22", false, 0, "D");
    EXPECT_EQ(RowList(), (Rows{{"602001", 200, "10"}, {"180001", 300, ""}}));
    EXPECT_EQ(rows->Lines().size(), 2u);
    EXPECT_TRUE(rows->Row(2).IsFree());
    ASSERT_EQ(vatRows->Count(), 1);
    ExpectVatRow(0, "10  ", 200, 20);
    EXPECT_TRUE(vatRows->Row(1).IsFree());
}

TEST_P(RowStoresTest, AMissingVatCodeStoresNothing)
{
    EXPECT_FALSE(Add(Row(company::Purchases, "Acquisti merci", 100, "99")));
    EXPECT_EQ(rows->Count(), 0);
    EXPECT_EQ(vatRows->Count(), 0);
    EXPECT_EQ(vatRows->AddVatRow(100, "99", false, "", nullptr, "N", 0, false), -1);
}

TEST_P(RowStoresTest, TheSignRuleOfTheCausal)
{
    struct Case {
        bool creditNote;
        bool headerOnDebit;
        const char* letter;
        double taxable;
    } cases[] = {
        {false, false, "N", 100},  {false, false, "D", 100}, {false, false, "A", -100}, {false, true, "A", 100},
        {false, true, "D", -100},  {true, false, "D", -100}, {true, true, "A", -100},   {true, false, "A", 100},
        {true, false, "N", 100},
    };
    for (const Case& c : cases) {
        vatRows->Clear();
        context.creditNoteNumbering = c.creditNote;
        context.headerOnDebit = c.headerOnDebit;
        ASSERT_EQ(vatRows->AddVatRow(100, "22", false, "", nullptr, c.letter, 0, false), 0);
        EXPECT_NEAR(vatRows->Row(0).taxable, c.taxable, Exact) << c.creditNote << c.headerOnDebit << c.letter;
    }
}

TEST_P(RowStoresTest, HundredRowsAreTheLimit)
{
    for (int i = 0; i < AccountRowStore::Capacity; ++i)
        ASSERT_TRUE(Add(Row(company::Bank, "Banca Popolare", i + 1, ""))) << i;
    EXPECT_FALSE(Add(Row(company::Bank, "Banca Popolare", 101, "")));
    EXPECT_EQ(rows->Count(), 100);
    rows->RemoveAccountRow(99, "", false, 99, "D");
    EXPECT_TRUE(rows->Row(99).IsFree());

    char sql[200];
    for (int i = 0; i < VatRowStore::Capacity; ++i) {
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO TABIVA (CODICE, DESCRIZION, PERCENTIVA, DETRAIBILE, STATO) VALUES ('V%02d', 'x', 1,"
                      " 'S', 'S')",
                      i);
        ASSERT_TRUE(Db()->ExecuteDirect(sql));
    }
    for (int i = 0; i < VatRowStore::Capacity; ++i) {
        std::snprintf(sql, sizeof sql, "V%02d", i);
        ASSERT_EQ(vatRows->AddVatRow(100, sql, false, "", nullptr, "N", 0, false), i);
    }
    EXPECT_EQ(vatRows->CanStoreVatRow(true), 24959);
    EXPECT_EQ(vatRows->AddVatRow(100, "22", false, "", nullptr, "N", 0, false), -1);
    ASSERT_TRUE(vatRows->RemoveVatRow(0));
    EXPECT_EQ(vatRows->CanStoreVatRow(false), 24940);
    EXPECT_EQ(vatRows->CanStoreVatRow(true), 0);
    EXPECT_EQ(std::string(vatRows->Row(0).vatCode), "V01 ");
    EXPECT_TRUE(vatRows->Row(99).IsFree());
}

} // namespace

TELVO_DB_TEST_SUITE(RowStoresTest);
