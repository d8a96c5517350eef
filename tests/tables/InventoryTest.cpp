// Physical-inventory headers and count rows on both databases: the header search limited to
// location inventories or the others, the year selection, the lines, the deletion of an
// inventory; the count rows by description, article (numeric codes right-aligned) and the seven
// kinds, the lookups by article, warehouse and location, the renumbering and the uncounted check.
#include "db/QVDbase.h"
#include "support/RecordTest.h"
#include "tables/QVObjRIGINV.h"
#include "tables/QVObjTESINV.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Numeric(const char* code) { return std::string(30 - std::strlen(code), ' ') + code; }
}

class InventoryTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjTESINV headers(Db(), true);
        ASSERT_TRUE(headers.CreateTable(0));
        QVObjRIGINV rows(Db(), "", 6, "N", false);
        ASSERT_TRUE(rows.CreateTable(0));
        ASSERT_TRUE(Db()->ExecuteDirect("CREATE TABLE TAGINV (CODICE VARCHAR(5), ESERCIZIO VARCHAR(4))"));
    }

    bool AddHeader(const char* code, const char* description, const char* year, const char* byLocation) {
        QVObjTESINV row(Db(), true);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", code);
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.ESERCIZIO, sizeof row.ESERCIZIO, "%s", year);
        std::snprintf(row.UBICAZ_SN, sizeof row.UBICAZ_SN, "%s", byLocation);
        std::snprintf(row.DATA, sizeof row.DATA, "20231231");
        std::snprintf(row.VAVEVOZED, sizeof row.VAVEVOZED, "MA1");
        row.TOTRIGHE = 3;
        return row.Append(false);
    }

    bool AddRow(const char* inventory, const char* article, const char* warehouse, const char* description,
                const char* location = "", const char* counted = "N") {
        QVObjRIGINV row(Db(), inventory, 6, "N", false);
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", inventory);
        std::snprintf(row.ARTICOLO, sizeof row.ARTICOLO, "%s", Numeric(article).c_str());
        std::snprintf(row.VAVEVOZED, sizeof row.VAVEVOZED, "%s", warehouse);
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.UBICAZIONE, sizeof row.UBICAZIONE, "%s", location);
        std::snprintf(row.REVIS_SN, sizeof row.REVIS_SN, "%s", counted);
        return row.Append(false);
    }

    void AddRows() {
        ASSERT_TRUE(AddRow("I1", "300", "MA1", "Viti"));
        ASSERT_TRUE(AddRow("I1", "123", "MA2", "Dadi", "", "S"));
        ASSERT_TRUE(AddRow("I1", "123", "MA1", "Dadi", "", "S"));
        ASSERT_TRUE(AddRow("I2", "123", "MA1", "Dadi"));
    }

    // "article/warehouse" of every row of the selection, in its order.
    static std::vector<std::string> Rows(QVObjRIGINV& rows, bool selected) {
        std::vector<std::string> found;
        if (!selected) return found;
        do {
            std::string article = rows.ARTICOLO;
            article.erase(0, article.find_first_not_of(' '));
            found.push_back(article + "/" + rows.VAVEVOZED);
        } while (rows.Fetch());
        return found;
    }
};

using List = std::vector<std::string>;

TEST_P(InventoryTest, HeaderSearchSeesOneKindOfInventoryUnlessAllAreAsked) {
    ASSERT_TRUE(AddHeader("I1", "Fine anno", "2023", "N"));
    ASSERT_TRUE(AddHeader("I2", "Per ubicazione", "2023", "S"));
    ASSERT_TRUE(AddHeader("I3", "Anno dopo", "2024", "N"));
    Db()->EnableOrderBy(true);
    QVObjTESINV headers(Db(), true);
    EXPECT_EQ(Keys(headers, 1, headers.BrowseFrom("", 1)), (List{"I1   ", "I3   "}));
    headers.SetLocationInventories(true);
    EXPECT_EQ(Keys(headers, 1, headers.BrowseFrom("", 1)), (List{"I2   "}));
    headers.SetAllInventories(true);
    EXPECT_EQ(Keys(headers, 0, headers.BrowseFrom("", 0)), (List{"I3   ", "I1   ", "I2   "}));
    EXPECT_EQ(Keys(headers, 1, headers.BrowseRange("2023", "", 2)), (List{"I1   ", "I2   "}));
    EXPECT_EQ(Keys(headers, 1, headers.BrowseRange("I2", "I3", 1)), (List{"I2   ", "I3   "}));
    EXPECT_FALSE(headers.BrowseRange("", "", 3));
    ASSERT_TRUE(headers.FindByCode("I1"));
    EXPECT_EQ(BrowseLine(headers, 0).first, "I1    " + Padded("Fine anno", 39) + " MA1 2023 31/12/23");
    char buffer[300];
    EXPECT_TRUE(headers.FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), Padded("  S   I1     " + Padded("Fine anno", 40) +
                                              " 2023      MA1       31/12/2023        3 N                N",
                                          132));
    QVObjTESINV withoutWarehouse(Db(), false);
    ASSERT_TRUE(withoutWarehouse.FindByCode("I1"));
    withoutWarehouse.FormatPrintLine(buffer, 0);
    EXPECT_EQ(std::string(buffer).substr(58, 16), "      31/12/2023") << "no warehouse column";
    withoutWarehouse.SuppressNextLine();
    withoutWarehouse.FormatPrintLine(buffer, 0);
    EXPECT_STREQ(buffer, "");
    withoutWarehouse.FormatPrintLine(buffer, 0);
    EXPECT_NE(std::string(buffer), "") << "only the next line is suppressed";
    EXPECT_EQ(RecordText(headers), "") << "no record text";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(InventoryTest, DeletingAnInventoryTakesItsRowsAndSizesBeforeItsHeader) {
    ASSERT_TRUE(AddHeader("I1", "Fine anno", "2023", "N"));
    ASSERT_TRUE(AddHeader("I2", "Altro", "2023", "N"));
    AddRows();
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TAGINV VALUES ('I1','2023')"));
    QVObjTESINV headers(Db(), true);
    ASSERT_TRUE(headers.FindByCode("I1"));
    ASSERT_TRUE(headers.DeleteInventory());
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESINV"), "1");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM RIGINV"), "1");
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TAGINV"), "0");
    ASSERT_TRUE(Db()->ExecuteDirect("DROP TABLE TAGINV"));
    ASSERT_TRUE(headers.FindByCode("I2"));
    EXPECT_FALSE(headers.DeleteInventory()) << "a failed step is no success";
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM TESINV"), "1") << "the header stays when its sizes could not go";
}

TEST_P(InventoryTest, CountRowSelections) {
    AddRows();
    Db()->EnableOrderBy(true);
    QVObjRIGINV rows(Db(), "I1", 6, "N", false);
    EXPECT_STREQ(rows.GetKeyMask(1), "######");
    List fromCode = Rows(rows, rows.BrowseFrom("123", 1));
    std::sort(fromCode.begin(), fromCode.end());
    EXPECT_EQ(fromCode, (List{"123/MA1", "123/MA2", "300/MA1"})) << "the typed code right-aligned in 30";
    struct Case {
        std::string from;
        const char* to;
        int kind;
        List rows;
    } cases[] = {
        {"123", "200", 1, {"123/MA2", "123/MA1"}},
        {"", "", 2, {"123/MA1", "123/MA2", "300/MA1"}},
        {"", "", 4, {"123/MA1", "123/MA2", "300/MA1"}},
        {Numeric("123"), "", 5, {"300/MA1"}},
        {"I2", "", 6, {"123/MA1"}},
        {"Dadi", "Dadi", 0, {"123/MA2", "123/MA1"}},
    };
    for (const Case& c : cases) {
        List found = Rows(rows, rows.BrowseRange(c.from.c_str(), c.to, c.kind));
        if (c.kind == 0 || c.kind == 1) std::sort(found.begin(), found.end(), std::greater<>());
        EXPECT_EQ(found, c.rows) << c.kind;
    }
    rows.SetWarehouseFilter("MA2");
    EXPECT_EQ(Rows(rows, rows.BrowseRange("", "", 4)), (List{"123/MA2"}));
    EXPECT_EQ(Rows(rows, rows.BrowseRange("", "", 3)), (List{"123/MA2"}));
    EXPECT_FALSE(rows.BrowseRange("", "", 7));

    std::strcpy(rows.VAVEVOZED, "MA2");
    ASSERT_TRUE(rows.FindByCode(Numeric("123").c_str()));
    EXPECT_STREQ(rows.VAVEVOZED, "MA2");
    EXPECT_EQ(BrowseLine(rows, 1).first, Numeric("123") + " " + Padded("Dadi", 40));
    EXPECT_TRUE(rows.HasUncountedRows("I1"));
    EXPECT_TRUE(rows.IsEOF());
    ASSERT_TRUE(Db()->ExecuteDirect("UPDATE RIGINV SET REVIS_SN='S'"));
    EXPECT_FALSE(rows.HasUncountedRows("I1"));
    EXPECT_TRUE(Errors().empty());
}

TEST_P(InventoryTest, RenumberingGivesOneTwoThreeInArticleOrder) {
    AddRows();
    QVObjRIGINV rows(Db(), "I1", 6, "N", false);
    ASSERT_TRUE(rows.RenumberRows());
    List numbered;
    for (double number : {1.0, 2.0, 3.0}) {
        ASSERT_TRUE(rows.SelectByNumber(number)) << number;
        numbered.push_back(Rows(rows, true).front());
    }
    EXPECT_EQ(numbered, (List{"123/MA1", "123/MA2", "300/MA1"}));
    EXPECT_EQ(QueryText("SELECT NUMERO FROM RIGINV WHERE CODICE='I2'").substr(0, 1), "0") << "other inventories keep theirs";
    ASSERT_TRUE(rows.DeleteInventory("I1"));
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM RIGINV"), "1");
    EXPECT_TRUE(Errors().empty());
}

TELVO_DB_TEST_SUITE(InventoryTest);
