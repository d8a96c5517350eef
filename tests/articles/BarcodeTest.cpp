// Bar codes on both databases: the article held for the current row, lookups by bar code and by
// article and bar code that Update and Delete can then address, the browses handed to the article
// record, the ranges and deletions, and the list print that names each article once.
#include "articles/QVObjBARCODE.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/ReportDatasetFile.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjANAMAGA.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
std::string Blanks(size_t n) { return std::string(n, ' '); }
std::string Stored(const std::string& code) { return Blanks(30 - code.size()) + code; }
std::string Padded(const std::string& text, size_t width) { return text + Blanks(width - text.size()); }
}

class BarcodeTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ExtendedDescriptions = true;
        QVObjANAMAGA articles(Db(), Db(), 6, "N", 1, 6);
        ASSERT_TRUE(articles.CreateTable(0));
        ExtendedDescriptions = false;
        QVObjBARCODE barcodes(Db(), Db(), 6, "N", 13);
        ASSERT_TRUE(barcodes.CreateTable(0));
        Db()->EnableOrderBy(true);
        AddArticle("1", "Vite");
        AddArticle("2", "Dado");
        AddArticle("3", "Rondella");
    }

    void AddArticle(const char* code, const char* description) {
        QVObjANAMAGA article(Db(), Db(), 6, "N", 1, 6);
        std::snprintf(article.CODICE, sizeof article.CODICE, "%s", Stored(code).c_str());
        std::snprintf(article.DESCRIZION, sizeof article.DESCRIZION, "%s", description);
        ASSERT_TRUE(article.Append(false));
    }

    bool Add(const char* article, const char* barcode) {
        QVObjBARCODE row(Db(), Db(), 6, "N", 13);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", Stored(article).c_str());
        std::snprintf(row.BARCODE, sizeof row.BARCODE, "%s", barcode);
        return row.Append(false);
    }

    static std::vector<std::string> Barcodes(QVObjBARCODE& barcodes, bool selected) {
        std::vector<std::string> list;
        if (!selected) return list;
        do {
            std::string code = barcodes.BARCODE;
            list.push_back(code.substr(0, code.find_last_not_of(' ') + 1));
        } while (barcodes.Fetch());
        return list;
    }
};

using List = std::vector<std::string>;

List Sorted(List list) {
    std::sort(list.begin(), list.end());
    return list;
}

TEST_P(BarcodeTest, SelectByBarcodeLoadsTheArticleAndAddressesTheRow) {
    ASSERT_TRUE(Add("2", "8001234567890"));
    QVObjBARCODE barcodes(Db(), Db(), 6, "N", 13);
    ASSERT_TRUE(barcodes.SelectByBarcode("8001234567890"));
    EXPECT_STREQ(barcodes.GetArticle()->DESCRIZION, Padded("Dado", 40).c_str());
    std::snprintf(barcodes.STATO, sizeof barcodes.STATO, "N");
    ASSERT_TRUE(barcodes.Update(false)) << "the identifier names the bar-code row alone";
    EXPECT_EQ(QueryText("SELECT STATO FROM BARCODE"), "N");
    EXPECT_FALSE(barcodes.SelectByBarcode("999"));
    EXPECT_STREQ(barcodes.GetArticle()->DESCRIZION, Padded("Dado", 40).c_str()) << "the article stays";
    ASSERT_TRUE(barcodes.FindByCode((Stored("2") + "8001234567890").c_str()));
    EXPECT_STREQ(barcodes.GetArticle()->CODICE, Stored("2").c_str());
    ASSERT_TRUE(barcodes.Delete(false));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM BARCODE"), "0");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(BarcodeTest, BrowsesGoToTheArticleOnKeysZeroAndOneAndListBarcodesOnKeyTwo) {
    ASSERT_TRUE(Add("1", "111"));
    ASSERT_TRUE(Add("3", "333"));
    ASSERT_TRUE(Add("3", "222"));
    QVObjBARCODE barcodes(Db(), Db(), 6, "N", 13);
    ASSERT_TRUE(barcodes.BrowseFrom("2", 1));
    List codes;
    do codes.push_back(BrowseLine(barcodes, 1).second);
    while (barcodes.Fetch());
    EXPECT_EQ(codes, (List{"     2", "     3"})) << "article codes handed back to the field";
    EXPECT_TRUE(barcodes.IsEOF());
    ASSERT_TRUE(barcodes.BrowseFrom("2", 2));
    EXPECT_EQ(BrowseLine(barcodes, 2), std::make_pair(Padded("222", 21) + " " + Stored("3"), Stored("3")));
    EXPECT_EQ(Barcodes(barcodes, barcodes.BrowseFrom("2", 2)), (List{"222", "333"}));
    EXPECT_STREQ(barcodes.GetKeyMask(1), "######");
    EXPECT_EQ(std::strlen(barcodes.GetKeyMask(2)), 13u);
    EXPECT_FALSE(barcodes.BrowseFrom("", 3));
}

TEST_P(BarcodeTest, RangesAndDeletions) {
    ASSERT_TRUE(Add("1", "111"));
    ASSERT_TRUE(Add("3", "333"));
    ASSERT_TRUE(Add("3", "222"));
    QVObjBARCODE barcodes(Db(), Db(), 6, "N", 13);
    std::string from = Stored("1");
    std::string to = Stored("3");
    EXPECT_EQ(Barcodes(barcodes, barcodes.BrowseRange(from.c_str(), to.c_str(), 1)), (List{"111", "222", "333"}));
    EXPECT_EQ(Sorted(Barcodes(barcodes, barcodes.BrowseRange("R", "S", 0))), (List{"222", "333"}));
    EXPECT_EQ(Barcodes(barcodes, barcodes.BrowseRange("2", "3", 2)), (List{"222"}));
    EXPECT_EQ(Sorted(Barcodes(barcodes, barcodes.SelectArticleRange(to.c_str(), to.c_str()))), (List{"222", "333"}))
        << "each bar code once, however many articles there are";
    EXPECT_TRUE(barcodes.DeleteBarcode(to.c_str(), "333"));
    EXPECT_TRUE(barcodes.DeleteArticle("' OR '1'='1"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM BARCODE"), "2");
    EXPECT_TRUE(barcodes.DeleteArticle(to.c_str()));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM BARCODE"), "1");
}

TEST_P(BarcodeTest, ListPrintNamesEachArticleOnce) {
    GraphicalReports = true;
    ASSERT_TRUE(Add("1", "111"));
    ASSERT_TRUE(Add("3", "222"));
    ASSERT_TRUE(Add("3", "333"));
    QVObjBARCODE barcodes(Db(), Db(), 6, "N", 13);
    std::string from = Stored("1");
    ASSERT_TRUE(barcodes.BrowseRange(from.c_str(), Stored("9").c_str(), 1));
    List lines;
    char buffer[400];
    do {
        EXPECT_TRUE(barcodes.FormatPrintLine(buffer, 0));
        lines.emplace_back(buffer);
    } while (barcodes.Fetch());
    std::string article3 = "     3 " + Padded("Rondella", 40);
    EXPECT_EQ(lines, (List{"     1 " + Padded("Vite", 40) + " " + Padded("111", 21), article3 + " " + Padded("222", 21),
                           Blanks(article3.size()) + " " + Padded("333", 21)}));
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*barcodes.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 1452);
    ASSERT_EQ(dataset.Rows().size(), 3u);
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.DescrizioneArticoloVavevozed"), "Rondella");
    EXPECT_EQ(dataset.Value(2, "CALCOLATO.DescrizioneArticoloVavevozed"), "") << "the same article once";
    EXPECT_EQ(dataset.Value(2, "BARCODE.BARCODE"), "333");
}

TEST_P(BarcodeTest, RecordTextRoundTrip) {
    QVObjBARCODE written(Db(), Db(), 6, "N", 13);
    std::snprintf(written.CODICE, sizeof written.CODICE, "%s", Stored("7").c_str());
    std::snprintf(written.BARCODE, sizeof written.BARCODE, "%s", std::string(21, '9').c_str());
    std::string text = RecordText(written);
    EXPECT_EQ(text, "10022\n" + Stored("7") + "\n" + std::string(21, '9') + "\nS\n\n\n");
    QVObjBARCODE read(Db(), Db(), 6, "N", 13);
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_STREQ(read.BARCODE, std::string(21, '9').c_str());
}

TELVO_DB_TEST_SUITE(BarcodeTest);
