// Price-list headers restricted to one list type or over every list, and size grids printed in
// three lines per grid, on both databases.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/ReportDatasetFile.h"
#include "support/RecordTest.h"
#include "tables/QVObjTABTELIS.h"
#include "tables/QVObjTAGLIE.h"

#include <cstring>
#include <string>

namespace {
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
}

class PriceListAndSizeGridTest : public RecordTest {
protected:
    bool AddList(const char* code, const char* type, const char* description) {
        QVObjTABTELIS row(Db(), "");
        std::snprintf(row.CODICE, sizeof row.CODICE, "%s", code);
        std::snprintf(row.TIPO, sizeof row.TIPO, "%s", type);
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        return row.Append(false);
    }
    void AddLists() {
        QVObjTABTELIS lists(Db(), "");
        ASSERT_TRUE(lists.CreateTable(0));
        ASSERT_TRUE(AddList("L1", "V", "Dettaglio"));
        ASSERT_TRUE(AddList("L2", "A", "Fornitori"));
        ASSERT_TRUE(AddList("L3", "V", "Ingrosso"));
        ASSERT_TRUE(AddList("L4", "A", "Alfa"));
    }
};

using List = std::vector<std::string>;

TEST_P(PriceListAndSizeGridTest, ATypedObjectSeesItsTypeAndAnUntypedOneOrdersByType) {
    AddLists();
    struct Case {
        const char* type;
        const char* title;
        List byCode;         // browse key 1 from L1, ORDER BY switch off
        List descriptions;   // range on key 0 from A to Z
        const char* cleared;
    } cases[] = {
        {"V", "Listini di Vendita", {"L1   ", "L3   "}, {"L1   ", "L3   "}, "V"},
        {"A", "Listini di Acquisto", {"L2   ", "L4   "}, {"L4   ", "L2   "}, "A"},
        {"", "Listini", {"L2   ", "L4   ", "L1   ", "L3   "}, {"L4   ", "L1   ", "L2   ", "L3   "}, ""},
    };
    for (const Case& c : cases) {
        QVObjTABTELIS lists(Db(), c.type);
        EXPECT_STREQ(lists.GetBrowseTitle(), c.title);
        List byCode = Keys(lists, 1, lists.BrowseFrom("L1", 1));
        if (c.type[0]) std::sort(byCode.begin(), byCode.end());  // the typed browse orders only under the switch
        EXPECT_EQ(byCode, c.byCode) << c.type;
        EXPECT_EQ(Keys(lists, 0, lists.BrowseRange("A", "Z", 0)), c.descriptions) << c.type;
        EXPECT_EQ(lists.BrowseRange("A", "Z", 2), c.type[0] == '\0') << "kinds 2 and 3 only without a type";
        lists.ClearRecord();
        EXPECT_STREQ(lists.TIPO, c.cleared);
        ASSERT_TRUE(lists.FindByCode("L2")) << "a lookup sees every type";
        EXPECT_EQ(BrowseLine(lists, 0).first, c.type[0] ? "L2    " + Padded("Fornitori", 40)
                                                         : "A  L2    " + Padded("Fornitori", 40));
        EXPECT_FALSE(lists.BrowseFrom("", 2));
    }
    QVObjTABTELIS all(Db(), "");
    EXPECT_EQ(Keys(all, 1, all.BrowseRange("L1", "L4", 3)), (List{"L2   ", "L4   ", "L1   ", "L3   "}));
    QVObjTABTELIS sales(Db(), "V");
    EXPECT_EQ(Keys(sales, 1, sales.BrowseFrom("Z' OR TIPO='A", 1)), List{}) << "a quote stays in the value";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(PriceListAndSizeGridTest, PriceListPrintAndRecordText) {
    AddLists();
    QVObjTABTELIS lists(Db(), "V");
    ASSERT_TRUE(lists.FindByCode("L1"));
    std::strcpy(lists.DATAINVALI, "20240115");
    std::strcpy(lists.DATAFIVALI, "");
    std::strcpy(lists.VALUTA, "EUR");
    std::strcpy(lists.LISTINSUCC, "L3");
    char buffer[300];
    EXPECT_TRUE(lists.FormatPrintLine(buffer, 1));
    EXPECT_EQ(std::string(buffer), "  S   L1       " + Padded("Dettaglio", 40) +
                                       "    EUR      15/01/2024        /  /           N                L3");
    EXPECT_STREQ(lists.DATAFIVALI, "        ") << "a blank date is set to eight blanks";
    std::string text = RecordText(lists);
    EXPECT_EQ(text, "10019\nL1   \nV\n" + Padded("Dettaglio", 40) + "\nEUR\n20240115\n        \nN\nL3\nS\n\n\n");
    QVObjTABTELIS read(Db(), "V");
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_STREQ(read.DATAINVALI, "20240115");
    std::strcpy(buffer, "keep");
    EXPECT_TRUE(lists.FormatPrintLine(buffer, 3));
    EXPECT_STREQ(buffer, "keep");
}

TEST_P(PriceListAndSizeGridTest, SizeGridPrintsThreeLinesAndFillsItsReport) {
    GraphicalReports = true;
    QVObjTAGLIE grids(Db());
    ASSERT_TRUE(grids.CreateTable(0));
    std::strcpy(grids.CODTAGLIA, "01");
    std::strcpy(grids.DESCRTAG, "Abiti");
    for (int size = 0; size < 8; ++size) std::snprintf(grids.TAGLIA[size], 5, "%d", 40 + 2 * size);
    std::strcpy(grids.TAGLIA[16], "XL");
    ASSERT_TRUE(grids.Append(false));
    ASSERT_TRUE(grids.FindByCode("01"));
    EXPECT_STREQ(grids.TAGLIA[16], "XL  ");
    std::vector<std::string> lines;
    char buffer[300];
    for (int kind : {7, 7, 7}) {
        bool last = grids.FormatPrintLine(buffer, kind);
        lines.emplace_back(buffer);
        EXPECT_EQ(last, lines.size() == 3);
    }
    EXPECT_EQ(lines[0], "S 01  " + Padded("Abiti", 25) + " 40   42   44   46   48   50   52   54  " + std::string(7, ' '));
    EXPECT_EQ(lines[1], std::string(32, ' ') + "XL     ");
    EXPECT_EQ(lines[2], "");
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*grids.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 65);
    EXPECT_EQ(dataset.Title(), "Stampa Tabella Taglie");
    EXPECT_EQ(dataset.Rows().size(), 1u);
    std::string text = RecordText(grids);
    QVObjTAGLIE read(Db());
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_STREQ(read.TAGLIA[16], "XL  ");
    EXPECT_EQ(text.substr(text.size() - 4), "S\n\n\n") << "STATO before the audit pair";
}

TELVO_DB_TEST_SUITE(PriceListAndSizeGridTest);
