// Reorder data on both databases: lookups by warehouse and article, the article-joined ranges
// with the state filter, the deletions by warehouse and by article, the record text and the list
// print with its blank line between warehouses.
#include "support/RecordTest.h"
#include "coretables/QVObjSCMINMAG.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/ReportDatasetFile.h"

#include <string>

namespace {
std::string Blanks(size_t n) { return std::string(n, ' '); }
std::string Padded(const std::string& text, size_t width) { return text + Blanks(width - text.size()); }
std::string Article(const char* code) { return Blanks(30 - std::string(code).size()) + code; }
}

class ReorderDataTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjSCMINMAG reorder(Db(), false, 6, true, 2);
        ASSERT_TRUE(reorder.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE ANAMAGA (CODICE VARCHAR(30), DESCRIZION VARCHAR(40), "
                                        "DESCRART01 VARCHAR(40), DESCRART02 VARCHAR(40), DESARCOMPL VARCHAR(120), "
                                        "UNITAMIVEN VARCHAR(3), STATO VARCHAR(1))"));
        AddArticle("1", "Vite", "S");
        AddArticle("2", "Dado", "N");
        AddArticle("3", "Bullone", "S");
    }

    void AddArticle(const char* code, const char* description, const char* state) {
        std::string sql = "INSERT INTO ANAMAGA VALUES ('" + Article(code) + "','" + description + "','','','" +
                          description + " lungo','PZ','" + state + "')";
        ASSERT_TRUE(Db()->ExecuteDirect(sql.c_str()));
    }

    bool Add(const char* warehouse, const char* article, double safety, double point, double quantity, double days) {
        QVObjSCMINMAG row(Db(), false, 6, true, 2);
        std::snprintf(row.VAVEVOZED, sizeof row.VAVEVOZED, "%s", warehouse);
        std::snprintf(row.ARTICOLO, sizeof row.ARTICOLO, "%s", Article(article).c_str());
        row.SCSICUR = safety;
        row.PNTRIORD = point;
        row.QNTRIORD = quantity;
        row.GGRIORD = days;
        return row.Append(false);
    }

    static std::vector<std::string> Rows(QVObjSCMINMAG& reorder, bool selected) {
        std::vector<std::string> rows;
        if (!selected) return rows;
        do {
            std::string article = reorder.ARTICOLO;
            rows.push_back(std::string(reorder.VAVEVOZED) + "/" + article.substr(article.find_first_not_of(' ')));
        } while (reorder.Fetch());
        return rows;
    }
};

using List = std::vector<std::string>;

TEST_P(ReorderDataTest, FindUpdateAndDeleteByWarehouseAndArticle) {
    ASSERT_TRUE(Add("M01", "1", 10, 5, 20, 7));
    ASSERT_TRUE(Add("M02", "1", 1, 1, 1, 1));
    QVObjSCMINMAG reorder(Db(), false, 6, true, 2);
    ASSERT_TRUE(reorder.FindByCode(("M01" + Article("1")).c_str()));
    EXPECT_DOUBLE_EQ(reorder.QNTRIORD, 20);
    reorder.QNTRIORD = 25;
    ASSERT_TRUE(reorder.Update(false));
    ASSERT_TRUE(reorder.FindByCode(("M01" + Article("1")).c_str()));
    EXPECT_DOUBLE_EQ(reorder.QNTRIORD, 25);
    ASSERT_TRUE(reorder.FindByCode(("M02" + Article("1")).c_str()));
    EXPECT_DOUBLE_EQ(reorder.QNTRIORD, 1) << "the update touched one row";
    EXPECT_FALSE(reorder.FindByCode("M01"));
    EXPECT_TRUE(reorder.DeleteWarehouse("M0' OR '1'='1"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM SCMINMAG"), "2") << "a typed quote deletes nothing more";
    EXPECT_TRUE(reorder.DeleteWarehouse("M02"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM SCMINMAG"), "1");
    EXPECT_TRUE(reorder.DeleteArticle(Article("1").c_str()));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM SCMINMAG"), "0");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ReorderDataTest, JoinedRangesByArticleAndDescriptionWithTheStateFilter) {
    ASSERT_TRUE(Add("M02", "1", 0, 0, 0, 0));
    ASSERT_TRUE(Add("M01", "2", 0, 0, 0, 0));
    ASSERT_TRUE(Add("M01", "3", 0, 0, 0, 0));
    QVObjSCMINMAG reorder(Db(), true, 6, true, 2);
    std::string from = Article("1");
    std::string to = Article("3");
    EXPECT_EQ(Rows(reorder, reorder.BrowseRange(from.c_str(), to.c_str(), 1)), (List{"M01/2", "M01/3", "M02/1"}));
    EXPECT_EQ(Rows(reorder, reorder.BrowseRange("A", "E", 0)), (List{"M01/3", "M01/2"}));
    reorder.SetStateFilter(true, false, true);
    EXPECT_EQ(Rows(reorder, reorder.BrowseRange(from.c_str(), to.c_str(), 1)), (List{"M01/3", "M02/1"}));
    reorder.SetStateFilter(false, true, true);
    ASSERT_TRUE(reorder.BrowseRange(from.c_str(), to.c_str(), 1));
    EXPECT_STREQ(reorder.STATO, "N") << "the joined state is the article's";
    EXPECT_EQ(Rows(reorder, true), (List{"M01/2"}));
    EXPECT_FALSE(reorder.BrowseRange("", "", 2));
    EXPECT_EQ(reorder.GetKeyCount(), 0);
    EXPECT_EQ(reorder.GetKeyCaption(0), nullptr);
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ReorderDataTest, RecordTextCarriesTheDaysBeforeTheQuantity) {
    QVObjSCMINMAG written(Db(), false, 6, true, 2);
    std::snprintf(written.VAVEVOZED, sizeof written.VAVEVOZED, "M01");
    std::snprintf(written.ARTICOLO, sizeof written.ARTICOLO, "%s", Article("123").c_str());
    written.SCSICUR = 1.5;
    written.PNTRIORD = 2;
    written.QNTRIORD = 3;
    written.GGRIORD = 4;
    std::string text = RecordText(written);
    EXPECT_EQ(text, "10181\nM01\n" + Article("123") + "\n1.500000\n2.000000\n4.000000\n3.000000\nS\n\n\n");
    QVObjSCMINMAG read(Db(), false, 6, true, 2);
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_STREQ(read.ARTICOLO, Article("123").c_str());
    EXPECT_DOUBLE_EQ(read.QNTRIORD, 3);
    EXPECT_DOUBLE_EQ(read.GGRIORD, 4);
}

TEST_P(ReorderDataTest, ListPrintSeparatesWarehousesWithABlankLine) {
    GraphicalReports = true;
    ASSERT_TRUE(Add("M01", "2", 10, 5, 1234.5, 7));
    ASSERT_TRUE(Add("M01", "3", 0, 0, 0, 0));
    ASSERT_TRUE(Add("M02", "1", 1, 1, 1, 30));
    QVObjSCMINMAG reorder(Db(), true, 6, true, 2);
    std::string from = Article("1");
    ASSERT_TRUE(reorder.BrowseRange(from.c_str(), Article("9").c_str(), 1));
    List lines;
    char buffer[400];
    do {
        bool complete = false;
        while (!complete) {
            complete = reorder.FormatPrintLine(buffer, 0);
            lines.emplace_back(buffer);
        }
    } while (reorder.Fetch());
    auto amount = [](const std::string& text) { return Blanks(15 - text.size()) + text + " "; };
    List expected = {
        "M01      2 " + Padded("Dado", 40) + " PZ  " + amount("10.00") + amount("5.00") + amount("1,234.50") + "  7 ",
        "M01      3 " + Padded("Bullone", 40) + " PZ  " + amount("0.00") + amount("0.00") + amount("0.00") + "  0 ",
        "",
        "M02      1 " + Padded("Vite", 40) + " PZ  " + amount("1.00") + amount("1.00") + amount("1.00") + " 30 ",
    };
    EXPECT_EQ(lines, expected);
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*reorder.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 1453);
    EXPECT_EQ(dataset.Title(), "Scorta Sicurezza per Vavevozed");
    EXPECT_EQ(dataset.Rows().size(), 3u);
    EXPECT_EQ(dataset.Value(2, "ANAMAGA.DESCRIZION"), "Vite");
}

TEST_P(ReorderDataTest, UniqueIndexRefusesASecondRowOfTheSameWarehouseAndArticle) {
    UniqueIndexes = true;
    QVObjSCMINMAG reorder(Db(), false, 6, true, 2);
    ASSERT_TRUE(reorder.RebuildIndexes());
    ASSERT_TRUE(Add("M01", "1", 0, 0, 0, 0));
    ASSERT_TRUE(Add("M02", "1", 0, 0, 0, 0));
    EXPECT_FALSE(Add("M01", "1", 0, 0, 0, 0));
}

TELVO_DB_TEST_SUITE(ReorderDataTest);
