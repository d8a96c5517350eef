// The archived document pages with their five selections and bulk delete, and the article
// e-invoice codes found by the stored form of numeric and text article codes, on both databases.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "tables/QVObjARTFATPA.h"
#include "tables/QVObjIMMAZIER.h"

#include <algorithm>
#include <cstring>
#include <string>

class ArchivePageAndInvoiceCodeTest : public RecordTest {
protected:
    bool AddPage(const char* code, const char* page, const char* file, const char* header = "",
                 const char* entry = "") {
        QVObjIMMAZIER row(Db());
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", code);
        std::snprintf(row.PAGINA, sizeof row.PAGINA, "%s", page);
        std::snprintf(row.DOCUMENTO, sizeof row.DOCUMENTO, "%s", file);
        std::snprintf(row.NTESDOCUM, sizeof row.NTESDOCUM, "%s", header);
        std::snprintf(row.NMOVCO, sizeof row.NMOVCO, "%s", entry);
        return row.Append(false);
    }
    // "code/page" of every row of the selection.
    static std::vector<std::string> Pages(QVObjIMMAZIER& pages, bool selected) {
        std::vector<std::string> found;
        if (!selected) return found;
        do found.push_back(std::string(pages.CODICE) + "/" + pages.PAGINA);
        while (pages.Fetch());
        std::sort(found.begin(), found.end());
        return found;
    }
};

using List = std::vector<std::string>;

TEST_P(ArchivePageAndInvoiceCodeTest, FiveSelectionsOfArchivedPages) {
    QVObjIMMAZIER pages(Db());
    ASSERT_TRUE(pages.CreateTable(0));
    ASSERT_TRUE(AddPage("DOC1", "0002", "F0000002"));
    ASSERT_TRUE(AddPage("DOC1", "0001", "F0000001", "0000012"));
    ASSERT_TRUE(AddPage("DOC2", "0001", "F0000003", "", "0000077"));
    struct Case {
        const char* first;
        const char* second;
        int kind;
        List pages;
    } cases[] = {
        {"DOC1", "", 0, {"DOC1    /0001", "DOC1    /0002"}},
        {"F0000002", "", 1, {"DOC1    /0002"}},
        {"F0000002", "   ", 2, {"DOC1    /0002"}},
        {"F0000002", "F0000003", 2, {"DOC1    /0002", "DOC2    /0001"}},
        {"DOC1", "0000012", 3, {"DOC1    /0001"}},
        {"DOC1", "0000013", 3, {}},
        {"0000077", "", 4, {"DOC2    /0001"}},
        {"DOC1' OR '1'='1", "", 0, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pages(pages, pages.BrowseRange(c.first, c.second, c.kind)), c.pages) << c.kind;
    EXPECT_FALSE(pages.BrowseRange("DOC1", "", 5));
    Db()->EnableOrderBy(true);
    ASSERT_TRUE(pages.BrowseRange("DOC1", "", 0));
    EXPECT_STREQ(pages.PAGINA, "0001") << "page order under the switch";
    EXPECT_EQ(pages.GetKeyCount(), 0);
    EXPECT_EQ(pages.GetKeyMask(0), nullptr);
    EXPECT_FALSE(pages.FindByCode("DOC1"));

    EXPECT_TRUE(pages.DeleteByCode("DOC9")) << "a code without pages";
    ASSERT_TRUE(pages.DeleteByCode("DOC1"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM IMMAZIER"), "1");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(ArchivePageAndInvoiceCodeTest, PageTextCarriesFourValuesAndClearKeepsTheDescription) {
    QVObjIMMAZIER page(Db());
    std::strcpy(page.CODICE, "DOC1");
    std::strcpy(page.PAGINA, "0003");
    std::strcpy(page.DESCRIZION, "Fattura");
    std::strcpy(page.DOCUMENTO, "F0000009");
    std::strcpy(page.NTESDOCUM, "0000012");
    std::string text = RecordText(page);
    EXPECT_EQ(text, "10186\nDOC1\n0003\nFattura\nF0000009\n");
    page.ClearRecord();
    EXPECT_STREQ(page.PAGINA, "0000");
    EXPECT_STREQ(page.CODICE, "");
    EXPECT_STREQ(page.DESCRIZION, "Fattura");
    QVObjIMMAZIER read(Db());
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_STREQ(read.DOCUMENTO, "F0000009");
    EXPECT_STREQ(read.NTESDOCUM, "");
}

TEST_P(ArchivePageAndInvoiceCodeTest, InvoiceCodeOfNumericAndTextArticles) {
    QVObjARTFATPA codes(Db());
    ASSERT_TRUE(codes.CreateTable(0));
    struct Case {
        const char* type;
        std::string stored;
        const char* typed;
    } cases[] = {{"N", std::string(28, ' ') + "42", "42"}, {"A", "AB1" + std::string(27, ' '), "AB1"}};
    for (const Case& c : cases) {
        QVObjARTFATPA row(Db());
        std::snprintf(row.ARTICOLO, sizeof row.ARTICOLO, "%s", c.stored.c_str());
        std::snprintf(row.TIPO, sizeof row.TIPO, "EAN");
        std::snprintf(row.VALORE, sizeof row.VALORE, "800%s", c.typed);
        ASSERT_TRUE(row.Append(false));
    }
    for (const Case& c : cases) {
        QVObjARTFATPA lookup(Db());
        lookup.SetCodeType(c.type);
        ASSERT_TRUE(lookup.FindByCode(c.typed)) << c.type;
        EXPECT_EQ(std::string(lookup.VALORE).rfind(std::string("800") + c.typed + " ", 0), 0u) << c.type;
        EXPECT_FALSE(lookup.FindByCode("99"));
        lookup.ClearRecord();
        EXPECT_TRUE(lookup.FindByCode(c.typed)) << "a clear keeps the code type";
        std::strcpy(lookup.VALORE, "nuovo");
        ASSERT_TRUE(lookup.Update(false));
    }
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM ARTFATPA WHERE VALORE='nuovo'"), "2");
    EXPECT_EQ(codes.GetKeyCount(), 0);
    EXPECT_STREQ(codes.GetBrowseTitle(), "Tabella Dati FatturaPA");
    EXPECT_FALSE(codes.BrowseFrom("", 0));
    EXPECT_EQ(RecordText(codes), "") << "no record text";
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(ArchivePageAndInvoiceCodeTest);
