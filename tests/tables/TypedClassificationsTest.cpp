// Customer/supplier classes and cost-centre classifications on both databases: the type filter on
// browses, ranges and lookups, the list line with the owner's type names (and the text of a type
// without one), the report's type column and the record text.
#include "db/QVDbase.h"
#include "db/QVReportDataset.h"
#include "db/RecordSettings.h"
#include "support/RecordTest.h"
#include "support/ReportDatasetFile.h"
#include "tables/QVObjTACLCCOS.h"
#include "tables/QVObjTACLCLFO.h"

#include <string>
#include <vector>

namespace {
using List = std::vector<std::string>;
std::string Padded(const std::string& text, size_t width) { return text + std::string(width - text.size(), ' '); }
std::string Right(const std::string& text, size_t width) { return std::string(width - text.size(), ' ') + text; }
}  // namespace

class TypedClassificationsTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        if (HasFatalFailure()) return;
        QVObjTACLCLFO classes(Db(), "0");
        ASSERT_TRUE(classes.CreateTable(0));
        for (const char* row : {"('AB', 'Grossisti', '1', 'S')", "('AB', 'Altro tipo', '0', 'S')", "('CD', 'Dettaglianti', '1', 'S')",
                                "('A0', 'Prima', '0', 'S')", "('ZZ', 'Sconosciuto', '7', 'S')"})
            ASSERT_TRUE(Db()->ExecuteDirect(
                (std::string("INSERT INTO TACLCLFO (CODICE, DESCRIZION, TIPOTAB, STATO) VALUES ") + row)
                    .c_str()));
    }
};

TEST_P(TypedClassificationsTest, TheTypeFilterNarrowsBrowsesRangesAndLookups) {
    QVObjTACLCLFO classes(Db(), "1");
    Db()->EnableOrderBy(true);
    EXPECT_EQ(Keys(classes, 1, classes.BrowseFrom("A", 1)), (List{"AB   ", "CD   "}));
    ASSERT_TRUE(classes.FindByCode("AB"));
    EXPECT_STREQ(classes.DESCRIZION, Padded("Grossisti", 25).c_str()) << "the code of type 1 only";
    EXPECT_EQ(Keys(classes, 1, classes.BrowseRange("A", "B", 1)), (List{"AB   "}));

    Db()->EnableOrderBy(false);
    QVObjTACLCLFO all(Db(), " ");
    EXPECT_FALSE(all.FindByCode("AB")) << "the code alone does not name a row";
    EXPECT_EQ(Keys(all, 1, all.BrowseRange("A", "ZZZ", 1)), (List{"A0   ", "AB   ", "AB   ", "CD   ", "ZZ   "}))
        << "by type, then code, whatever the switch";
    ASSERT_TRUE(classes.FindByCode("CD"));
    EXPECT_EQ(RecordText(classes), "10215\nCD   \n" + Padded("Dettaglianti", 25) + "\n1\nS\n\n\n");
}

TEST_P(TypedClassificationsTest, ListLinesNameTheTypesAndFillTheReport) {
    GraphicalReports = true;
    Db()->EnableOrderBy(true);
    QVObjTACLCLFO classes(Db(), " ");
    classes.SetTypeNames({"Categoria commerciale", "Canale", "", "Zona"});
    List lines;
    char buffer[300];
    for (bool more = classes.BrowseRange("A", "ZZZ", 1); more; more = classes.Fetch()) {
        EXPECT_TRUE(classes.FormatPrintLine(buffer, 0));
        lines.emplace_back(buffer);
    }
    auto line = [](const std::string& type, const char* code, const char* description) {
        return "  " + Padded(type, 20) + "    S     " + Padded(code, 5) + "  " + Padded(description, 25);
    };
    EXPECT_EQ(lines, (List{line("Categoria commercial", "A0", "Prima"),
                           line("Categoria commercial", "AB", "Altro tipo"), line("Canale", "AB", "Grossisti"),
                           line("Canale", "CD", "Dettaglianti"), line("Tipo sconosciuto", "ZZ", "Sconosciuto")}))
        << "names are cut to 20 characters; a type without a name prints the class's text";
    ReportDatasetFile file = ReportDatasetFile::Assemble(*classes.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 729);
    ASSERT_EQ(file.Rows().size(), 5u);
    EXPECT_EQ(file.Value(2, "CALCOLATO.TipoTabellaClassificazione"), Right("Canale", 20));
    EXPECT_EQ(file.Value(4, "TACLCLFO.CODICE"), "ZZ");

    char kept[20] = "kept";
    EXPECT_TRUE(classes.FormatPrintLine(kept, 2));
    EXPECT_STREQ(kept, "kept");
}

TEST_P(TypedClassificationsTest, CostCentreClassificationsPutTheWholeTypeNameInTheReport) {
    GraphicalReports = true;
    QVObjTACLCCOS classifications(Db(), "2");
    ASSERT_TRUE(classifications.CreateTable(0));
    ASSERT_TRUE(Db()->ExecuteDirect("INSERT INTO TACLCCOS (CODICE, DESCRIZION, TIPOTAB, STATO) VALUES ('R1', 'Nord', '2', 'S')"));
    classifications.SetTypeNames({"Reparto", "Stabilimento", "Area", "Linea", "Prodotto", "Canale", "oltre i sei"});
    ASSERT_TRUE(classifications.FindByCode("R1"));
    char buffer[300];
    EXPECT_TRUE(classifications.FormatPrintLine(buffer, 1));
    EXPECT_EQ(std::string(buffer), "  " + Padded("Area", 20) + "    S     R1   " + Padded("Nord", 25));
    ReportDatasetFile file = ReportDatasetFile::Assemble(*classifications.GetReportDataset());
    ASSERT_EQ(file.Error(), "");
    EXPECT_EQ(file.ReportId(), 727);
    EXPECT_EQ(file.Value(0, "CALCOLATO.TipoTabella"), "Area");
}

TELVO_DB_TEST_SUITE(TypedClassificationsTest);
