// The stock-status selection on both databases: the yearly rows merged in article order with the
// articles that have only current order figures (stock 0, consistency supplier less customer
// orders), each article once, the side-file articles after the last yearly row included.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjANAMAGA.h"
#include "warehouse/QVObjGIAC.h"
#include "warehouse/QVObjGIACESE.h"
#include "warehouse/QVObjGIACESEStatus.h"
#include "warehouse/QVObjGIACTAG.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {
template <size_t N>
void Set(char (&field)[N], const char* text) {
    std::snprintf(field, N, "%s", text);
}
std::string Padded(const char* code) {
    std::string text = code;
    text.resize(30, ' ');
    return text;
}
}  // namespace

class StockStatusTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjANAMAGA articles(Db(), Db(), 6, "A", 1, 6);
        ASSERT_TRUE(articles.CreateTable(0));
        ASSERT_TRUE(QVObjGIACESE(Db(), "2026", "", "").CreateTable(0));
        ASSERT_TRUE(QVObjGIAC(Db(), "", "").CreateTable(0));
    }
    void TearDown() override {
        MultiWarehouse = false;
        RecordTest::TearDown();
    }
    void Article(const char* code, bool yearly, double ordered, double customerOrders, double loaded = 0) {
        QVObjANAMAGA article(Db(), Db(), 6, "A", 1, 6);
        Set(article.CODICE, code);
        Set(article.DESCRIZION, code);
        Set(article.STATO, "S");
        ASSERT_TRUE(article.Append(false));
        QVObjGIAC orders(Db(), "20261218", "MARIO");
        ASSERT_TRUE(orders.FindByCode(("   " + Padded(code)).c_str()));
        orders.ClearIncrements();
        orders.ORDFORNQ = ordered;
        orders.ORDCLIQ = customerOrders;
        orders.AddQuantities(true);
        if (!yearly) return;
        QVObjGIACESE stock(Db(), "2026", "20261218", "MARIO");
        ASSERT_TRUE(stock.FindByCode(("   " + Padded(code)).c_str()));
        stock.ClearIncrements();
        stock.CARICOQ = loaded;
        stock.AddQuantities(true);
    }
    struct Row {
        std::string code;
        double stock, consistency;
    };
    std::vector<Row> Rows(const char* from = "", const char* to = "") {
        QVObjGIACESEStatus status(Db(), "2026");
        std::vector<Row> rows;
        EXPECT_TRUE(status.BrowseRange(from, to, 0));
        for (bool more = !status.IsEOF(); more; more = status.Fetch())
            rows.push_back({std::string(status.CODICE).substr(0, 2), status.StockOnHand, status.Consistency});
        return rows;
    }
};

TEST_P(StockStatusTest, YearlyRowsMergedWithArticlesOfCurrentStockOnly) {
    Article("A1", true, 0, 0, 10);
    Article("A2", false, 5, 2);
    Article("A3", true, 1, 0, 4);
    Article("A4", false, 0, 3);
    const std::vector<std::pair<std::string, std::vector<double>>> expected = {
        {"A1", {10, 10}}, {"A2", {0, 3}}, {"A3", {4, 5}}, {"A4", {0, -3}}};
    std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].code, expected[i].first);
        EXPECT_DOUBLE_EQ(rows[i].stock, expected[i].second[0]) << rows[i].code;
        EXPECT_DOUBLE_EQ(rows[i].consistency, expected[i].second[1]) << rows[i].code;
    }
    std::vector<Row> ranged = Rows(Padded("A2").c_str(), Padded("A3").c_str());
    ASSERT_EQ(ranged.size(), 2u);
    EXPECT_EQ(ranged[0].code + ranged[1].code, "A2A3");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(StockStatusTest, OnlySideFileOrNothing) {
    EXPECT_TRUE(Rows().empty());
    Article("B1", false, 2, 0);
    Article("B2", false, 0, 1);
    std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].code + rows[1].code, "B1B2");
    EXPECT_DOUBLE_EQ(rows[1].consistency, -1);
}

TEST_P(StockStatusTest, TwoYearModeSumsBothYears) {
    Article("C1", true, 0, 0, 4);
    Article("C2", true, 0, 0, 1);
    for (const char* code : {"C1", "C3"}) {
        QVObjGIACESE earlier(Db(), "2025", "20251231", "MARIO");
        ASSERT_TRUE(earlier.FindByCode(("   " + Padded(code)).c_str()));
        earlier.ClearIncrements();
        earlier.CARICOQ = 6;
        earlier.AddQuantities(true);
    }
    Article("C3", false, 0, 0);
    QVObjGIACESEStatus status(Db(), "2026");
    status.SetPreviousYear("2025");
    std::vector<std::string> rows;
    ASSERT_TRUE(status.BrowseRange("", "", 0));
    for (bool more = !status.IsEOF(); more; more = status.Fetch())
        rows.push_back(std::string(status.CODICE).substr(0, 2) + "=" + std::to_string(static_cast<int>(status.StockOnHand)));
    EXPECT_EQ(rows, (std::vector<std::string>{"C1=10", "C2=1", "C3=6"}));
    EXPECT_TRUE(Errors().empty());
}

// Key 1 lists every warehouse of each article (the all-warehouse rows when stock is not kept per
// warehouse), in both layouts; reading the size stock with the rows creates no size row.
TEST_P(StockStatusTest, EveryWarehouseOfEachArticle) {
    ASSERT_TRUE(QVObjGIACTAG(Db(), "2026", "", "").CreateTable(0));
    Article("K1", true, 0, 0, 4);
    Article("K2", true, 0, 0, 1);
    for (const char* warehouse : {"002", "001"}) {
        QVObjGIACESE stock(Db(), "2026", "20261218", "MARIO");
        ASSERT_TRUE(stock.FindByCode((warehouse + Padded("K1")).c_str()));
        stock.ClearIncrements();
        stock.CARICOQ = warehouse[2] == '1' ? 3 : 1;
        stock.AddQuantities(false);
        QVObjGIAC orders(Db(), "20261218", "MARIO");
        ASSERT_TRUE(orders.FindByCode((warehouse + Padded("K1")).c_str()));
    }
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ANAMAGA SET CODTAGLIA='T1'"));
    auto rows = [this](bool yearlyRowsOnly) {
        QVObjGIACESEStatus status(Db(), "2026", yearlyRowsOnly);
        status.SetPrintOptions(6, false, 2, 0, 0, 0, 2, false, true);
        std::vector<std::string> listed;
        if (!status.BrowseRange("", "", 1)) return listed;
        for (bool more = !status.IsEOF(); more; more = status.Fetch())
            listed.push_back(std::string(status.CODICE).substr(0, 2) + "/" + status.SelectedWarehouse + "=" +
                             std::to_string(static_cast<int>(status.StockOnHand)));
        return listed;
    };
    EXPECT_EQ(rows(false), (std::vector<std::string>{"K1/=4", "K2/=1"}));
    MultiWarehouse = true;
    EXPECT_EQ(rows(false), (std::vector<std::string>{"K1/001=3", "K1/002=1"}));
    EXPECT_EQ(rows(true), (std::vector<std::string>{"K1/001=3", "K1/002=1"}));
    MultiWarehouse = false;
    EXPECT_EQ(QueryNumber("SELECT COUNT(*) FROM GIACTAG"), 0);
    // Right-aligned numeric codes: a bound of 0 leaves its side open.
    QVObjGIACESEStatus numeric(Db(), "2026");
    numeric.SetPrintOptions(6, true, 2, 0, 0, 0, 0, false, false);
    EXPECT_TRUE(numeric.BrowseRange("0", "", 0));
    EXPECT_FALSE(numeric.IsEOF());
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(StockStatusTest);
