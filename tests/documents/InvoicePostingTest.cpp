// The posting of a totalled document on both databases: the rows of the invoice, due-date and gift
// registrations compared with their expected lists, the VAT rows, the balances, the refusals of a
// document the posting cannot stand on, and failures in the middle that leave nothing behind.
#include "DocumentEngineFixture.h"

#include "db/TransactionScope.h"

#include <gtest/gtest.h>

using Lines = std::vector<std::string>;

class InvoicePostingTest : public DocumentEngineTest {
protected:
    // Two VAT codes, two counterparts, an advance, withholding tax, three instalments of two
    // payment types and free goods of one cost centre in two entries.
    QVObjDocumentEngine& FullInvoice() {
        SalesInvoice();
        Put(document_->RDA_SN, "S");
        document_->ACCONTO = 100;
        QVObjDocumentEngine& e = Engine();
        Vat(e, 0, "22", 1000, 220);
        Vat(e, 1, "10", 100, 10);
        Account(e, 0, "      4000", 1000);
        Account(e, 1, "CC1   4010", 100);
        e.DocumentTotals.taxable = 1100;
        e.DocumentTotals.vat = 230;
        e.DocumentTotals.document = 1330;
        e.DocumentTotals.withholding = 50;
        Instalment(e, 0, "20240215", "0", 400);
        Instalment(e, 1, "20240315", "7", 400);
        Instalment(e, 2, "20240415", "7", 380);
        e.DocumentTotals.giftTaxable = 20;
        e.DocumentTotals.giftVat = 4.4;
        Put(e.Gifts[0].key, "CC1   ");
        e.Gifts[0].amount = 15;
        Put(e.Gifts[1].key, "CC1   ");
        e.Gifts[1].amount = 5;
        return e;
    }
    void ExpectNothingPosted() {
        EXPECT_EQ(Count("MOVCO"), 0);
        EXPECT_EQ(Count("MOVIVA"), 0);
        EXPECT_EQ(QueryNumber("SELECT COALESCE(SUM(DARE)+SUM(AVERE),0) FROM TASALSOT"), 0);
        EXPECT_EQ(Counter(90002), 1);
        EXPECT_EQ(Counter(90000), 1);
    }
};

TEST_P(InvoicePostingTest, SalesInvoiceWithEverything) {
    QVObjDocumentEngine& e = FullInvoice();
    ASSERT_TRUE(e.PostInvoice()) << (Errors().empty() ? "" : Errors().back());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    ASSERT_EQ(e.PostedNumbers, (Lines{"0000001", "0000002", "0000003", "0000004", "0000005"}));
    EXPECT_EQ(Rows("0000001"), (Lines{"00000 CLI1 C D 1330.00 4000", "00001 4000 A A 1000.00 CLI1",
                                      "00002 4010 A A 100.00 CLI1 CC1", "00003 CLI1 C A 100.00 1000",
                                      "00004 1000 A D 100.00 CLI1", "00005 CLI1 C A 50.00 2600",
                                      "00006 2600 A D 50.00 CLI1", "00007 2500 A A 230.00 CLI1"}));
    EXPECT_EQ(Rows("0000002"), (Lines{"00000 CLI1 C A 400.00 1400", "00001 1400 A D 400.00 CLI1"}));
    EXPECT_EQ(Rows("0000003"), (Lines{"00000 CLI1 C A 400.00 1410", "00001 1410 A D 400.00 CLI1"}));
    EXPECT_EQ(Rows("0000004"), (Lines{"00000 CLI1 C A 380.00 1410", "00001 1410 A D 380.00 CLI1"}));
    EXPECT_EQ(Rows("0000005"), (Lines{"00000 CLI1 C A 24.40", "00001 4100 A D 20.00 CLI1 CC1",
                                      "00002 4200 A D 4.40 CLI1"}));
    // The columns every row of the invoice registration shares.
    EXPECT_EQ(QueryText("SELECT RTRIM(DESCRAGG) FROM MOVCO WHERE NUMERO='0000001' AND RIGA='00000'"),
              "Ft. n. 0000012 del 15/01/2024");
    EXPECT_EQ(Count("MOVCO WHERE NUMERO='0000001' AND (CAUSALE<>'FTV' OR REGIVA<>'V1' OR DATAREG<>'20240115' "
                    "OR NUMPROTOC<>'0000012' OR RTRIM(NUMDOCUMEX)<>'V10000012' OR NUMDOCUM<>'0000000012' OR CASO<>'0' "
                    "OR NUMRIFSALD<>'0000001')"),
              0);
    EXPECT_EQ(QueryText("SELECT DISTCTERZ FROM MOVCO WHERE NUMERO='0000001' AND RIGA='00005'"), "RDA4   ");
    EXPECT_EQ(QueryText("SELECT MOV_IVA_SN FROM MOVCO WHERE NUMERO='0000001' AND RIGA='00007'"), "S");
    EXPECT_EQ(Count("MOVCO WHERE MOV_IVA_SN='S'"), 1);
    // The due dates: type "0" is suspended, RiBa not; each refers to the invoice registration.
    EXPECT_EQ(QueryText("SELECT SOSPESO_SN FROM MOVCO WHERE NUMERO='0000002' AND RIGA='00000'"), "S");
    EXPECT_EQ(QueryText("SELECT SOSPESO_SN FROM MOVCO WHERE NUMERO='0000003' AND RIGA='00000'"), "N");
    EXPECT_EQ(Count("MOVCO WHERE CASO='4' AND RIFENUMERO='0000001' AND NUMRIFSALD='0000001'"), 9);
    EXPECT_EQ(Count("MOVCO WHERE NUMERO='0000004' AND NUMRATA=2 AND TOTRATE=3 AND DATASCAD='20240415'"), 2);
    EXPECT_EQ(Count("MOVCO WHERE NUMERO='0000005' AND CAUSALE='OMA'"), 3);
    // One VAT row per code.
    EXPECT_EQ(Count("MOVIVA WHERE NUMERO='0000001' AND REGISTRO='V1' AND TOTFATTURA=1330 AND ANNOIVA='2024'"), 2);
    EXPECT_EQ(QueryNumber("SELECT IMPONIBILE FROM MOVIVA WHERE CODIVA='22  '"), 1000);
    EXPECT_EQ(QueryNumber("SELECT IMPOSTA FROM MOVIVA WHERE CODIVA='10  '"), 10);
    // Balances: the customer and the two sides of every registration; the suspended due date of
    // the direct remittance moves no balance.
    EXPECT_DOUBLE_EQ(Balance("CLI1", "DARE"), 1330);
    EXPECT_NEAR(Balance("CLI1", "AVERE"), 954.4, 1e-9);
    EXPECT_EQ(Balance("1400", "DARE"), 0);
    EXPECT_DOUBLE_EQ(Balance("1410", "DARE"), 780);
    EXPECT_NEAR(QueryNumber("SELECT SUM(DARE)-SUM(AVERE) FROM TASALSOT"), 0, 1e-9);
    EXPECT_EQ(Counter(90002), 6);
}

// A credit note: the customer on the credit side, the VAT rows negated, the credit-note numbering.
TEST_P(InvoicePostingTest, CreditNoteSwapsTheSides) {
    SalesInvoice("0000003");
    Put(document_->AccountingCausal, "NCV");
    Put(document_->DocumentKind, "N");
    QVObjDocumentEngine& e = Engine();
    Vat(e, 0, "22", 100, 22);
    Account(e, 0, "      4000", 100);
    e.DocumentTotals.vat = 22;
    e.DocumentTotals.document = 122;
    ASSERT_TRUE(e.PostInvoice());
    EXPECT_EQ(Rows("0000001"), (Lines{"00000 CLI1 C A 122.00", "00001 4000 A D 100.00 CLI1",
                                      "00002 2500 A D 22.00 CLI1"}));
    EXPECT_EQ(QueryNumber("SELECT IMPONIBILE FROM MOVIVA"), -100);
    EXPECT_EQ(QueryNumber("SELECT TOTFATTURA FROM MOVIVA"), -122);
    EXPECT_EQ(QueryText("SELECT RTRIM(DESCRAGG) FROM MOVCO WHERE RIGA='00000'"), "N.C. n. 0000003 del 15/01/2024");
}

// Edge cases of the counterparts and the VAT account row, and split payment by the protocol date.
TEST_P(InvoicePostingTest, CounterpartsVatAndSplitPayment) {
    struct Case {
        const char* name;
        const char* date;
        bool split;
        double first, second, vat;
        bool singleRule;
        Lines rows;
    };
    const Case cases[] = {
        {"all counterparts 0", "20240115", false, 0, 0, 0, false, {"00000 CLI1 C D 0.00", "00001 4000 A A 0.00 CLI1 GEN"}},
        {"negative VAT", "20240115", false, 100, 0, -10, false,
         {"00000 CLI1 C D 90.00", "00001 4000 A A 100.00 CLI1", "00002 2500 A A -10.00 CLI1"}},
        {"one counterpart, no rule", "20240115", false, 100, 0, 22, false,
         {"00000 CLI1 C D 122.00", "00001 4000 A A 100.00 CLI1", "00002 2500 A A 22.00 CLI1"}},
        {"one counterpart, rule", "20240115", false, 100, 0, 22, true,
         {"00000 CLI1 C D 122.00 4000", "00001 4000 A A 100.00 CLI1", "00002 2500 A A 22.00 CLI1"}},
        {"two counterparts, rule", "20240115", false, 100, 50, 33, true,
         {"00000 CLI1 C D 183.00", "00001 4000 A A 100.00 CLI1", "00002 4010 A A 50.00 CLI1",
          "00003 2500 A A 33.00 CLI1"}},
        {"split before 2015", "20141231", true, 100, 0, 22, false,
         {"00000 CLI1 C D 122.00", "00001 4000 A A 100.00 CLI1", "00002 2500 A A 22.00 CLI1"}},
        {"split from 2015", "20150101", true, 100, 0, 22, false,
         {"00000 CLI1 C D 122.00", "00001 4000 A A 100.00 CLI1", "00002 CLI1 C A 22.00 2500",
          "00003 2500 A D 22.00 CLI1", "00004 2500 A A 22.00 CLI1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sql("DELETE FROM MOVCO");
        Sql("UPDATE QVCONFIG SET NDATA=1 WHERE CODICE=90002");
        ApplicationState::Current().CompanyOptions().SetFlag(10141, c.singleRule);
        SalesInvoice("0000001", c.date);
        if (c.split) {
            Put(document_->FATIVASOSP, "S");
            Put(document_->SPLITPA_SN, "S");
        }
        QVObjDocumentEngine& e = Engine();
        Vat(e, 0, "22", c.first + c.second, c.vat);
        if (c.first != 0 || c.second != 0) Account(e, 0, "      4000", c.first);
        if (c.second != 0) Account(e, 1, "      4010", c.second);
        e.DocumentTotals.vat = c.vat;
        e.DocumentTotals.document = c.first + c.second + c.vat;
        ASSERT_TRUE(e.PostInvoice());
        EXPECT_EQ(Rows("0000001"), c.rows);
    }
}

// Instalments below half a cent are left out; half a cent is written.
TEST_P(InvoicePostingTest, TinyInstalments) {
    SalesInvoice();
    QVObjDocumentEngine& e = Engine();
    Vat(e, 0, "22", 0.01, 0);
    Account(e, 0, "      4000", 0.01);
    e.DocumentTotals.document = 0.01;
    Instalment(e, 0, "20240215", "7", 0.004);
    Instalment(e, 1, "20240315", "7", 0.005);
    ASSERT_TRUE(e.PostInvoice());
    EXPECT_EQ(e.PostedNumbers, (Lines{"0000001", "0000002"}));
    EXPECT_EQ(Count("MOVCO WHERE CASO='4'"), 2);
    EXPECT_EQ(Count("MOVCO WHERE NUMRATA=1"), 2);
}

// A purchase invoice of a supplier: the supplier on the credit side, payables accounts.
TEST_P(InvoicePostingTest, PurchaseInvoice) {
    SalesInvoice();
    Put(document_->C_F, "F");
    Put(document_->DESTINATAR, "FOR1");
    Put(document_->AccountingCausal, "FTA");
    Put(document_->DocumentKind, "B");
    QVObjDocumentEngine& e = Engine();
    Vat(e, 0, "22", 100, 22);
    Account(e, 0, "      5000", 100);
    e.DocumentTotals.vat = 22;
    e.DocumentTotals.document = 122;
    Instalment(e, 0, "20240215", "7", 122);
    ASSERT_TRUE(e.PostInvoice());
    EXPECT_EQ(Rows("0000001"), (Lines{"00000 FOR1 F A 122.00", "00001 5000 A D 100.00 FOR1",
                                      "00002 1600 A D 22.00 FOR1"}));
    EXPECT_EQ(Rows("0000002"), (Lines{"00000 FOR1 F D 122.00 2410", "00001 2410 A A 122.00 FOR1"}));
    EXPECT_EQ(QueryText("SELECT SOSPESO_SN FROM MOVCO WHERE NUMERO='0000002' AND RIGA='00000'"), "S");
}

// What the posting stands on is checked first: a refused document writes nothing and says why.
TEST_P(InvoicePostingTest, RefusedDocuments) {
    struct Case {
        const char* name;
        void (*prepare)(QVObjTESDOCUMPrint&, QVObjDocumentEngine&);
        unsigned short message;
    };
    const Case cases[] = {
        {"missing causal", [](QVObjTESDOCUMPrint& d, QVObjDocumentEngine&) { Put(d.AccountingCausal, "XXX"); }, 64752},
        {"missing register", [](QVObjTESDOCUMPrint& d, QVObjDocumentEngine&) { Put(d.AccountingCausal, "RD"); }, 64753},
        {"no customer", [](QVObjTESDOCUMPrint& d, QVObjDocumentEngine&) { Put(d.DESTINATAR, ""); }, 64755},
        {"eleventh VAT code", [](QVObjTESDOCUMPrint&, QVObjDocumentEngine& e) { e.VatOverflow = true; }, 64760},
        {"101st account", [](QVObjTESDOCUMPrint&, QVObjDocumentEngine& e) { e.AccountOverflow = true; }, 64761},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Errors().clear();
        SalesInvoice();
        QVObjDocumentEngine& e = Engine();
        Vat(e, 0, "22", 100, 22);
        Account(e, 0, "      4000", 100);
        e.DocumentTotals.vat = 22;
        e.DocumentTotals.document = 122;
        c.prepare(*document_, e);
        EXPECT_FALSE(e.PostInvoice());
        ASSERT_FALSE(Errors().empty());
        EXPECT_NE(Errors().back().find(Trim(GetMessageText(c.message)).substr(0, 12)), std::string::npos)
            << Errors().back();
        ExpectNothingPosted();
    }
    // A register without its VAT account.
    Sql("UPDATE CAUSCONT SET REGISTRIVA='V9' WHERE CODICE='FTV'");
    SalesInvoice();
    EXPECT_FALSE(Engine().PostInvoice());
    ExpectNothingPosted();
}

// A write refused in the middle (a VAT row, the third due-date registration, a gift row) rolls the
// whole document back: no row, no balance, the counters as they were.
TEST_P(InvoicePostingTest, FailureLeavesNothing) {
    struct Case {
        const char* name;
        const char* table;
        const char* when;
    };
    const Case cases[] = {{"VAT row", "MOVIVA", ""},
                          {"third due date", "MOVCO", "NEW.NUMERO='0000004'"},
                          {"gift goods row", "MOVCO", "NEW.SOTTOCONTO='4100'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Refuse(c.table, "INSERT", c.when);
        FullInvoice();
        EXPECT_FALSE(engine_->PostInvoice());
        EXPECT_FALSE(Errors().empty());
        ExpectNothingPosted();
        EXPECT_TRUE(engine_->PostedNumbers.empty());
        Sql(std::string("DROP TRIGGER refuse_") + c.table + (IsPostgres() ? std::string(" ON ") + c.table : ""));
        if (IsPostgres()) Sql(std::string("DROP FUNCTION refuse_") + c.table + "()");
        Errors().clear();
    }
}

// Inside a caller's transaction the engine commits nothing: the caller's rollback takes it all.
TEST_P(InvoicePostingTest, JoinsTheCallersTransaction) {
    QVObjDocumentEngine& e = FullInvoice();
    {
        TransactionScope caller(Db());
        ASSERT_TRUE(e.PostInvoice());
        EXPECT_GT(Count("MOVCO"), 0);
        caller.Rollback();
    }
    ExpectNothingPosted();
    {
        TransactionScope caller(Db());
        ASSERT_TRUE(e.PostInvoice());
        ASSERT_TRUE(caller.Commit());
    }
    EXPECT_EQ(Count("MOVCO"), 17);
}

// Taking a posting back leaves no row of it and the balances as before; a refused deletion keeps all.
TEST_P(InvoicePostingTest, DeletionTakesEverythingBack) {
    QVObjDocumentEngine& e = FullInvoice();
    ASSERT_TRUE(e.PostInvoice());
    // The invoice's Intrastat row and commission row.
    document_->AgentCommissions = true;
    Sql("INSERT INTO INTRA (NUMERO, TIPOPROTOC, NUMFATTU, ESERCIZIO, DATAFATT) VALUES "
        "('0000001','FA','0000012','2024','20240115')");
    Sql("INSERT INTO PROVAGEN (NUMERO, TIPOPROTOC, NUMEROFATT, ESERCIZIO, DATAFATT) VALUES "
        "('0000001','FA','0000012','2024','20240115')");
    Refuse("MOVCO", "DELETE", "OLD.NUMERO='0000003'");
    EXPECT_FALSE(e.DeleteInvoicePosting("FA", "0000012", "20240115", "", "", "0000001", "20240115"));
    EXPECT_EQ(Count("MOVCO"), 17);
    EXPECT_EQ(Count("MOVIVA"), 2);
    EXPECT_EQ(Count("INTRA"), 1);
    EXPECT_EQ(Count("PROVAGEN"), 1);
    EXPECT_DOUBLE_EQ(Balance("CLI1", "DARE"), 1330);
    Sql(IsPostgres() ? "DROP TRIGGER refuse_MOVCO ON MOVCO" : "DROP TRIGGER refuse_MOVCO");
    Errors().clear();
    EXPECT_TRUE(e.DeleteInvoicePosting("FA", "0000012", "20240115", "", "", "0000001", "20240115"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(Count("MOVCO"), 0);
    EXPECT_EQ(Count("MOVIVA"), 0);
    EXPECT_EQ(Count("INTRA"), 0);
    EXPECT_EQ(Count("PROVAGEN"), 0);
    EXPECT_NEAR(QueryNumber("SELECT COALESCE(SUM(ABS(DARE))+SUM(ABS(AVERE)),0) FROM TASALSOT"), 0, 1e-9);
    EXPECT_TRUE(e.DeleteInvoicePosting("FA", "0000012", "20240115", "", "", "", ""));
}

// The customer's credit exposure is corrected with the posting of a document numbered at posting,
// and taken back with it when the posting fails.
TEST_P(InvoicePostingTest, CreditExposure) {
    ApplicationState::Current().CompanyOptions().SetFlag(10079, true);
    QVObjDocumentEngine& e = FullInvoice();
    document_->NumberAtPosting = true;
    e.DocumentTotals.creditExposure[0] = 1330;
    ASSERT_TRUE(e.PostInvoice()) << (Errors().empty() ? "" : Errors().back());
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT IMPMSPED FROM CFVEN WHERE CODCF='CLI1'"), -1330);
    Refuse("MOVIVA", "INSERT");
    EXPECT_FALSE(e.PostInvoice());
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT IMPMSPED FROM CFVEN WHERE CODCF='CLI1'"), -1330);
}

// With the data warehouse kept, every registration of the posting is added to it in the posting's
// transaction: an export that fails (here the warehouse refuses common data kept in the company's
// database) refuses the whole posting.
TEST_P(InvoicePostingTest, DataWarehouseExportFailureRefusesThePosting) {
    ApplicationState::Current().CompanyOptions().SetFlag(10281, true);
    QVObjDocumentEngine& e = FullInvoice();
    EXPECT_FALSE(e.PostInvoice());
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors().back().find(Trim(GetMessageText(64750)).substr(0, 9)), std::string::npos) << Errors().back();
    ExpectNothingPosted();
}

// The deletion removes the registrations from the data warehouse inside its transaction: a removal
// that fails keeps everything.
TEST_P(InvoicePostingTest, DataWarehouseRemovalFailureKeepsThePosting) {
    QVObjDocumentEngine& e = FullInvoice();
    ASSERT_TRUE(e.PostInvoice());
    ApplicationState::Current().CompanyOptions().SetFlag(10281, true);
    EXPECT_FALSE(e.DeleteInvoicePosting("FA", "0000012", "20240115", "", "", "0000001", "20240115"));
    EXPECT_EQ(Count("MOVCO"), 17);
    EXPECT_EQ(Count("MOVIVA"), 2);
    EXPECT_DOUBLE_EQ(Balance("CLI1", "DARE"), 1330);
}

TELVO_DB_TEST_SUITE(InvoicePostingTest);
