// The articles with their usual supplier on both databases: the selection by code range and
// supplier, the order column limited to the article's own columns, and the print line with the
// significant part of numeric and text codes.
#include "db/QVDbase.h"
#include "partners/QVObjANAMAGACLIFO.h"
#include "support/RecordTest.h"
#include "vat/QVObjCLIFO.h"

#include <cstdio>
#include <string>
#include <vector>

class ArticleSupplierTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjANAMAGACLIFO articles(Db(), Db(), 6, "N");
        ASSERT_TRUE(articles.CreateTable(0));
        QVObjCLIFO parties(Db(), "F", false, 10, false);
        ASSERT_TRUE(parties.CreateTable(0));
        for (const char* sql : {
                 "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('F', 'F''1      ', 'Fornitore Uno')",
                 "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('F', 'F2        ', 'Fornitore Due')",
                 "INSERT INTO CLIFO (TIPO, CODICE, RAGIONESOC) VALUES ('C', 'C1        ', 'Cliente')",
             })
            ASSERT_TRUE(Db()->ExecuteDirect(sql)) << sql;
        Article("000123", "Vite", "F'1       ");
        Article("000200", "Dado", "F2        ");
        Article("000300", "Rondella", "F'1       ");
        Article("000400", "Chiodo", "C1        ");  // the usual supplier is a customer: never listed
        Article("000500", "Senza fornitore", "");
    }
    void Article(const char* code, const char* name, const char* supplier) {
        char stored[31];
        std::snprintf(stored, sizeof stored, "%30s", code);
        const std::string sql = std::string("INSERT INTO ANAMAGA (CODICE, DESCRIZION, CODICEFORN) VALUES ('") + stored +
                                "', '" + name + "', '" + Quoted(supplier) + "')";
        ASSERT_TRUE(Db()->ExecuteDirect(sql.c_str())) << sql;
    }
    static std::string Quoted(std::string text) {
        for (size_t at = text.find('\''); at != std::string::npos; at = text.find('\'', at + 2)) text.insert(at, "'");
        return text;
    }
    std::vector<std::string> Lines(QVObjANAMAGACLIFO& articles, bool selected) {
        std::vector<std::string> lines;
        for (const auto& line : PrintLines(articles, selected)) lines.push_back(line.first);
        return lines;
    }
    // The line of an article, its columns blank-padded to their width as the buffers hold them.
    static std::string Line(const char* code, std::string name, std::string supplier, std::string supplierName) {
        name.resize(40, ' ');
        supplier.resize(10, ' ');
        supplierName.resize(45, ' ');
        return std::string(code) + " " + name + " " + supplier + " " + supplierName;
    }
};

TEST_P(ArticleSupplierTest, SelectsArticlesOfSuppliersInOrder) {
    QVObjANAMAGACLIFO articles(Db(), Db(), 6, "N");
    char order[32] = "";
    EXPECT_EQ(Lines(articles, articles.SelectBySupplier("", "", "", order)),
              (std::vector<std::string>{Line("000123", "Vite", "F'1", "Fornitore Uno"),
                                        Line("000300", "Rondella", "F'1", "Fornitore Uno"),
                                        Line("000200", "Dado", "F2", "Fornitore Due")}))
        << "by supplier code (a quote sorts before the digits), then by article";
    EXPECT_STREQ(order, "CODICE") << "a blank order column is written back";

    struct Case {
        const char* name;
        const char* from;
        const char* to;
        const char* supplier;
        const char* order;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {"Range", "000124", "000300", "", "CODICE", {"000300", "000200"}},
        {"OneSupplierWithAQuote", "", "", "F'1       ", "CODICE", {"000123", "000300"}},
        {"ByDescription", "", "", "F'1       ", "DESCRIZION", {"000300", "000123"}},
        {"QuoteInTheRange", "1' OR '1'='1", "", "", "CODICE", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::snprintf(order, sizeof order, "%s", c.order);
        std::vector<std::string> codes;
        for (const std::string& line : Lines(articles, articles.SelectBySupplier(c.from, c.to, c.supplier, order)))
            codes.push_back(line.substr(0, 6));
        EXPECT_EQ(codes, c.codes);
    }
}

TEST_P(ArticleSupplierTest, OrderColumnMustBeAnArticleColumn) {
    QVObjANAMAGACLIFO articles(Db(), Db(), 6, "N");
    for (const char* order : {"RAGIONESOC", "CODICE; DELETE FROM ANAMAGA", "CODICE DESC", "DESARCOMPL"}) {
        char text[64];
        std::snprintf(text, sizeof text, "%s", order);
        EXPECT_FALSE(articles.SelectBySupplier("", "", "", text)) << order;
        EXPECT_STREQ(text, order);
    }
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM ANAMAGA"), "5");
    EXPECT_TRUE(Errors().empty()) << "refused before any statement";
}

TEST_P(ArticleSupplierTest, CodesShownAndEmpty) {
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO ANAMAGA (CODICE, DESCRIZION, CODICEFORN) VALUES "
                                    "('AB-77                         ', 'Testo', 'F2        ')"));
    QVObjANAMAGACLIFO text(Db(), Db(), 5, "A");
    char order[16] = "CODICE";
    std::vector<std::string> lines = Lines(text, text.SelectBySupplier("AB", "", "F2        ", order));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], Line("AB-77", "Testo", "F2        ", "Fornitore Due"));
    char buffer[16] = "resta";
    EXPECT_TRUE(text.FormatPrintLine(buffer, 1));
    EXPECT_STREQ(buffer, "");

    QVObjANAMAGACLIFO numeric(Db(), Db(), 6, "N");
    EXPECT_TRUE(numeric.IsCodeEmpty("0"));
    EXPECT_TRUE(numeric.IsCodeEmpty("   "));
    EXPECT_FALSE(numeric.IsCodeEmpty("000123"));
    EXPECT_FALSE(text.IsCodeEmpty("0"));
}

TELVO_DB_TEST_SUITE(ArticleSupplierTest);
