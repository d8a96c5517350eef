// The running stock totals on both databases: rows created on first use behind their unique key
// (inside the caller's transaction, once under two creators), the relative increments with and
// without the all-warehouse row, the availability by size carried across years and the
// self-commit switch that never ends a caller's transaction.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjGIAC.h"
#include "warehouse/QVObjGIACANAMAGA.h"
#include "warehouse/QVObjGIACESE.h"
#include "warehouse/QVObjGIACTAG.h"
#include "warehouse/QVObjGIAUBICA.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {
const char* const Article = "ART1                          ";
std::string Padded(std::string text) {
    text.resize(30, ' ');
    return text;
}
std::string Key(const char* warehouse, const char* article = Article) { return std::string(warehouse) + article; }
}  // namespace

class StockTotalsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjGIACESE yearly(Db(), "2026", "20261218", "MARIO");
        ASSERT_TRUE(yearly.CreateTable(0));
        EXPECT_EQ(IndexCount("GIACESE"), "1");
        ASSERT_TRUE(yearly.RebuildIndexes());
        QVObjGIAC orders(Db(), "20261218", "MARIO");
        ASSERT_TRUE(orders.CreateTable(0));
        ASSERT_TRUE(orders.RebuildIndexes());
        QVObjGIACTAG sizes(Db(), "2026", "20261218", "MARIO");
        ASSERT_TRUE(sizes.CreateTable(0));
        ASSERT_TRUE(sizes.RebuildIndexes());
        QVObjGIAUBICA locations(Db(), true, 0);
        ASSERT_TRUE(locations.CreateTable(0));
        ASSERT_TRUE(locations.RebuildIndexes());
    }
    void TearDown() override {
        StockTotalRecord::SelfCommit = false;
        RecordTest::TearDown();
    }
    std::string Rows(const std::string& table, const std::string& condition = "1=1") {
        return QueryText("SELECT COUNT(*) FROM " + table + " WHERE " + condition);
    }
    double Yearly(const char* column, const char* warehouse, const char* year = "2026") {
        std::string where = *warehouse ? std::string("VAVEVOZED='") + warehouse + "'" : "VAVEVOZED IS NULL";
        return QueryNumber(std::string("SELECT ") + column + " FROM GIACESE WHERE ESERCIZIO='" + year + "' AND " + where);
    }
    static void Post(QVObjGIACESE& yearly, const char* warehouse, double quantity, bool withTotal) {
        ASSERT_TRUE(yearly.FindByCode(Key(warehouse).c_str()));
        yearly.ClearIncrements();
        yearly.CARICOQ = quantity;
        yearly.AddQuantities(withTotal);
        EXPECT_FALSE(yearly.IncrementFailed());
    }
};

TEST_P(StockTotalsTest, FirstLookupCreatesTheWarehouseAndTotalRowsEmpty) {
    QVObjGIACESE yearly(Db(), "2026", "20261218", "MARIO");
    ASSERT_TRUE(yearly.FindByCode(Key("001").c_str()));
    EXPECT_STREQ(yearly.VAVEVOZED, "001");
    EXPECT_EQ(Rows("GIACESE"), "2");
    EXPECT_EQ(Rows("GIACESE", "VAVEVOZED IS NULL AND ESERCIZIO='2026' AND CARICOQ=0 AND ULT_AGG IS NULL"), "1");
    ASSERT_TRUE(yearly.FindByCode(Key("001").c_str()));
    ASSERT_TRUE(yearly.FindByCode(Key("   ").c_str()));
    EXPECT_EQ(Rows("GIACESE"), "2");
    EXPECT_FALSE(yearly.FindByCode(Key("002", "").c_str()));
    EXPECT_EQ(Rows("GIACESE"), "2");

    QVObjGIAC orders(Db(), "20261218", "MARIO");
    ASSERT_TRUE(orders.FindByCode(Key("001").c_str()));
    EXPECT_EQ(Rows("GIAC"), "2");
    EXPECT_FALSE(orders.FindByCode("002"));
    EXPECT_EQ(Rows("GIAC"), "2");
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors()[0]);
}

TEST_P(StockTotalsTest, IncrementsReachTheRowsTheTotalSwitchNames) {
    struct Case {
        const char* warehouse;
        bool withTotal;
        double warehouseRow;
        double totalRow;
    };
    const Case cases[] = {{"001", true, 3, 3}, {"   ", true, 0, 3}, {"001", false, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.warehouse) + (c.withTotal ? " with total" : ""));
        ASSERT_TRUE(Db()->ExecuteDirect("DELETE FROM GIACESE"));
        QVObjGIACESE yearly(Db(), "2026", "20261218", "MARIO");
        ASSERT_TRUE(yearly.FindByCode(Key("001").c_str()));
        ASSERT_TRUE(yearly.FindByCode(Key(c.warehouse).c_str()));
        yearly.ClearIncrements();
        yearly.CARICOQ = 3;
        yearly.SCARICOQ = -1.5;
        yearly.AddQuantities(c.withTotal);
        EXPECT_FALSE(yearly.IncrementFailed());
        EXPECT_DOUBLE_EQ(Yearly("CARICOQ", "001"), c.warehouseRow);
        EXPECT_DOUBLE_EQ(Yearly("SCARICOQ", "001"), -c.warehouseRow / 2);
        EXPECT_DOUBLE_EQ(Yearly("CARICOQ", ""), c.totalRow);
        EXPECT_DOUBLE_EQ(Yearly("INVENTARIQ", ""), 0);
    }
    // No increment still stamps the date and the user, also after a clear.
    QVObjGIACESE yearly(Db(), "2026", "20261219", "LUCIA");
    ASSERT_TRUE(yearly.FindByCode(Key("001").c_str()));
    yearly.ClearRecord();
    ASSERT_TRUE(yearly.FindByCode(Key("001").c_str()));
    yearly.ClearIncrements();
    yearly.AddQuantities(true);
    EXPECT_EQ(QueryText("SELECT UTENTE FROM GIACESE WHERE VAVEVOZED='001'").substr(0, 5), "LUCIA");
    EXPECT_EQ(QueryText("SELECT ULT_AGG FROM GIACESE WHERE VAVEVOZED IS NULL"), "20261219");
    EXPECT_DOUBLE_EQ(Yearly("CARICOQ", "001"), 3);
}

TEST_P(StockTotalsTest, OrderTotalsMoveAndListByWarehouse) {
    QVObjGIAC orders(Db(), "20261218", "MARIO");
    for (const char* article : {"ART1", "ART2", "ART3"}) {
        char code[31];
        std::snprintf(code, sizeof code, "%-30s", article);
        ASSERT_TRUE(orders.FindByCode(Key("001", code).c_str()));
        orders.ClearIncrements();
        orders.ORDFORNQ = 2;
        orders.ORDFORNV = 20.5;
        orders.AddQuantities(true);
    }
    EXPECT_FALSE(orders.IncrementFailed());
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT SUM(ORDFORNV) FROM GIAC WHERE VAVEVOZED IS NULL"), 61.5);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT SUM(ORDFORNQ) FROM GIAC WHERE VAVEVOZED='001'"), 6);
    std::string from = std::string("ART2") + std::string(26, ' ') + "001";
    std::vector<std::string> listed;
    for (bool more = orders.BrowseRange(from.c_str(), "", 0); more; more = orders.Fetch()) listed.push_back(orders.ARTICOLO);
    EXPECT_EQ(listed, (std::vector<std::string>{Padded("ART2"), Padded("ART3")}));
    EXPECT_TRUE(orders.BrowseRange("ART1", "ART1", 0));
    EXPECT_STREQ(orders.VAVEVOZED, "");
}

TEST_P(StockTotalsTest, SizesMoveStockInTheYearAndAvailabilityInEveryYear) {
    {
        QVObjGIACTAG earlier(Db(), "2025", "20251231", "MARIO");
        ASSERT_TRUE(earlier.FindByCode(Key("001").c_str()));
        earlier.ClearSizeIncrements();
        earlier.Available(2) = 4;
        earlier.AddSizeConstag(true);
    }
    QVObjGIACTAG sizes(Db(), "2026", "20261218", "MARIO");
    ASSERT_TRUE(sizes.FindByCode(Key("001").c_str()));
    EXPECT_DOUBLE_EQ(sizes.Available(2), 4);  // carried from the earlier year
    EXPECT_DOUBLE_EQ(sizes.Stock(2), 0);
    sizes.ClearSizeIncrements();
    sizes.Stock(3) = sizes.Available(3) = 2;
    sizes.Stock(5) = sizes.Available(5) = 1;
    sizes.AddSizeStock(true);
    sizes.ClearSizeIncrements();
    sizes.Available(2) = -1;
    sizes.AddSizeConstag(true);
    EXPECT_FALSE(sizes.IncrementFailed());
    struct Case {
        const char* where;
        double giac3, cons3, cons2, giac2;
    };
    const Case cases[] = {{"ESERCIZIO='2026' AND VAVEVOZED='001'", 2, 2, 3, 0},
                          {"ESERCIZIO='2026' AND VAVEVOZED IS NULL", 2, 2, 3, 0},
                          {"ESERCIZIO='2025' AND VAVEVOZED='001'", 0, 2, 3, 0},
                          {"ESERCIZIO='2025' AND VAVEVOZED IS NULL", 0, 2, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        std::string from = std::string(" FROM GIACTAG WHERE ") + c.where;
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT GIACTAG03" + from), c.giac3);
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT CONSTAG03" + from), c.cons3);
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT CONSTAG02" + from), c.cons2);
        EXPECT_DOUBLE_EQ(QueryNumber("SELECT GIACTAG02" + from), c.giac2);
    }
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO GIACTAG (ESERCIZIO,VAVEVOZED,ARTICOLO) VALUES ('2027','   ','ART1                          ')"));
    int listed = 0;
    for (bool more = sizes.BrowseRange("2026", Article, 1); more; more = sizes.Fetch()) ++listed;
    EXPECT_EQ(listed, 2);
    EXPECT_TRUE(sizes.BrowseRange("2025001", Article, 0));
    EXPECT_STREQ(sizes.ESERCIZIO, "2025");
    EXPECT_FALSE(sizes.BrowseRange("2025", Article, 2));
}

TEST_P(StockTotalsTest, CreationJoinsTheCallersTransaction) {
    for (bool selfCommit : {false, true}) {
        SCOPED_TRACE(selfCommit ? "self-commit" : "plain");
        StockTotalRecord::SelfCommit = selfCommit;
        Db()->EnableTransactions(true);
        ASSERT_TRUE(Db()->BeginTransaction());
        QVObjGIACESE yearly(Db(), "2026", "20261218", "MARIO");
        Post(yearly, "001", 5, true);
        QVObjGIACTAG sizes(Db(), "2026", "20261218", "MARIO");
        ASSERT_TRUE(sizes.FindByCode(Key("001").c_str()));
        EXPECT_TRUE(Db()->InTransaction());
        ASSERT_TRUE(Db()->RollbackTransaction());
        EXPECT_EQ(Rows("GIACESE"), "0");
        EXPECT_EQ(Rows("GIACTAG"), "0");
    }
    // Outside any transaction the switch commits each update on its own (the rows were created
    // and committed before).
    StockTotalRecord::SelfCommit = true;
    QVObjGIACESE yearly(Db(), "2026", "20261218", "MARIO");
    ASSERT_TRUE(yearly.FindByCode(Key("001").c_str()));
    ASSERT_TRUE(Db()->CommitTransaction());
    Post(yearly, "001", 5, true);
    EXPECT_FALSE(Db()->InTransaction());
    auto other = OpenConnection();
    EXPECT_DOUBLE_EQ(QueryNumber(other.get(), "SELECT CARICOQ FROM GIACESE WHERE VAVEVOZED='001'"), 5);
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors()[0]);
}

TEST_P(StockTotalsTest, TwoCreatorsOfOneRowEndWithOneRowHoldingBoth) {
    auto second = OpenConnection();
    ASSERT_TRUE(second && second->IsConnected());
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->BeginTransaction());
    QVObjGIACESE first(Db(), "2026", "20261218", "MARIO");
    Post(first, "001", 3, true);
    std::thread other([&] {
        QVObjGIACESE yearly(second.get(), "2026", "20261218", "LUCIA");
        Post(yearly, "001", 2, true);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(Db()->CommitTransaction());
    other.join();
    EXPECT_EQ(Rows("GIACESE"), "2");
    EXPECT_DOUBLE_EQ(Yearly("CARICOQ", "001"), 5);
    EXPECT_DOUBLE_EQ(Yearly("CARICOQ", ""), 5);
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors()[0]);
    // The key holds against any writer, the all-warehouse row included.
    EXPECT_FALSE(Db()->ExecuteDirect("INSERT INTO GIACESE (ESERCIZIO,VAVEVOZED,ARTICOLO) VALUES ('2026',NULL,'ART1                          ')"));
    Errors().clear();
}

TEST_P(StockTotalsTest, AFailedIncrementIsReported) {
    QVObjGIAC orders(Db(), "20261218", "MARIO");
    ASSERT_TRUE(orders.FindByCode(Key("001").c_str()));
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE GIAC"));
    orders.ClearIncrements();
    orders.ORDCLIQ = 1;
    orders.AddQuantities(true);
    EXPECT_TRUE(orders.IncrementFailed());
    Errors().clear();
}

TEST_P(StockTotalsTest, LocationRowsAreCreatedMovedAndListed) {
    QVObjGIAUBICA locations(Db(), true, 0, "20261218", "MARIO");
    struct Move {
        const char* key;
        double quantity;
    };
    const Move moves[] = {{"001L2        ART1", 4}, {"001L1        ART1", 10}, {"001L1        ART1", -5}, {"002L1        ART1", 1},
                          {"001L3        ART2", 0}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.key);
        std::string key = std::string(move.key);
        key = key.substr(0, 13) + Padded(key.substr(13));
        ASSERT_TRUE(locations.FindByCode(key.c_str()));
        double sizes[QVObjGIAUBICA::Sizes] = {};
        sizes[2] = move.quantity;
        EXPECT_TRUE(locations.AddStock(move.quantity, sizes));
    }
    EXPECT_EQ(Rows("GIAUBICA"), "4");
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT GIACENZA FROM GIAUBICA WHERE VAVEVOZED='001' AND UBICAZIONE='L1        '"), 5);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT GIACTAG03 FROM GIAUBICA WHERE VAVEVOZED='001' AND UBICAZIONE='L1        '"), 5);

    locations.QuantityDecimals = 2;
    std::vector<std::string> lines;
    std::string from = Padded("ART1") + "001";
    for (bool more = locations.BrowseFrom(from.c_str(), 0); more; more = locations.Fetch())
        lines.push_back(BrowseLine(locations, 0).first);
    EXPECT_EQ(lines, (std::vector<std::string>{"L1         001           5.00 " + Padded("ART1"),
                                               "L2         001           4.00 " + Padded("ART1")}));
    struct Filter {
        char stocked, empty;
        int rows;
    };
    for (const Filter& f : {Filter{'N', 'N', 4}, Filter{'S', 'N', 3}, Filter{'N', 'S', 1}, Filter{'S', 'S', 0}}) {
        locations.ClearRecord();
        locations.OnlyStocked = f.stocked;
        locations.OnlyEmpty = f.empty;
        int rows = 0;
        for (bool more = locations.BrowseRange("", "", 0); more; more = locations.Fetch()) ++rows;
        EXPECT_EQ(rows, f.rows) << f.stocked << f.empty;
    }
    QVObjGIAUBICA joined(Db(), true, 1);
    EXPECT_FALSE(joined.FindByCode("001L1"));
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors()[0]);
}

TEST_P(StockTotalsTest, OrderTotalsWithTheArticleByArticleOrGroupRange) {
    ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE ANAMAGA (CODICE char(30), DESCRIZION char(40), CODTAGLIA char(2), "
                                    "UNITAMIVEN char(3), SCORTASICU numeric, PUNTORIORD numeric, QUANTRIORD numeric, "
                                    "GIORNRIORD numeric, GRUPPOMERC char(9), STATO char(1), TIPO char(1))"));
    struct Article {
        const char* code;
        const char* group;
        const char* state;
    };
    for (const Article& a : {Article{"ART1", "ABA", "S"}, Article{"ART2", "ABC", "N"}, Article{"ART3", "ABD", "S"}}) {
        ASSERT_TRUE(Db()->ExecuteDirect((std::string("INSERT INTO ANAMAGA VALUES ('") + Padded(a.code) + "','Articolo','','PZ',1,2,3,4,'" +
                                         a.group + "','" + a.state + "','')").c_str()));
        QVObjGIAC orders(Db(), "20261218", "MARIO");
        ASSERT_TRUE(orders.FindByCode(Key("001", Padded(a.code).c_str()).c_str()));
    }
    QVObjGIACANAMAGA joined(Db(), "20261218", "MARIO");
    auto codes = [&](bool selected) {
        std::vector<std::string> listed;
        for (bool more = selected; more; more = joined.Fetch()) listed.push_back(std::string(joined.CODICE).substr(0, 4));
        return listed;
    };
    EXPECT_EQ(codes(joined.SelectRange("ABC001", "", 2)), (std::vector<std::string>{"ART2", "ART3"}));
    EXPECT_DOUBLE_EQ(joined.QUANTRIORD, 3);
    joined.SetArticleFilter(true, false, "");
    EXPECT_EQ(codes(joined.SelectRange("ABC001", "", 2)), (std::vector<std::string>{"ART3"}));
    joined.ClearRecord();
    std::string from = Padded("ART2") + "001";
    EXPECT_EQ(codes(joined.SelectRange(from.c_str(), "", 0)), (std::vector<std::string>{"ART2", "ART3"}));
    EXPECT_EQ(codes(joined.SelectRange("", "", 0)), (std::vector<std::string>{"ART1", "ART2", "ART3"}));
    EXPECT_TRUE(Errors().empty()) << (Errors().empty() ? "" : Errors()[0]);
}

TELVO_DB_TEST_SUITE(StockTotalsTest);
