// The article class of lists and price lists on both databases: code formats, lookups, browses by
// three keys with their column subsets and extra description lines, the filtered ranges, the
// price-list replacement, the cascaded prices and the three list prints.
#include "admin/QVObjQVCONFIG.h"
#include "articles/QVObjANAMAGAPriceList.h"
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/ReportDatasetFile.h"
#include "db/TraceText.h"
#include "tables/QVObjARTFATPA.h"
#include "tables/QVObjCODDOGAN.h"
#include "tables/QVObjIMBALLI.h"
#include "tables/QVObjSERVIZI.h"
#include "tables/QVObjTABSUDSC.h"
#include "tables/QVObjTABTELIS.h"
#include "tables/QVObjTAGLIE.h"
#include "tables/QVObjTMARCHI.h"
#include "vat/QVObjCLIFO.h"
#include "vat/QVObjTABVALUT.h"
#include "warehouse/QVObjRAGRFISC.h"
#include "warehouse/QVObjTABIVA.h"
#include "warehouse/QVObjTABUBICA.h"
#include "support/RecordTest.h"

#include <cstring>
#include <string>

namespace {
std::string Blanks(size_t n) { return std::string(n, ' '); }
std::string Padded(const std::string& text, size_t width) { return text + Blanks(width - text.size()); }
std::string Stored(const std::string& code) { return Blanks(30 - code.size()) + code; }
}

class ArticlePriceListTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjANAMAGAPriceList articles(Db(), Db(), 6, "N", true, 6);
        ASSERT_TRUE(articles.CreateTable(0));
        Db()->EnableOrderBy(true);
        std::strcpy(WorkingDate, "20240601");
    }
    void TearDown() override {
        WorkingDate[0] = '\0';
        RecordTest::TearDown();
    }

    std::unique_ptr<QVObjANAMAGAPriceList> Numeric() {
        return std::make_unique<QVObjANAMAGAPriceList>(Db(), Db(), 6, "N", true, 6);
    }

    // An article with a numeric code, its description and its list price in euro.
    bool Add(const char* code, const char* description, double price = 0, const char* usePurchase = "N",
             const char* state = "S", const char* group = "") {
        auto article = Numeric();
        std::snprintf(article->CODICE, sizeof article->CODICE, "%s", article->CodeKey(code));
        std::snprintf(article->DESCRIZION, sizeof article->DESCRIZION, "%s", description);
        std::snprintf(article->DESARCOMPL, sizeof article->DESARCOMPL, "%s esteso", description);
        std::snprintf(article->USAPRACQ, sizeof article->USAPRACQ, "%s", usePurchase);
        std::snprintf(article->STATO, sizeof article->STATO, "%s", state);
        std::snprintf(article->GRUPPOMERC, sizeof article->GRUPPOMERC, "%s", group);
        std::snprintf(article->UNITAMIVEN, sizeof article->UNITAMIVEN, "PZ");
        std::snprintf(article->CODICEIVA, sizeof article->CODICEIVA, "22");
        std::snprintf(article->LISTINOACQ, sizeof article->LISTINOACQ, "A1");
        article->PREZZOEURO = price;
        article->SCVEN1 = 10;
        return article->Append(false);
    }

    static std::vector<std::string> Codes(QVObjANAMAGAPriceList& articles, bool selected) {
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

TEST_P(ArticlePriceListTest, CurrenciesLiveOnTheCommonConnectionAndSuppliersOnTheCompanys) {
    std::unique_ptr<QVDbase> common = OpenConnection();
    QVObjANAMAGAPriceList articles(Db(), common.get(), 6, "N", true, 6);
    ASSERT_NE(articles.GetCurrencies(), nullptr);
    EXPECT_EQ(articles.GetCurrencies()->GetConnection(), common.get());
    ASSERT_NE(articles.GetSuppliers(), nullptr);
    EXPECT_EQ(articles.GetSuppliers()->GetConnection(), Db());
    EXPECT_STREQ(articles.GetSuppliers()->TIPO, "F");
    EXPECT_STREQ(articles.GetSuppliers()->GetKeyMask(1), "######") << "supplier codes in the account format";
}

TEST_P(ArticlePriceListTest, CodeTablesLiveOnTheConnectionOfTheirDatabase) {
    std::unique_ptr<QVDbase> common = OpenConnection();
    QVObjANAMAGAPriceList articles(Db(), common.get(), 6, "N", true, 6);
    struct Case {
        const QVObject* record;
        QVDbase* connection;
    } cases[] = {
        {articles.GetVatCodes(), common.get()},      {articles.GetCustomsCodes(), common.get()},
        {articles.GetServices(), common.get()},      {articles.GetSalesPriceLists(), Db()},
        {articles.GetPurchasePriceLists(), Db()},    {articles.GetFiscalGroups(), Db()},
        {articles.GetPackages(), Db()},              {articles.GetDiscountCategories(), Db()},
        {articles.GetLocations(), Db()},             {articles.GetSizeGrids(), Db()},
        {articles.GetConfiguration(), Db()},         {articles.GetBrands(), Db()},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.record, nullptr);
        EXPECT_EQ(c.record->GetConnection(), c.connection) << c.record->GetObjectId();
    }
    EXPECT_STREQ(articles.GetSalesPriceLists()->TIPO, "V");
    EXPECT_STREQ(articles.GetPurchasePriceLists()->TIPO, "A");
}

TEST_P(ArticlePriceListTest, CodeFormatsOfNumericAndTextCodes) {
    auto numeric = Numeric();
    QVObjANAMAGAPriceList text(Db(), Db(), 6, "A", true, 6);
    EXPECT_EQ(std::string(numeric->NormalizeCode("123")), "   123");
    EXPECT_EQ(std::string(numeric->NormalizeCode("")), "     0");
    EXPECT_EQ(std::string(numeric->CodeKey("123")), Stored("123"));
    EXPECT_EQ(std::string(numeric->CodeKey("0")), "");
    EXPECT_TRUE(numeric->IsEmptyCode("000"));
    EXPECT_FALSE(numeric->IsEmptyCode("7"));
    EXPECT_EQ(std::string(text.NormalizeCode("AB  ")), "AB    ");
    EXPECT_EQ(std::string(text.CodeKey("AB")), Padded("AB", 30));
    EXPECT_TRUE(text.IsEmptyCode("  "));
    EXPECT_STREQ(numeric->GetKeyMask(1), "######");
    EXPECT_STREQ(text.GetKeyMask(1), "XXXXXX");
    EXPECT_EQ(std::strlen(text.GetKeyMask(2)), 30u);
    EXPECT_EQ(numeric->GetKeyCount(), 3);
    EXPECT_STREQ(numeric->GetKeyCaption(2), "Codice di ricerca");
    EXPECT_STREQ(numeric->GetBrowseTitle(), "Articoli");
}

TEST_P(ArticlePriceListTest, NumericCodeIsStoredRightAlignedAndFoundAsTyped) {
    ASSERT_TRUE(Add("123", "Vite"));
    EXPECT_EQ(QueryText("SELECT CODICE FROM ANAMAGA"), Stored("123"));
    auto articles = Numeric();
    ASSERT_TRUE(articles->FindByCode("123"));
    EXPECT_EQ(BrowseLine(*articles, 1), std::make_pair("   123 " + Padded("Vite", 40), std::string("   123")));
    EXPECT_STREQ(articles->UBICAZ_SN, "N");
    std::snprintf(articles->DESCRIZION, sizeof articles->DESCRIZION, "Vite d'acciaio");
    ASSERT_TRUE(articles->Update(false));
    ASSERT_TRUE(articles->FindByCode("123"));
    EXPECT_STREQ(articles->DESCRIZION, Padded("Vite d'acciaio", 40).c_str());
    ASSERT_TRUE(articles->Delete(false));
    EXPECT_FALSE(articles->FindByCode("123"));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ArticlePriceListTest, BrowsesSelectTheirColumnsAndShowExtraDescriptionLines) {
    ASSERT_TRUE(Add("1", "Alfa", 5));
    ASSERT_TRUE(Add("2", "Beta", 5));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ANAMAGA SET CODICERICE='R2', DESCRART02='riga due' WHERE DESCRIZION='Beta'"));
    auto articles = Numeric();
    EXPECT_EQ(Codes(*articles, articles->BrowseFrom("2", 1)), (List{"2"}));
    EXPECT_EQ(articles->GetResultColumnCount(), 2) << "code and description only";
    EXPECT_EQ(Codes(*articles, articles->BrowseFrom("B", 0)), (List{"2"}));
    EXPECT_EQ(articles->GetResultColumnCount(), 5);
    EXPECT_EQ(Codes(*articles, articles->BrowseFrom("R", 2)), (List{"2"}));
    EXPECT_EQ(articles->GetResultColumnCount(), 132);
    ASSERT_TRUE(articles->BrowseFrom("R", 2));
    EXPECT_EQ(BrowseLine(*articles, 2).first, "     2 " + Padded("R2", 30) + " Beta              ");

    ExtendedDescriptions = true;
    auto extended = Numeric();
    ASSERT_TRUE(extended->BrowseFrom("B", 0));
    char buffer[200];
    EXPECT_FALSE(extended->FormatBrowseLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), "     2 " + Padded("Beta", 40));
    EXPECT_FALSE(extended->FormatBrowseLine(buffer, 0)) << "the blank first line still counts";
    EXPECT_EQ(std::string(buffer), Blanks(7) + Blanks(40));
    EXPECT_TRUE(extended->FormatBrowseLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), Blanks(7) + Padded("riga due", 40));
    EXPECT_EQ(std::string(buffer + 80), "     2");
    EXPECT_FALSE(extended->FormatBrowseLine(buffer, 3));
}

TEST_P(ArticlePriceListTest, RangesApplyTheirFilters) {
    EuroCompany = true;
    ASSERT_TRUE(Add("1", "Alfa", 5, "N", "S", "001001001"));
    ASSERT_TRUE(Add("2", "Beta", 0, "N", "N", "002001001"));
    ASSERT_TRUE(Add("3", "Gamma", 0, "S", "S", "003001001"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ANAMAGA SET CODICEIVA=NULL WHERE DESCRIZION='Gamma'"));
    auto articles = Numeric();
    std::string from = Stored("1");
    std::string to = Stored("3");
    EXPECT_EQ(Codes(*articles, articles->BrowseRange(from.c_str(), to.c_str(), 1)), (List{"1", "2", "3"}));
    articles->SetStateFilter(true, false, true);
    EXPECT_EQ(Codes(*articles, articles->BrowseRange(from.c_str(), to.c_str(), 1)), (List{"1", "3"}));
    std::strcpy(articles->GroupFrom, "002");
    EXPECT_EQ(Codes(*articles, articles->BrowseRange(from.c_str(), to.c_str(), 1)), (List{"3"}));
    articles->ClearRecord();
    articles->SetStateFilter(false, true, true);
    EXPECT_EQ(Codes(*articles, articles->BrowseRange("A", "Z", 0)), (List{"2"}));
    articles->SetStateFilter(false, false, true);
    articles->SetMissingDataFilter(true, false);
    EXPECT_EQ(Codes(*articles, articles->BrowseRange("A", "Z", 0)), (List{"3"}));
    articles->SetMissingDataFilter(false, true);
    EXPECT_EQ(Codes(*articles, articles->BrowseRange("A", "Z", 0)), (List{"1", "2", "3"})) << "no customs class";
    // The single price list: articles with a list price or priced from the last purchase.
    EXPECT_EQ(Codes(*articles, articles->BrowseRange("", "", 2)), (List{"1", "3"}));
    std::string codes = Stored("2") + Stored("9");
    EXPECT_EQ(Codes(*articles, articles->BrowseRange(codes.c_str(), "", 2)), (List{"3"}));
    EXPECT_FALSE(articles->BrowseRange("", "", 3));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ArticlePriceListTest, ReplacingAPriceListMovesEveryArticle) {
    ASSERT_TRUE(Add("1", "Alfa"));
    ASSERT_TRUE(Add("2", "Beta"));
    Db()->EnableTransactions(true);
    auto articles = Numeric();
    EXPECT_TRUE(articles->ReplacePurchasePriceList("A1", "B'2"));
    EXPECT_FALSE(Db()->InTransaction());
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM ANAMAGA WHERE LISTINOACQ='B''2'"), "2");
    EXPECT_TRUE(articles->ReplaceSalesPriceList("", "V1"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM ANAMAGA WHERE LISTINOVEN='V1'"), "0");
}

TEST_P(ArticlePriceListTest, CascadedPrices) {
    auto article = Numeric();
    struct Case {
        const char* what;
        const char* basis;
        const char* basis2;
        const char* validFrom;
        double purchase;
        double sales;
    } cases[] = {
        {"list price, -10 then +5", "N", "N", "", 94.5, 110},
        {"last purchase price", "S", "N", "", 189, 220},
        {"no basis", "X", "N", "", 0, 0},
        {"second set from an earlier date", "N", "N", "20240101", 300, 400},
        {"second set not yet valid", "N", "N", "20240701", 94.5, 110},
    };
    for (const Case& c : cases) {
        article->ClearRecord();
        article->PREZZOEURO = 100;
        article->EPRULTACQU = 200;
        article->SCACQ1 = -10;
        article->SCACQ2 = 5;
        article->SCVEN1 = 10;
        article->PRZEURO2 = 300;
        article->SCVEN12 = 33.333333333333333;
        std::snprintf(article->USAPRACQ, sizeof article->USAPRACQ, "%s", c.basis);
        std::snprintf(article->USAPRACQ2, sizeof article->USAPRACQ2, "%s", c.basis2);
        std::snprintf(article->DATAVALID, sizeof article->DATAVALID, "%s", c.validFrom[0] ? c.validFrom : "        ");
        EXPECT_NEAR(article->PurchasePrice("20240601"), c.purchase, 1e-9) << c.what;
        EXPECT_NEAR(article->SalesPrice("20240601"), c.sales, 1e-9) << c.what;
    }
    article->ClearRecord();
    article->PREZZOEURO = 100;
    article->COEFACQVEN = 2.5;
    EXPECT_DOUBLE_EQ(article->PurchasePrice("20240601"), 250) << "the factor multiplies the purchase price";
    EXPECT_DOUBLE_EQ(article->SalesPrice("20240601"), 100);
}

TEST_P(ArticlePriceListTest, SinglePriceListPrintsSixLinesPerPrintableArticle) {
    GraphicalReports = EuroCompany = true;
    ASSERT_TRUE(Add("1", "Alfa", 100));
    ASSERT_TRUE(Add("2", "Beta", 0, "X"));
    ASSERT_TRUE(Add("3", "Gamma", 50));
    QVObjCLIFO supplier(Db(), "F", false, 6, false);
    ASSERT_TRUE(supplier.CreateTable(0));
    std::snprintf(supplier.CODICE, sizeof supplier.CODICE, "%s", supplier.FormatCodeKey("F1"));
    std::snprintf(supplier.RAGIONESOC, sizeof supplier.RAGIONESOC, "Ferramenta Rossi");
    ASSERT_TRUE(supplier.Append(false));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ANAMAGA SET CODICEFORN='F1' WHERE DESCRIZION='Gamma'"));
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE ANAMAGA SET CODICEFORN='F9' WHERE DESCRIZION='Alfa'"));
    auto articles = Numeric();
    std::string from = Stored("1");
    ASSERT_TRUE(articles->BrowseRange(from.c_str(), Stored("9").c_str(), 1));
    articles->SetLineCounter(1);
    List lines;
    char buffer[400];
    for (int guard = 0; guard < 40; ++guard) {
        bool done = articles->FormatPrintLine(buffer, 12);
        lines.emplace_back(buffer);
        if (done) break;
    }
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], Stored("1") + " " + Padded("Alfa", 35) + " " + Padded("F9", 10) + " " + Blanks(45))
        << "a supplier that is not there leaves the name empty";
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "   Prezzo listino nazionale " + Blanks(18) + "0");
    EXPECT_EQ(lines[3], "     Variazioni acquisto %   0.00   0.00   0.00   0.00   0.00   0.00   0.00" + Blanks(3) +
                            "Prezzo di acquisto" + Blanks(10) + "100.00");
    EXPECT_EQ(lines[4].substr(0, 33), "      Variazioni vendita %  10.00");
    EXPECT_EQ(lines[4].substr(lines[4].size() - 16), Blanks(10) + "110.00");
    EXPECT_EQ(lines[6], Stored("3") + " " + Padded("Gamma", 35) + " " + "F1        " + " " +
                            Padded("Ferramenta Rossi", 45))
        << "the article without a price is left out; the supplier's name";
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(articles->GetReportDataset()->GetHeadingLayout(), 3);
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*articles->GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 1620);
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(1, "CALCOLATO.PrezzoVenditaStampa"), "55.000000");

    auto fresh = Numeric();
    ASSERT_TRUE(fresh->BrowseRange(from.c_str(), Stored("9").c_str(), 1));
    std::strcpy(buffer, "x");
    EXPECT_TRUE(fresh->FormatPrintLine(buffer, 12)) << "with the counter at 0 nothing is printed";
    EXPECT_STREQ(buffer, "");
}

TEST_P(ArticlePriceListTest, CardPrintsSeventeenLinesAndAFormFeedEveryFourthArticle) {
    for (const char* code : {"1", "2", "3", "4"}) ASSERT_TRUE(Add(code, "Articolo"));
    QVObjARTFATPA invoiceData(Db());
    ASSERT_TRUE(invoiceData.CreateTable(0));
    std::snprintf(invoiceData.ARTICOLO, sizeof invoiceData.ARTICOLO, "%s", Stored("2").c_str());
    std::snprintf(invoiceData.TIPO, sizeof invoiceData.TIPO, "EAN");
    std::snprintf(invoiceData.VALORE, sizeof invoiceData.VALORE, "8001234567890");
    ASSERT_TRUE(invoiceData.Append(false));
    auto articles = Numeric();
    std::string from = Stored("1");
    ASSERT_TRUE(articles->BrowseRange(from.c_str(), Stored("9").c_str(), 1));
    std::vector<List> cards;
    char buffer[400];
    do {
        List card;
        bool done = false;
        while (!done) {
            done = articles->FormatPrintLine(buffer, 10);
            card.emplace_back(buffer);
        }
        cards.push_back(card);
    } while (articles->Fetch());
    ASSERT_EQ(cards.size(), 4u);
    for (const List& card : cards) ASSERT_EQ(card.size(), 17u);
    EXPECT_EQ(cards[0][0], Padded("Articolo: " + Stored("1") + " " + Padded("Articolo", 40), 132));
    EXPECT_EQ(cards[0][1], Blanks(132));
    EXPECT_EQ(cards[0][5], Padded("Codice IVA: 22   IVA ridotta:  IVA ridotta B:  IVA precedente:  Variata il: ", 132))
        << "a blank date shows as nothing";
    EXPECT_EQ(cards[0][15], Padded(std::string(130, '-'), 132));
    EXPECT_EQ(cards[0][16], "");
    EXPECT_EQ(cards[2][16], "");
    EXPECT_EQ(cards[3][16], "\f") << "the fourth article ends the page";
    EXPECT_EQ(cards[1][13], ("Descr. agg. FatturaPA (Tipo):" + Padded("EAN", 35) + "   Descr. agg. FatturaPA (Valore):" +
                             Padded("8001234567890", 35))
                                .substr(0, 132));
    EXPECT_EQ(cards[0][13].substr(29, 35), Blanks(35)) << "an article without e-invoice data";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ArticlePriceListTest, OneLineListAndRecordText) {
    ASSERT_TRUE(Add("7", "Vite"));
    auto articles = Numeric();
    ASSERT_TRUE(articles->FindByCode("7"));
    char buffer[400];
    EXPECT_TRUE(articles->FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), Padded("     7 " + Padded("Vite", 40) + "     PZ" + Blanks(12) + "22    ", 132));
    std::string text = RecordText(*articles);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 71) << "the object id and 70 values";
    EXPECT_EQ(text.substr(0, 6), "10021\n");
    auto read = Numeric();
    ASSERT_TRUE(ReadText(*read, text));
    EXPECT_STREQ(read->CODICE, Stored("7").c_str());
    EXPECT_STREQ(read->LISTINOACQ, "A1   ");
    EXPECT_STREQ(read->TIP_OR_LOT, "A");
    EXPECT_DOUBLE_EQ(read->PREZZOEURO, 0) << "not carried";
}

TELVO_DB_TEST_SUITE(ArticlePriceListTest);
