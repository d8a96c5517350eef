// The document engine's frame: its lookups and summaries after construction and reset, and its
// predicates and setters on tables of cases.
#include "DocumentEngineFixture.h"

#include "coretables/QVObjGRUPMERCFamily.h"
#include "db/MessageCatalogue.h"
#include "warehouse/QVObjTABIVA.h"

#include <gtest/gtest.h>

#include <cstring>

class DocumentEngineFrameTest : public DocumentEngineTest {};

TEST_P(DocumentEngineFrameTest, ConstructionAndReset) {
    SalesInvoice();
    QVObjDocumentEngine& e = Engine();
    EXPECT_TRUE(e.PostingParametersRead());
    EXPECT_EQ(e.GroupRecord(), nullptr);
    EXPECT_EQ(e.GroupLevel(), 0);
    EXPECT_EQ(Trim(e.GiftCausal()->CODICE), "OMA");
    EXPECT_EQ(e.SizeLabel.size(), 0u);
    Vat(e, 0, "22", 1, 2);
    Account(e, 0, "      4000", 3);
    e.DocumentTotals.document = 5;
    e.VatOverflow = true;
    e.ResetLookupsAndTotals();
    EXPECT_STREQ(e.Vat[0].code, "");
    EXPECT_STREQ(e.Accounts[0].key, "");
    EXPECT_EQ(e.DocumentTotals.document, 0);
    EXPECT_FALSE(e.VatOverflow);
    e.ClearRecord();
    EXPECT_FALSE(e.Posting);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    // Options 10005 and 10007 on, 10006 off: the group record of level 2.
    ApplicationState::Current().CompanyOptions().SetFlag(10005, true);
    ApplicationState::Current().CompanyOptions().SetFlag(10007, true);
    QVObjDocumentEngine& grouped = Engine();
    EXPECT_EQ(grouped.GroupLevel(), 2);
    EXPECT_NE(dynamic_cast<QVObjGRUPMERCFamily*>(grouped.GroupRecord()), nullptr);
}

TEST_P(DocumentEngineFrameTest, RowFulfilment) {
    struct Case {
        const char* kind;
        const char* forced;
        double quantity, fulfilled;
        bool answer;
        double remaining;
    };
    const Case cases[] = {{"O", "N", 10, 10, true, 0},  {"O", "N", 10, 4, false, 6}, {"T", "S", 10, 4, true, 6},
                          {"F", "N", 10, 10, false, 10}, {"O", "N", 0, 0, false, 0},  {"O", "N", -5, -5, true, 0},
                          {"O", "N", -5, -2, false, -3}};
    QVObjDocumentEngine& e = Engine();
    for (const Case& c : cases) {
        Put(e.TIPOEFFET, c.kind);
        Put(e.EVASION_SN, c.forced);
        e.QUANTITA = c.quantity;
        e.EVASO = c.fulfilled;
        EXPECT_EQ(e.IsRowFulfilled(), c.answer) << c.kind << c.quantity << "/" << c.fulfilled;
        EXPECT_EQ(e.QUANTITA, c.remaining);
    }
}

TEST_P(DocumentEngineFrameTest, PostingSidesAndColumns) {
    QVObjDocumentEngine& e = Engine();
    ASSERT_TRUE(e.VatRegisters()->FindByCode("V1"));
    struct Case {
        const char* kind;
        bool answer;
        const char* account;
        const char* numbering;
    };
    const Case cases[] = {{"N", false, "5000", "NC"}, {"B", false, "5000", "FV"}, {"F", true, "4000", "FV"},
                          {"X", true, "", "FV"}};
    for (const Case& c : cases) {
        Put(document_->DocumentKind, c.kind);
        char account[11] = "", numbering[4] = "";
        EXPECT_EQ(e.GetPostingSides(account, numbering), c.answer) << c.kind;
        EXPECT_EQ(Trim(account), c.account) << c.kind;
        EXPECT_EQ(Trim(numbering), c.numbering) << c.kind;
    }
    char account[11] = "1234", numbering[4] = "";
    e.GetPostingSides(account, numbering);
    EXPECT_STREQ(account, "1234");
    char column[32];
    EXPECT_TRUE(QVObjDocumentEngine::CustomerColumnForKind("O", column, sizeof column));
    EXPECT_STREQ(column, "TESDOCUM.CLI_FOR");
    EXPECT_FALSE(QVObjDocumentEngine::CustomerColumnForKind("F", column, sizeof column));
    EXPECT_STREQ(column, "TESDOCUM.DESTINATAR");
    e.SetVatCompetenceYear(2024);
    e.SetVatCompetenceMonth(3);
    EXPECT_STREQ(e.VatCompetenceYear, "2024");
    EXPECT_STREQ(e.VatCompetenceMonth, "03");
}

TEST_P(DocumentEngineFrameTest, ToBePostedAndEInvoice) {
    SalesInvoice();
    QVObjDocumentEngine& e = Engine();
    EXPECT_TRUE(e.IsToBePosted());
    Put(document_->DocumentKind, "B");
    EXPECT_FALSE(e.IsToBePosted());
    document_->NumberAtPosting = document_->Registration = true;
    EXPECT_TRUE(e.IsToBePosted());
    Put(document_->DocumentKind, "P");
    EXPECT_FALSE(e.IsToBePosted());
    Put(document_->DocumentKind, "F");
    e.Posting = false;
    EXPECT_FALSE(e.IsToBePosted());
    e.Posting = true;
    // The e-invoice: the option, the customer's flag and a start date not after the document's.
    Put(document_->FATTPA_SN, "S");
    Put(document_->DT_AT_FTPA, "20240110");
    EXPECT_FALSE(e.IsEInvoiceDocument("20240115"));
    ApplicationState::Current().CompanyOptions().SetFlag(90520, true);
    EXPECT_TRUE(e.IsEInvoiceDocument("20240115"));
    EXPECT_TRUE(e.IsEInvoiceDocument("20240110"));
    EXPECT_FALSE(e.IsEInvoiceDocument("20240109"));
    document_->SkipHooks = true;
    EXPECT_FALSE(e.IsEInvoiceDocument("20240115"));
}

TELVO_DB_TEST_SUITE(DocumentEngineFrameTest);

// The rows of one document in row order, with the header, the article and the customer joined.
class DocumentRowsTest : public DocumentEngineTest {};

TEST_P(DocumentRowsTest, BrowseRangeSelectsOneDocumentsRows) {
    QVObjMOVIMAG rows(Db(), "2024", "20240131", 2, 2, 2, 2, "ROSSI", 0, false, false);
    ASSERT_TRUE(rows.CreateTable(0));
    Sql("CREATE TABLE ANAMAGA (CODICE CHAR(30), DESCRIZION CHAR(40), GRUPPOMERC CHAR(9), CLASDOGANA CHAR(10), "
        "PESOKG FLOAT, CODTAGLIA CHAR(2), COEFINTRA FLOAT, CODICERICE CHAR(30), CONTRASIVA CHAR(2), CODICEUBIC CHAR(10), "
        "MARCHIO CHAR(6), SOLOQT_SN CHAR(1), COEFACQVEN FLOAT, SERVIZI_SN CHAR(1), COD_SERVIZ CHAR(8), "
        "EROGAZIONE CHAR(1), PER_FATPA CHAR(1), RIF_AM_PAR CHAR(20))");
    Sql("INSERT INTO ANAMAGA (CODICE, DESCRIZION, PESOKG) VALUES ('ART1', 'Vite', 0.5)");
    Sql("INSERT INTO TESDOCUM (NUMERO, C_F, CLI_FOR, DESTINATAR, NUMEPROTOC) VALUES ('0000100', 'C', 'CLI1', 'CLI1', '0000012')");
    Sql("INSERT INTO TESDOCUM (NUMERO, C_F, CLI_FOR, DESTINATAR, NUMEPROTOC) VALUES ('0000101', 'C', 'CLI1', 'CLI1', '0000013')");
    for (const char* row : {"'0000100','00002'", "'0000100','00001'", "'0000101','00001'"})
        Sql(std::string("INSERT INTO MOVIMAG (NUMERO, RIGA, TIPO, ARTICOLO, QUANTITA) VALUES (") + row + ",'DC','ART1',3)");
    QVObjDocumentEngine& e = Engine();
    e.SetLayoutKind("F");
    EXPECT_TRUE(e.BrowseRange("0000100", "", 1));
    ASSERT_TRUE(e.BrowseRange("0000100", "", 0)) << (Errors().empty() ? "" : Errors().back());
    EXPECT_FALSE(document_->CustomerOnCliFor);
    std::vector<std::string> read;
    do read.push_back(Trim(e.NUMERO) + "/" + Trim(e.RIGA) + " " + Trim(e.ANAMAGA_DESCRIZ) + " " +
                      Trim(e.CLIFO_CODICE) + " " + Trim(e.TESDOCUM_NUMEPROTOC));
    while (e.Fetch());
    EXPECT_EQ(read, (std::vector<std::string>{"0000100/00001 Vite CLI1 0000012", "0000100/00002 Vite CLI1 0000012"}));
    EXPECT_FALSE(e.BrowseRange("0000999", "", 0));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TELVO_DB_TEST_SUITE(DocumentRowsTest);

// Gross values are rounded up on their magnitude: a returned row's gross is that of the row sold.
TEST(DocumentEngineGross, RoundedUpOnTheMagnitude) {
    struct Case {
        double value;
        int decimals;
        double gross;
    };
    for (const Case& c : {Case{12.305, 2, 12.31}, Case{-12.305, 2, -12.31}, Case{12.30, 2, 12.30}, Case{-12.30, 2, -12.30},
                          Case{0.001, 2, 0.01}, Case{-0.001, 2, -0.01}, Case{1230.2, 0, 1231}, Case{-1230.2, 0, -1231}})
        EXPECT_DOUBLE_EQ(QVObjDocumentEngine::RoundUpGross(c.value, c.decimals), c.gross) << c.value;
}

// With prices including VAT the VAT entry of a code holds the rows' gross amounts; a returned row
// takes off what the same row sold adds.
TEST_P(DocumentEngineFrameTest, GrossAmountsWithPricesIncludingVat) {
    QVObjTABIVA codes(Db());
    ASSERT_TRUE(codes.CreateTable(0));
    Sql("INSERT INTO TABIVA (CODICE, DESCRIZION, PERCENTIVA, STATO) VALUES ('22', 'Iva 22', 22, 'S')");
    SalesInvoice();
    Put(document_->TIPODOCUM, "F");
    QVObjDocumentEngine& e = Engine();
    e.PricesIncludeVat = true;
    e.RowKind = 1000;
    e.PRNETTO = 10.08606557;  // 12.305 with VAT
    e.QUANTITA = 1;
    e.AddToVatSummary(10.09, 0, "22", false);
    EXPECT_DOUBLE_EQ(e.RowGrossUnit, 12.31);
    e.QUANTITA = -1;
    e.AddToVatSummary(-10.09, 0, "22", false);
    EXPECT_DOUBLE_EQ(e.RowGrossAmount, -12.31);
    EXPECT_NEAR(e.Vat[0].tax, 0, 1e-9);
    EXPECT_NEAR(e.Vat[0].taxable, 0, 1e-9);
}

// The print record reads a document with its party and fills the working values of an invoice.
TEST_P(DocumentEngineFrameTest, PrintRecordReadsTheDocumentAndItsParty) {
    Sql("INSERT INTO TIPODOCU (CODICE, DESCRIZION, TIPOEFFETT, STATO) VALUES ('FA', 'Fattura', 'F', 'S')");
    Sql("INSERT INTO TESDOCUM (NUMERO, C_F, CLI_FOR, DESTINATAR, NUMEPROTOC, DATAPROTOC, ESERPROTOC, TIPOPROTOC, "
        "CAUSCONTAB, VALUTA) VALUES ('0000100', 'C', 'CLI1', 'CLI1', '0000012', '20240115', '2024', 'FA', 'FTV', 'USD')");
    Sql("INSERT INTO TESDOCUM (NUMERO, C_F, CLI_FOR, DESTINATAR) VALUES ('0000101', 'C', 'NOBODY', 'NOBODY')");
    Sql("UPDATE CFVEN SET SOTDISTINT='BANK1', FATTPA_SN='S' WHERE CODCF='CLI1'");
    QVObjTESDOCUMPrint& d = *document_;
    ASSERT_TRUE(d.FindByCode("0000100")) << (Errors().empty() ? "" : Errors().back());
    EXPECT_EQ(Trim(d.RAGIONESOC), "Rossi Srl");
    EXPECT_EQ(Trim(d.SOTDISTINT), "BANK1");
    EXPECT_STREQ(d.FATTPA_SN, "S");
    EXPECT_STREQ(d.DocumentKind, "F");
    EXPECT_STREQ(d.ProtocolNumber, "0000012");
    EXPECT_STREQ(d.ProtocolDate, "20240115");
    EXPECT_EQ(Trim(d.AccountingCausal), "FTV");
    EXPECT_TRUE(d.ForeignCurrency);
    EXPECT_FALSE(d.IsGoodsTransportKind());
    EXPECT_FALSE(d.FindByCode("0000101"));
    EXPECT_STREQ(d.ProtocolNumber, "");
    EXPECT_EQ(Trim(d.RAGIONESOC), "");
    EXPECT_FALSE(d.FindByCode("0000999"));
}
