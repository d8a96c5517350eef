// The supplier's last price rebuilt from the stored purchases on both databases, and the price
// steps of a stored row posted again: the newest purchase whose causal keeps last prices sets the
// row, none left deletes it; a revised row moves the article's and the supplier's last price, while
// the rebuild of the stock totals leaves every price alone. Rows inserted through the prepared
// statement are stored as the plain insert stores them.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "SizeRowsStandIn.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjCAUSMAGA.h"
#include "warehouse/QVObjGIAC.h"
#include "warehouse/QVObjGIACESE.h"
#include "warehouse/QVObjGIACTAG.h"
#include "warehouse/QVObjGIAUBICA.h"
#include "warehouse/QVObjMOVIMAG.h"
#include "warehouse/QVObjPRULTACQ.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
}  // namespace

class LastPricesTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QVObjCAUSMAGA(Db(), false, false).CreateTable(0));
        for (const char* code : {"ACQ", "ACN"}) {
            QVObjCAUSMAGA causal(Db(), false, false);
            Set(causal.CODCAUMAG, code);
            for (int b = 0; b < QVObjCAUSMAGA::BucketCount; ++b)
                std::snprintf(const_cast<char*>(causal.BucketSign(b)), 2, "%c", b == 1 ? '+' : 'N');
            Set(causal.MOVAQUANT, "S");
            Set(causal.MOVAVALOR, "S");
            Set(causal.AGG_TOTALI, "S");
            Set(causal.ULTPREACQ, code[2] == 'Q' ? "S" : "N");
            Set(causal.AGGPREVEN, "N");
            ASSERT_TRUE(causal.Append(false));
        }
        ASSERT_TRUE(QVObjGIACESE(Db(), "2026", "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIAC(Db(), "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIACTAG(Db(), "2026", "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIAUBICA(Db(), true, 0).CreateTable(0));
        ASSERT_TRUE(Movement().CreateTable(0));
        ASSERT_TRUE(QVObjPRULTACQ(Db(), false).CreateTable(0));
        QVObjANAMAGA articles(Db(), Db(), 6, "A", 1, 6);
        ASSERT_TRUE(articles.CreateTable(0));
        Set(articles.CODICE, "ART1");
        ASSERT_TRUE(articles.Append(false));
        QVObjMOVIMAG::KeepSupplierPrices = true;
        causal_ = std::make_unique<QVObjCAUSMAGA>(Db(), false, false);
        article_ = std::make_unique<QVObjANAMAGA>(Db(), Db(), 6, "A", 1, 6);
    }
    void TearDown() override {
        QVObjMOVIMAG::KeepSupplierPrices = false;
        movements_.clear();
        causal_.reset();
        article_.reset();
        RecordTest::TearDown();
    }
    QVObjMOVIMAG& Movement(bool prepared = false) {
        movements_.push_back(std::make_unique<QVObjMOVIMAG>(Db(), "2026", "20261218", 2, 3, 2, 2, "MARIO", 0, prepared, false));
        movements_.back()->SetSizeRows(std::make_unique<SizeRowsStandIn>());
        return *movements_.back();
    }
    // A purchase of 2 pieces from supplier F1.
    void Purchase(const char* number, const char* date, const char* causal, double price, bool prepared = false) {
        QVObjMOVIMAG& movement = Movement(prepared);
        ASSERT_TRUE(causal_->FindByCode(causal));
        ASSERT_TRUE(article_->FindByCode("ART1"));
        Set(movement.NUMERO, number);
        Set(movement.TIPO, "BF");
        Set(movement.DATA, date);
        Set(movement.C_F, "F");
        Set(movement.CLI_FOR, "F1");
        Set(movement.TIPOEFFET, "B");
        movement.PRNETTO = price;
        movement.SetQuantity(2);
        movement.SetCausalRecord(causal_.get());
        movement.SetArticleRecord(article_.get());
        ASSERT_EQ(movement.PostStock(true, false, true, true), QVObjMOVIMAG::Posted);
    }
    double SupplierPrice() { return QueryNumber("SELECT COALESCE((SELECT PRULTACQUI FROM PRULTACQ WHERE C_F='F'),-1)"); }
    bool Rebuild() {
        QVObjPRULTACQ prices(Db(), false);
        Set(prices.UpdateDate, "20261218");
        return prices.RebuildFromMovements("F1", "ART1");
    }
    std::unique_ptr<QVObjCAUSMAGA> causal_;
    std::unique_ptr<QVObjANAMAGA> article_;
    std::vector<std::unique_ptr<QVObjMOVIMAG>> movements_;
};

TEST_P(LastPricesTest, SupplierRowRebuiltFromTheNewestKeptPurchase) {
    Purchase("0000001", "20260110", "ACQ", 5);
    Purchase("0000002", "20260120", "ACN", 7);  // its causal keeps no last price
    EXPECT_DOUBLE_EQ(SupplierPrice(), 5);
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE PRULTACQ SET PRULTACQUI=9, DTULTACQUI='20260125'"));
    ASSERT_TRUE(Rebuild());
    EXPECT_DOUBLE_EQ(SupplierPrice(), 5);
    EXPECT_EQ(QueryText("SELECT DTULTACQUI FROM PRULTACQ"), "20260110");
    EXPECT_EQ(QueryText("SELECT NUMERO FROM PRULTACQ"), "0000001");
    // No purchase keeps a price any more: the row goes.
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIMAG SET CAUSALE='ACN'"));
    ASSERT_TRUE(Rebuild());
    EXPECT_DOUBLE_EQ(SupplierPrice(), -1);
    // A missing row is not created.
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIMAG SET CAUSALE='ACQ'"));
    ASSERT_TRUE(Rebuild());
    EXPECT_DOUBLE_EQ(SupplierPrice(), -1);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(LastPricesTest, RevisedRowMovesPricesAndStockRebuildLeavesThem) {
    Purchase("0000001", "20260110", "ACQ", 5);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT PRULTACQUI FROM ANAMAGA"), 5);
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE MOVIMAG SET PRNETTO=6"));
    QVObjMOVIMAG& stored = Movement();
    ASSERT_TRUE(stored.FindByCode("000000100000"));
    ASSERT_TRUE(causal_->FindByCode("ACQ"));
    ASSERT_TRUE(article_->FindByCode("ART1"));
    stored.SetCausalRecord(causal_.get());
    stored.SetArticleRecord(article_.get());
    ASSERT_TRUE(stored.RepostStoredRow());
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT PRULTACQUI FROM ANAMAGA"), 6);
    EXPECT_DOUBLE_EQ(SupplierPrice(), 6);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT CARICOQ FROM GIACESE WHERE VAVEVOZED IS NULL"), 4);
    // The stock rebuild reposts the totals only.
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE PRULTACQ SET PRULTACQUI=9"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ANAMAGA SET PRULTACQUI=9"));
    QVObjMOVIMAG& rebuild = Movement();
    rebuild.SetCausalRecord(causal_.get());
    rebuild.SetArticleRecord(article_.get());
    ASSERT_TRUE(rebuild.RebuildStockFromMovements());
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT CARICOQ FROM GIACESE WHERE VAVEVOZED IS NULL"), 2);
    EXPECT_DOUBLE_EQ(SupplierPrice(), 9);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT PRULTACQUI FROM ANAMAGA"), 9);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(LastPricesTest, PreparedInsertStoresTheSameRow) {
    Purchase("0000001", "20260110", "ACQ", 5);
    Purchase("0000002", "20260110", "ACQ", 5, true);
    Purchase("0000003", "20260111", "ACQ", 4.5, true);  // the statement serves the next row too
    const char* columns = "ESERCIZIO,RIGA,TIPO,DATA,ARTICOLO,CAUSALE,CARICO,C_F,CLI_FOR,UTENTE,ULT_AGG,RIGAPROT";
    auto row = [&](const char* number) {
        std::string values;
        for (const char* c = columns; *c;) {
            const char* end = std::strchr(c, ',');
            std::string name = end ? std::string(c, end) : std::string(c);
            values += QueryText("SELECT " + name + " FROM MOVIMAG WHERE NUMERO='" + number + "'") + "|";
            c = end ? end + 1 : c + name.size();
        }
        return values;
    };
    EXPECT_EQ(row("0000002"), row("0000001"));
    for (const char* number : {"0000001", "0000002"}) {
        EXPECT_DOUBLE_EQ(QueryNumber(std::string("SELECT QUANTITA FROM MOVIMAG WHERE NUMERO='") + number + "'"), 2);
        EXPECT_DOUBLE_EQ(QueryNumber(std::string("SELECT PRNETTO FROM MOVIMAG WHERE NUMERO='") + number + "'"), 5);
    }
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT PRNETTO FROM MOVIMAG WHERE NUMERO='0000003'"), 4.5);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT CARICOQ FROM GIACESE WHERE VAVEVOZED IS NULL"), 6);
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(LastPricesTest);
