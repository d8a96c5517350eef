// The general article record on both databases: code forms, no index of its own, the browses of
// four keys with their column lists, the filtered ranges, the search-list lines with additional
// description lines, the record text and the two bulk updates.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjANAMAGA.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {
std::string Blanks(size_t n) { return std::string(n, ' '); }
std::string Stored(const std::string& code) { return Blanks(30 - code.size()) + code; }
}

class ArticleRecordTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        ExtendedDescriptions = true;  // every column exists in the table
        QVObjANAMAGA articles(Db(), Db(), 6, "N", 1, 6);
        ASSERT_TRUE(articles.CreateTable(0));
        ExtendedDescriptions = false;
        Db()->EnableOrderBy(true);
    }

    std::unique_ptr<QVObjANAMAGA> Numeric() { return std::make_unique<QVObjANAMAGA>(Db(), Db(), 6, "N", 1, 6); }

    bool Add(const char* code, const char* description, const char* group = "", const char* created = "20240101",
             const char* serial = "N", const char* located = "N", const char* lots = "N", const char* state = "S") {
        auto article = Numeric();
        std::snprintf(article->CODICE, sizeof article->CODICE, "%s", article->FormatCodeKey(code));
        std::snprintf(article->DESCRIZION, sizeof article->DESCRIZION, "%s", description);
        std::snprintf(article->GRUPPOMERC, sizeof article->GRUPPOMERC, "%s", group);
        std::snprintf(article->DATACREAZI, sizeof article->DATACREAZI, "%s", created);
        std::snprintf(article->MATRIC_SN, sizeof article->MATRIC_SN, "%s", serial);
        std::snprintf(article->UBICAZ_SN, sizeof article->UBICAZ_SN, "%s", located);
        std::snprintf(article->LOTTI_SN, sizeof article->LOTTI_SN, "%s", lots);
        std::snprintf(article->STATO, sizeof article->STATO, "%s", state);
        std::snprintf(article->CODICEIVA, sizeof article->CODICEIVA, "22");
        return article->Append(false);
    }

    static std::vector<std::string> Codes(QVObjANAMAGA& articles, bool selected) {
        std::vector<std::string> codes;
        if (!selected) return codes;
        do {
            std::string code = articles.CODICE;
            codes.push_back(code.substr(code.find_first_not_of(' ')));
        } while (articles.Fetch());
        return codes;
    }
};

using List = std::vector<std::string>;

TEST_P(ArticleRecordTest, CodeForms) {
    auto numeric = Numeric();
    QVObjANAMAGA text(Db(), Db(), 6, "A", 1, 6);
    EXPECT_STREQ(numeric->FormatCode(""), "     0");
    EXPECT_STREQ(numeric->FormatCode("42"), "    42");
    EXPECT_STREQ(numeric->FormatCodeKey("0"), "");
    EXPECT_STREQ(numeric->FormatCodeKey(""), "");
    EXPECT_EQ(std::string(numeric->FormatCodeKey("42")), Stored("42"));
    EXPECT_STREQ(text.FormatCode("AB  "), "AB    ");
    EXPECT_EQ(std::string(text.FormatCodeKey("AB")), "AB" + Blanks(28));
    EXPECT_FALSE(text.IsCodeEmpty("0"));
    EXPECT_TRUE(numeric->IsCodeEmpty("0"));
    EXPECT_STREQ(text.GetKeyMask(1), "XXXXXX");
    EXPECT_STREQ(numeric->GetKeyMask(1), "######");
    EXPECT_EQ(numeric->GetColumnCount(), 130) << "no additional description lines without extended descriptions";
    EXPECT_STREQ(numeric->GetKeyCaption(2), "Codice di ricerca");
}

TEST_P(ArticleRecordTest, CreatesNoIndexOfItsOwn) {
    std::string count = IsPostgres()
                            ? "SELECT COUNT(*) FROM pg_indexes WHERE tablename='anamaga' AND schemaname=current_schema()"
                            : "SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND tbl_name='ANAMAGA'";
    EXPECT_EQ(QueryText(count), "0");
}

TEST_P(ArticleRecordTest, BrowsesOfTheFourKeys) {
    ASSERT_TRUE(Add("1", "Alfa", "", "20240101", "S", "S"));
    ASSERT_TRUE(Add("2", "Beta", "", "20240101", "N", "N"));
    ASSERT_TRUE(Add("3", "Gamma", "", "20240101", "S", "N"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ANAMAGA SET CODICERICE='R' WHERE DESCRIZION='Beta'"));
    auto articles = Numeric();
    EXPECT_EQ(Codes(*articles, articles->BrowseFrom("2", 1)), (List{"2", "3"}));
    EXPECT_EQ(articles->GetResultColumnCount(), 2);
    EXPECT_EQ(Codes(*articles, articles->BrowseFrom("B", 0)), (List{"2", "3"}));
    EXPECT_EQ(Codes(*articles, articles->BrowseFrom("R", 2)), (List{"2"}));
    EXPECT_EQ(articles->GetResultColumnCount(), 130);
    articles->SetSerialOnly(true);
    EXPECT_EQ(Codes(*articles, articles->BrowseFrom("", 1)), (List{"1", "3"}));
    EXPECT_EQ(Codes(*articles, articles->BrowseFrom("", 3)), (List{"3"})) << "serial, not located; no blank before AND";
    articles->LocatedOnly = true;
    EXPECT_EQ(Codes(*articles, articles->BrowseFrom("", 3)), (List{"1"}));
    EXPECT_FALSE(articles->BrowseFrom("", 4));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ArticleRecordTest, RangesWithTheirSettings) {
    ASSERT_TRUE(Add("1", "Alfa", "002", "20240105"));
    ASSERT_TRUE(Add("2", "Beta", "001", "20230101", "N", "N", "S", "N"));
    ASSERT_TRUE(Add("3", "Gamma", "003", "20240101", "S"));
    auto articles = Numeric();
    EXPECT_EQ(Codes(*articles, articles->BrowseRange("1", "2", 1)), (List{"1", "2"}));
    EXPECT_EQ(Codes(*articles, articles->BrowseRange("2", "", 2)), (List{"2", "3"})) << "a blank upper bound is open";
    Db()->EnableOrderBy(false);
    articles->OrderByCodeOnly = false;
    EXPECT_EQ(Codes(*articles, articles->BrowseRange("1", "", 2)), (List{"2", "1", "3"})) << "by group and code";
    articles->ClearRecord();
    std::strcpy(articles->GroupFrom, "002");
    EXPECT_EQ(Codes(*articles, articles->BrowseRange("1", "9", 2)), (List{"1", "3"}));
    articles->ClearRecord();
    articles->FilterCreatedUpTo = true;
    std::strcpy(articles->CreatedUpTo, "02/01/2024");
    EXPECT_EQ(Codes(*articles, articles->BrowseRange("1", "9", 2)), (List{"2", "3"}));
    articles->ClearRecord();
    articles->OnlyInactive = true;
    EXPECT_EQ(Codes(*articles, articles->BrowseRange("1", "9", 2)), (List{"2"}));
    articles->ClearRecord();
    List plain = Codes(*articles, articles->BrowseRange("", "", 3));
    std::sort(plain.begin(), plain.end());
    EXPECT_EQ(plain, (List{"1"})) << "not serial, not lot-managed, not located";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ArticleRecordTest, SearchListShowsAdditionalDescriptionLines) {
    ExtendedDescriptions = true;
    ASSERT_TRUE(Add("1", "Alfa"));
    ASSERT_TRUE(Add("2", "Beta"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ANAMAGA SET DESCRART02='seconda riga' WHERE DESCRIZION='Alfa'"));
    QVObjANAMAGA articles(Db(), Db(), 6, "N", 1, 6);
    EXPECT_EQ(articles.GetColumnCount(), 132);
    ASSERT_TRUE(articles.BrowseFrom("", 1));
    List lines;
    char buffer[200];
    do {
        bool done = false;
        while (!done) {
            done = articles.FormatBrowseLine(buffer, 1);
            lines.emplace_back(buffer);
        }
    } while (articles.Fetch());
    EXPECT_EQ(lines, (List{"     1 " + std::string("Alfa") + Blanks(36), Blanks(7) + Blanks(40),
                           Blanks(7) + "seconda riga" + Blanks(28), "     2 Beta" + Blanks(36)}));
}

TEST_P(ArticleRecordTest, RecordTextCarriesItsSixtySevenValues) {
    auto written = Numeric();
    std::snprintf(written->CODICE, sizeof written->CODICE, "%s", Stored("42").c_str());
    std::snprintf(written->UBICAZ_SN, sizeof written->UBICAZ_SN, "S");
    written->COEFINTRA = 1.25;
    written->PREZZOEURO = 9;
    std::string text = RecordText(*written);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 68);
    auto read = Numeric();
    read->PREZZOEURO = 3;
    ASSERT_TRUE(ReadText(*read, text));
    EXPECT_STREQ(read->CODICE, Stored("42").c_str());
    EXPECT_STREQ(read->UBICAZ_SN, "S");
    EXPECT_DOUBLE_EQ(read->COEFINTRA, 1.25);
    EXPECT_DOUBLE_EQ(read->PREZZOEURO, 3) << "columns outside the record text keep their values";
}

TEST_P(ArticleRecordTest, BulkUpdatesOfVatCodeAndLastPurchasePrice) {
    ASSERT_TRUE(Add("1", "Alfa", "001"));
    ASSERT_TRUE(Add("2", "Beta", "002"));
    ASSERT_TRUE(Add("3", "Gamma", "002"));
    Db()->EnableTransactions(true);
    auto articles = Numeric();
    std::string from = Stored("2");
    EXPECT_TRUE(articles->ChangeVatCode("10", "22", "20240601", from.c_str(), "", "", "", ""));
    EXPECT_FALSE(Db()->InTransaction());
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM ANAMAGA WHERE CODICEIVA='10' AND CODIVAOLD='22'"), "2");
    EXPECT_TRUE(articles->ChangeVatCode("4", "10", "20240701", "", "", "002", "002", "x' OR '1'='1"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM ANAMAGA WHERE CODICEIVA='4'"), "0") << "a typed quote is a value";
    EXPECT_TRUE(articles->SetLastPurchasePrice(Stored("1").c_str(), 1500, 0.77, "20240601"));
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT EPRULTACQU FROM ANAMAGA WHERE DESCRIZION='Alfa'"), 0.77);
    EXPECT_DOUBLE_EQ(QueryNumber("SELECT PRULTACQUI FROM ANAMAGA WHERE DESCRIZION='Beta'"), 0);
}

TELVO_DB_TEST_SUITE(ArticleRecordTest);
