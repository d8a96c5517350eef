// The Intrastat row of a document row: periods of a quarterly declarant, credit notes of a later
// period, supplementary units, the nature code by reference year, service rectifications, a
// refused row, and the rows deleted with the invoice's posting.
#include "DocumentEngineFixture.h"

#include "tables/QVObjCAUTRASP.h"
#include "tables/QVObjCPG.h"
#include "tables/QVObjSTATIEST.h"

#include <gtest/gtest.h>

class IntrastatRowTest : public DocumentEngineTest {
protected:
    void SetUp() override {
        DocumentEngineTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCAUTRASP causals(Db());
        ASSERT_TRUE(causals.CreateTable(0));
        QVObjSTATIEST countries(Db());
        ASSERT_TRUE(countries.CreateTable(0));
        QVObjCPG terms(Db());
        ASSERT_TRUE(terms.CreateTable(0));
        Sql("INSERT INTO CAUTRASP (CODICE, NATURATRAN, NATTRA2022, BNATURATRA, STATO) VALUES ('VEN','1','11','2','S')");
        Sql("INSERT INTO STATIEST (CODICE, STATOINTRA, STATO) VALUES ('004','DE','S')");
        Sql("UPDATE ESC SET PERIFINT_C='T', PERIFINTRA='M', PERSEVEN='M'");
        Sql("UPDATE QVCONFIG SET NDATA=1 WHERE CODICE=90007");
        if (Count("QVCONFIG WHERE CODICE=90007") == 0) Sql("INSERT INTO QVCONFIG (CODICE, NDATA) VALUES (90007, 1)");
    }
    // A goods row of 10 pieces of 2 kg at 100 to a German customer, on an invoice of the date.
    QVObjDocumentEngine& GoodsRow(const char* date) {
        SalesInvoice("0000012", date);
        Put(document_->TIPODOCUM, "F");
        Put(document_->COD_NAZION, "004");
        Put(document_->CAUSTRASPO, "VEN");
        QVObjDocumentEngine& e = engine_ ? *engine_ : Engine();
        e.QUANTITA = 10;
        Put(e.UNIMISURA, "PZ");
        e.ANAMAGA_PESOKG = 2;
        e.ANAMAGA_COEFINTRA = 1;
        Put(e.ANAMAGA_CLASDOGANA, "84713000");
        Put(e.ANAMAGA_SERVIZI_SN, "N");
        e.RowAmount = 100;
        return e;
    }
    std::string Column(const std::string& column, const std::string& number = "0000001") {
        return QueryText("SELECT " + column + " FROM INTRA WHERE NUMERO='" + number + "'");
    }
};

TEST_P(IntrastatRowTest, QuarterlyPeriodsAndCodes) {
    struct Case {
        const char* date;
        const char* period;
        const char* nature;
    };
    const Case cases[] = {{"20240515", "2", "11"}, {"20240630", "2", "11"}, {"20240701", "3", "11"}, {"20210310", "1", "1"}};
    int number = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        QVObjDocumentEngine& e = GoodsRow(c.date);
        ASSERT_TRUE(e.WriteIntrastatRow()) << (Errors().empty() ? "" : Errors().back());
        char row[8];
        std::snprintf(row, sizeof row, "%07d", number++);
        EXPECT_EQ(Trim(Column("PERIODORIF", row)), c.period);
        EXPECT_EQ(Column("PERIODORET", row), std::string(c.date, 4));
        EXPECT_EQ(Trim(Column("NATMERCI", row)), c.nature);
        EXPECT_EQ(Column("TIPOPERIOD", row), "T");
        EXPECT_EQ(Column("ACQ_VEN", row), "V");
        EXPECT_EQ(Column("STATDESTIN", row), "DE");
        EXPECT_EQ(Trim(Column("CODDOGAN", row)), "84713000");
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT MASSA FROM INTRA WHERE NUMERO='" + std::string(row) + "'"), 20);
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT UNISUPPL FROM INTRA WHERE NUMERO='" + std::string(row) + "'"), 10);
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT IMPLIRE FROM INTRA WHERE NUMERO='" + std::string(row) + "'"), 100);
    }
}

// A goods credit note of a later quarter than the invoice it refers to; a unit in kilograms.
TEST_P(IntrastatRowTest, CreditNoteOfALaterPeriod) {
    QVObjDocumentEngine& e = GoodsRow("20240805");
    Put(document_->TIPODOCUM, "N");
    Put(document_->DATADOCUME, "20240410");
    Put(e.UNIMISURA, "kg");
    ASSERT_TRUE(e.WriteIntrastatRow());
    EXPECT_EQ(Column("SEGNO"), "-");
    EXPECT_EQ(Trim(Column("PERIODORIF")), "2");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT IMPLIRE FROM INTRA"), -100);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT MASSA FROM INTRA"), -20);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT UNISUPPL FROM INTRA"), 0);
}

// Services: an ordinary one refers to itself; a rectification without the corrected number writes
// nothing.
TEST_P(IntrastatRowTest, Services) {
    QVObjDocumentEngine& e = GoodsRow("20240515");
    Put(e.ANAMAGA_SERVIZI_SN, "S");
    Put(e.ANAMAGA_COD_SERVIZ, "620100");
    ASSERT_TRUE(e.WriteIntrastatRow());
    EXPECT_EQ(Column("SERVIZI_SN"), "S");
    EXPECT_EQ(Trim(Column("NUMERO_RET")), "0000012");
    EXPECT_EQ(Column("DATA_RET"), "20240515");
    EXPECT_EQ(Column("TIPOPERIOD"), "M");
    EXPECT_EQ(Trim(Column("PERIODORIF")), "05");
    EXPECT_EQ(QueryText("SELECT COALESCE(CODDOGAN,'') FROM INTRA"), "");
    Put(e.RETSERV_SN, "S");
    Put(e.DATA_RET, "20240301");
    EXPECT_TRUE(e.WriteIntrastatRow());
    EXPECT_EQ(Count("INTRA"), 1);
}

// A refused row leaves nothing and says so; the deletion of the posting takes the rows away.
TEST_P(IntrastatRowTest, RefusedRowAndDeletion) {
    Refuse("INTRA", "INSERT");
    QVObjDocumentEngine& e = GoodsRow("20240515");
    EXPECT_FALSE(e.WriteIntrastatRow());
    EXPECT_FALSE(Errors().empty());
    EXPECT_EQ(Count("INTRA"), 0);
    EXPECT_EQ(Counter(90007), 1);
    Sql(IsPostgres() ? "DROP TRIGGER refuse_INTRA ON INTRA" : "DROP TRIGGER refuse_INTRA");
    ASSERT_TRUE(e.WriteIntrastatRow());
    ASSERT_TRUE(e.WriteIntrastatRow());
    EXPECT_EQ(Count("INTRA"), 2);
    EXPECT_TRUE(e.DeleteInvoicePosting("FA", "0000012", "20240515", "", "", "", "20240515"));
    EXPECT_EQ(Count("INTRA"), 0);
}

TELVO_DB_TEST_SUITE(IntrastatRowTest);
