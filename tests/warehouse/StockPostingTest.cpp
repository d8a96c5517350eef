// Posting movement rows on both databases: each case on fresh totals, checked on the warehouse and
// total rows, the size and location rows and the stored row; reversal, the row counter's overflow
// into a new movement number, and a failed stock update that the caller rolls back.
#include "admin/QVObjQVCONFIG.h"
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "SizeRowsStandIn.h"
#include "db/TextAndAmount.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjCAUSMAGA.h"
#include "warehouse/QVObjGIAC.h"
#include "warehouse/QVObjGIACESE.h"
#include "warehouse/QVObjGIACTAG.h"
#include "warehouse/QVObjGIAUBICA.h"
#include "warehouse/QVObjMOVIMAG.h"
#include "warehouse/QVObjPRULTACQ.h"
#include "warehouse/StockTotalRecord.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}

struct CausalShape {
    const char* code;
    const char* signs;  // eleven bucket signs
    const char* warehouse;
    const char* linked;
    const char* totals;
};
const CausalShape Causals[] = {{"ACQ", "N+NNNNNNNNN", "", "", "S"},    {"VEN", "NNN+NNNNNNN", "", "", "S"},
                               {"NTO", "NN+NNNNNNNN", "", "", "N"},    {"APE", "+NNNNNNNNNN", "", "", "S"},
                               {"OCL", "NNNNN+NNNNN", "", "", "S"},    {"TR1", "NNNN+NNNNNN", "001", "TR2", "S"},
                               {"TR2", "NN+NNNNNNNN", "002", "", "S"}, {"NUL", "NNNNNNNNNNN", "", "", "S"}};
}  // namespace

class StockPostingTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjCAUSMAGA causals(Db(), false, false);
        ASSERT_TRUE(causals.CreateTable(0));
        for (const CausalShape& shape : Causals) {
            QVObjCAUSMAGA causal(Db(), false, false);
            Set(causal.CODCAUMAG, shape.code);
            Set(causal.CODZODARE, shape.warehouse);
            Set(causal.CODCAUCON, shape.linked);
            for (int b = 0; b < QVObjCAUSMAGA::BucketCount; ++b)
                std::snprintf(const_cast<char*>(causal.BucketSign(b)), 2, "%c", shape.signs[b]);
            Set(causal.MOVAQUANT, "S");
            Set(causal.MOVAVALOR, "S");
            Set(causal.AGG_TOTALI, shape.totals);
            ASSERT_TRUE(causal.Append(false));
        }
        ASSERT_TRUE(QVObjGIACESE(Db(), "2026", "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIAC(Db(), "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIACTAG(Db(), "2026", "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIAUBICA(Db(), true, 0).CreateTable(0));
        ASSERT_TRUE(Movement().CreateTable(0));
        Set(QVObjMOVIMAG::OpeningCausal, "APE");
        QVObjANAMAGA articles(Db(), Db(), 6, "A", 1, 6);
        ASSERT_TRUE(articles.CreateTable(0));
        Set(articles.CODICE, "ART1");
        ASSERT_TRUE(articles.Append(false));
        ASSERT_TRUE(QVObjPRULTACQ(Db(), false).CreateTable(0));
    }
    void TearDown() override {
        QVObjMOVIMAG::OpeningCausal[0] = '\0';
        QVObjMOVIMAG::KeepSupplierPrices = QVObjMOVIMAG::KeepCustomerPrices = false;
        StockTotalRecord::SelfCommit = false;
        movements_.clear();
        causal_.reset();
        article_.reset();
        RecordTest::TearDown();
    }
    QVObjMOVIMAG& Movement() {
        movements_.push_back(std::make_unique<QVObjMOVIMAG>(Db(), "2026", "20261218", 2, 3, 2, 2, "MARIO", 0, false, false));
        QVObjMOVIMAG& movement = *movements_.back();
        movement.SetSizeRows(std::make_unique<SizeRowsStandIn>());
        return movement;
    }
    // A row of the article through the causal, numbered 0000001 from row 0.
    int Post(QVObjMOVIMAG& movement, const char* causalCode, const char* warehouse, const char* location,
             double quantity, double price, const std::vector<double>& sizes = {}, bool postOrders = true) {
        causal_ = std::make_unique<QVObjCAUSMAGA>(Db(), false, false);
        EXPECT_TRUE(causal_->FindByCode(causalCode));
        article_ = std::make_unique<QVObjANAMAGA>(Db(), Db(), 6, "A", 1, 6);
        Set(article_->CODICE, "ART1");
        article_->COEFACQVEN = coefficient_;
        if (IsBlank(movement.NUMERO)) Set(movement.NUMERO, "0000001");
        Set(movement.TIPO, "MM");
        Set(movement.VAVEVOZED, warehouse);
        Set(movement.UBICAZIONE, location);
        movement.PRNETTO = price;
        if (sizes.empty()) {
            movement.SetQuantity(quantity);
        } else {
            double q[QVObjMOVIMAG::Sizes] = {};
            for (size_t n = 0; n < sizes.size(); ++n) q[n] = sizes[n];
            movement.SetSizeQuantities(q);
        }
        movement.PostOrders = postOrders;
        movement.SetCausalRecord(causal_.get());
        movement.SetArticleRecord(article_.get());
        return movement.PostStock(true, true, true, true);
    }
    // A row posted with a stored article.
    int PostWith(QVObjMOVIMAG& movement, QVObjANAMAGA& article, const char* causalCode, double quantity, double price) {
        causal_ = std::make_unique<QVObjCAUSMAGA>(Db(), false, false);
        EXPECT_TRUE(causal_->FindByCode(causalCode));
        Set(movement.NUMERO, "0000001");
        Set(movement.TIPO, "MM");
        Set(movement.VAVEVOZED, "001");
        movement.PRNETTO = price;
        movement.SetQuantity(quantity);
        movement.SetCausalRecord(causal_.get());
        movement.SetArticleRecord(&article);
        return movement.PostStock(true, false, true, true);
    }
    double Number(const std::string& sql) { return QueryNumber("SELECT COALESCE((" + sql + "),0)"); }

    double coefficient_ = 0;
    std::unique_ptr<QVObjCAUSMAGA> causal_;
    std::unique_ptr<QVObjANAMAGA> article_;
    std::vector<std::unique_ptr<QVObjMOVIMAG>> movements_;
    // The yearly row of a warehouse (blank: the all-warehouse row) and the order row, created and
    // set to the given figures.
    void Figures(const char* year, const char* warehouse, const std::string& yearly, const std::string& orders = "") {
        QVObjGIACESE rows(Db(), year, "", "");
        ASSERT_TRUE(rows.FindByCode((std::string(warehouse) + Padded("ART1")).c_str()));
        std::string where = IsBlank(warehouse) ? "VAVEVOZED IS NULL" : std::string("VAVEVOZED='") + warehouse + "'";
        ASSERT_TRUE(Db()->ExecuteDirect(("UPDATE GIACESE SET " + yearly + " WHERE ESERCIZIO='" + year + "' AND " + where).c_str()));
        if (orders.empty()) return;
        QVObjGIAC order(Db(), "", "");
        ASSERT_TRUE(order.FindByCode((std::string(warehouse) + Padded("ART1")).c_str()));
        ASSERT_TRUE(Db()->ExecuteDirect(("UPDATE GIAC SET " + orders + " WHERE " + where).c_str()));
    }
    static std::string Padded(std::string text) {
        text.resize(30, ' ');
        return text;
    }
};

TEST_P(StockPostingTest, CasesOnFreshTotals) {
    struct Case {
        const char* name;
        const char* causal;
        const char* warehouse;
        const char* location;
        double quantity, price, coefficient;
        std::vector<double> sizes;
        bool postOrders;
        bool reverse;
        std::vector<std::pair<const char*, double>> checks;
    };
    const Case cases[] = {
        {"purchase in purchase units", "ACQ", "001", "", 10, 24, 12, {}, true, false,
         {{"SELECT QUANTITA FROM MOVIMAG", 120}, {"SELECT PRNETTO FROM MOVIMAG", 2},
          {"SELECT CARICOQ FROM GIACESE WHERE VAVEVOZED='001'", 120}, {"SELECT CARICOV FROM GIACESE WHERE VAVEVOZED='001'", 240},
          {"SELECT CARICOQ FROM GIACESE WHERE VAVEVOZED IS NULL", 120}, {"SELECT CARICOV FROM GIACESE WHERE VAVEVOZED IS NULL", 240},
          {"SELECT COUNT(*) FROM MOVIMAG WHERE CARICO='+' AND SCARICO='N' AND CAUSALE='ACQ'", 1}, {"SELECT COUNT(*) FROM GIAC", 0}}},
        {"sale from a location", "VEN", "001", "L", 5, 3, 0, {}, true, false,
         {{"SELECT SCARICOQ FROM GIACESE WHERE VAVEVOZED='001'", 5}, {"SELECT SCARICOV FROM GIACESE WHERE VAVEVOZED IS NULL", 15},
          {"SELECT GIACENZA FROM GIAUBICA WHERE UBICAZIONE='L'", -5}}},
        {"sale reversed", "VEN", "001", "L", 5, 3, 0, {}, true, true,
         {{"SELECT SCARICOQ FROM GIACESE WHERE VAVEVOZED='001'", 0}, {"SELECT SCARICOV FROM GIACESE WHERE VAVEVOZED IS NULL", 0},
          {"SELECT GIACENZA FROM GIAUBICA WHERE UBICAZIONE='L'", 0}, {"SELECT COUNT(*) FROM MOVIMAG", 1}}},
        {"no totals, warehouse", "NTO", "001", "", 3, 1, 0, {}, true, false,
         {{"SELECT ALTRICARIQ FROM GIACESE WHERE VAVEVOZED='001'", 3}, {"SELECT ALTRICARIQ FROM GIACESE WHERE VAVEVOZED IS NULL", 0}}},
        {"no totals, no warehouse", "NTO", "", "", 3, 1, 0, {}, true, false,
         {{"SELECT ALTRICARIQ FROM GIACESE WHERE VAVEVOZED IS NULL", 3}, {"SELECT COUNT(*) FROM GIACESE WHERE VAVEVOZED IS NOT NULL", 0}}},
        {"opening with sizes", "APE", "001", "", 0, 0, 0, {2, 0, 1}, true, false,
         {{"SELECT INVENTARIQ FROM GIACESE WHERE VAVEVOZED='001'", 3}, {"SELECT GIACTAG01 FROM GIACTAG WHERE VAVEVOZED='001'", 2},
          {"SELECT GIACTAG03 FROM GIACTAG WHERE VAVEVOZED IS NULL", 1}, {"SELECT CONSTAG01 FROM GIACTAG WHERE VAVEVOZED='001'", 0},
          {"SELECT COUNT(*) FROM MOVIMAG WHERE MOVITAG_SN='S'", 1}}},
        {"customer order, orders off", "OCL", "001", "", 0, 0, 0, {2}, false, false,
         {{"SELECT SUM(ORDCLIQ) FROM GIAC", 0}, {"SELECT CONSTAG01 FROM GIACTAG WHERE VAVEVOZED='001'", -2}}},
        {"customer order, orders on", "OCL", "001", "", 0, 0, 0, {2}, true, false,
         {{"SELECT ORDCLIQ FROM GIAC WHERE VAVEVOZED='001'", 2}, {"SELECT ORDCLIQ FROM GIAC WHERE VAVEVOZED IS NULL", 2},
          {"SELECT CONSTAG01 FROM GIACTAG WHERE VAVEVOZED IS NULL", -2}}},
        {"transfer", "TR1", "", "L1", 4, 1, 0, {}, true, false,
         {{"SELECT COUNT(*) FROM MOVIMAG WHERE RIGA='00000' AND VAVEVOZED='001' AND UBICAZIONE='L1'", 1},
          {"SELECT COUNT(*) FROM MOVIMAG WHERE RIGA='00001' AND VAVEVOZED='002' AND UBICAZIONE='L2' AND CAUSALE='TR2'", 1},
          {"SELECT ALTRISCARQ FROM GIACESE WHERE VAVEVOZED='001'", 4}, {"SELECT ALTRICARIQ FROM GIACESE WHERE VAVEVOZED='002'", 4},
          {"SELECT ALTRICARIQ - ALTRISCARQ FROM GIACESE WHERE VAVEVOZED IS NULL", 0},
          {"SELECT GIACENZA FROM GIAUBICA WHERE VAVEVOZED='001' AND UBICAZIONE='L1'", -4},
          {"SELECT GIACENZA FROM GIAUBICA WHERE VAVEVOZED='002' AND UBICAZIONE='L2'", 4}}},
        {"all signs N", "NUL", "001", "L", 5, 1, 0, {}, true, false,
         {{"SELECT COUNT(*) FROM GIACESE", 0}, {"SELECT COUNT(*) FROM GIAC", 0}, {"SELECT COUNT(*) FROM GIAUBICA", 0},
          {"SELECT COUNT(*) FROM MOVIMAG WHERE INVENTARIO='N' AND CAUSALE='NUL' AND QUANTITA=5", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"GIACESE", "GIAC", "GIACTAG", "GIAUBICA", "MOVIMAG"})
            ASSERT_TRUE(Db()->ExecuteDirect((std::string("DELETE FROM ") + table).c_str()));
        coefficient_ = c.coefficient;
        QVObjMOVIMAG& movement = Movement();
        Set(movement.SecondLocation, "L2");
        ASSERT_EQ(Post(movement, c.causal, c.warehouse, c.location, c.quantity, c.price, c.sizes, c.postOrders),
                  QVObjMOVIMAG::Posted);
        if (c.reverse) {
            QVObjMOVIMAG& stored = Movement();
            ASSERT_TRUE(stored.FindByCode("000000100000"));
            EXPECT_TRUE(stored.ReverseStockPosting());
        }
        for (const auto& [sql, expected] : c.checks) EXPECT_DOUBLE_EQ(Number(sql), expected) << sql;
    }
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockPostingTest, RowCounterPastTheLastRowTakesANewNumber) {
    QVObjQVCONFIG counters(Db());
    ASSERT_TRUE(counters.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE QVCONFIG SET NDATA=77 WHERE CODICE=90001"));
    QVObjMOVIMAG& movement = Movement();
    movement.RowCounter = 99999;
    ASSERT_EQ(Post(movement, "ACQ", "001", "", 1, 1), QVObjMOVIMAG::Posted);
    EXPECT_STREQ(movement.NUMERO, "0000077");
    EXPECT_EQ(movement.RowCounter, 0);
    ASSERT_EQ(Post(movement, "ACQ", "001", "", 1, 1), QVObjMOVIMAG::Posted);
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIMAG WHERE (NUMERO='0000001' AND RIGA='99999') OR "
                        "(NUMERO='0000077' AND RIGA='00000')"),
              "2");
    EXPECT_DOUBLE_EQ(Number("SELECT CARICOQ FROM GIACESE WHERE VAVEVOZED IS NULL"), 2);
}

TEST_P(StockPostingTest, AFailedStockUpdateAnswersEightAndTheRollbackLeavesNoTrace) {
    StockTotalRecord::SelfCommit = true;
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->BeginTransaction());
    QVObjMOVIMAG& movement = Movement();
    ASSERT_EQ(Post(movement, "ACQ", "001", "", 4, 1), QVObjMOVIMAG::Posted);
    ASSERT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM GIACESE"), "0");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIMAG"), "0");

    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE GIACESE"));
    ASSERT_TRUE(Db()->CommitTransaction() || true);
    ASSERT_TRUE(Db()->BeginTransaction());
    QVObjMOVIMAG& failing = Movement();
    EXPECT_EQ(Post(failing, "ACQ", "001", "", 4, 1), QVObjMOVIMAG::StockNotUpdated);
    ASSERT_TRUE(Db()->RollbackTransaction());
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIMAG"), "0");
    Errors().clear();
}

TEST_P(StockPostingTest, TwoConnectionsPostingTheFirstMovementOfAnArticleMakeOneRowEach) {
    auto second = OpenConnection();
    ASSERT_TRUE(second && second->IsConnected());
    auto post = [](QVDbase* db, const char* number, double quantity) {
        QVObjCAUSMAGA causal(db, false, false);
        QVObjANAMAGA article(db, db, 6, "A", 1, 6);
        QVObjMOVIMAG movement(db, "2026", "20261218", 2, 3, 2, 2, "MARIO", 0, false, false);
        if (!causal.FindByCode("ACQ")) return -1;
        Set(article.CODICE, "NEW1");
        Set(movement.NUMERO, number);
        Set(movement.TIPO, "MM");
        Set(movement.VAVEVOZED, "001");
        movement.PRNETTO = 1;
        movement.SetQuantity(quantity);
        movement.SetCausalRecord(&causal);
        movement.SetArticleRecord(&article);
        return movement.PostStock(true, false, true, false);
    };
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->BeginTransaction());
    ASSERT_EQ(post(Db(), "0000001", 3), QVObjMOVIMAG::Posted);
    int otherResult = -1;
    // On SQLite a second writer that had read inside its own transaction would deadlock with the
    // first one's commit (one of them is then refused and rolls back): it posts statement by
    // statement there, waiting for the first one's lock.
    bool ownTransaction = IsPostgres();
    std::thread other([&] {
        second->EnableTransactions(ownTransaction);
        if (ownTransaction) second->BeginTransaction();
        otherResult = post(second.get(), "0000002", 2);
        if (ownTransaction) second->CommitTransaction();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(Db()->CommitTransaction());
    other.join();
    EXPECT_EQ(otherResult, QVObjMOVIMAG::Posted);
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM GIACESE"), "2");
    EXPECT_DOUBLE_EQ(Number("SELECT CARICOQ FROM GIACESE WHERE VAVEVOZED='001'"), 5);
    EXPECT_DOUBLE_EQ(Number("SELECT CARICOQ FROM GIACESE WHERE VAVEVOZED IS NULL"), 5);
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIMAG"), "2");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockPostingTest, DirectPostingMovesTheTotalsWithoutARow) {
    QVObjMOVIMAG& movement = Movement();
    causal_ = std::make_unique<QVObjCAUSMAGA>(Db(), false, false);
    ASSERT_TRUE(causal_->FindByCode("ACQ"));
    QVObjANAMAGA article(Db(), Db(), 6, "A", 1, 6);
    Set(article.CODICE, "ART1");
    article.COEFACQVEN = 4;
    Set(movement.VAVEVOZED, "001");
    movement.SetQuantity(3);
    movement.SetCausalRecord(causal_.get());
    movement.SetArticleRecord(&article);
    ASSERT_TRUE(movement.PostStockDirect(8));
    EXPECT_DOUBLE_EQ(Number("SELECT CARICOQ FROM GIACESE WHERE VAVEVOZED='001'"), 12);
    EXPECT_DOUBLE_EQ(Number("SELECT CARICOV FROM GIACESE WHERE VAVEVOZED IS NULL"), 24);
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIMAG"), "0");
    movement.SetArticleRecord(nullptr);
    EXPECT_FALSE(movement.PostStockDirect(8));
}

TEST_P(StockPostingTest, ChecksComeBeforeAnyChange) {
    QVObjMOVIMAG& movement = Movement();
    Set(movement.NUMERO, "");
    movement.SetQuantity(1);
    EXPECT_EQ(movement.PostStock(true, false, true, true), QVObjMOVIMAG::NoNumber);
    Set(movement.NUMERO, "0000001");
    EXPECT_EQ(movement.PostStock(true, false, true, true), QVObjMOVIMAG::NoArticle);
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM MOVIMAG"), "0");
}

TEST_P(StockPostingTest, BalancesOfOneAndTwoYears) {
    Figures("2026", "001", "INVENTARIQ=10,CARICOQ=5,ALTRICARIQ=1,SCARICOQ=4,ALTRISCARQ=2,IMPEGNATOQ=3", "ORDFORNQ=6,ORDCLIQ=1");
    Figures("2025", "001", "CARICOQ=7,IMPEGNATOQ=2");
    QVObjMOVIMAG& movement = Movement();
    std::string key = "001" + Padded("ART1");
    ASSERT_TRUE(movement.GetStockBalance(key.c_str(), false));
    EXPECT_DOUBLE_EQ(movement.StockOnHand, 10);
    EXPECT_DOUBLE_EQ(movement.AvailableQuantity, 12);
    EXPECT_DOUBLE_EQ(movement.LocationStock, 10);
    ASSERT_TRUE(movement.GetStockBalance(key.c_str(), false, "2025"));
    EXPECT_DOUBLE_EQ(movement.StockOnHand, 17);
    EXPECT_DOUBLE_EQ(movement.AvailableQuantity, 17);
    // With sizes the figures come from the size stock.
    ASSERT_TRUE(movement.GetStockBalance(key.c_str(), true));  // the size rows are created empty
    EXPECT_DOUBLE_EQ(movement.StockOnHand, 0);
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE GIACTAG SET GIACTAG01=2, GIACTAG02=3, CONSTAG01=1 WHERE VAVEVOZED='001'"));
    ASSERT_TRUE(movement.GetStockBalance(key.c_str(), true));
    EXPECT_DOUBLE_EQ(movement.StockOnHand, 5);
    EXPECT_DOUBLE_EQ(movement.AvailableQuantity, 1);
    EXPECT_DOUBLE_EQ(movement.SizeStock[1], 3);
    // At a location the stock of the location row.
    Set(movement.UBICAZIONE, "L1");
    Set(movement.VAVEVOZED, "001");
    Set(movement.ARTICOLO, "ART1");
    ASSERT_TRUE(movement.GetStockBalance(key.c_str(), false));
    EXPECT_DOUBLE_EQ(movement.LocationStock, 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockPostingTest, PurchaseCostByMethod) {
    Figures("2026", "   ", "CARICOQ=10,CARICOV=100,INVENTARIQ=10,INVENTARIV=80");
    QVObjMOVIMAG& movement = Movement();
    QVObjANAMAGA article(Db(), Db(), 6, "A", 1, 6);
    Set(article.CODICE, "ART1");
    article.PRULTACQUI = 7;
    article.PRSTANDARD = 6;
    movement.SetArticleRecord(&article);
    const std::pair<int, double> cases[] = {{0, 7}, {1, 6}, {2, 10}, {3, 9}, {4, 0}};
    for (const auto& [method, cost] : cases) EXPECT_DOUBLE_EQ(movement.PurchaseCost(method), cost) << method;
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE GIACESE SET CARICOQ=-10"));
    EXPECT_DOUBLE_EQ(movement.PurchaseCost(3), 0);
}

TEST_P(StockPostingTest, LastPurchaseAndValuationPrices) {
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE CAUSMAGA SET ULTPREACQ='S', AGGPREVEN='S', TIPOPREZZ='V' WHERE CODCAUMAG='ACQ'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ANAMAGA SET DTULTACQUI='20260701', PRULTACQUI=7"));
    struct Case {
        const char* date;
        double price;
        double lastPrice;
        const char* lastDate;
        double valuation;
    };
    const Case cases[] = {{"20260601", 5, 7, "20260701", 5}, {"20260801", 4, 4, "20260801", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        QVObjMOVIMAG& movement = Movement();
        Set(movement.DATA, c.date);
        QVObjANAMAGA stored(Db(), Db(), 6, "A", 1, 6);
        ASSERT_TRUE(stored.FindByCode("ART1"));
        ASSERT_EQ(PostWith(movement, stored, "ACQ", 1, c.price), QVObjMOVIMAG::Posted);
        EXPECT_DOUBLE_EQ(Number("SELECT PRULTACQUI FROM ANAMAGA"), c.lastPrice);
        EXPECT_EQ(QueryText("SELECT DTULTACQUI FROM ANAMAGA"), c.lastDate);
        EXPECT_DOUBLE_EQ(Number("SELECT PREZZOVALU FROM ANAMAGA"), c.valuation);
    }
}

TEST_P(StockPostingTest, SupplierAndCustomerLastPricesByDate) {
    QVObjMOVIMAG::KeepSupplierPrices = QVObjMOVIMAG::KeepCustomerPrices = true;
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE CAUSMAGA SET ULTPREACQ='S', AGGPREVEN='N'"));
    struct Case {
        const char* party;
        const char* effect;
        const char* causal;
        const char* date;
        double price;
        const char* row;
        double lastPrice;
        const char* lastDate;
    };
    const Case cases[] = {
        {"F", "B", "ACQ", "20260301", 5, "F", 5, "20260301"},  // created
        {"F", "B", "ACQ", "20260201", 4, "F", 5, "20260301"},  // older: left alone
        {"F", "B", "ACQ", "20260401", 6, "F", 6, "20260401"},  // newer: updated
        {"C", "F", "VEN", "20260310", 9, "C", 9, "20260310"},  // sale: customer row created
        {"C", "F", "VEN", "20260305", 8, "C", 9, "20260310"},
        {"C", "F", "VEN", "20260320", 7, "C", 7, "20260320"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.party) + c.date);
        QVObjMOVIMAG& movement = Movement();
        Set(movement.DATA, c.date);
        Set(movement.C_F, c.party);
        Set(movement.CLI_FOR, "P01");
        Set(movement.TIPOEFFET, c.effect);
        movement.PRLORDO = c.price;
        QVObjANAMAGA article(Db(), Db(), 6, "A", 1, 6);
        Set(article.CODICE, "ART1");
        ASSERT_EQ(PostWith(movement, article, c.causal, 2, c.price), QVObjMOVIMAG::Posted);
        std::string where = std::string(" FROM PRULTACQ WHERE C_F='") + c.row + "'";
        EXPECT_EQ(QueryText("SELECT COUNT(*)" + where), "1");
        EXPECT_DOUBLE_EQ(Number("SELECT PRULTACQUI" + where), c.lastPrice);
        EXPECT_EQ(QueryText("SELECT DTULTACQUI" + where), c.lastDate);
    }
    EXPECT_DOUBLE_EQ(Number("SELECT QTULTACQUI FROM PRULTACQ WHERE C_F='F'"), 2);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockPostingTest, LastPriceRowsListedRescaledAndShown) {
    QVObjPRULTACQ prices(Db(), false);
    struct Row {
        const char* article;
        const char* party;
        const char* currency;
    };
    for (const Row& r : {Row{"A1", "S1", "EUR"}, Row{"A2", "S1", "USD"}, Row{"A1", "S2", "EUR"}}) {
        QVObjPRULTACQ::Price price{r.currency, "0000001", 2.5, 2.5, 0, 100, "20260101"};
        ASSERT_TRUE(prices.SaveSupplierPrice(r.article, r.party, price));
    }
    auto listed = [&](bool selected, bool articles) {
        std::vector<std::string> keys;
        for (bool more = selected; more; more = prices.Fetch())
            keys.push_back(std::string(articles ? prices.ARTICOLO : prices.FORNITORE).substr(0, 2));
        return keys;
    };
    EXPECT_EQ(listed(prices.BrowseRange("S1", "", 1), true), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(listed(prices.BrowseRange("S1", "USD", 1), true), (std::vector<std::string>{"A2"}));
    EXPECT_EQ(listed(prices.BrowseRange(Padded("A1").c_str(), "", 0), false), (std::vector<std::string>{"S1", "S2"}));
    EXPECT_TRUE(prices.BrowseRange("S1", "", 7));
    ASSERT_TRUE(prices.RescaleByCoefficient(Padded("A1").c_str(), 10));
    EXPECT_FALSE(prices.RescaleByCoefficient(Padded("A1").c_str(), 0));
    EXPECT_DOUBLE_EQ(Number("SELECT PRULTACQUI FROM PRULTACQ WHERE FORNITORE='S2'"), 25);
    EXPECT_DOUBLE_EQ(Number("SELECT QTULTACQUI FROM PRULTACQ WHERE FORNITORE='S2'"), 10);
    prices.CodeKind = 'N';
    prices.CodeLength = 6;
    Set(prices.ARTICOLO, (std::string(24, ' ') + "000123").c_str());
    char line[200];
    ASSERT_TRUE(prices.FormatBrowseLine(line, 0));
    EXPECT_STREQ(line + 80, "000123");
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(StockPostingTest);
