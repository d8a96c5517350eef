// The price-list rows on both databases: the article selections with and without the active-rows
// switch, the numeric article codes right-aligned, the lookup by list, article and date, the
// search line of a list's rows, the band selections, the export file of a list and the deletion
// of a list's rows inside the caller's transaction.
#include "articles/QVObjTABRILIS.h"
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjANAMAGA.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {
std::string Numeric(const std::string& code) { return std::string(30 - code.size(), ' ') + code; }

}  // namespace

class PriceListRowsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QVObjANAMAGA(Db(), Db(), 6, "N", 1, 6).CreateTable(0));
        ASSERT_TRUE(QVObjTABRILIS(Db(), Db(), "N", 6).CreateTable(0));
        Db()->EnableOrderBy(true);
        Exec("INSERT INTO ANAMAGA (CODICE, DESCRIZION, STATO) VALUES ('" + Numeric("123") + "', 'Vite', 'S')");
        Row("L1", Numeric("123"), "20250101", 10, 0, "S");
        Row("L1", Numeric("123"), "20260101", 11, 0, "N");
        Row("L2", Numeric("123"), "20260101", 0, 9, "S");
        Row("L1", Numeric("7"), "", 5, 0, "S");
    }
    void TearDown() override {
        QVObjTABRILIS::ActiveRowsOnly = false;
        RecordTest::TearDown();
    }
    void Exec(const std::string& sql) {
        ASSERT_TRUE(Db()->ExecuteDirect(sql.c_str())) << sql;
        Db()->CommitTransaction();
    }
    void Row(const char* list, const std::string& article, const char* date, double price, double band,
             const char* status) {
        char sql[300];
        const std::string dateValue = *date ? std::string("'") + date + "'" : "NULL";
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO TABRILIS (CODICE, ARTICOLO, DATAINVALI, PREZZO, PREZZO1, PREZZORESO, STATO) VALUES "
                      "('%s', '%s', %s, %.2f, %.2f, 0, '%s')",
                      list, article.c_str(), dateValue.c_str(), price, band, status);
        Exec(sql);
    }
    // "list date price" of every row of the selection just made.
    static std::vector<std::string> Rows(QVObjTABRILIS& record, bool selected) {
        std::vector<std::string> rows;
        for (bool more = selected; more; more = record.Fetch()) {
            char line[64];
            std::snprintf(line, sizeof line, "%.2s %s %.0f", record.CODICE, record.DATAINVALI, record.PREZZO);
            rows.push_back(line);
        }
        return rows;
    }
};

TEST_P(PriceListRowsTest, ArticleSelectionsFollowTheActiveRowsSwitch) {
    QVObjTABRILIS all(Db(), Db(), "N", 6);
    EXPECT_EQ(Rows(all, all.SelectArticleRows("123")),
              (std::vector<std::string>{"L1 20260101 11", "L1 20250101 10", "L2 20260101 0"}));
    EXPECT_EQ(Rows(all, all.SelectArticlePrices("123", "L1")),
              (std::vector<std::string>{"L1 20260101 11", "L1 20250101 10"}));
    EXPECT_EQ(Rows(all, all.SelectArticlePricesAtDate("123", "L1", "20260101")),
              (std::vector<std::string>{"L1 20260101 11", "L1 20250101 10"}));
    EXPECT_EQ(Rows(all, all.SelectEarlierPrices("L1", Numeric("123").c_str(), "20260101")),
              (std::vector<std::string>{"L1 20250101 10"}));
    EXPECT_FALSE(all.SelectArticleRows(nullptr));
    QVObjTABRILIS::ActiveRowsOnly = true;
    QVObjTABRILIS active(Db(), Db(), "N", 6);
    EXPECT_EQ(Rows(active, active.SelectArticlePrices("123", "L1")), (std::vector<std::string>{"L1 20250101 10"}));
}

TEST_P(PriceListRowsTest, FindByListArticleAndDate) {
    QVObjTABRILIS record(Db(), Db(), "N", 6);
    record.SetPriceListFilter("L1   ");
    record.SetDateFilter("20250101");
    ASSERT_TRUE(record.FindByCode("123"));
    EXPECT_DOUBLE_EQ(record.PREZZO, 10);
    record.SetDateFilter("");
    EXPECT_FALSE(record.FindByCode("123")) << "without a date only a row without validity date";
    EXPECT_TRUE(record.FindByCode("7"));
    // The search line of a list's rows: the shown code, the description, the date.
    record.ClearRecord();
    record.SetPriceListFilter("L1   ");
    ASSERT_TRUE(record.BrowseFrom(Numeric("100").c_str(), 2));
    auto [line, value] = BrowseLine(record, 2);
    EXPECT_EQ(line, "   123 Vite" + std::string(36, ' ') + " 01/01/2025");
    EXPECT_EQ(value, "   123");
}

TEST_P(PriceListRowsTest, BandSelectionsExportAndDeletion) {
    QVObjTABRILIS record(Db(), Db(), "N", 6);
    EXPECT_TRUE(record.BrowseRange("L1", "", 4));
    EXPECT_FALSE(record.BrowseRange("L1", "", 5));
    EXPECT_TRUE(record.BrowseRange("L2", "", 5));
    EXPECT_FALSE(record.BrowseRange("L2", "", 4));

    // The export: one line of 703 characters a row of the list.
    record.SetPriceListFilter("L1   ");
    ASSERT_TRUE(record.BrowseRange("", "", 3));
    std::ifstream file(record.ExportFile());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 703u);
    std::remove(record.ExportFile().c_str());
    record.SetPriceListFilter("L9   ");
    EXPECT_FALSE(record.BrowseRange("", "", 3));
    std::remove(record.ExportFile().c_str());

    // The rows of a list go inside the caller's transaction: its rollback keeps them.
    Db()->EnableTransactions(true);
    ASSERT_TRUE(Db()->BeginTransaction());
    EXPECT_TRUE(record.DeletePriceList("L1"));
    EXPECT_TRUE(Db()->InTransaction());
    Db()->RollbackTransaction();
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TABRILIS WHERE CODICE='L1'"), "3");
    EXPECT_TRUE(record.DeletePriceList("L1"));
    Db()->CommitTransaction();
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TABRILIS WHERE CODICE='L1'"), "0");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TABRILIS WHERE CODICE='L2'"), "1");
}

TELVO_DB_TEST_SUITE(PriceListRowsTest);
