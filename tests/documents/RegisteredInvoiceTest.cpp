// The registered-invoice header of a document numbered at posting: inserted once per protocol and
// updated afterwards, the e-invoice file number of a public-administration customer in base 36, the
// stamp-duty flag, and a refused write that leaves nothing.
#include "DocumentEngineFixture.h"

#include "tables/QVObjBOLLI.h"

#include <gtest/gtest.h>

class RegisteredInvoiceTest : public DocumentEngineTest {
protected:
    void SetUp() override {
        DocumentEngineTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjBOLLI stamps(Db());
        ASSERT_TRUE(stamps.CreateTable(0));
        Sql("UPDATE BOLLI SET EIMPFATT1=77.47, EIMPFATT2=1000");
        Sql("UPDATE QVCONFIG SET NDATA=500 WHERE CODICE=90001");
        if (Count("QVCONFIG WHERE CODICE=90520") == 0) Sql("INSERT INTO QVCONFIG (CODICE, NDATA) VALUES (90520, 1)");
        SalesInvoice();
        document_->NumberAtPosting = document_->Registration = true;
        Put(document_->NUMEPROTOC, "0000005");
        Put(document_->DATAPROTOC, "20240110");
        Put(document_->TIPOPROTOC, "BL");
        Put(document_->PAGAMENTO, "R30");
        Put(document_->ABI, "03069");
        Put(document_->CAB, "");
        Put(document_->CODABIPR, "01005");
        Put(document_->CODCABPR, "03200");
        Put(document_->RegistrationDate, "20240116");
        Put(document_->FATTPA_SN, "S");
        Put(document_->DT_AT_FTPA, "20240101");
        ApplicationState::Current().CompanyOptions().SetFlag(90520, true);
    }
    std::string Column(const std::string& column) {
        return QueryText("SELECT " + column + " FROM TESDOCUM WHERE TIPODOCUM='R'");
    }
};

TEST_P(RegisteredInvoiceTest, InsertedThenUpdated) {
    Sql("UPDATE QVCONFIG SET NDATA=36 WHERE CODICE=90520");
    QVObjDocumentEngine& e = Engine();
    e.PostedNumbers = {"0000077"};
    e.DocumentTotals.stampDutyAmount = 1000;
    ASSERT_TRUE(e.WriteRegisteredInvoiceRecord()) << (Errors().empty() ? "" : Errors().back());
    EXPECT_EQ(Count("TESDOCUM"), 1);
    EXPECT_EQ(Column("NUMERO"), "0000500");
    EXPECT_EQ(Column("FILE1"), "00000001");
    EXPECT_EQ(Column("FILEXMLPA"), "00010");
    EXPECT_EQ(Column("PAXML_SN"), "S");
    EXPECT_EQ(Column("BOLLOEL_SN"), "S");
    EXPECT_EQ(Column("NUMEPROTOC"), "0000012");
    EXPECT_EQ(Column("NUMERIFERI"), "0000005");
    EXPECT_EQ(Column("TIPORIFERI"), "BL");
    EXPECT_EQ(Column("NUMEDEFINI"), "0000077");
    EXPECT_EQ(Column("DEFINIT_SN"), "S");
    EXPECT_EQ(Column("DATFATRIEP"), "20240116");
    EXPECT_EQ(Column("DESTINATAR"), "CLI1      ");
    EXPECT_EQ(Column("PAGAMENTO"), "R30 ");
    EXPECT_EQ(Column("ABI"), "01005");  // the document's CAB is blank: the customer's bank
    EXPECT_EQ(Column("CAUSCONTAB"), "FTV");
    EXPECT_EQ(Column("FATTURATA"), "S");
    // Posted again: the same record, its numbers kept, the posting flag off this time.
    Sql("UPDATE QVCONFIG SET NDATA=60466175 WHERE CODICE=90520");
    e.Posting = false;
    Put(document_->PAGAMENTO, "B60");
    ASSERT_TRUE(e.WriteRegisteredInvoiceRecord()) << (Errors().empty() ? "" : Errors().back());
    EXPECT_EQ(Count("TESDOCUM"), 1);
    EXPECT_EQ(Column("NUMERO"), "0000500");
    EXPECT_EQ(Column("FILE1"), "00000001");
    EXPECT_EQ(Column("FILEXMLPA"), "00010");
    EXPECT_EQ(Column("PAGAMENTO"), "B60 ");
    EXPECT_EQ(Column("DEFINIT_SN"), "N");
    EXPECT_EQ(QueryText("SELECT COALESCE(NUMEDEFINI,'') FROM TESDOCUM"), "");
    // Another protocol: counter 60,466,175 gives ZZZZZ; a stamp-duty amount above the scale.
    e.DocumentTotals.stampDutyAmount = 1000.01;
    SalesInvoice("0000013");
    document_->NumberAtPosting = document_->Registration = true;
    Put(document_->FATTPA_SN, "S");
    Put(document_->DT_AT_FTPA, "20240101");
    e.Posting = true;
    ASSERT_TRUE(e.WriteRegisteredInvoiceRecord());
    EXPECT_EQ(QueryText("SELECT FILEXMLPA FROM TESDOCUM WHERE NUMEPROTOC='0000013'"), "ZZZZZ");
    EXPECT_EQ(QueryText("SELECT BOLLOEL_SN FROM TESDOCUM WHERE NUMEPROTOC='0000013'"), "N");
}

// A customer that receives electronic invoices only from a date after the protocol's.
TEST_P(RegisteredInvoiceTest, NotYetAnElectronicInvoiceCustomer) {
    Put(document_->DT_AT_FTPA, "20240201");
    QVObjDocumentEngine& e = Engine();
    ASSERT_TRUE(e.WriteRegisteredInvoiceRecord());
    EXPECT_EQ(QueryText("SELECT COALESCE(PAXML_SN,'') FROM TESDOCUM"), "");
    EXPECT_EQ(QueryText("SELECT COALESCE(FILEXMLPA,'') FROM TESDOCUM"), "");
    EXPECT_EQ(Counter(90520), 1);
}

// A refused insert leaves no record and the counters as they were.
TEST_P(RegisteredInvoiceTest, RefusedWriteLeavesNothing) {
    double file1 = Counter(90000), progressive = Counter(90520);
    Refuse("TESDOCUM", "INSERT");
    QVObjDocumentEngine& e = Engine();
    EXPECT_FALSE(e.WriteRegisteredInvoiceRecord());
    EXPECT_FALSE(Errors().empty());
    EXPECT_EQ(Count("TESDOCUM"), 0);
    EXPECT_EQ(Counter(90000), file1);
    EXPECT_EQ(Counter(90520), progressive);
    EXPECT_EQ(Counter(90001), 500);
}

// A credit note of VAT alone under cash VAT is marked so.
TEST_P(RegisteredInvoiceTest, VatOnlyCreditNoteUnderCashVat) {
    ApplicationState::Current().CompanyOptions().SetFlag(10253, true);
    Sql("UPDATE CAUSCONT SET IVASOSP_SN='S' WHERE CODICE='NCV'");
    Put(document_->AccountingCausal, "NCV");
    Put(document_->FATIVASOSP, "S");
    QVObjDocumentEngine& e = Engine();
    e.DocumentTotals.vat = 22;
    ASSERT_TRUE(e.WriteRegisteredInvoiceRecord()) << (Errors().empty() ? "" : Errors().back());
    EXPECT_TRUE(e.VatOnlyCreditNote);
    EXPECT_EQ(Trim(Column("IVAMASSIMA")), "S");
    e.DocumentTotals.taxable = 100;
    ASSERT_TRUE(e.WriteRegisteredInvoiceRecord());
    EXPECT_FALSE(e.VatOnlyCreditNote);
    EXPECT_EQ(Trim(Column("IVAMASSIMA")), "N");
}

TELVO_DB_TEST_SUITE(RegisteredInvoiceTest);
