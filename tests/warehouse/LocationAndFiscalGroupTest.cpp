// Fiscal stock groupings and warehouse locations on both databases: lookups, browses and lines;
// a location's code split into warehouse and location while locations are managed, its browses
// limited to the warehouse filter, the check of articles and goods groups against its ranges,
// and the list print of one or three lines.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "support/ReportDatasetFile.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "warehouse/QVObjRAGRFISC.h"
#include "warehouse/QVObjTABUBICA.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <string>

namespace {
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
}

class LocationAndFiscalGroupTest : public RecordTest {
protected:
    bool AddLocation(const char* warehouse, const char* code, const char* description, const char* state = "S",
                     const char* firstArticle = "", const char* lastArticle = "", const char* firstGroup = "",
                     const char* lastGroup = "") {
        QVObjTABUBICA row(Db(), true, false);
        std::snprintf(row.VAVEVOZED, sizeof row.VAVEVOZED, "%s", warehouse);
        std::snprintf(row.CODUBICA, sizeof row.CODUBICA, "%s", code);
        std::snprintf(row.DESCRIZION, sizeof row.DESCRIZION, "%s", description);
        std::snprintf(row.STATO, sizeof row.STATO, "%s", state);
        std::snprintf(row.ARTINI, sizeof row.ARTINI, "%s", firstArticle);
        std::snprintf(row.ARTFIN, sizeof row.ARTFIN, "%s", lastArticle);
        std::snprintf(row.GRUPPINI, sizeof row.GRUPPINI, "%s", firstGroup);
        std::snprintf(row.GRUPPFIN, sizeof row.GRUPPFIN, "%s", lastGroup);
        std::snprintf(row.PIANO, sizeof row.PIANO, "P1");
        return row.Append(false);
    }
    void AddLocations() {
        QVObjTABUBICA locations(Db(), true, false);
        ASSERT_TRUE(locations.CreateTable(0));
        ASSERT_TRUE(AddLocation("MA1", "LOC0000001", "Scaffale alto", "S", "B"));
        ASSERT_TRUE(AddLocation("MA2", "LOC0000001", "Banco", "S", "", "", "ABC123456", "ABD999999"));
        ASSERT_TRUE(AddLocation("MA1", "LOC0000002", "Chiusa", "N"));
    }
    void TearDown() override {
        LocationsManaged = false;
        RecordTest::TearDown();
    }
};

using List = std::vector<std::string>;

TEST_P(LocationAndFiscalGroupTest, FiscalGroupings) {
    QVObjRAGRFISC groups(Db());
    ASSERT_TRUE(groups.CreateTable(0));
    for (auto [code, description, unit] : {std::tuple{"F1", "Ferramenta", "KG"}, std::tuple{"F2", "Colori", "LT"}}) {
        QVObjRAGRFISC row(Db());
        std::snprintf(row.CODRFISC, sizeof row.CODRFISC, "%s", code);
        std::snprintf(row.DESRFISC, sizeof row.DESRFISC, "%s", description);
        std::snprintf(row.UNITAMISUR, sizeof row.UNITAMISUR, "%s", unit);
        ASSERT_TRUE(row.Append(false));
    }
    Db()->EnableOrderBy(true);
    EXPECT_EQ(Keys(groups, 0, groups.BrowseFrom("", 0)), (List{"F2   ", "F1   "}));
    EXPECT_EQ(Keys(groups, 1, groups.BrowseRange("F2", "F9", 1)), (List{"F2   "}));
    EXPECT_FALSE(groups.BrowseFrom("", 2));
    EXPECT_STREQ(groups.GetBrowseTitle(), "Tabella Raggruppamenti Fiscali");
    ASSERT_TRUE(groups.FindByCode("F1"));
    EXPECT_EQ(BrowseLine(groups, 1), std::make_pair("F1    " + Padded("Ferramenta", 40) + " KG ", std::string("F1   ")));
    char buffer[200];
    EXPECT_TRUE(groups.FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), "  S   F1     " + Padded("Ferramenta", 40) + " KG ");
    std::string text = RecordText(groups);
    EXPECT_EQ(text, "10004\nF1   \n" + Padded("Ferramenta", 40) + "\nKG \nS\n\n\n");
    QVObjRAGRFISC read(Db());
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_STREQ(read.UNITAMISUR, "KG ");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(LocationAndFiscalGroupTest, ManagedLocationsSplitTheCodeAndFilterByWarehouse) {
    LocationsManaged = true;
    AddLocations();
    Db()->EnableOrderBy(true);
    QVObjTABUBICA locations(Db(), true, false);
    EXPECT_EQ(locations.GetKeyCount(), 2);
    ASSERT_TRUE(locations.FindByCode("MA2LOC0000001"));
    EXPECT_STREQ(locations.DESCRIZION, Padded("Banco", 40).c_str());
    EXPECT_FALSE(locations.FindByCode("MA3LOC0000001"));
    EXPECT_EQ(Keys(locations, 1, locations.BrowseFrom("", 1)).size(), 3u);
    locations.SetWarehouseFilter("MA1");
    EXPECT_EQ(Keys(locations, 0, locations.BrowseFrom("", 0)), (List{"LOC0000002", "LOC0000001"}));
    locations.SetWarehouseFilter("   ");
    EXPECT_EQ(Keys(locations, 1, locations.BrowseRange("LOC0000002", "LOC9", 0)), (List{"LOC0000002"}));
    ASSERT_TRUE(locations.FindByCode("MA1LOC0000001"));
    EXPECT_EQ(BrowseLine(locations, 0).first, "LOC0000001 " + Padded("Scaffale alto", 40) + " MA1");
    EXPECT_FALSE(locations.BrowseFrom("", 2));
    std::string text = RecordText(locations);
    QVObjTABUBICA read(Db(), true, false);
    ASSERT_TRUE(ReadText(read, text));
    EXPECT_STREQ(read.ARTINI, locations.ARTINI);
    EXPECT_STREQ(read.VAVEVOZED, "MA1");
    EXPECT_TRUE(Errors().empty());
}

TEST_P(LocationAndFiscalGroupTest, UnmanagedLocationsUseTheCodeAndTheDimensionsOnly) {
    AddLocations();
    QVObjTABUBICA locations(Db(), true, false);
    EXPECT_EQ(locations.GetKeyCount(), 1);
    EXPECT_STREQ(locations.GetKeyMask(0), "XXXXXXXXXX");
    EXPECT_STREQ(locations.GetKeyCaption(0), CodeKeyCaption);
    ASSERT_TRUE(locations.FindByCode("LOC0000002"));
    EXPECT_STREQ(locations.STATO, "N");
    EXPECT_EQ(BrowseLine(locations, 0).first, "LOC0000002 P1      ");
    char buffer[300];
    EXPECT_TRUE(locations.FormatPrintLine(buffer, 0));
    EXPECT_EQ(std::string(buffer), "  N   LOC0000002 P1  " + std::string(17, ' ') + std::string(4, ' ') +
                                       std::string(17, ' ') + std::string(4, ' ') + std::string(17, ' ') +
                                       std::string(4, ' ') + std::string(17, ' ') + std::string(4, ' '));
    std::string text = RecordText(locations);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10)
        << "the object id and nine values";
}

TEST_P(LocationAndFiscalGroupTest, ArticlesAndGroupsAgainstTheLocationRanges) {
    LocationsManaged = true;
    AddLocations();
    QVObjTABUBICA locations(Db(), true, false);
    struct Case {
        const char* article;
        const char* group;
        const char* location;
        int level;
        int answer;
    } cases[] = {
        {"A100", "", "MA1LOC0000001", 0, 0},             // before ARTINI B, blank ARTFIN
        {"C200", "", "MA1LOC0000001", 0, 1},
        {"C200", "", "", 0, 1},                           // the location already loaded
        {"C200", "", "MA1LOC0000002", 0, -2},             // not active
        {"C200", "", "MA1LOC0000009", 0, -1},             // missing
        {"X", "ABC100100", "MA2LOC0000001", 0, 1},        // bounds cut to ABC and ABD
        {"X", "AAB100100", "MA2LOC0000001", 0, 0},
        {"X", "ABD100100", "MA2LOC0000001", 0, 0},        // the whole group sorts after ABD
        {"X", "ABD100100", "MA2LOC0000001", 2, 1},
        {"X", "ZZZ", "MA2LOC0000001", 3, 1},              // level 3: no group test
        {"X", "", "MA2LOC0000001", 1, 1},                 // a blank group passes
    };
    for (const Case& c : cases)
        EXPECT_EQ(locations.IsArticleAllowed(c.article, c.group, c.location, c.level), c.answer)
            << c.article << " " << c.group << " " << c.location << " " << c.level;
}

TEST_P(LocationAndFiscalGroupTest, ManagedListPrintTakesThreeLinesAndFillsTheReport) {
    LocationsManaged = true;
    GraphicalReports = true;
    AddLocations();
    QVObjTABUBICA locations(Db(), true, false);
    std::strcpy(locations.DimensionLabels[0], "Piano");
    ASSERT_TRUE(locations.FindByCode("MA2LOC0000001"));
    struct Case {
        bool groups;
        size_t secondLength;
    } cases[] = {{false, 40 + 1 + 30 + 1 + 30 + 1 + 1 + 1 + 1}, {true, 40 + 1 + 30 + 1 + 30 + 1 + 9 + 1 + 9 + 1 + 1 + 1 + 1}};
    for (const Case& c : cases) {
        locations.GroupChecksPrinted = c.groups;
        char buffer[300];
        std::vector<std::string> lines;
        for (bool last = false; !last;) {
            last = locations.FormatPrintLine(buffer, 1);
            lines.emplace_back(buffer);
        }
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0].substr(0, 19), "S MA2 LOC0000001 P1");
        EXPECT_EQ(lines[1].size(), c.secondLength);
        EXPECT_EQ(lines[2], "");
    }
    ReportDatasetFile dataset = ReportDatasetFile::Assemble(*locations.GetReportDataset());
    ASSERT_EQ(dataset.Error(), "");
    EXPECT_EQ(dataset.ReportId(), 723);
    ASSERT_EQ(dataset.Rows().size(), 2u);
    EXPECT_EQ(dataset.Value(0, "CALCOLATO.DescrizioneDimensioneUno"), "Piano");
}

TELVO_DB_TEST_SUITE(LocationAndFiscalGroupTest);
