// The engine's summaries and the commission rows: keys filled in order, the overflowing key
// refused, commission bases split by the instalments with the last by difference, credit notes
// negated, a refused row leaving none, and the deletion of an invoice's commissions.
#include "DocumentEngineFixture.h"

#include "db/MessageCatalogue.h"
#include "warehouse/QVObjTABIVA.h"

#include <gtest/gtest.h>

class CommissionsTest : public DocumentEngineTest {
protected:
    void SetUp() override {
        DocumentEngineTest::SetUp();
        if (HasFatalFailure()) return;
        Sql("UPDATE QVCONFIG SET NDATA=10 WHERE CODICE=90001");
        SalesInvoice();
        Put(document_->TIPODOCUM, "F");
        document_->AgentCommissions = document_->AreaCommissions = true;
    }
    // One row of agent AG1 at 10% and area manager CZ1 at 2%, commissionable base 50 gross and net
    // (the codes padded to their width, as a row read from the database holds them).
    QVObjDocumentEngine& OneRow() {
        QVObjDocumentEngine& e = Engine();
        Put(e.AGENTE, "AG1  ");
        e.PROVAGENTE = 10;
        Put(e.CAPOZONA, "CZ1  ");
        e.PROVCAPOZO = 2;
        Put(e.TIPOEFFET, "F");
        e.AddToCommissionSummary(50, 50, 0, 0);
        e.DocumentTotals.netToPay = 100;
        return e;
    }
    std::vector<std::string> CommissionRows() {
        QVObjPROVAGEN rows(Db());
        std::vector<std::string> lines;
        for (const char* number : {"0000010", "0000011", "0000012", "0000013"}) {
            if (!rows.FindByCode(number)) continue;
            char line[160];
            std::snprintf(line, sizeof line, "%s %s %.2f %.2f %.2f %.2f %s %s", rows.MRIGA3, rows.AGENTE, rows.IMPONPROVN,
                          rows.IMPPROAGEN, rows.IMPPROCAPN, rows.PROVAGENTE, rows.SCADENZAAG, rows.NUMEROFATT);
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_P(CommissionsTest, BasesSplitByInstalments) {
    QVObjDocumentEngine& e = OneRow();
    EXPECT_TRUE(e.RowHasCommission());
    Instalment(e, 0, "20240215", "7", 40);
    Instalment(e, 1, "20240315", "7", 40);
    Instalment(e, 2, "20240415", "7", 20);
    ASSERT_TRUE(e.RecordAgentCommissions()) << (Errors().empty() ? "" : Errors().back());
    EXPECT_EQ(CommissionRows(), (std::vector<std::string>{"000 AG1   20.00 2.00 0.40 10.00 20240215 0000012",
                                                         "001 AG1   20.00 2.00 0.40 10.00 20240315 0000012",
                                                         "002 AG1   10.00 1.00 0.20 10.00 20240415 0000012"}));
}

// Thirds that do not divide evenly: the last row takes what the others left.
TEST_P(CommissionsTest, LastRowByDifference) {
    QVObjDocumentEngine& e = OneRow();
    e.Commissions[0].amounts[1] = 100;
    Instalment(e, 0, "20240215", "7", 33.33);
    Instalment(e, 1, "20240315", "7", 33.33);
    Instalment(e, 2, "20240415", "7", 33.34);
    ASSERT_TRUE(e.RecordAgentCommissions());
    EXPECT_NEAR(QueryNumber("SELECT SUM(IMPONPROVN) FROM PROVAGEN"), 100, 1e-9);
    EXPECT_NEAR(QueryNumber("SELECT SUM(IMPPROAGEN) FROM PROVAGEN"), 10, 1e-9);
    EXPECT_NEAR(QueryNumber("SELECT IMPONPROVN FROM PROVAGEN WHERE MRIGA3='002'"), 33.34, 1e-9);
}

TEST_P(CommissionsTest, CreditNoteAndSingleRow) {
    Put(document_->TIPODOCUM, "N");
    QVObjDocumentEngine& e = OneRow();
    Instalment(e, 0, "20240215", "7", 100);
    ASSERT_TRUE(e.RecordAgentCommissions());
    EXPECT_EQ(CommissionRows(), (std::vector<std::string>{"000 AG1   -50.00 -5.00 -1.00 10.00 20240215 0000012"}));
}

TEST_P(CommissionsTest, NoCommissionWithoutRate) {
    QVObjDocumentEngine& e = Engine();
    Put(e.AGENTE, "AG1");
    e.PROVAGENTE = 0;
    Put(e.TIPOEFFET, "F");
    EXPECT_FALSE(e.RowHasCommission());
    e.PROVAGENTE = 5;
    Put(e.TIPOEFFET, "B");
    EXPECT_FALSE(e.RowHasCommission());
    document_->NumberAtPosting = true;
    EXPECT_TRUE(e.RowHasCommission());
}

// A refused row leaves no row of the document; the deletion takes an invoice's rows away.
TEST_P(CommissionsTest, RefusedRowAndDeletion) {
    QVObjDocumentEngine& e = OneRow();
    Instalment(e, 0, "20240215", "7", 50);
    Instalment(e, 1, "20240315", "7", 50);
    Refuse("PROVAGEN", "INSERT", "NEW.MRIGA3='001'");
    EXPECT_FALSE(e.RecordAgentCommissions());
    EXPECT_EQ(Count("PROVAGEN"), 0);
    EXPECT_EQ(Counter(90001), 10);
    Sql(IsPostgres() ? "DROP TRIGGER refuse_PROVAGEN ON PROVAGEN" : "DROP TRIGGER refuse_PROVAGEN");
    ASSERT_TRUE(e.RecordAgentCommissions());
    EXPECT_EQ(Count("PROVAGEN"), 2);
    EXPECT_TRUE(e.DeleteInvoicePosting("FA", "0000012", "20240115", "", "", "", "20240115"));
    EXPECT_EQ(Count("PROVAGEN"), 0);
}

// The summaries: keys in order, an account under two cost centres without cost-centre analysis,
// and the eleventh VAT code and the 101st commission key refused.
TEST_P(CommissionsTest, Summaries) {
    QVObjTABIVA codes(Db());
    ASSERT_TRUE(codes.CreateTable(0));
    Sql("INSERT INTO TABIVA (CODICE, DESCRIZION, PERCENTIVA, STATO) VALUES ('22', 'Iva 22', 22, 'S')");
    QVObjDocumentEngine& e = Engine();
    e.AddToAccountSummary("4000", 10, 1, "22", "CC1");
    e.AddToAccountSummary("4000", 5, 0, "22", "CC2");
    e.AddToAccountSummary("", 7, 0, "22", "");
    EXPECT_STREQ(e.Accounts[0].key, "            4000");
    EXPECT_EQ(e.Accounts[0].amount, 15);
    EXPECT_STREQ(e.Accounts[1].key, "      4000      ");  // the default account of the kind, as read
    ApplicationState::Current().CompanyOptions().SetFlag(10029, true);
    e.ResetTotals();
    e.AddToAccountSummary("4000", 10, 1, "22", "CC1");
    e.AddToAccountSummary("4000", 5, 0, "22", "CC2");
    EXPECT_STREQ(e.Accounts[0].key, "   CC1      4000");
    EXPECT_STREQ(e.Accounts[1].key, "   CC2      4000");
    e.AddToVatSummary(100, 0, "22", false);
    e.AddToVatSummary(50, 0, "22", true);
    EXPECT_EQ(e.Vat[0].taxable, 150);
    EXPECT_EQ(e.Vat[0].giftTaxable, 50);
    EXPECT_EQ(e.Vat[0].rate, 22);
    for (int i = 1; i < 10; ++i) e.AddToVatSummary(1, 0, std::to_string(i).c_str(), false);
    EXPECT_FALSE(e.VatOverflow);
    e.AddToVatSummary(1, 0, "99", false);
    EXPECT_TRUE(e.VatOverflow);
    for (int i = 0; i < 100; ++i) {
        Put(e.AGENTE, ("A" + std::to_string(i)).c_str());
        e.AddToCommissionSummary(1, 1, 0, 0);
    }
    EXPECT_FALSE(e.CommissionOverflow);
    Put(e.AGENTE, "XX");
    e.AddToCommissionSummary(1, 1, 0, 0);
    EXPECT_TRUE(e.CommissionOverflow);
    EXPECT_FALSE(e.RecordAgentCommissions());
    EXPECT_EQ(Count("PROVAGEN"), 0);
}

TELVO_DB_TEST_SUITE(CommissionsTest);
